/*
 * Maps elements to relic ids and tints, and relic ids back to elements, through one constant
 * table. The three public lookups each name a key column and let RowWith scan for the row, so both
 * directions stay in step when a row changes.
 */
#include "model/rules/element.h"

#include <algorithm>
#include <array>

namespace Quorvane::RodedReworkRules {
namespace {

struct ElementRow {
    RodedElement element;
    std::string_view relic;
    Color tint;
};

// Iron must stay first, because RowWith falls back to the front row.
constexpr std::array<ElementRow, 6> kElements{{
    {RodedElement::Iron, "", {1, 0.58f, 0.2f}},
    {RodedElement::Fire, "ember", {1, 0.24f, 0.035f}},
    {RodedElement::Water, "tide", {0.13f, 0.70f, 1}},
    {RodedElement::Growth, "root", {0.40f, 0.85f, 0.16f}},
    {RodedElement::Earth, "stone", {0.92f, 0.61f, 0.21f}},
    {RodedElement::Lightning, "volt", {0.62f, 0.40f, 1}},
}};

/// Whatever no row holds is iron.
template <class Key>
const ElementRow& RowWith(Key ElementRow::* column, Key key) {
    const auto found = std::ranges::find(kElements, key, column);
    return found == kElements.end() ? kElements.front() : *found;
}

}  // namespace

std::string_view ElementId(RodedElement element) {
    return RowWith(&ElementRow::element, element).relic;
}

// "ember" gives Fire, while "coal" is in no row and gives Iron.
RodedElement Element(std::string_view id) {
    return RowWith(&ElementRow::relic, id).element;
}

Color Tint(RodedElement element) {
    return RowWith(&ElementRow::element, element).tint;
}

}  // namespace Quorvane::RodedReworkRules
