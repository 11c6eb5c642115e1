#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/filters.h"
#include "engine/audio/source.h"
#include "quorvane.h"

namespace Quorvane {

/// The dragon's voice: a murmur computed from the text of each line, and heard through its throat and its cavern.
/// Put it on an object of its own.
class RodedDragonMurmur final : public Component {
public:
    enum class Mood { Low, Question, Dry, Threat, Roar };

    /// Once, before anything else: moves to the height of the dragon's head above `origin`, and makes the sources.
    void Initialize(const Transform& origin);

    /// Stops the last line and speaks this one. The same line always sounds the same, and one of nothing but dots and
    /// blanks is silent. A roar plays `growl` as well, if there is one.
    void Speak(std::string_view text, float duration, Mood mood, std::shared_ptr<const AudioClip> growl = nullptr);

    /// A hard stop also cuts off the cavern's echo.
    void Stop(bool hard);

    void OnDestroy() override { Stop(true); }

private:
    Handle<AudioSource> speech;
    Handle<AudioSource> roar;
    Handle<AudioLowPass> throat;
    Handle<AudioReverb> cavern;
};

}  // namespace Quorvane
