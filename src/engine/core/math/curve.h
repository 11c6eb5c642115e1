#pragma once

#include <vector>

#include "engine/core/math/color.h"

namespace Engine {

class JsonValue;

/// A value that follows its keys, which stand in order of time, and holds the first and the last beyond them.
/// In a scene file it is [[time, value], ...], or {"keys": [...], "eased": true}.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
    };

    std::vector<Key> keys;

    /// Comes to rest at every key instead of running straight from one to the next.
    bool eased = false;

    static Curve FromJson(const JsonValue& json);

    /// A curve without keys is 1 throughout, so that it changes nothing that it scales.
    float Evaluate(float time) const;
};

/// A colour that follows its keys. Opacity has keys of its own, and is multiplied by that of the colours.
/// In a scene file it is {"colors": [[time, colour], ...], "alpha": [[time, value], ...]}.
struct Gradient {
    struct Key {
        float time = 0;
        Color color = kWhite;

        static Key FromJson(const JsonValue& json);
    };

    std::vector<Key> colors;
    Curve alpha;
    ENGINE_FIELDS(Gradient, colors, alpha)

    /// A gradient without keys is opaque white.
    Color Evaluate(float time) const;
};

}  // namespace Engine
