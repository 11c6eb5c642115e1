/*
 * Reads a range from JSON: an array gives both ends, and anything else is one number for both.
 */
#include "engine/effects/particle_settings.h"

#include "engine/core/data/record.h"

namespace Engine {

Between Between::FromJson(const JsonValue& json) {
    if (!json.Is(JsonValue::Kind::Array)) {
        return json.AsFloat();
    }
    Vector2 ends;
    RecordReader(RecordReader::Source::Authored).Read(json, ends);
    return {ends.x, ends.y};
}

}  // namespace Engine
