#include <algorithm>

#include "bench/figure.h"
#include "common/workshop_views.h"
#include "harness/player.h"

namespace Tools {
namespace {

constexpr int kTimedFrames = 12;

// The highest figure that any of the ordinary views gives.
double Busiest(Stage& stage, const std::function<double(const std::function<void()>& frame)>& measure) {
    Testing::GameHarness& game = stage.Start({.scene = "workshop"});
    Testing::Player(game).StartGame();
    double most = 0;
    for (const WorkshopView& view : kWorkshopViews) {
        const auto frame = [&] {
            game.Step();
            view.Apply();
            stage.Graphics().DrawOffscreen();
        };
        most = std::max(most, measure(frame));
    }
    return most;
}

double HighestCount(Stage& stage, int FrameStatistics::* count) {
    return Busiest(stage, [&](const std::function<void()>& frame) {
        frame();
        return stage.Graphics().Statistics().*count;
    });
}

const Figure kDrawCalls("room_draw_calls",
                        [](Stage& stage) { return HighestCount(stage, &FrameStatistics::drawCalls); });

const Figure kTriangles("room_triangles",
                        [](Stage& stage) { return HighestCount(stage, &FrameStatistics::triangles); });

const Figure kFrame("room_frame_ms", [](Stage& stage) {
    return Busiest(stage, [](const std::function<void()>& frame) { return MedianMilliseconds(kTimedFrames, frame); });
});

}  // namespace
}  // namespace Tools
