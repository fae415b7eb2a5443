#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/display/screenlayer/UpdateList.hpp"
#include "game/core/geo/Line.hpp"
#include "game/core/play/FlyingTarget.hpp"
#include "game/core/play/RandomIntGap.hpp"
#include "game/core/play/target/FreeTarget.hpp"
#include "game/core/modes/LiveModes.hpp"
#include "game/library/charecters/IHolderMember.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Point.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "tarnkit/math/EaseMove.hpp"

class GameLayer;

// What every play character does the same way, so that each kind holds only its own
// rules (born, update, scared, caught, its worth):
// - the sleep-birth cycle: dead() falls asleep with t = 0 and a drawn bornTime, and the
//   update that finds t above bornTime gives birth, the (bornTime + 2)-th after falling
//   asleep when t counts once per update;
// - the spawn lines of the part record: born on one, crossing to another, escaping to any;
// - facing the way it flies;
// - its clips on the animation clock, paused and resumed with the part, taken off the
//   clock when it is disposed;
// - its step in the layer's per-frame list, added once and removed by its own handle.
class CharacterBase : public display::Sprite, public IHolderMember {
public:
    std::string_view className() const override { return "CharacterBase"; }

    // The per-frame step, run from the layer's `updates`.
    virtual void update() {}
    // Born again after a sleep.
    virtual void born() {}
    // Leaves play at once: hidden and asleep (members made during play remove themselves).
    virtual void dead() {}

    // The holder's interface. start() does nothing unless a kind begins its life there;
    // addToJugler() puts every clip on the animation clock (a clip on it already is not
    // added twice); pause() pauses every clip where it is; resume() plays every shown clip
    // (twice in a row changes nothing); dispose() takes the step out of `updates` and the
    // clips off the clock, releases them, then the container.
    void start() override {}
    void addToJugler() override;
    void pause() override;
    void resume() override;
    void dispose() override;

    // Puts the step into the layer's `updates` (once: a second call changes nothing). The
    // part calls it for the characters it builds, in build order; members made during
    // play call it themselves. The step holds the character only while it runs.
    void joinUpdates();
    // Takes exactly this character's entry out of `updates`; nothing when it has none.
    void leaveUpdates();
    bool inUpdates() const;
    // The end of a member made during play (a split piece, a dropping, a fruit): out of
    // `updates`, out of `list` (the layer's prey list, when it is in one), out of its
    // holder with disposal, in that order. Safe from inside its own step or a contact
    // test: the character lives on until its last holder lets go.
    template <class T>
    void removeFromPlay(std::vector<std::shared_ptr<T>>* list = nullptr) {
        const auto keep = sharedFromThis();
        leaveUpdates();
        if (list) {
            for (auto it = list->begin(); it != list->end(); ++it) {
                if (static_cast<const CharacterBase*>(it->get()) == this) {
                    list->erase(it);
                    break;
                }
            }
        }
        removeFromParent(true);
    }

    std::string liveMode;   // a LiveModes id; empty until the character's first mode
    std::string direction;  // "right" or "left": the side it turned to for its last target
    int t = 0;              // updates of the present flight or sleep
    int bornTime = 0;       // length of the present sleep
    int bornPlaceIndex = 0; // spawn line of the last birth

protected:
    explicit CharacterBase(GameLayer& layer);

    // How a sleep length is drawn: prey take RandomIntGap.getRndValue (min to max - 1),
    // bees an inclusive Math2.randomIntRange(min, max).
    enum class GapDraw { BelowMax, Inclusive };
    void setBirthGap(RandomIntGap gap, GapDraw draw = GapDraw::BelowMax);
    int drawBornTime() const;
    // t = 0, asleep, hidden (a bee stays shown), a new bornTime.
    void fallAsleep(bool hide = true);
    // Asleep with t above bornTime: born() and true. A part record without spawn lines
    // has nowhere to give birth, so the character sleeps on.
    bool sleepStep();
    // The update of a kind that flies (or escapes) until its flight ends, then sleeps
    // until its next birth. In flight, `flightEnds()` takes one step and tells whether the
    // flight is over: then dead(), and the update ends there. Asleep: the wait and the
    // birth. Otherwise t counts the update.
    template <class Step>
    void flyOrSleep(Step&& flightEnds) {
        if (liveMode == LiveModes::FLYING || liveMode == LiveModes::ESCAPING) {
            if (flightEnds()) {
                dead();
                return;
            }
        } else {
            sleepStep();
        }
        ++t;
    }

    // The part record's spawn lines (none when the layer has no record).
    const std::vector<Line>& spawnLines() const;
    // A spawn line drawn among all of them.
    int drawSpawnLine() const;
    // A point of line `index`: x = randomIntRange(beginX, endX), then y likewise. Without
    // such a line, where the character stands.
    display::Point pointOnLine(int index) const;
    // Placed at a point of line `index` (x first, then y); without it, left where it is.
    void placeOnLine(int index);
    // bornPlaceIndex drawn among all lines and the character placed on it.
    void placeOnBornLine();
    // A point of a line other than the birth line, or of any line with inculudeBornPlace.
    // A record with one line uses it; with none the target is where the character stands,
    // so the flight ends at once.
    FlyingTarget getDirectTarget(bool inculudeBornPlace = false) const;
    // The way out of the scene for the steering kinds: a point of any line, marked toOut.
    FreeTarget getDirectOutTarget() const;

    // Turns `turned` (a clip, or the character itself) toward x: scale x positive and
    // "right" when x lies right of the character, negative and "left" when left of it,
    // nothing when equal.
    void faceToward(double targetX, display::DisplayObject& turned);

    // The target lies inside the character's bounds in its holder shrunk to 15 % of their
    // width and height about the same centre (Geo.contractRectangle at 85), edges included.
    bool arrivedAt(double targetX, double targetY) const;
    // One update of a frame-counted leg toward the point (FrameFlight, t the updates of
    // the leg, `speed` its ease constant): true once it has arrived, by its box or because
    // its time is up and it stands on the point, whatever its bounds.
    bool flyLeg(double targetX, double targetY, double speed, EaseMove::Function easing);

    // A clip of the atlas's frames beginning with `prefix`, pivot at its centre (half its
    // width and height, cut to whole units), stopped, added as the next child and listed
    // for the clock, pause, resume and dispose. A missing atlas or prefix gives an empty
    // clip and an error line.
    std::shared_ptr<display::MovieClip> addClip(const display::TextureAtlas* atlas, std::string_view prefix,
                                                double fps);
    // A picture of the atlas by name; none and an error line when it is missing.
    std::shared_ptr<display::Texture> pictureOf(const display::TextureAtlas* atlas, const std::string& name) const;
    // Of two clips, `shown` alone shows: `hidden` is stopped, hidden and taken off the
    // clock; `shown` is shown, started from its first frame and put on the clock.
    void showClip(const std::shared_ptr<display::MovieClip>& shown, const std::shared_ptr<display::MovieClip>& hidden);

    // Sounds by path through the sound manager (nothing without one).
    static void playFx(const std::string& url, int loopAmount = 0);
    static void stopSound(const std::string& url);

    GameLayer* layer() const { return layer_; }

private:
    GameLayer* layer_;
    RandomIntGap birthGab_;
    GapDraw gapDraw_ = GapDraw::BelowMax;
    UpdateHandle step_;
    std::vector<std::shared_ptr<display::MovieClip>> clips_;
};
