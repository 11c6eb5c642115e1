#pragma once

#include <array>
#include <string_view>

#include "engine/core/math/vector.h"

namespace Engine {
class Camera;
}

namespace Tools {

/// Where a player's eye often is in the workshop.
struct WorkshopView {
    std::string_view name;
    Engine::Vector3 eye;
    float pitch = 0;
    float yaw = 0;
    float fieldOfView = 68;

    /// Puts the main camera there, until the game is next stepped.
    Engine::Camera& Apply() const;
};

inline constexpr std::array kWorkshopViews{
    WorkshopView{"start", {0.2f, 1.72f, -0.85f}},           WorkshopView{"anvil", {-0.3f, 1.72f, -1.23f}, 19, 180, 65},
    WorkshopView{"window", {0.5f, 1.68f, 1}, -3.8f, 0, 60}, WorkshopView{"shop", {0.57f, 1.6f, 0.9f}, 7, 90},
    WorkshopView{"rack", {-0.5f, 1.72f, 0.45f}, 9, -90},    WorkshopView{"forge", {0.55f, 1.72f, 0.3f}, 8, 208},
    WorkshopView{"door", {-0.4f, 1.72f, -0.5f}, 7, 108},    WorkshopView{"across", {-1.4f, 1.72f, -1.1f}, 12, 40},
    WorkshopView{"overview", {1.7f, 1.72f, 1.8f}, 10, 222},
};

}  // namespace Tools
