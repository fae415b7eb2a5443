#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/core/play/RandomIntGap.hpp"

// The kinds of prey a part's roster or an arcade stage can list; each mode's character
// factory maps its kinds to the classes that build them (the first nine are the story's,
// the last five the arcade's).
enum class PreyKind {
    Avf01, Avf02, Avf02B, Avf03, DragonFly, Avf04, Avf05, Avf06, GoldFly,
    Afly01, AGoldFly, Afly02, Afly03, Afly04
};

// The scene's background (one picture per chapter) and the frog's picture.
enum class Background { Level1, Level2, Level3, Level4, Level5, Level6 };
enum class FrogPicture { Green, Dark };

// A looping clip in the scene (the turtle), at a place, mirrored with scaleX -1.
struct Decoration {
    double x = 0;
    double y = 0;
    double scaleX = 1;
};

// One row of prey: a kind, how many, and their birth gap in frames (the landing fly
// keeps its own gap and ignores it).
struct PreyRow {
    PreyKind kind = PreyKind::Avf01;
    int count = 1;
    RandomIntGap gap{};
};

enum class BonusSource { GoldFlies, SpiderEmitter };
enum class ContactOrder { BeesFirst, PreyFirst };

// Everything a story part is besides its record: the scene and the characters the one
// story loop runs. A part class is its record and one of these.
struct PartRoster {
    Background background = Background::Level1;
    FrogPicture frogAtlas = FrogPicture::Green;
    std::optional<Decoration> decoration;
    std::vector<PreyRow> prey;
    // Indexes of the prey list whose characters may land, once all prey are built.
    std::vector<int> landable;
    BonusSource bonusSource = BonusSource::GoldFlies;
    int goldFlies = 0;
    int bees = 0;
    RandomIntGap beeGap{};
    // The tongue's ease duration in frames, written into the frog.
    int tongueSpeed = 60;
    // x of the aim box's left edge in the game area.
    double aimMargin = 40;
    ContactOrder contactOrder = ContactOrder::BeesFirst;
    bool ambienceAtStart = true;
};
