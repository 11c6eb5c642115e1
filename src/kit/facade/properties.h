#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "kit/tessaro.h"

namespace Tessaro {

struct Property;
struct PropertyValue;
using PropertyList = std::vector<PropertyValue>;
using PropertyMap = std::vector<Property>;

/// An exact number, kept as its digits.
struct Decimal {
    std::string digits;
};

struct DateTime {
    std::int64_t utcMilliseconds = 0;
};

/// What a character or an enumerator becomes: analytics has no form for either.
struct UnsupportedValue {};

/// One value of an analytics event. Integers are widened to the nearest signed kind that holds them all.
struct PropertyValue {
    std::variant<std::monostate, bool, std::int32_t, std::int64_t, Decimal, double, std::string, DateTime, PropertyList,
                 PropertyMap, UnsupportedValue>
        held;

    PropertyValue() = default;

    template <class T>
        requires(!std::same_as<T, PropertyValue>)
    PropertyValue(T value);
};

struct Property {
    std::string key;
    PropertyValue value;
};

// Defined once `Property` is complete: assigning to `held` destroys what it held, a map among the possibilities.
template <class T>
    requires(!std::same_as<T, PropertyValue>)
PropertyValue::PropertyValue(T value) {
    if constexpr (std::same_as<T, char> || std::same_as<T, char32_t> || std::is_enum_v<T>) {
        held = UnsupportedValue();
    } else if constexpr (std::same_as<T, std::uint64_t>) {
        held = Decimal{std::to_string(value)};
    } else if constexpr (std::convertible_to<T, std::string_view>) {
        held = std::string(value);
    } else {
        held = std::move(value);
    }
}

}  // namespace Tessaro
