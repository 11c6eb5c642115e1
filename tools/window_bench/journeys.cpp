#include "window_bench/journeys.h"

#include <X11/keysym.h>

#include "common/stage.h"
#include "harness/player.h"
#include "workshop/first_person.h"

namespace Tools {
namespace {

using namespace Quorvane;
using Station = Testing::Player::Station;

// The title fades in over about a second and a half once the workshop is ready.
constexpr double kTitleSeconds = 3;

// A player who reads the opening's lines at an even pace, and then takes the starter relic in view.
constexpr int kOpeningLines = 10;
constexpr double kReadingSeconds = 1.5;

// A minute of looking round and walking about, as a player who has just been let in would.
constexpr int kLooksRound = 5;
constexpr int kWholeTurn = 2400;
constexpr double kTurnSeconds = 3;
constexpr double kStrideSeconds = 2;
constexpr double kStandingSeconds = 5;

// The first merchant comes at the bell of the second day, and trades while the dragon's collection goes on. The bell
// is rung once the player has seen where they are.
constexpr int kDayBeforeMerchant = 2;
constexpr double kLookingSeconds = 2;
constexpr double kArrivalSeconds = 25;

// A few steps of a day, so that the slot holds a run under way.
constexpr int kStepsIntoTheDay = 5;

Testing::GameHarness& Launch(Stage& stage, const std::string& dataFolder) {
    return stage.Start({.scene = "workshop", .dataFolder = dataFolder});
}

void StrikeTitle(Drive& drive) {
    drive.WaitForLine("The workshop is ready.");
    drive.Wait(kTitleSeconds);
    drive.Mark("strike");
    drive.Click();
    drive.WaitThroughBlack();
    drive.Mark("play");
}

void ReadOpening(Drive& drive) {
    for (int line = 0; line < kOpeningLines; ++line) {
        drive.Press(XK_space);
        drive.Wait(kReadingSeconds);
    }
    drive.Press(XK_e);
}

void LookRoundAndWalk(Drive& drive) {
    for (int look = 0; look < kLooksRound; ++look) {
        drive.Turn(kWholeTurn, 0, kTurnSeconds);
        for (const unsigned long key : {XK_w, XK_s}) {
            drive.Hold(key, true);
            drive.Wait(kStrideSeconds);
            drive.Hold(key, false);
        }
        drive.Wait(kStandingSeconds);
    }
}

void PrepareRunUnderWay(const std::string& dataFolder) {
    Stage stage;
    Testing::Player player(Launch(stage, dataFolder));
    player.StartGame();
    for (int step = 0; step < kStepsIntoTheDay; ++step) {
        player.GetOnWithTheDay();
    }
}

// Everything of the day is offered, and the player stands at the bell without having rung it.
void PrepareBellBeforeMerchant(const std::string& dataFolder) {
    Stage stage;
    Testing::Player player(Launch(stage, dataFolder));
    player.StartGame();
    const auto dayDone = [&] {
        const Workshop& room = player.Room();
        return player.Run().round == kDayBeforeMerchant && !room.OnAnvil() && !room.player->Working() && !room.Held() &&
               !player.FloorSword();
    };
    while (!dayDone()) {
        player.Run().missedTributes = 0;
        player.GetOnWithTheDay();
    }
    player.Approach(Station::Bell);
}

const Journey kJourneys[] = {
    {"new_run", "From the launch through the title's blow and the opening into a minute of play, on a new data folder",
     [](const std::string&) {},
     [](Drive& drive) {
         StrikeTitle(drive);
         ReadOpening(drive);
         LookRoundAndWalk(drive);
     }},
    {"resumed_run", "The same with a run under way in the slot, which the blow resumes", PrepareRunUnderWay,
     [](Drive& drive) {
         StrikeTitle(drive);
         LookRoundAndWalk(drive);
     }},
    {"first_merchant", "A run resumed at the bell before the merchant's first day, rung, through his arrival",
     PrepareBellBeforeMerchant,
     [](Drive& drive) {
         StrikeTitle(drive);
         drive.Wait(kLookingSeconds);
         drive.Mark("arrival");
         drive.Press(XK_e);
         drive.Wait(kArrivalSeconds);
     }},
};

}  // namespace

std::span<const Journey> Journeys() {
    return kJourneys;
}

}  // namespace Tools
