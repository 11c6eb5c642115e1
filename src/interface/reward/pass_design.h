#pragma once

#include <map>

#include "engine/gui/gui.h"
#include "quorvane.h"
#include "widgets/portraits/lazy_resource.h"

namespace Quorvane {

/// The page that offers the ad pass, on the touch canvas.
class RodedPassDesign {
public:
    static constexpr std::string_view kOwned = "已获得 · 所有存档永久生效";

    enum class Choice { None, Close, Acquire };

    struct State {
        std::shared_ptr<Font> font;

        /// Takes the place of the usual line under the benefits.
        std::string_view status;
        bool owned = false;
        bool adPending = false;
    };

    /// A tap or a click on `rect`, whichever this platform has.
    static bool Hit(const Rect& rect);

    Choice Draw(const State& state);

private:
    void Panel();
    void Image(std::string_view key, const Rect& rect);
    bool DrawAcquire(const State& state);

    std::map<std::string_view, LazyResource<Texture>> assets;
    std::shared_ptr<Texture> row515;
    std::shared_ptr<Texture> row530;
};

}  // namespace Quorvane
