/*
 * Registers the one living output for others to find.
 */
#include "engine/audio/output.h"

#include <stdexcept>

namespace Engine {
namespace {

AudioOutput* current = nullptr;

}  // namespace

AudioOutput::AudioOutput() {
    if (current) {
        // Throwing here skips this class's destructor, so the first output stays registered.
        throw std::logic_error("There is an audio output already.");
    }
    current = this;
}

AudioOutput::~AudioOutput() {
    current = nullptr;
}

AudioOutput* AudioOutput::Current() {
    return current;
}

}  // namespace Engine
