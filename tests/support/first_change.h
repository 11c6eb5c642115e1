#pragma once

#include <concepts>
#include <cstddef>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include <fmt/core.h>

#include "engine/core/data/json.h"
#include "engine/core/data/record.h"

// A document that an earlier build wrote of a record must come back from this build with every value that it held,
// its keys in the order that they had, and nothing else changed. A key that only this build writes is a field that
// came later: the reader left it as the record was constructed, so it must hold what a constructed record writes at
// that place. The record's type is walked beside both documents, so that the default is always that of the place:
// a vector's element and an absent optional are constructed afresh, as the reader constructs them, while a member of
// a nested record or an array keeps what its enclosing record gave it.

namespace Testing {
namespace Detail {

class ChangeFinder {
public:
    /// `expectation` says, around a `{}` for the value, what the written document should hold.
    explicit ChangeFinder(std::string_view expectation) : expectation(expectation) {}

    /// `defaults` is what a record constructed as the reader constructs it holds at `path`.
    template <class T>
    std::optional<std::string> Compare(const Engine::JsonValue& old, const Engine::JsonValue& written,
                                       const T& defaults, const std::string& path) const {
        if (old.GetKind() != written.GetKind()) {
            return Differs(path, KindName(written), KindName(old));
        }
        if constexpr (Engine::Record<T>) {
            return CompareRecord(old, written, defaults, path);
        } else if constexpr (requires { defaults.has_value(); }) {
            // An absent optional is read into a record constructed afresh.
            return defaults ? Compare(old, written, *defaults, path)
                            : Compare(old, written, typename T::value_type{}, path);
        } else if constexpr (std::ranges::range<T> && !std::convertible_to<T, std::string_view>) {
            return CompareItems(old, written, defaults, path);
        } else {
            const std::string before = Shown<T>(old);
            const std::string now = Shown<T>(written);
            if (before == now) {
                return std::nullopt;
            }
            return Differs(path, now, before);
        }
    }

private:
    static constexpr std::string_view kDefaultExpectation =
        "where the old save lacks it, so it should hold its default, {}";

    template <class T>
    std::optional<std::string> CompareRecord(const Engine::JsonValue& old, const Engine::JsonValue& written,
                                             const T& defaults, const std::string& path) const {
        if (std::optional<std::string> lost = FirstLost(old, written, path)) {
            return lost;
        }
        std::optional<std::string> change;
        const Engine::JsonValue* previous = nullptr;
        T::ListFields([&](const char* name, auto member) {
            if (change) {
                return;
            }
            const std::string place = path + "." + name;
            const Engine::JsonValue* now = written.Find(name);
            const Engine::JsonValue* before = old.Find(name);
            if (!now) {
                change = place + " is missing from the written document";
            } else if (!before) {
                change = CompareWithDefault(*now, defaults.*member, place);
            } else if (previous && before < previous) {
                change = fmt::format("{} is written after {}.{}, and the old save holds it before", place, path,
                                     previous->Key());
            } else {
                previous = before;
                change = Compare(*before, *now, defaults.*member, place);
            }
        });
        return change;
    }

    /// A key of the old document that the written one has lost, or renamed.
    static std::optional<std::string> FirstLost(const Engine::JsonValue& old, const Engine::JsonValue& written,
                                                const std::string& path) {
        for (const Engine::JsonValue& member : old.AsObject()) {
            if (!written.Find(member.Key())) {
                return fmt::format("{}.{} is held by the old save and not written back", path, member.Key());
            }
        }
        return std::nullopt;
    }

    template <class T>
    static std::optional<std::string> CompareWithDefault(const Engine::JsonValue& written, const T& defaults,
                                                         const std::string& path) {
        Engine::JsonWriter writer;
        Engine::WriteJson(writer, defaults);
        const Engine::JsonValue expected = Engine::JsonValue::Parse(writer.Take());
        return ChangeFinder(kDefaultExpectation).Compare(expected, written, defaults, path);
    }

    template <class T>
    std::optional<std::string> CompareItems(const Engine::JsonValue& old, const Engine::JsonValue& written,
                                            const T& defaults, const std::string& path) const {
        const std::size_t count = old.AsArray().size();
        if (written.AsArray().size() != count) {
            return Differs(path, Entries(written.AsArray().size()), Entries(count));
        }
        for (std::size_t i = 0; i < count; ++i) {
            const std::string place = fmt::format("{}[{}]", path, i);
            const Engine::JsonValue& before = old.AsArray()[i];
            const Engine::JsonValue& now = written.AsArray()[i];
            // The element of a vector is read into one constructed afresh, that of an array into what it held.
            std::optional<std::string> change;
            if constexpr (requires { std::tuple_size<T>::value; }) {
                change = Compare(before, now, defaults[i], place);
            } else {
                change = Compare(before, now, typename T::value_type{}, place);
            }
            if (change) {
                return change;
            }
        }
        return std::nullopt;
    }

    /// The value as its field reads it, spelled so that two values are the same exactly when their spellings are.
    template <class T>
    static std::string Shown(const Engine::JsonValue& value) {
        if constexpr (std::same_as<T, bool>) {
            return value.AsBool() ? "true" : "false";
        } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
            return std::to_string(value.AsInteger());
        } else if constexpr (std::floating_point<T>) {
            // What JSON cannot spell is written as a string.
            if (value.Is(Engine::JsonValue::Kind::String)) {
                return value.AsString();
            }
            if constexpr (std::same_as<T, float>) {
                return fmt::format("{}", value.AsFloat());
            } else {
                return fmt::format("{}", value.AsDouble());
            }
        } else {
            static_assert(std::convertible_to<T, std::string_view>, "A saved field holds no other kind of value.");
            return fmt::format("\"{}\"", value.AsString());
        }
    }

    static std::string KindName(const Engine::JsonValue& value) {
        constexpr std::string_view kKindNames[] = {"null",     "true or false", "a number",
                                                   "a string", "an array",      "an object"};
        return std::string(kKindNames[static_cast<int>(value.GetKind())]);
    }

    static std::string Entries(std::size_t count) {
        return fmt::format("{} {}", count, count == 1 ? "entry" : "entries");
    }

    std::string Differs(const std::string& path, const std::string& now, const std::string& before) const {
        return fmt::format("{} holds {}, {}", path, now, fmt::format(fmt::runtime(expectation), before));
    }

    std::string_view expectation;
};

}  // namespace Detail

/// Where the document `written` that this build wrote of a `T` first differs from the `old` one that an earlier build
/// wrote of it, and how; nothing when it keeps all of that and gives what came later its default. A place is a path
/// such as `$.swords[1].effects.chalkArmed`.
template <Engine::Record T>
std::optional<std::string> FirstChange(const Engine::JsonValue& old, const Engine::JsonValue& written) {
    return Detail::ChangeFinder("where the old save holds {}").Compare(old, written, T{}, "$");
}

}  // namespace Testing
