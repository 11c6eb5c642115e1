/*
 * Finds a place for a box by trying a short list of spots, lined up with the edges of the rest and
 * of the boxes already on it, and piles the box up when none is free.
 */
#include "dragon/tribute/tribute_layout.h"

#include <vector>

namespace Quorvane::RodedTributeLayout {
namespace {

constexpr float kMiddle = 0.18f;
constexpr float kRowTolerance = 0.001f;
constexpr float kStackClearance = 0.008f;
constexpr float kStackStagger = 0.09f;

// Where the centre of a box can be while the box is on the rest.
struct Room {
    // Members are set in the order of declaration, so `minX` and `back` are known before the
    // limits that use them. A box wider than the 1.32 of the rest gets `maxX` equal to `minX` and
    // not a reversed range.
    explicit Room(Vector3 half)
        : minX(Left + half.x),
          maxX(std::max(minX, Right - half.x)),
          back(Back - half.z),
          front(std::min(back, Front + half.z)) {}

    float Column(float x) const { return Clamp(x, minX, maxX); }

    float minX;
    float maxX;
    float back;
    float front;
};

std::optional<Vector3> FindSpace(Vector3 size, std::span<const Bounds> occupied) {
    const Vector3 half = size / 2;
    const Room room(half);
    std::vector<float> columns{room.Column(kMiddle), room.minX, room.maxX};
    std::vector<float> rows{room.back};
    for (const Bounds& box : occupied) {
        columns.push_back(room.Column(box.Max().x + Gap + half.x));
        rows.push_back(box.Min().z - Gap - half.z);
    }
    rows.push_back(room.front);
    std::erase_if(rows, [&](float z) { return z < room.front - kRowTolerance; });

    for (const float z : rows) {
        for (const float x : columns) {
            // The trial is larger by half a gap on each side, 0.0125, while the spots beside a box
            // leave a whole one, so rounding does not make neighbours collide.
            const Bounds trial = Bounds::FromSize({x, Surface + half.y, z}, size + Vector3{Gap, 0, Gap});
            if (std::ranges::none_of(occupied, [&](const Bounds& box) { return box.Intersects(trial); })) {
                return trial.center;
            }
        }
    }
    return std::nullopt;
}

Vector3 Stack(Vector3 size, std::span<const Bounds> occupied) {
    const Room room(size / 2);
    // Three places take turns: with 3, 4 and 5 boxes there, x is 0.09, 0.18 and 0.27 before
    // clamping, and z goes from back to front.
    const auto place = static_cast<float>(occupied.size() % 3);
    float top = Surface;
    for (const Bounds& box : occupied) {
        top = std::max(top, box.Max().y + kStackClearance);
    }
    return {room.Column(kMiddle + (place - 1) * kStackStagger), top + size.y / 2,
            Lerp(room.back, room.front, place / 2)};
}

}  // namespace

Vector3 Place(Vector3 size, std::span<const Bounds> occupied) {
    const std::optional<Vector3> space = FindSpace(size, occupied);
    return space ? *space : Stack(size, occupied);
}

}  // namespace Quorvane::RodedTributeLayout
