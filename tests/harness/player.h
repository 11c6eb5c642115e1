#pragma once

#include "harness/game_harness.h"
#include "model/run/campaign.h"
#include "sword/sword.h"
#include "widgets/touch/touch_surface.h"
#include "workshop/interactable.h"
#include "workshop/workshop.h"

namespace Testing {

class PlayerStuck : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Plays the workshop as a person would: it reads the room, but acts only by walking, aiming and pressing,
/// with keys and mouse or, on a phone, with fingers.
/// Every action runs frames until it is over, and throws `PlayerStuck` if it cannot be brought about.
class Player {
public:
    using Station = Quorvane::OrnakRodedInteractable::Kind;

    /// A player of little patience gives up on any wait after that many seconds.
    explicit Player(EngineHarness& harness, double patience = 600) : harness(harness), patience(patience) {}

    /// The room of the scene as it is now loaded.
    Quorvane::Workshop& Room() const;
    Quorvane::RodedCampaign& Run() const { return Room().Campaign(); }

    /// Waits until the title has faded in, and strikes until the picture has faded out again.
    void WaitForTitle();
    void StrikeTitle();

    /// All the way from a launch to ordinary play, in the slot's run or in a new one.
    void StartGame();

    /// The two halves of a skipped opening. Taking the relic also waits for the opening to end.
    void SkipToStarterChoice();
    void TakeStarterRelic(int slot = 0);

    /// Until nothing timed is running and the day's swords have landed.
    void WaitUntilFree();
    void WaitUntil(const std::function<bool()>& condition, std::string_view what, double mostSeconds = 60);

    void LookAt(Engine::Vector3 point);

    /// Stops short where furniture is in the way.
    void WalkTo(Engine::Vector3 point);

    /// Walks to within reach of a point, from the middle of the room, and looks at it.
    void Approach(Engine::Vector3 point);
    void Approach(Station kind);

    /// Presses the interact key. The `Use` functions also walk there first and wait for the outcome.
    void Interact();
    void Use(Station kind);
    void UseRack(int slot);
    void Buy(int slot);

    /// The oldest whole sword on the floor, or null.
    Quorvane::OrnakSword* FloorSword() const;
    Quorvane::OrnakSword& PickUp(Quorvane::OrnakSword& sword);
    Quorvane::OrnakSword& PickUpAny();
    void Drop();

    /// Picks up a sword, heats it and lays it on the anvil.
    Quorvane::OrnakSword& BringToAnvil();

    /// Strikes, and returns at the impact. `Strike` also waits for the hammer to come back, or for
    /// the dialog that a break may open.
    Quorvane::RodedStrikeResult BeginStrike();
    Quorvane::RodedStrikeResult Strike();
    void LeaveAnvil(bool takeSword);

    /// Rings, and waits for the next day's swords or for the end of the run.
    void EndDay();

    /// The next thing that a simple smith would do, wherever the day stands: fetch a sword, heat it, strike it a few
    /// times, offer it, and ring when none is left.
    void GetOnWithTheDay();

    /// False on the desktop, and when the touch HUD has no such button now.
    bool TapButton(Quorvane::RodedMobileAction action);

    /// Holds the key or the stick for walking forward, or lets go of it.
    void SetWalking(bool walking);

private:
    void DragView(Engine::Vector2 drag);

    EngineHarness& harness;
    double patience;
};

/// Has the next blow on the anvil's sword draw this outcome, by winding the run's generator on until it would.
void RigNextBlow(Quorvane::Workshop& room, Quorvane::RodedOutcome outcome);

}  // namespace Testing
