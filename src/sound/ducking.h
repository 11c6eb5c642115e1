#pragma once

namespace Quorvane {

/// A gain that dips quickly under louder events and creeps back after them, in game time.
class Ducking {
public:
    void Duck(float seconds, float gain);

    /// Ends every duck. The gain still creeps back.
    void Release();

    /// Moves the gain on by this frame's time.
    void Advance();
    float Gain() const { return ambienceGain; }

private:
    double duckUntil = 0;
    float duckAmount = 1;
    float ambienceGain = 1;
};

}  // namespace Quorvane
