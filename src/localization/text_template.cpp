/*
 * Finds the brace placeholders of a text once, then fills them with values as often as asked. The
 * constructor ties each slot to a value by the place of its name in a second text, so the word
 * order may differ between the two.
 */
#include "localization/text_template.h"

#include <algorithm>

namespace Quorvane::RodedLocalization {
namespace {

constexpr std::size_t kRoomForValues = 16;

}  // namespace

std::vector<Slot> Placeholders(std::string_view text) {
    std::vector<Slot> slots;
    for (std::size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
        // Stopping at either brace keeps a stray "{" as plain text: in "{a{b}" the first search
        // ends at the second "{", and only "{b}" becomes a slot. "{}" has no name and is passed
        // over.
        const std::size_t close = text.find_first_of("{}", open + 1);
        if (close != std::string_view::npos && text[close] == '}' && close > open + 1) {
            slots.push_back({.start = open, .length = close - open + 1});
        }
    }
    return slots;
}

std::vector<std::string_view> PlaceholderNames(std::string_view text) {
    std::vector<std::string_view> names;
    for (const Slot& slot : Placeholders(text)) {
        const std::string_view name = text.substr(slot.start, slot.length);
        if (std::ranges::count(names, name) == 0) {
            names.push_back(name);
        }
    }
    return names;
}

Template::Template(std::string_view text, std::string_view nameSource) : text(text), slots(Placeholders(text)) {
    const std::vector<std::string_view> names = PlaceholderNames(nameSource);
    for (Slot& slot : slots) {
        // With "{gold} {day}" as the name source, "{day}" gets 1 and "{gold}" gets 0, wherever
        // they stand in this text.
        const auto found = std::ranges::find(names, text.substr(slot.start, slot.length));
        slot.argument = found == names.end() ? -1 : static_cast<int>(found - names.begin());
    }
}

std::string Template::Fill(std::span<const Argument> values) const {
    std::string result;
    result.reserve(text.size() + kRoomForValues);
    std::size_t copied = 0;
    for (const Slot& slot : slots) {
        if (slot.argument >= 0 && slot.argument < std::ssize(values)) {
            // A slot without a value leaves `copied` where it was, so its braces go out with the
            // next append.
            result.append(text, copied, slot.start - copied);
            result += values[slot.argument].text;
            copied = slot.start + slot.length;
        }
    }
    result.append(text, copied);
    return result;
}

}  // namespace Quorvane::RodedLocalization
