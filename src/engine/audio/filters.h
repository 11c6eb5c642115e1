#pragma once

#include "engine/audio/mix/low_pass.h"
#include "engine/audio/mix/reverb_settings.h"
#include "engine/scene/component.h"

// Every audio source on an object passes through the first of each of these on that object, if it is enabled, in the
// order in which they stand here.

namespace Engine {

/// The base of a component that changes samples itself. It hands the mixer a plain function, so the component can be
/// destroyed while the audio thread is still at work.
class AudioSampleFilter : public Component {
public:
    /// Asked on the main thread, in each frame in which the object sounds.
    virtual SampleFilter Filter() const = 0;
};

class AudioLowPass final : public Component {
public:
    LowPassSettings settings;
    ENGINE_FIELDS(AudioLowPass, settings)
};

/// Its tail rings on after the source has stopped. Disabling it cuts the tail off.
class AudioReverb final : public Component {
public:
    ReverbSettings settings;
    ENGINE_FIELDS(AudioReverb, settings)
};

}  // namespace Engine
