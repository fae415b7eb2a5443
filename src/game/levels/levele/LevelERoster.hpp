#pragma once
#include <vector>

#include "game/core/play/PartRoster.hpp"

namespace levele {

// The tongue's ease duration in frames: the frog's own in the first three parts, faster
// from the fourth on (a sting that takes the super speed away gives this one back).
inline constexpr int FROGS_OWN_TONGUE = 60;
inline constexpr int FASTER_TONGUE = 45;

// A chapter E roster: the part's prey rows, its bees and its tongue on the sunset pond,
// with the one gold fly that carries a bonus every life, over the scene every later
// chapter's part shares (ChapterRoster). Every bee waits 50 to 1000 frames between flights.
PartRoster chapterRoster(std::vector<PreyRow> prey, int bees, int tongueSpeed);

}  // namespace levele
