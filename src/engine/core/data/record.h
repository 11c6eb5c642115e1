#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/data/json.h"
#include "engine/core/handle.h"
#include "engine/core/io/resources.h"
#include "engine/core/math/color.h"
#include "engine/core/math/quaternion.h"

// Records to and from JSON, through their `ENGINE_FIELDS`. A field may be a bool, a number, an enumeration (an integer
// in the text), a string, a record, or a vector, array or optional of these. Authored data may also hold handles (as
// references), resources (as paths) and any class with a `static T FromJson(const JsonValue&)`.

namespace Engine {

template <class T>
void WriteJson(JsonWriter& writer, const T& value) {
    if constexpr (std::same_as<T, bool>) {
        writer.Bool(value);
    } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
        writer.Integer(static_cast<std::int64_t>(value));
    } else if constexpr (std::same_as<T, float>) {
        writer.Float(value);
    } else if constexpr (std::same_as<T, double>) {
        writer.Double(value);
    } else if constexpr (std::convertible_to<T, std::string_view>) {
        writer.String(value);
    } else if constexpr (Record<T>) {
        writer.BeginObject();
        ForEachField(value, [&](std::string_view name, const auto& field) {
            writer.Key(name);
            WriteJson(writer, field);
        });
        writer.EndObject();
    } else if constexpr (requires { value.has_value(); }) {
        // What is absent is written as its defaults, never as null.
        if (value) {
            WriteJson(writer, *value);
        } else {
            WriteJson(writer, typename T::value_type{});
        }
    } else {
        writer.BeginArray();
        for (const typename T::value_type& item : value) {
            WriteJson(writer, item);
        }
        writer.EndArray();
    }
}

template <Record T>
std::string ToJson(const T& record, JsonWriter::Layout layout = JsonWriter::Layout::Compact) {
    JsonWriter writer(layout);
    WriteJson(writer, record);
    return writer.Take();
}

/// Reads JSON into values that already hold their defaults: an absent key or a null changes nothing. What does not fit
/// throws a `JsonError` that names the field.
class RecordReader {
public:
    /// Saved documents may hold keys of other versions, which are passed over. In authored data such a key is a typing
    /// mistake, and there vectors may be written [x, y, z], rotations as Euler angles and colours as "#RRGGBB".
    enum class Source { Saved, Authored };

    explicit RecordReader(Source source) : source(source) {}
    RecordReader(const RecordReader&) = delete;
    RecordReader& operator=(const RecordReader&) = delete;
    virtual ~RecordReader() = default;

    template <class T>
    void Read(const JsonValue& json, T& value) {
        if (!json.Is(JsonValue::Kind::Null)) {
            ReadValue(json, value);
        }
    }

    /// Reads the members of an object into a record's fields, all but those with a key in `except`.
    template <class T>
    void ReadFields(const JsonValue& json, T& record, std::initializer_list<std::string_view> except = {}) {
        for (const JsonValue& member : json.AsObject()) {
            try {
                if (!ReadField(member, record) && source == Source::Authored &&
                    std::ranges::count(except, member.Key()) == 0) {
                    throw JsonError("there is no such field");
                }
            } catch (const JsonError& error) {
                throw JsonError(member.Key() + ": " + error.what());
            }
        }
    }

protected:
    using EntityTest = bool (*)(const Entity&);

    /// Finds what a handle refers to, or null to leave it empty. Only a reader of scenes can; this one throws.
    virtual Entity* Resolve(const std::string& reference, EntityTest accepts);

private:
    template <class T>
    bool ReadField(const JsonValue& member, T& record) {
        bool found = false;
        if constexpr (Record<T>) {
            ForEachField(record, [&](std::string_view name, auto& field) {
                if (name == member.Key()) {
                    Read(member, field);
                    found = true;
                }
            });
        }
        return found;
    }

    template <class T>
    void ReadValue(const JsonValue& json, T& value) {
        if constexpr (requires { T::FromJson(json); }) {
            value = T::FromJson(json);
        } else if constexpr (std::is_enum_v<T>) {
            value = static_cast<T>(ReadInteger<std::underlying_type_t<T>>(json));
        } else if constexpr (std::integral<T>) {
            value = ReadInteger<T>(json);
        } else {
            static_assert(Record<T>, "This type cannot be a field of a record.");
            ReadFields(json, value);
        }
    }

    template <class T>
    void ReadValue(const JsonValue& json, std::vector<T>& items) {
        items.clear();
        for (const JsonValue& entry : json.AsArray()) {
            T item{};
            Read(entry, item);
            items.push_back(std::move(item));
        }
    }

    template <class T, std::size_t Size>
    void ReadValue(const JsonValue& json, std::array<T, Size>& items) {
        ExpectLength(json, Size, Size);
        for (std::size_t i = 0; i < Size; ++i) {
            Read(json.AsArray()[i], items[i]);
        }
    }

    template <class T>
    void ReadValue(const JsonValue& json, std::optional<T>& value) {
        ReadValue(json, value ? *value : value.emplace());
    }

    template <class T>
    void ReadValue(const JsonValue& json, Handle<T>& handle) {
        const auto accepts = [](const Entity& entity) { return dynamic_cast<const T*>(&entity) != nullptr; };
        handle = static_cast<T*>(Resolve(json.AsString(), accepts));
    }

    template <class T>
    void ReadValue(const JsonValue& json, std::shared_ptr<T>& resource) {
        resource = Resources::Load<std::remove_const_t<T>>(json.AsString());
    }

    void ReadValue(const JsonValue& json, bool& value) { value = json.AsBool(); }
    void ReadValue(const JsonValue& json, float& value) { value = json.AsFloat(); }
    void ReadValue(const JsonValue& json, double& value) { value = json.AsDouble(); }
    void ReadValue(const JsonValue& json, std::string& value) { value = json.AsString(); }
    void ReadValue(const JsonValue& json, Vector2& value);
    void ReadValue(const JsonValue& json, Vector3& value);
    void ReadValue(const JsonValue& json, Vector4& value);
    void ReadValue(const JsonValue& json, Quaternion& value);
    void ReadValue(const JsonValue& json, Color& value);

    template <class T>
    static T ReadInteger(const JsonValue& json) {
        const std::int64_t number = json.AsInteger();
        if (!std::in_range<T>(number)) {
            throw JsonError(std::to_string(number) + " does not fit its field");
        }
        return static_cast<T>(number);
    }

    template <class T>
    void ReadTuple(const JsonValue& json, T& value, std::size_t fewest, std::size_t most);
    static void ExpectLength(const JsonValue& json, std::size_t fewest, std::size_t most);

    Source source;
};

/// Throws `JsonError` when the text is not JSON, not an object, or does not fit the record.
template <Record T>
T FromJson(std::string_view text, RecordReader::Source source = RecordReader::Source::Saved) {
    T record;
    RecordReader(source).ReadFields(JsonValue::Parse(text), record);
    return record;
}

/// Any record can be loaded as a resource from a ".json" file.
template <Record T>
    requires(!requires { T::kExtensions; })
struct ResourceFormat<T> {
    static constexpr std::array<std::string_view, 1> kExtensions{".json"};

    static std::shared_ptr<T> Decode(const ResourceFile& file) {
        return std::make_shared<T>(FromJson<T>(file.bytes, RecordReader::Source::Authored));
    }
};

}  // namespace Engine
