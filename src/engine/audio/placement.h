#pragma once

#include "engine/audio/mix/format.h"

namespace Engine {

class AudioSource;

/// How loud a source is in each ear of the current listener, by its volume, pan, distance and direction.
StereoGain GainAtListener(const AudioSource& source);

}  // namespace Engine
