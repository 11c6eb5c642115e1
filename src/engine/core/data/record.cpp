/*
 * Reads the types that have shorthand forms in authored data, and refuses references to objects.
 * For vectors, rotations and colours, saved data is read field by field, while authored data is
 * read by the kind of JSON found.
 */
#include "engine/core/data/record.h"

#include <fmt/core.h>

namespace Engine {

Entity* RecordReader::Resolve(const std::string& reference, EntityTest) {
    throw JsonError(fmt::format("\"{}\" refers to an object, and there are none here", reference));
}

void RecordReader::ExpectLength(const JsonValue& json, std::size_t fewest, std::size_t most) {
    const std::size_t length = json.AsArray().size();
    if (length < fewest || length > most) {
        // Reports the bound that was missed: where 3 to 4 entries are allowed, 2 gives "expected
        // 3" and 5 gives "expected 4".
        throw JsonError(fmt::format("expected {} entries, found {}", length < fewest ? fewest : most, length));
    }
}

template <class T>
void RecordReader::ReadTuple(const JsonValue& json, T& value, std::size_t fewest, std::size_t most) {
    if (source == Source::Saved || !json.Is(JsonValue::Kind::Array)) {
        ReadFields(json, value);
        return;
    }
    ExpectLength(json, fewest, most);
    auto entry = json.AsArray().begin();
    ForEachField(value, [&](std::string_view, float& part) {
        // Entries fill the fields in their listed order. When they run out, the remaining fields
        // keep the values they held.
        if (entry != json.AsArray().end()) {
            part = entry++->AsFloat();
        }
    });
}

void RecordReader::ReadValue(const JsonValue& json, Vector2& value) {
    ReadTuple(json, value, 2, 2);
}

void RecordReader::ReadValue(const JsonValue& json, Vector3& value) {
    ReadTuple(json, value, 3, 3);
}

void RecordReader::ReadValue(const JsonValue& json, Vector4& value) {
    ReadTuple(json, value, 4, 4);
}

void RecordReader::ReadValue(const JsonValue& json, Quaternion& value) {
    // The angles go through the Vector3 reader, so exactly three entries are needed. An object
    // instead sets the quaternion's own fields.
    if (source == Source::Authored && json.Is(JsonValue::Kind::Array)) {
        Vector3 angles;
        ReadValue(json, angles);
        value = Quaternion::Euler(angles);
    } else {
        ReadFields(json, value);
    }
}

void RecordReader::ReadValue(const JsonValue& json, Color& value) {
    // A string in saved data also goes this way, and throws because ReadFields expects an object.
    if (source == Source::Saved || !json.Is(JsonValue::Kind::String)) {
        ReadTuple(json, value, 3, 4);
    } else if (const std::optional<Color> parsed = Color::Parse(json.AsString())) {
        value = *parsed;
    } else {
        throw JsonError(fmt::format("\"{}\" is not a colour", json.AsString()));
    }
}

}  // namespace Engine
