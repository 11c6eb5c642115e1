#pragma once

#include "engine/core/random.h"
#include "harness/player.h"

namespace Tools {

/// Presses, drags, pauses, resizes and restarts at random. Left at that it would seldom get a sword to the anvil, so
/// now and then it plays on with purpose for a spell, and breaks off wherever it is. In a spell it has luck at the
/// anvil more often than not, so that its runs get through to the merchant, the last days and the endless ones; a spell
/// without luck leaves the tribute short, and the dragon punishes it.
class Monkey {
public:
    Monkey(Testing::EngineHarness& game, std::uint64_t seed) : game(game), random(seed) {}

    /// Does one thing, and runs a few frames.
    void Act();

    /// Lets go of every key and lifts every finger.
    void LetGo();

private:
    void UseKeysAndMouse();
    void UseFingers();
    void Meddle();
    void PlayWithPurpose();
    /// The next blow goes well, if the sword on the anvil can do well at all.
    void TryLuck(Quorvane::Workshop& room);
    bool OneIn(int cases) { return random.Integer(0, cases) == 0; }
    Engine::Vector2 AnyPoint();

    Testing::EngineHarness& game;
    Engine::Random random;
    std::array<bool, 3> fingersDown{};
    int purposeLeft = 0;
    bool lucky = false;
};

}  // namespace Tools
