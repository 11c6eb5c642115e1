#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "localization/localization.h"

namespace Quorvane::RodedLocalization {

/// A placeholder: "{", a name without braces, "}". Any other brace is plain text. Positions count bytes.
struct Slot {
    std::size_t start = 0;
    std::size_t length = 0;

    /// Which value takes its place; -1 for none.
    int argument = -1;
};

std::vector<Slot> Placeholders(std::string_view text);

/// The placeholders of a text, braces included, each once and in order of first appearance.
std::vector<std::string_view> PlaceholderNames(std::string_view text);

/// A text that has been searched for its placeholders once and for all.
class Template {
public:
    /// The order of the names in `nameSource` numbers the arguments.
    Template(std::string_view text, std::string_view nameSource);

    std::string Fill(std::span<const Argument> values) const;

private:
    std::string text;
    std::vector<Slot> slots;
};

}  // namespace Quorvane::RodedLocalization
