/*
 * Tells whether an id exactly matches one in a short list, by linear search.
 */
#pragma once

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "quorvane.h"

namespace Quorvane {

inline bool IsOneOf(std::string_view id, std::initializer_list<std::string_view> ids) {
    return std::ranges::find(ids, id) != ids.end();
}

}  // namespace Quorvane
