#pragma once

#include "engine/core/random.h"
#include "harness/player.h"

namespace Tools {

/// Presses, drags, pauses, resizes and restarts at random. Left at that it would seldom get a sword to the anvil, so
/// now and then it plays on with purpose, and breaks off wherever it is.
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
    bool OneIn(int cases) { return random.Integer(0, cases) == 0; }
    Engine::Vector2 AnyPoint();

    Testing::EngineHarness& game;
    Engine::Random random;
    std::array<bool, 3> fingersDown{};
};

}  // namespace Tools
