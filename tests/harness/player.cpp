/*
 * Plays the game as a person would, reading the room's state and answering with mouse and keys or,
 * where touch is enabled, with fingers. Looking, walking and approaching build on one another, and
 * the uses of stations, racks and shop slots build on those. Input takes effect only as frames
 * run, so actions step the harness and then wait on a condition; a wait that fails throws
 * `PlayerStuck`. `GetOnWithTheDay` picks one action per call from the present state, while
 * `RigNextBlow` stands apart and works on the shared random numbers.
 */
#include "harness/player.h"

#include <fmt/core.h>

#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "harness/store_gate.h"
#include "interface/hud/mobile_hud.h"
#include "model/rules/deck.h"
#include "model/settings/user_settings.h"
#include "widgets/touch/mobile_input.h"
#include "workshop/first_person.h"
#include "workshop/item_slot.h"
#include "workshop/play_gates.h"
#include "workshop/weapon_rack_slot.h"

namespace Testing {

using namespace Quorvane;

namespace {

constexpr float kWorkingDistance = 1.25f;
constexpr float kArrivalDistance = 0.06f;
// A frame that gains no more than this counts as stalled, and a walk ends once more than
// `kMostStalledFrames` come in a row.
constexpr float kLeastProgress = 0.001f;
constexpr int kMostStalledFrames = 30;
constexpr double kTitleFadeSeconds = 1.6;
constexpr int kBlowsPerSword = 3;

constexpr int kStickFinger = 7;
constexpr int kLookFinger = 8;
// A drag is divided by this to match a mouse movement: 24 units of mouse become a drag of 10.
constexpr float kTouchLookGain = 2.4f;
constexpr float kLongestStroke = 140;

RodedMobileHUD& Hud() {
    return *Handle(FindComponent<RodedMobileHUD>());
}

Vector3 Flat(Vector3 v) {
    return {v.x, 0, v.z};
}

// The centre of the box around all enabled colliders, or the object's own position if it has none.
Vector3 MiddleOfColliders(const SceneObject& object) {
    std::optional<Bounds> bounds;
    object.ForEachComponentInChildren<Collider>(Search::ActiveOnly, [&](const Collider& collider) {
        if (collider.Enabled()) {
            Include(bounds, collider.WorldBounds());
        }
    });
    return bounds ? bounds->center : object.GetTransform().Position();
}

}  // namespace

Workshop& Player::Room() const {
    return *Handle(FindComponent<Workshop>());
}

void Player::WaitUntil(const std::function<bool()>& condition, std::string_view what, double mostSeconds) {
    // `patience` can shorten the limit that a caller asks for, but never lengthen it.
    if (!harness.RunUntil(condition, std::min(mostSeconds, patience))) {
        const std::vector<std::string>& problems = harness.Problems();
        throw PlayerStuck(fmt::format("The player waited in vain for {}. {}", what,
                                      problems.empty() ? "" : "Last problem: " + problems.back()));
    }
}

void Player::WaitForTitle() {
    PassStoreGate();
    WaitUntil([&] { return Room().GameplayInitialized(); }, "the title");
    harness.Run(kTitleFadeSeconds);
}

void Player::StrikeTitle() {
    BeginStrike();
    // `BeginStrike` returns as soon as the blow is resolved, which may be before the title has
    // gone.
    WaitUntil([room = Handle(&Room())] { return !room->StartScreenActive(); }, "the title to end");
}

void Player::StartGame() {
    WaitForTitle();
    StrikeTitle();
    if (Room().TutorialActive()) {
        SkipToStarterChoice();
        TakeStarterRelic();
    }
    WaitUntilFree();
}

void Player::SkipToStarterChoice() {
    harness.Step(2);
    if (!TapButton(RodedMobileAction::Skip)) {
        harness.Press(Key::P);
    }
    // The opening may also end without offering a choice, and `TakeStarterRelic` then picks
    // nothing.
    WaitUntil([room = Handle(&Room())] { return room->StarterChoiceActive() || !room->TutorialActive(); },
              "the starter relics");
    harness.Step(2);
}

void Player::TakeStarterRelic(int slot) {
    if (Room().StarterChoiceActive()) {
        LookAt(Room().shopSlots.at(slot)->GetTransform().Position());
        Interact();
    }
    WaitUntil([room = Handle(&Room())] { return !room->TutorialActive(); }, "the opening to end");
}

void Player::WaitUntilFree() {
    WaitUntil([room = Handle(&Room())] { return !room->Busy() && !room->IssuingSwords(); }, "the room to be free");
    harness.Step();
}

void Player::LookAt(Vector3 point) {
    const Workshop& room = Room();
    const Transform& eye = room.view->GetTransform();
    // The difference of two angles can go the long way round: from 350 to 10 degrees it is -340,
    // which `SignedDegrees` below brings back to 20.
    const Vector3 turn = Quaternion::LookRotation(point - eye.Position()).EulerAngles() - eye.Rotation().EulerAngles();
    const float degreesPerUnit = room.player->sensitivity * RodedUserSettings::Data().sensitivity;
    // Dividing by the sensitivity undoes the scaling that the game applies. At 0.1 degrees per
    // unit, a turn of 20 degrees takes a movement of 200. Pitch and mouse y run in opposite
    // directions, hence the minus.
    const Vector2 movement = Vector2{SignedDegrees(turn.y), -SignedDegrees(turn.x)} / degreesPerUnit;
    if (RodedMobileInput::Enabled()) {
        DragView(movement / kTouchLookGain);
    } else {
        harness.MoveMouseBy(movement);
    }
    // The eye follows in the late pass, so the room aims along the new line only in the frame after.
    harness.Step(2);
}

// The drag is in the HUD's units, with y up. A long one takes several strokes.
void Player::DragView(Vector2 drag) {
    // A drag of 300 units gives 300 / 140, rounded up to 3 strokes of 100 each.
    const int strokes = std::max(1, CeilToInt(drag.Length() / kLongestStroke));
    const Vector2 start{Hud().LookRegion().Center().x, Hud().Layout().size.y * 0.4f};
    for (int stroke = 0; stroke < strokes; ++stroke) {
        harness.FingerDown(kLookFinger, Hud().ToScreen(start));
        harness.Step();
        // Positions in the HUD have y down, so the drag's y is flipped.
        harness.FingerMove(kLookFinger, Hud().ToScreen(start + Vector2{drag.x, -drag.y} / static_cast<float>(strokes)));
        harness.Step();
        harness.FingerUp(kLookFinger);
        harness.Step();
    }
}

// Walking goes on through later frames until this is called again with false.
void Player::SetWalking(bool walking) {
    if (!RodedMobileInput::Enabled()) {
        InputFeed::SetKey(Key::W, walking);
    } else if (walking) {
        harness.FingerDown(kStickFinger, Hud().ToScreen(Hud().StickCenter() - Vector2{0, TouchSurface::StickRadius}));
    } else {
        harness.FingerUp(kStickFinger);
    }
}

// Gives no input and returns false when touch is off or the HUD has no point for the button, which
// lets callers fall back on a key or the mouse.
bool Player::TapButton(RodedMobileAction action) {
    const std::optional<Vector2> point = RodedMobileInput::Enabled() ? Hud().ButtonScreenPoint(action) : std::nullopt;
    if (point) {
        harness.Tap(*point);
    }
    return point.has_value();
}

void Player::WalkTo(Vector3 point) {
    const Handle body = &Room().player->GetTransform();
    const Vector3 way = Flat(point - body->Position());
    if (way.Length() <= kArrivalDistance) {
        return;
    }
    // Looks along the level way rather than at the point itself, so that walking forward leads
    // there.
    LookAt(Room().view->GetTransform().Position() + way);
    SetWalking(true);
    float nearest = way.Length();
    int framesStalled = 0;
    const auto ended = [&] {
        // The distance left is measured along the first direction, so it turns negative once the
        // point is passed, and overshooting counts as arriving.
        const float left = Dot(point - body->Position(), way.Normalized());
        framesStalled = left < nearest - kLeastProgress ? 0 : framesStalled + 1;
        nearest = std::min(nearest, left);
        // A blocked walk ends here without an error. Callers that need the exact spot must check
        // for themselves, as the approach to a station does by its aim.
        return left <= kArrivalDistance || framesStalled > kMostStalledFrames;
    };
    WaitUntil(ended, "the end of a walk", 10);
    SetWalking(false);
    harness.Step();
}

void Player::Approach(Vector3 point) {
    const Vector3 spot = Flat(point);
    // Stands on the side of the point that faces the room's origin: for a point at x = 4, z = 0,
    // the spot is x = 2.75. A point within the working distance of the origin is approached from
    // its forward side instead, which also avoids normalizing a zero vector.
    const Vector3 inward = spot.Length() > kWorkingDistance ? -spot.Normalized() : (Flat(kForward) - spot).Normalized();
    WalkTo(spot + inward * kWorkingDistance);
    LookAt(point);
}

void Player::Approach(Station kind) {
    for (const OrnakRodedInteractable* station : FindComponents<OrnakRodedInteractable>()) {
        if (station->kind == kind) {
            Approach(kind == Station::Furnace ? Room().furnaceInside->Position() : MiddleOfColliders(station->Owner()));
            break;
        }
    }
    // What the room says is aimed at decides, so this also catches a walk cut short and a station
    // that does not exist.
    const OrnakRodedInteractable* focused = Room().FocusedStation();
    if (!focused || focused->kind != kind) {
        throw PlayerStuck(fmt::format("The player cannot aim at station {} from ({:.2f}, {:.2f}).",
                                      static_cast<int>(kind), Room().view->GetTransform().Position().x,
                                      Room().view->GetTransform().Position().z));
    }
}

void Player::Interact() {
    if (!TapButton(RodedMobileAction::Primary)) {
        harness.Press(Key::E);
    }
}

void Player::Use(Station kind) {
    Approach(kind);
    Interact();
    WaitUntilFree();
}

void Player::UseRack(int slot) {
    Approach(MiddleOfColliders(Room().rackSlots.at(slot)->Owner()));
    Interact();
    WaitUntilFree();
}

// Unlike `Use`, this does not wait for the room to be free.
void Player::Buy(int slot) {
    Approach(Room().shopSlots.at(slot)->GetTransform().Position());
    Interact();
}

OrnakSword* Player::FloorSword() const {
    for (const Handle<OrnakSword> sword : Room().Swords()) {
        if (sword && !sword->broken && sword->place == OrnakSword::Place::Floor) {
            return sword.Get();
        }
    }
    return nullptr;
}

OrnakSword& Player::PickUp(OrnakSword& sword) {
    Approach(MiddleOfColliders(sword.Owner()));
    Interact();
    WaitUntilFree();
    if (!Room().Held()) {
        throw PlayerStuck("The player cannot pick up " + sword.Name());
    }
    // Returns whatever is now in the hand, which callers should use from here on.
    return *Room().Held();
}

OrnakSword& Player::PickUpAny() {
    return PickUp(*Handle(FloorSword()));
}

void Player::Drop() {
    if (!TapButton(RodedMobileAction::Secondary)) {
        harness.Click(MouseButton::Right);
    }
}

OrnakSword& Player::BringToAnvil() {
    OrnakSword& sword = PickUpAny();
    Use(Station::Furnace);
    Use(Station::Anvil);
    return sword;
}

RodedStrikeResult Player::BeginStrike() {
    const Handle room = &Room();
    std::optional<RodedStrikeResult> result;
    // Listening starts before the first click, since the blow may be resolved within the frames
    // that the click itself runs.
    const Subscription listening =
        room->StrikeResolved.Subscribe([&](const RodedStrikeResult& blow) { result = blow; });
    // Presses again until the room takes up the blow, as one made too early may have no effect.
    for (int tries = 0; !room->Busy() && tries < 100; ++tries) {
        if (!TapButton(RodedMobileAction::Primary)) {
            harness.Click();
        }
    }
    WaitUntil([&] { return result.has_value(); }, "a blow", 2);
    return *result;
}

RodedStrikeResult Player::Strike() {
    const RodedStrikeResult result = BeginStrike();
    // A reward dialog may open while the room is still busy, and waiting for the room alone could
    // then run out of time.
    WaitUntil([room = Handle(&Room())] { return !room->Busy() || PlayGates::RewardDialogOpen(); }, "the hammer");
    harness.Step();
    return result;
}

void Player::LeaveAnvil(bool takeSword) {
    if (!takeSword) {
        Drop();
    } else if (!TapButton(RodedMobileAction::Take)) {
        harness.Press(Key::E);
    }
    WaitUntilFree();
    // Until the eye has settled, a turn of the mouse would not end up where it was aimed.
    harness.Run(0.3);
}

void Player::EndDay() {
    Approach(Station::Bell);
    Interact();
    const Handle room = &Room();
    WaitUntil([&] { return !room->Busy() && !room->IssuingSwords(); }, "the day to end", 120);
    // The shop is not awaited when the run is finished or has no shopping to do.
    WaitUntil([&] { return room->ShopPresentationReady() || !Run().shopping || Run().finished; }, "the shop");
}

// Does one thing and returns, so repeated calls play on. A sword goes from the floor to the
// furnace, the anvil, up to three blows and the window; when no sword is left to handle, the bell
// ends the day.
void Player::GetOnWithTheDay() {
    const auto playing = [&] {
        const Workshop& room = Room();
        return room.GameplayInitialized() && !room.StartScreenActive() && !room.TutorialActive();
    };
    if (!playing()) {
        return StartGame();
    }
    WaitUntilFree();
    // The wait ends with a frame, which may have loaded the scene again, and the room with it.
    if (!playing()) {
        return StartGame();
    }
    const Workshop& room = Room();
    if (const OrnakSword* sword = room.OnAnvil()) {
        if (sword->broken || sword->strikes >= kBlowsPerSword) {
            // A whole sword is taken along, while a broken one is left behind.
            LeaveAnvil(!sword->broken);
        } else {
            Strike();
        }
    } else if (room.player->Working()) {
        // The player is still at work with no sword on the anvil, and has to step away before
        // anything else.
        LeaveAnvil(false);
    } else if (const OrnakSword* held = room.Held()) {
        const bool hot = held->heated || Run().NoHeatingRequired();
        // A sword that has been struck goes to the window, even if it is still hot. An unstruck
        // one needs heat before the anvil, unless the run does without heating.
        Use(held->strikes > 0 ? Station::Window : hot ? Station::Anvil : Station::Furnace);
    } else if (FloorSword()) {
        PickUpAny();
    } else {
        EndDay();
    }
}

void RigNextBlow(Workshop& room, RodedOutcome outcome) {
    const RodedChances chances = RodedEconomy::Chances(room.OnAnvil(), room.Campaign(), room.InFever());
    // An outcome with no tickets could never be rolled, and the loop below would not end.
    if (chances.Item(static_cast<int>(outcome)) == 0) {
        throw std::runtime_error("The sword has no ticket for that outcome.");
    }
    // Rolls on a copy of the shared generator, so that looking ahead uses nothing up, and drops
    // one draw from the real one until the coming roll gives the outcome. This holds only if
    // nothing else draws from it before the blow, and if the chances stay as they are now.
    while (chances.Roll(Random(Random::Shared()).Integer(0, kTicketCount)) != outcome) {
        Random::Shared().Bits();
    }
}

}  // namespace Testing
