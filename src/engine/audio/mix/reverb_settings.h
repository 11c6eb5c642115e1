#pragma once

#include "engine/core/data/fields.h"

namespace Engine {

/// A room, in the usual terms of interactive 3D audio. Levels are in millibels (hundredths of a decibel, so -600 about
/// halves a sound), and times are in seconds.
struct ReverbSettings {
    float dryLevel = 0;

    /// The level of all that the room adds, and the change to that above 5 kHz and below 250 Hz.
    float room = -1000;
    float roomHigh = 0;
    float roomLow = 0;

    /// How long the tail takes to fall by 60 dB, and the share of that time which its high frequencies take.
    float decayTime = 1.5f;
    float highDecayRatio = 0.5f;

    /// The first echoes, on top of `room`, and how long after the sound they come.
    float reflectionsLevel = -1000;
    float reflectionsDelay = 0.02f;

    /// The tail, on top of `room`, and how long after the first echoes it begins.
    float reverbLevel = 0;
    float reverbDelay = 0.04f;

    /// In per cent: how thickly the echoes follow one another, and how closely the room's resonances lie.
    float diffusion = 100;
    float density = 100;

    ENGINE_FIELDS(ReverbSettings, dryLevel, room, roomHigh, roomLow, decayTime, highDecayRatio, reflectionsLevel,
                  reflectionsDelay, reverbLevel, reverbDelay, diffusion, density)
};

inline constexpr ReverbSettings kCaveReverb{.decayTime = 2.91f,
                                            .highDecayRatio = 1.3f,
                                            .reflectionsLevel = -602,
                                            .reflectionsDelay = 0.015f,
                                            .reverbLevel = -302,
                                            .reverbDelay = 0.022f};

}  // namespace Engine
