/*
 * Checks the life of scene objects and their components: handles, callback order, parenting,
 * loading from JSON, cloning and reloading. Witness components append each callback to one global
 * string, which the tests take and compare after stepping the runtime. Scenes and templates are
 * written to a temporary asset folder and loaded from there, so the real reader is exercised. The
 * last test needs no runtime and covers listeners that change an event's list while it is raised.
 */
#include <gmock/gmock.h>

#include "engine/core/io/tasks.h"
#include "engine/host/runtime.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/template.h"
#include "support/captured_log.h"
#include "support/folders.h"

namespace Engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Global because components made by the runtime have no way back to the fixture.
std::string calls;

struct Witness : Component {
    Handle<Transform> socket;
    Handle<Witness> peer;
    float weight = 1;
    // These are the names a scene file may set; one that is not listed, such as "wieght", is an
    // error.
    ENGINE_FIELDS(Witness, socket, peer, weight)

    bool peerWasBound = false;

    void Note(const char* call) const { calls += Name() + "." + call + " "; }
    void OnCreate() override {
        // Reads through the peer to its socket, so it is true only if both objects' references
        // were bound before this callback.
        peerWasBound = peer && peer->socket;
        Note("create");
    }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnQuit() override { Note("quit"); }
};

// Runs ahead of a plain Witness and fails in every update: its peer is never set, so the call
// through the empty handle throws before "unreachable" is noted.
struct EarlyFailure : Witness {
    static constexpr int kPriority = -5;

    void Update() override {
        Note("update");
        peer->Note("unreachable");
    }
};

class SceneTest : public testing::Test {
protected:
    SceneTest() {
        ComponentRegistry::Add<Witness>("Witness");
        // The previous test's runtime is torn down after its last check, and its components may
        // have noted more calls by then.
        calls.clear();
    }

    // Empties the record as it returns it, so each check sees only the calls since the one before.
    static std::string Calls() { return std::exchange(calls, {}); }
    void Step() { runtime->Step(1.0 / 60); }
    // Takes the entries of the objects array without its brackets. The scene is loaded on return,
    // and a mistake in it leaves as a SceneError.
    void Load(std::string_view objects) {
        assets.Write("scenes/test.json", fmt::format(R"({{"objects": [{}]}})", objects));
        World::Current().LoadScene("test");
    }

    Testing::CapturedLog log;
    Testing::TemporaryFolder assets;
    // Must come after assets, whose path it is built with, and is destroyed before that folder.
    std::optional<Runtime> runtime{RuntimeOptions{{.assetFolder = assets.Path()}}};
};

TEST_F(SceneTest, AHandleReadsAsAbsentEvenAfterItsSlotIsReused) {
    const Handle<SceneObject> old = &CreateObject("old");
    const std::map<Handle<SceneObject>, int> keyed{{old, 1}};
    Destroy(old.Get());
    // Destroy only marks the object; it goes during the next Step.
    EXPECT_TRUE(old);
    Step();

    SceneObject& reuser = CreateObject("new");
    // An object and its transform each take a slot, so either may have landed in the old one.
    // Without reuse the checks below would prove nothing.
    ASSERT_THAT(old.Id().slot, testing::AnyOf(reuser.Id().slot, reuser.GetTransform().Id().slot));
    EXPECT_FALSE(old);
    EXPECT_THROW(old->Name(), AbsentHandle);
    // A handle keeps its place as a key after its object is gone, and the new object in the same
    // slot does not match it.
    EXPECT_TRUE(keyed.contains(old));
    EXPECT_FALSE(keyed.contains(&reuser));
}

TEST_F(SceneTest, AFrameRunsByPriorityAndOutlivesAnException) {
    CreateObject("a").AddComponent<Witness>();
    CreateObject("b").AddComponent<EarlyFailure>();
    EXPECT_EQ(Calls(), "a.create a.enable b.create b.enable ");

    MainThread::Post([] { calls += "posted "; });
    Step();
    // Posted work comes before the components. The exception costs b the rest of its update only:
    // a.update and b.late still run.
    EXPECT_EQ(Calls(), "posted b.start a.start b.update a.update b.late a.late ");
    EXPECT_THAT(log.problems, ElementsAre(HasSubstr("absent handle")));

    runtime.reset();
    // Quitting goes by priority, but disabling and destroying follow the order of creation here.
    EXPECT_EQ(Calls(), "b.quit a.quit a.disable b.disable a.destroy b.destroy ");
}

TEST_F(SceneTest, ActivityAndEnablingAreSeparateStates) {
    SceneObject& parent = CreateObject("parent");
    parent.SetActive(false);
    Witness& child = CreateObject("c", &parent.GetTransform()).AddComponent<Witness>();
    Step();
    EXPECT_TRUE(child.Owner().ActiveSelf() && child.Enabled() && !child.ActiveAndEnabled());
    // Below an inactive parent even OnCreate is held back, although the child's own two flags are
    // on.
    EXPECT_EQ(Calls(), "");

    // Leaving the inactive parent creates and enables the component at once; otherwise the next
    // line would have kept OnEnable from running. OnStart waits for a frame and so never comes.
    child.GetTransform().SetParent(nullptr);
    child.SetEnabled(false);
    Step();
    EXPECT_EQ(Calls(), "c.create c.enable c.disable ");

    Destroy(&child);
    Step();
    // No second disable is noted, since the component was already disabled.
    EXPECT_EQ(Calls(), "c.destroy ");
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseAndScale) {
    Transform& socket = CreateObject("socket").GetTransform();
    socket.SetLocalPose({{1, 2, 3}, Quaternion::Euler(20, 90, 0)});
    socket.SetLocalScale(Vector3::Uniform(2));
    Transform& sword = CreateObject("sword").GetTransform();
    sword.SetPosition({0, 1, 0});

    sword.SetParent(&socket);
    EXPECT_LT(Distance(sword.Position(), {0, 1, 0}), 1e-5f);
    // The socket's scale of 2 has to be cancelled by a local scale of 1 / 2 = 0.5.
    EXPECT_LT(Distance(sword.LocalScale(), Vector3::Uniform(0.5f)), 1e-5f);
    EXPECT_LT(Angle(sword.Rotation(), {}), 0.01f);

    const std::uint32_t revision = sword.Revision();
    // Raises the socket from y 2 to 3, so the sword goes from y 1 to 2. Its revision must change
    // although only its parent was touched.
    socket.SetPosition({1, 3, 3});
    EXPECT_NE(sword.Revision(), revision);
    EXPECT_LT(Distance(sword.Position(), {0, 2, 0}), 1e-5f);
    // The sword is already a child of the socket, so this would close a loop.
    EXPECT_THROW(socket.SetParent(&sword), std::logic_error);
}

TEST_F(SceneTest, ReferencesAreBoundBeforeCreationAndRemappedInClones) {
    assets.Write("slot.json", R"({"name": "Slot", "children": [{"name": "Socket"}],
                                  "components": [{"type": "Witness", "socket": "Socket", "weight": 2}]})");
    // The peer is an object further down the file, inside one whose own name holds a slash. "edit"
    // changes a component that came with the template, and "at" a child that did.
    Load(R"({"name": "First", "template": "slot", "components": [{"edit": "Witness", "peer": "05 / RACK/Second"}]},
            {"name": "05 / RACK", "position": [1, 0, 0], "children": [
                {"name": "Second", "template": "slot", "children": [{"at": "Socket", "position": [0, 2, 0]}]}]})");
    const Witness& first = *FindObject("First")->GetComponent<Witness>();
    EXPECT_TRUE(first.peerWasBound);
    // The rack gives x 1 and the edited socket y 2.
    EXPECT_EQ(first.peer->socket->Position(), (Vector3{1, 2, 0}));

    const Witness& clone = *Instantiate(first.Owner()).GetComponent<Witness>();
    EXPECT_EQ(clone.weight, 2);
    // A reference into the copied tree points at the clone's own child, while the peer outside
    // that tree stays shared.
    EXPECT_EQ(clone.socket->Parent(), &clone.GetTransform());
    EXPECT_EQ(clone.peer, first.peer);
}

TEST_F(SceneTest, AMistakeNamesItsFileAndObject) {
    const std::pair<std::string, std::string> cases[] = {
        {R"("postion": [0, 0, 0])", "postion"},
        {R"("position": [0, 0])", "expected 3 entries"},
        {R"("components": [{"type": "Witless"}])", "Witless"},
        {R"("components": [{"type": "Witness", "wieght": 1}])", "wieght"},
        {R"("components": [{"type": "Witness", "socket": "Nowhere"}])", "names no object"},
        {R"("components": [{"type": "Witness", "peer": "Room"}])", "no component of that kind"},
        {R"("components": [{"type": "Witness", "socket": "Twin"}])", "could be"},
        {R"("children": [{"at": "Horn"}])", "Horn"},
    };
    for (const auto& [mistake, message] : cases) {
        // Puts the mistake into Anvil, giving for instance {"name": "Anvil", "postion": [0, 0,
        // 0]}. The two Twins make that name ambiguous, and Room exists but has no Witness.
        const std::string room = R"({"name": "Room", "children": [{"name": "Twin"}, {"name": "Twin"}, )"
                                 R"({"name": "Anvil", )" +
                                 mistake + "}]}";
        EXPECT_THAT([&] { Load(room); },
                    ThrowsMessage<SceneError>(
                        AllOf(HasSubstr("scenes/test.json"), HasSubstr("\"Room/Anvil\""), HasSubstr(message))));
    }
}

TEST_F(SceneTest, ATemplateThatHoldsItselfIsLoggedAndLeftOut) {
    assets.Write("loop.json", R"({"children": [{"template": "loop"}]})");
    // Unlike the mistakes above, this must not throw.
    Load(R"({"template": "loop"})");
    EXPECT_THAT(log.problems, ElementsAre(HasSubstr("loop.json: it refers to itself")));
}

TEST_F(SceneTest, AReloadWaitsForTheEndOfTheFrameAndSparesPersistentObjects) {
    Load(R"({"name": "Room"})");
    const Handle<SceneObject> room = FindObject("Room");
    const Handle<SceneObject> service = &CreateObject("Service");
    service->MakePersistent();
    int loads = 0;
    // Subscribed after the first load, so only the reload is counted.
    const Subscription counting = World::Current().SceneLoaded.Subscribe([&] { ++loads; });

    World::Current().ReloadScene();
    EXPECT_TRUE(room);
    Step();
    // The new Room has the same name, but the old handle does not pass over to it.
    EXPECT_FALSE(room);
    EXPECT_TRUE(service && FindObject("Room"));
    EXPECT_EQ(loads, 1);
}

TEST(Event, ListenersMayComeAndGoWhileItIsRaised) {
    Event<int> event;
    std::string heard;
    Subscription second;
    Subscription third;
    const Subscription first = event.Subscribe([&](int) {
        heard += "1";
        // True in the first round only, so third is subscribed once.
        if (second) {
            second.End();
            third = event.Subscribe([&](int) { heard += "3"; });
        }
    });
    second = event.Subscribe([&](int) { heard += "2"; });
    event.Raise(0);
    event.Raise(0);
    // The first round gives "1": second is ended before its turn, and third, added meanwhile, has
    // to wait. The second round gives "1" and "3".
    EXPECT_EQ(heard, "113");
}

}  // namespace
}  // namespace Engine
