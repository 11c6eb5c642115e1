#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Text that is not JSON, or JSON that is not what its reader expects.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Parsed JSON, for reading only. The `As` functions throw `JsonError` for another kind of value or one out of range.
class JsonValue {
public:
    enum class Kind { Null, Bool, Number, String, Array, Object };

    /// Throws `JsonError` for malformed text and for nesting deeper than any of our files.
    static JsonValue Parse(std::string_view text);

    Kind GetKind() const { return kind; }
    bool Is(Kind wanted) const { return kind == wanted; }

    bool AsBool() const;
    std::int64_t AsInteger() const;
    const std::string& AsString() const;

    /// These also take "NaN", "Infinity" and "-Infinity", which is how the writer spells what JSON cannot.
    float AsFloat() const;
    double AsDouble() const;

    const std::vector<JsonValue>& AsArray() const;

    /// The members in the order of the text; each knows its `Key`.
    const std::vector<JsonValue>& AsObject() const;
    const std::string& Key() const { return key; }

    /// The member of an object with this key (the last, if it is repeated), or null.
    const JsonValue* Find(std::string_view wanted) const;

private:
    class Builder;

    void Expect(Kind wanted) const;
    template <class Number>
    Number ParseNumber() const;

    Kind kind = Kind::Null;
    std::string key;

    /// A number stays as it was written, so that a float and a 64-bit integer are each read exactly.
    std::string text;
    std::vector<JsonValue> children;
};

/// Appends JSON to a string, with no tree in between.
class JsonWriter {
public:
    enum class Layout { Compact, Indented };

    explicit JsonWriter(Layout layout = Layout::Compact) : layout(layout) {}

    void BeginObject() { Open('{'); }
    void EndObject() { Close('}'); }
    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }
    void Key(std::string_view key);

    void Bool(bool value);
    void Integer(std::int64_t value);
    void Float(float value);
    void Double(double value);
    void String(std::string_view value);

    std::string Take() { return std::move(text); }

private:
    void Open(char bracket);
    void Close(char bracket);
    void BeginValue();
    void BreakLine();
    template <class Number>
    void WriteNumber(Number value);

    std::string text;
    Layout layout;
    int depth = 0;
    bool afterKey = false;
    bool afterValue = false;
};

}  // namespace Engine
