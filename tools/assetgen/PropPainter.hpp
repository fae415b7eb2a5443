#pragma once
// Small things: fruit, droppings, potions, hearts, the lock, the stopwatch, the tongue parts.
#include "tools/assetgen/Canvas.hpp"

namespace assetgen {

enum class Fruit { Cherry, Orange, Plum, Grapes };
enum class Emblem { Bee, Fly, Lightning, Tongue, Target, Heart, Star };

class PropPainter {
public:
    void fruit(const Canvas& c, Fruit kind) const;
    void dropping(const Canvas& c) const;
    void legs(const Canvas& c) const;                  // a fruit fly's dangling back legs
    void potion(const Canvas& c, Rgba liquid, Emblem emblem) const;
    void badge(const Canvas& c, Rgba colour, Emblem emblem) const;  // round bonus badge
    void emblem(const Canvas& c, Emblem e, double cx, double cy, double size) const;
    void heart(const Canvas& c, double cx, double cy, double size, Rgba colour) const;
    void padlock(const Canvas& c) const;
    void stopwatch(const Canvas& c) const;
    void tongueStrip(const Canvas& c, Rgba colour) const;
    void tongueTip(const Canvas& c, Rgba colour) const;
    void pullLine(const Canvas& c) const;
    void aimTarget(const Canvas& c) const;
    void star(const Canvas& c, double cx, double cy, double outer, double inner, int points, Rgba fill) const;
};

}  // namespace assetgen
