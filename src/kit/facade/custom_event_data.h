#pragma once

#include <array>
#include <optional>
#include <span>

#include "kit/facade/properties.h"

/// What a custom event may be called and may carry.
namespace Tessaro::Lumeri::CustomEventData {

inline constexpr int MaxDepth = 8;

/// Every value counts, containers and absent ones too.
inline constexpr int MaxValues = 1024;

inline constexpr std::string_view kEngineVersionKey = "engine_version";

/// Only the top level of an event may not use these, nor a key that begins with "$".
inline constexpr std::array<std::string_view, 12> ReservedProperties{
    "event",       "distinct_id", "timestamp",       "uuid",      "api_key",           "token", "game_title",
    "app_version", "platform",    kEngineVersionKey, "is_editor", "analytics_timezone"};

/// Not blank, with no white space at either end and no control character.
bool IsValidName(std::string_view name);

/// False, with a code in `reason`, for properties that may not be sent.
bool TryCopy(const PropertyMap& properties, PropertyMap& snapshot, std::string& reason,
             std::span<const std::string_view> alsoReserved = {});

}  // namespace Tessaro::Lumeri::CustomEventData
