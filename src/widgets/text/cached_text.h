#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "localization/localization.h"

namespace Quorvane {

/// A text that is shown in every frame and built again only when one of its inputs, or the language, has changed.
/// An input that is a text is declared as `std::string` and may be given as a view.
template <class... Inputs>
class CachedText {
public:
    template <class Build, class... Given>
    const std::string& Get(Build&& build, const Given&... given) {
        const int version = RodedLocalization::Version();
        if (!inputs || *inputs != std::tie(version, given...)) {
            inputs.emplace(version, given...);
            text = build();
        }
        return text;
    }

private:
    std::optional<std::tuple<int, Inputs...>> inputs;
    std::string text;
};

}  // namespace Quorvane
