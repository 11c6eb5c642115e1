#pragma once

#include "engine/core/math/maths.h"
#include "quorvane.h"

namespace Quorvane {

/// An amount of gold that runs to a new value, quickly at first.
class ValueCounter {
public:
    double Shown() const { return shownValue; }
    double Target() const { return targetValue; }
    bool Counting() const { return progress < 1; }

    void Settle(double value) {
        shownValue = startValue = targetValue = value;
        Stop();
    }

    void Count(double from, double to) {
        shownValue = startValue = from;
        targetValue = to;
        progress = 0;
    }

    /// Shows a value on the way, without changing where the count leads.
    void Interject(double value) { shownValue = value; }
    void Stop() { progress = 1; }

    /// `step` is a share of the whole count.
    void Advance(float step) {
        progress = Clamp01(progress + step);
        const double left = 1.0 - progress;
        shownValue = targetValue - left * left * left * (targetValue - startValue);
    }

private:
    double shownValue = 0;
    double startValue = 0;
    double targetValue = 0;
    float progress = 1;
};

}  // namespace Quorvane
