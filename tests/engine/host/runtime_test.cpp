/*
 * Plays short scripted sessions through an EngineHarness and checks what comes out: a component's
 * position, the callbacks it received, the state left after a restart, and the addresses handed to
 * the system. Input and focus changes go in through the harness, and the results are read back
 * through the engine's static classes. Objects are created after the harness, because it provides
 * the world that they live in.
 */
#include "engine/host/runtime.h"

#include <gmock/gmock.h>

#include "engine/core/io/preferences.h"
#include "engine/core/io/tasks.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "harness/engine_harness.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using Testing::EngineHarness;

class Witness final : public Component {
public:
    // Must be set before the first callback, which writes through it unchecked. The vector has to
    // outlive the object, so the test declares it ahead of the harness.
    std::vector<std::string>* notes = nullptr;

    void OnApplicationFocus(bool focused) override { notes->emplace_back(focused ? "focus" : "blur"); }
    void OnApplicationPause(bool paused) override { notes->emplace_back(paused ? "pause" : "resume"); }
    void OnQuit() override { notes->emplace_back("quit"); }
    void OnDisable() override { notes->emplace_back("disable"); }
};

// Mixes input, chance, time and the end of background work into one position.
class Wanderer final : public Component {
public:
    void Update() override {
        const float forward = Input::Held(Key::W) ? Random::Shared().Value() : 0;
        GetTransform().SetPosition(GetTransform().Position() +
                                   Vector3{Input::MouseDelta().x, 0, forward} * Time::Delta());
        // The task does no work itself and only hands Rise to the main thread. Rise draws from the
        // same shared generator as Update, so if its turn depended on thread timing, the draws
        // would change order and equal seeds would part ways.
        Task::Start([self = Handle(this)] { MainThread::Post([self] { self->Rise(); }); });
    }

private:
    void Rise() { GetTransform().SetPosition(GetTransform().Position() + kUp * Random::Shared().Value()); }
};

Vector3 Wander(std::uint64_t seed) {
    EngineHarness harness({.seed = seed});
    const Wanderer& wanderer = CreateObject("Wanderer").AddComponent<Wanderer>();
    harness.Hold(Key::W);
    harness.Run(0.5);
    harness.MoveMouseBy({30, 0});
    harness.Run(0.5);
    return wanderer.GetTransform().Position();
}

// The check on z shows that random steps were really taken; without it, a Wanderer that never
// moved would pass the comparison of equal seeds.
TEST(RuntimeTest, TheSameScriptAndSeedGiveTheSameState) {
    const Vector3 first = Wander(5);
    EXPECT_GT(first.z, 0);
    EXPECT_EQ(Wander(5), first);
    EXPECT_NE(Wander(6), first);
}

// The first loss and return give only blur and focus. After SetRunsInBackground(false), pause
// follows blur and resume follows focus, and the repeated loss adds no note.
TEST(RuntimeTest, LosingTheFocusPausesOnlyAProgramThatDoesNotRunInTheBackground) {
    std::vector<std::string> notes;
    EngineHarness harness;
    CreateObject("Witness").AddComponent<Witness>().notes = &notes;

    harness.Hold(Key::W);
    harness.SetFocused(false);
    harness.SetFocused(true);
    harness.Step();
    EXPECT_FALSE(Input::Held(Key::W));

    Application::SetRunsInBackground(false);
    harness.SetFocused(false);
    harness.SetFocused(false);
    harness.SetFocused(true);
    harness.Quit();
    EXPECT_THAT(notes, ElementsAre("blur", "focus", "blur", "pause", "focus", "resume", "quit", "disable"));
}

// The second integer is set after Save, so it exists in memory alone and must be gone after the
// restart.
TEST(RuntimeTest, ARestartKeepsTheDataFolderAndNothingElse) {
    EngineHarness harness;
    Preferences::SetInteger("saved", 1);
    Preferences::Save();
    Preferences::SetInteger("unsaved", 1);
    Cursor::SetLocked(true);
    Time::SetScale(0);
    Application::Quit();
    harness.Restart();

    EXPECT_TRUE(Preferences::Has("saved"));
    EXPECT_FALSE(Preferences::Has("unsaved"));
    EXPECT_FALSE(Cursor::Locked());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Application::QuitRequested());
}

TEST(RuntimeTest, OnlyWebAddressesReachTheSystem) {
    EngineHarness harness;
    for (const char* address : {"", "file:///bin/sh", "--help", "/bin/sh", "https://a.example/ b", "https://a\n"}) {
        EXPECT_FALSE(Application::OpenAddress(address)) << address;
    }
    // Shell characters such as $( and & must arrive unchanged, as one address.
    EXPECT_TRUE(Application::OpenAddress("https://a.example/terms?x=1&y=$(z)"));
    EXPECT_THAT(harness.System().openedAddresses, ElementsAre("https://a.example/terms?x=1&y=$(z)"));
}

}  // namespace
}  // namespace Engine
