/*
 * Builds a JsonValue tree from the events of nlohmann's SAX parser, and converts the values only
 * when they are read. Builder adds each value to the innermost open container, or makes it the
 * root. Scalars are kept as text, and the accessors check the kind before they use it. A parse
 * failure, a wrong kind and a number out of range all surface as JsonError.
 */
#include <array>
#include <charconv>
#include <cmath>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/data/json.h"

namespace Engine {
namespace {

constexpr std::size_t kDeepestNesting = 64;
// Indexed by the value of Kind, so the order here must match that enumeration.
constexpr std::array kKindNames{"null", "true or false", "a number", "a string", "an array", "an object"};

}  // namespace

// The callbacks carry the names that the parser asks for.
// NOLINTBEGIN(readability-identifier-naming)
class JsonValue::Builder {
public:
    JsonValue root;

    bool null() { return Add(Kind::Null, {}); }
    bool boolean(bool value) { return Add(Kind::Bool, value ? "true" : "false"); }
    bool number_integer(std::int64_t value) { return Add(Kind::Number, std::to_string(value)); }
    bool number_unsigned(std::uint64_t value) { return Add(Kind::Number, std::to_string(value)); }
    bool number_float(double, const std::string& written) { return Add(Kind::Number, written); }
    bool string(std::string& value) { return Add(Kind::String, std::move(value)); }
    bool binary(nlohmann::json::binary_t&) { return false; }
    bool start_object(std::size_t) { return Open(Kind::Object); }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(Kind::Array); }
    bool end_array() { return Close(); }
    bool key(std::string& name) {
        nextKey = std::move(name);
        return true;
    }
    // Drops the bracketed id that comes before the first space of the library's message. If there
    // is no space, npos + 1 wraps to 0 and the whole message is kept.
    bool parse_error(std::size_t, const std::string&, const std::exception& error) {
        const std::string_view message = error.what();
        throw JsonError(std::string(message.substr(message.find(' ') + 1)));
    }

private:
    JsonValue& Place(Kind kind) {
        JsonValue& value = open.empty() ? root : open.back()->children.emplace_back();
        value.kind = kind;
        // Taking the key also empties nextKey, so the entries of an array under that key do not
        // inherit it.
        value.key = std::exchange(nextKey, {});
        return value;
    }

    bool Add(Kind kind, std::string text) {
        Place(kind).text = std::move(text);
        return true;
    }

    bool Open(Kind kind) {
        // With 64 containers open, the next one throws before it is placed.
        if (open.size() == kDeepestNesting) {
            throw JsonError("nested too deeply");
        }
        open.push_back(&Place(kind));
        return true;
    }

    bool Close() {
        open.pop_back();
        return true;
    }

    // The path from the root to the innermost open container. Only the last one gains children, so
    // a vector that reallocates moves closed values alone and these pointers stay valid.
    std::vector<JsonValue*> open;
    std::string nextKey;
};
// NOLINTEND(readability-identifier-naming)

JsonValue JsonValue::Parse(std::string_view text) {
    Builder builder;
    // The result needs no test, because parse_error throws instead of returning false.
    nlohmann::json::sax_parse(text, &builder);
    return std::move(builder.root);
}

void JsonValue::Expect(Kind wanted) const {
    if (kind != wanted) {
        throw JsonError(fmt::format("expected {}, found {}", kKindNames[static_cast<int>(wanted)],
                                    kKindNames[static_cast<int>(kind)]));
    }
}

template <class Number>
Number JsonValue::ParseNumber() const {
    // Only these exact strings pass as numbers; "5" in quotes is refused by Expect. For an
    // integer, from_chars finds no digits in them, so they throw below.
    const bool spelledOut = kind == Kind::String && (text == "NaN" || text == "Infinity" || text == "-Infinity");
    if (!spelledOut) {
        Expect(Kind::Number);
    }
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text must be consumed: read as an integer, 1.5 stops at the point and throws.
    if (error != std::errc{} || stop != end) {
        throw JsonError(fmt::format("{} does not fit its field", text));
    }
    return number;
}

bool JsonValue::AsBool() const {
    Expect(Kind::Bool);
    return text == "true";
}

std::int64_t JsonValue::AsInteger() const {
    return ParseNumber<std::int64_t>();
}

float JsonValue::AsFloat() const {
    return ParseNumber<float>();
}

double JsonValue::AsDouble() const {
    return ParseNumber<double>();
}

const std::string& JsonValue::AsString() const {
    Expect(Kind::String);
    return text;
}

const std::vector<JsonValue>& JsonValue::AsArray() const {
    Expect(Kind::Array);
    return children;
}

const std::vector<JsonValue>& JsonValue::AsObject() const {
    Expect(Kind::Object);
    return children;
}

const JsonValue* JsonValue::Find(std::string_view wanted) const {
    // AsObject checks the kind, so a value that is not an object throws rather than giving null.
    const auto found = std::find_if(AsObject().rbegin(), children.rend(),
                                    [&](const JsonValue& member) { return member.key == wanted; });
    return found == children.rend() ? nullptr : &*found;
}

}  // namespace Engine
