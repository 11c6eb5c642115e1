#include "soak/monkey.h"

#include "engine/gui/drawn_text.h"
#include "harness/gui_probe.h"
#include "localization/localization.h"
#include "workshop/first_person.h"
#include "workshop/play_gates.h"

namespace Tools {
namespace {

using namespace Engine;

constexpr int kKeyCount = static_cast<int>(Key::Count);
constexpr float kWildestTurn = 400;
constexpr float kLongestHitch = 2;

// A spell of purpose is long enough to finish a day now and then, and a patient smith waits out a walk or a fever.
constexpr int kLongestSpell = 40;
constexpr float kLeastPatience = 0.2f;
constexpr float kMostPatience = 20;
constexpr int kLuckyOneIn = 4;
constexpr auto kScreens =
    std::to_array<Resolution>({{1280, 720}, {640, 480}, {2400, 1080}, {3440, 1440}, {720, 1280}, {33, 17}});

}  // namespace

void Monkey::Act() {
    if (OneIn(60)) {
        Meddle();
    } else if (purposeLeft > 0) {
        --purposeLeft;
        PlayWithPurpose();
    } else if (OneIn(12)) {
        purposeLeft = random.Integer(0, kLongestSpell);
        lucky = !OneIn(kLuckyOneIn);
        PlayWithPurpose();
    } else if (Profile::Current().IsPhone()) {
        UseFingers();
    } else {
        UseKeysAndMouse();
    }
    game.Step(random.Integer(1, 8));
    if (Application::QuitRequested()) {
        LetGo();
        game.Restart();
    }
}

void Monkey::LetGo() {
    for (int key = 0; key < kKeyCount; ++key) {
        game.Release(static_cast<Key>(key));
    }
    for (std::size_t finger = 0; finger < fingersDown.size(); ++finger) {
        if (std::exchange(fingersDown[finger], false)) {
            game.FingerUp(static_cast<int>(finger) + 1);
        }
    }
    game.Step();
}

void Monkey::UseKeysAndMouse() {
    const auto key = static_cast<Key>(random.Integer(0, kKeyCount));
    switch (random.Integer(0, 6)) {
        case 0:
            return game.Hold(key);
        case 1:
            return game.Release(key);
        case 2:
            return game.Press(key);
        case 3:
            return game.MoveMouseBy(random.InsideUnitCircle() * kWildestTurn);
        case 4:
            return game.Click(OneIn(3) ? MouseButton::Right : MouseButton::Left);
        default:
            return game.ClickAt(AnyPoint());
    }
}

void Monkey::UseFingers() {
    const int index = random.Integer(0, static_cast<int>(fingersDown.size()));
    bool& down = fingersDown.at(index);
    if (OneIn(2)) {
        game.Tap(AnyPoint());
    } else if (!std::exchange(down, true)) {
        game.FingerDown(index + 1, AnyPoint());
    } else if (OneIn(2)) {
        game.FingerMove(index + 1, AnyPoint());
    } else {
        game.FingerUp(index + 1);
        down = false;
    }
}

void Monkey::Meddle() {
    switch (random.Integer(0, 7)) {
        case 0:
            LetGo();
            return game.Restart();
        case 1:
            game.SetFocused(false);
            game.Step(3);
            return game.SetFocused(true);
        case 2:
            game.SetPaused(true);
            return game.SetPaused(false);
        case 3:
            return game.Resize(kScreens.at(random.Integer(0, static_cast<int>(kScreens.size()))));
        case 4:
            return game.StepBy(random.Range(0, kLongestHitch));
        default:
            return game.Resize(kScreens.front());
    }
}

void Monkey::PlayWithPurpose() {
    LetGo();
    Testing::Player smith(game, random.Range(kLeastPatience, kMostPatience));
    Quorvane::Workshop& room = smith.Room();
    // A won contract goes on into the endless days.
    if (room.Campaign().finished && Testing::ChooseText(game, Quorvane::RodedLocalization::T("ending.continue"))) {
        return game.Step(2);
    }
    if (Quorvane::PlayGates::AnyBlocks() && !Quorvane::PlayGates::StoreBlocks()) {
        return game.Press(Key::Escape);
    }
    try {
        const Quorvane::OrnakSword* onAnvil = room.OnAnvil();
        // Fumbling can walk away from a sword on the anvil, which the simple smith would never do.
        if (onAnvil != nullptr && !room.player->Working()) {
            return smith.Use(Testing::Player::Station::Anvil);
        }
        // A lucky smith strikes on until the sword makes up what the day still lacks.
        if (lucky && onAnvil != nullptr && !onAnvil->broken &&
            (room.InFever() || onAnvil->value + room.Delivered() < room.Quota())) {
            TryLuck(room);
            smith.Strike();
            return;
        }
        smith.GetOnWithTheDay();
    } catch (const Testing::PlayerStuck&) {  // NOLINT(bugprone-empty-catch)
        // Being broken off in the middle of something is the point.
    } catch (const AbsentHandle&) {  // NOLINT(bugprone-empty-catch)
        // So is a scene that was loaded again while the smith waited, which takes the room they were watching.
    }
}

void Monkey::TryLuck(Quorvane::Workshop& room) {
    try {
        Testing::RigNextBlow(room, OneIn(2) ? Quorvane::RodedOutcome::GreatSuccess : Quorvane::RodedOutcome::Success);
    } catch (const std::runtime_error&) {  // NOLINT(bugprone-empty-catch)
        // Some swords cannot do well at all; the blow falls as it will.
    }
}

// Half of them lie on a text, as most buttons do.
Vector2 Monkey::AnyPoint() {
    const std::vector<DrawnText> texts = Gui::DrawnTexts();
    if (!texts.empty() && OneIn(2)) {
        return texts.at(random.Integer(0, static_cast<int>(texts.size()))).inputPoint;
    }
    return {random.Range(0, Screen::Size().x), random.Range(0, Screen::Size().y)};
}

}  // namespace Tools
