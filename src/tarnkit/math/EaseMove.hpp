#pragma once

// Easing curves of frame-counted flights: t elapsed, b start, c change, d duration.
// None clamps t; callers stop at d.
class EaseMove {
public:
    using Function = double (*)(double t, double b, double c, double d);

    static double easeQuadOut(double t, double b, double c, double d);
    static double linearTween(double t, double b, double c, double d);
    static double expoOut(double t, double b, double c, double d);
    static double circEaseOut(double t, double b, double c, double d);
};
