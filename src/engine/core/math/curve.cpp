/*
 * Reads curves and gradients from JSON and evaluates them at a time. Both evaluations look up the
 * pair of keys around that time and blend between them. The lookup needs at least one key, so each
 * caller deals with an empty list first.
 */
#include "engine/core/math/curve.h"

#include "engine/core/data/record.h"

namespace Engine {
namespace {

template <class Key>
struct Segment {
    // These refer into the caller's vector, which must outlive the segment.
    const Key& from;
    const Key& to;
    float progress;
};

// Finds the first key not earlier than the time and pairs it with the one before. With keys at 0,
// 2 and 4, time 3 gives the last two and progress 0.5. Before the first key both ends are that key
// and progress is 0; past the last, progress is held to 1.
template <class Key>
Segment<Key> SegmentAt(const std::vector<Key>& keys, float time) {
    std::size_t next = 0;
    while (next + 1 < keys.size() && keys[next].time < time) {
        ++next;
    }
    const Key& from = keys[next == 0 ? 0 : next - 1];
    return {from, keys[next], InverseLerp(from.time, keys[next].time, time)};
}

const std::vector<JsonValue>& KeyPair(const JsonValue& json) {
    if (json.AsArray().size() != 2) {
        throw JsonError("a key is [time, value]");
    }
    return json.AsArray();
}

// The object form of a curve. Each Vector2 carries a key's time in x and its value in y.
struct AuthoredCurve {
    std::vector<Vector2> keys;
    bool eased = false;
    ENGINE_FIELDS(AuthoredCurve, keys, eased)
};

}  // namespace

Curve Curve::FromJson(const JsonValue& json) {
    AuthoredCurve authored;
    RecordReader reader(RecordReader::Source::Authored);
    if (json.Is(JsonValue::Kind::Array)) {
        reader.Read(json, authored.keys);
    } else {
        reader.Read(json, authored);
    }
    Curve curve{.keys = {}, .eased = authored.eased};
    for (const Vector2 key : authored.keys) {
        curve.keys.push_back({key.x, key.y});
    }
    return curve;
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) {
        return 1;
    }
    const auto [from, to, progress] = SegmentAt(keys, time);
    return Lerp(from.value, to.value, eased ? SmoothStep(progress) : progress);
}

Gradient::Key Gradient::Key::FromJson(const JsonValue& json) {
    const std::vector<JsonValue>& pair = KeyPair(json);
    Key key{.time = pair[0].AsFloat()};
    RecordReader(RecordReader::Source::Authored).Read(pair[1], key.color);
    return key;
}

Color Gradient::Evaluate(float time) const {
    Color color = kWhite;
    if (!colors.empty()) {
        const auto [from, to, progress] = SegmentAt(colors, time);
        color = Lerp(from.color, to.color, progress);
    }
    return color.WithAlpha(color.a * alpha.Evaluate(time));
}

}  // namespace Engine
