#include <algorithm>

#include "bench/figure.h"
#include "common/workshop_views.h"
#include "dragon/merchant/ghost_merchant.h"
#include "engine/scene/scene_object.h"
#include "harness/player.h"

namespace Tools {
namespace {

using namespace Quorvane;

constexpr int kTimedFrames = 12;

// A merchant's day well into the contract.
constexpr int kLateDay = 12;

// The eight that the relic shots show, all at work at once.
const std::vector<RodedRelic> kFullDesk{{"rage", 1},      {"grudge", 1},    {"gear", 1},     {"bellows", 1},
                                        {"insurance", 1}, {"royalseal", 1}, {"mourning", 1}, {"thirdeye", 1}};

using Measure = std::function<double(const std::function<void()>& frame)>;

// The highest figure that any of the ordinary views gives.
double Busiest(Stage& stage, Testing::GameHarness& game, const Measure& measure) {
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

double Busiest(Stage& stage, const Measure& measure) {
    Testing::GameHarness& game = stage.Start({.scene = "workshop"});
    Testing::Player(game).StartGame();
    return Busiest(stage, game, measure);
}

// Plays the days up to a late one, with the merchant in the room, every relic slot on the desk filled, the rack as full
// as the day's swords allow, and one sword on the anvil. A brief stage plays only the first day and the eve of it.
Testing::GameHarness& LateInTheRun(Stage& stage) {
    Testing::GameHarness& game = stage.Start({.scene = "workshop"});
    Testing::Player player(game);
    player.StartGame();
    const int firstDay = player.Run().round;
    while (player.Run().round < kLateDay) {
        PassOverDays(stage, player.Run(), firstDay, kLateDay - 1);
        player.Run().missedTributes = 0;
        player.GetOnWithTheDay();
    }
    const RodedGhostMerchant& merchant = *FindComponent<RodedGhostMerchant>();
    player.WaitUntil([&] { return merchant.Ready(); }, "the merchant's goods");
    player.WaitUntilFree();
    player.Run().relics = kFullDesk;
    player.Room().RefreshDisplays();
    const auto onTheRug = [&] {
        return std::ranges::count_if(player.Room().Swords(), [](const Handle<OrnakSword> sword) {
            return sword && !sword->broken && sword->place == OrnakSword::Place::Floor;
        });
    };
    for (int slot = 0; slot < std::ssize(player.Room().rackSlots) && onTheRug() > 1; ++slot) {
        player.PickUpAny();
        player.UseRack(slot);
    }
    player.BringToAnvil();
    return game;
}

Measure Count(Stage& stage, int FrameStatistics::* count) {
    return [&stage, count](const std::function<void()>& frame) {
        frame();
        return stage.Graphics().Statistics().*count;
    };
}

double HighestCount(Stage& stage, int FrameStatistics::* count) {
    return Busiest(stage, Count(stage, count));
}

const Figure kDrawCalls("room_draw_calls",
                        [](Stage& stage) { return HighestCount(stage, &FrameStatistics::drawCalls); });

const Figure kTriangles("room_triangles",
                        [](Stage& stage) { return HighestCount(stage, &FrameStatistics::triangles); });

Measure MedianFrame(const Stage& stage) {
    return [timed = stage.Rounds(1, kTimedFrames)](const std::function<void()>& frame) {
        return MedianMilliseconds(timed, frame);
    };
}

const Figure kFrame("room_frame_ms", [](Stage& stage) { return Busiest(stage, MedianFrame(stage)); });

const Figure kLateDrawCalls("late_room_draw_calls", [](Stage& stage) {
    return Busiest(stage, LateInTheRun(stage), Count(stage, &FrameStatistics::drawCalls));
});

const Figure kLateFrame("late_room_frame_ms", [](Stage& stage) {
    Testing::GameHarness& game = LateInTheRun(stage);
    const RodedGhostMerchant& merchant = *FindComponent<RodedGhostMerchant>();
    const double most = Busiest(stage, game, MedianFrame(stage));
    if (!merchant.Ready()) {
        throw std::runtime_error("The merchant left before the frames were timed.");
    }
    return most;
});

}  // namespace
}  // namespace Tools
