/*
 * Checks an event's properties against the rules for names, types and size, and copies them only
 * when all pass. The walk goes depth first into lists and maps, with one budget of values that the
 * whole event shares by reference. The first refusal stops the walk and comes back as a short
 * code, while an empty optional means that nothing was found.
 */
#include "kit/facade/custom_event_data.h"

#include <algorithm>
#include <cmath>

#include "engine/core/strings/utf8.h"

namespace Tessaro::Lumeri::CustomEventData {
namespace {

using Refusal = std::optional<std::string_view>;

constexpr std::string_view kInvalidName = "invalid_property_name";
constexpr std::string_view kTooLarge = "property_structure_too_large";

bool IsControl(char32_t character) {
    return character < U' ' || (character >= U'\x7F' && character <= U'\x9F');
}

Refusal CheckValue(const PropertyValue& value, int depth, int& remaining);

Refusal CheckList(const PropertyList& list, int depth, int& remaining) {
    // Each item costs at least one value, so a list longer than the budget is refused before its
    // items are walked.
    Refusal refusal = std::ssize(list) > remaining ? Refusal(kTooLarge) : std::nullopt;
    for (auto item = list.begin(); !refusal && item != list.end(); ++item) {
        refusal = CheckValue(*item, depth, remaining);
    }
    return refusal;
}

Refusal CheckMap(const PropertyMap& map, int depth, int& remaining) {
    Refusal refusal;
    for (auto entry = map.begin(); !refusal && entry != map.end(); ++entry) {
        refusal = IsValidName(entry->key) ? CheckValue(entry->value, depth, remaining) : kInvalidName;
    }
    return refusal;
}

Refusal CheckValue(const PropertyValue& value, int depth, int& remaining) {
    // A top-level value has depth 0, so a number inside eight nested lists is at depth 8 and
    // passes, and inside nine it is refused. A container pays for itself as well: a list of 1023
    // numbers uses up all 1024 values.
    if (depth > MaxDepth || --remaining < 0) {
        return kTooLarge;
    }
    if (const auto* list = std::get_if<PropertyList>(&value.held)) {
        return CheckList(*list, depth + 1, remaining);
    }
    if (const auto* map = std::get_if<PropertyMap>(&value.held)) {
        return CheckMap(*map, depth + 1, remaining);
    }
    if (const auto* number = std::get_if<double>(&value.held); number && !std::isfinite(*number)) {
        return "non_finite_number";
    }
    return std::holds_alternative<UnsupportedValue>(value.held) ? Refusal("unsupported_property_type") : std::nullopt;
}

Refusal CheckTopLevel(const Property& property, std::span<const std::string_view> alsoReserved, int& remaining) {
    if (!IsValidName(property.key)) {
        return kInvalidName;
    }
    if (property.key.starts_with('$') || std::ranges::count(ReservedProperties, property.key) > 0 ||
        std::ranges::count(alsoReserved, property.key) > 0) {
        return "reserved_property_name";
    }
    return CheckValue(property.value, 0, remaining);
}

}  // namespace

bool IsValidName(std::string_view name) {
    // The test needs decoded characters: bytes from 0x80 to 0x9F also occur inside the UTF-8 form
    // of ordinary letters, such as the second byte of "À".
    return !name.empty() && Utf8::Trim(name) == name && std::ranges::none_of(Utf8::Decode(name), IsControl);
}

bool TryCopy(const PropertyMap& properties, PropertyMap& snapshot, std::string& reason,
             std::span<const std::string_view> alsoReserved) {
    int remaining = MaxValues;
    for (const Property& property : properties) {
        if (const Refusal refusal = CheckTopLevel(property, alsoReserved, remaining)) {
            reason = *refusal;
            return false;
        }
    }
    // Reached only when every property passed, so a refusal leaves the snapshot as it was.
    snapshot = properties;
    return true;
}

}  // namespace Tessaro::Lumeri::CustomEventData
