/*
 * Checks that the claw's meshes stay out of the window's iron while it takes the swords. The iron
 * is brought into the window's frame and reduced to flat rectangles; the claw's posed triangles
 * are cut by planes near the bars, and points along each cut are measured against those
 * rectangles. The fixture measures the iron once, rings the bell and then repeats the check until
 * a given stage, so the tests differ only in the swords they offer and the stage at which they
 * stop.
 */
#include "dragon/tribute/tribute_gate.h"
#include "engine/render/mesh_renderer.h"
#include "harness/dragon_probe.h"
#include "harness/room_fixture.h"

namespace Testing {
namespace {

using namespace Quorvane;

// The outline of a piece of the window's iron on the plane of the bars, in the window's frame.
struct Strip {
    // The edges start inside out, left at the largest float and right at the lowest, so that the
    // first point included sets all four.
    float left = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    float bottom = std::numeric_limits<float>::max();
    float top = std::numeric_limits<float>::lowest();

    void Include(Vector3 point) {
        left = std::min(left, point.x);
        right = std::max(right, point.x);
        bottom = std::min(bottom, point.y);
        top = std::max(top, point.y);
    }

    // How far a point lies inside; nothing when it is outside.
    float Depth(Vector2 point) const {
        // This is the distance to the nearest edge. In a strip from 0 to 1 both ways, the point
        // (0.1, 0.5) is 0.1 deep; beyond an edge the smallest term is negative.
        return std::min({point.x - left, right - point.x, point.y - bottom, top - point.y});
    }
};

// The points keep the order of the mesh's vertices, so its triangle indices are valid for the
// result as well. DeepestIntrusion depends on this.
std::vector<Vector3> VerticesIn(const MeshRenderer& renderer, const Transform& frame) {
    std::vector<Vector3> points;
    for (const Vector3& point : renderer.PosedMesh()->Data().positions) {
        points.push_back(frame.PointToLocal(renderer.GetTransform().PointToWorld(point)));
    }
    return points;
}

// One object holds several bars, each well apart from the next along x.
std::vector<Strip> Bars(std::vector<Vector3> points) {
    constexpr float kApart = 0.05f;
    std::ranges::sort(points, {}, &Vector3::x);
    std::vector<Strip> bars;
    for (const Vector3& point : points) {
        // As the points are sorted by x, a gap of more than 0.05 can only mean the next bar: x
        // values of 0, 0.04 and 0.2 give two bars. The check for an empty list has to come first,
        // since back() needs an element.
        if (bars.empty() || point.x > bars.back().right + kApart) {
            bars.emplace_back();
        }
        bars.back().Include(point);
    }
    return bars;
}

// The straight bars and the iron across them, as they stand before they are bent.
std::vector<Strip> Ironwork(const Transform& window) {
    std::vector<Strip> iron;
    // The search starts from the window's parent, so that iron standing beside the window is found
    // as well as iron beneath it.
    for (const MeshRenderer* renderer : window.Parent()->Owner().GetComponentsInChildren<MeshRenderer>()) {
        const std::string& name = renderer->Owner().Name();
        if (name == "Square-section iron bar") {
            std::ranges::copy(Bars(VerticesIn(*renderer, window)), std::back_inserter(iron));
        } else if (name == "Pass-through lip" || name == "Security crossbar") {
            // Each of these is a single outline however far apart its vertices lie. Bars would
            // split a wide piece wherever its vertices leave a gap in x.
            Strip& across = iron.emplace_back();
            std::ranges::for_each(VerticesIn(*renderer, window), [&](Vector3 point) { across.Include(point); });
        }
    }
    return iron;
}

// The place is in the window's frame, and the depth is the distance to the nearest edge of the
// strip that was entered.
struct Intrusion {
    std::string part;
    Vector2 at;
    float depth = 0;
};

// The deepest point at which the claw's surface, cut by a plane of constant z, lies inside the iron.
std::optional<Intrusion> DeepestIntrusion(const Transform& claw, const Transform& window, std::span<const Strip> iron,
                                          float z) {
    // Touching the iron by up to 0.002 is let through.
    constexpr float kTolerance = 0.002f;
    constexpr int kSamples = 8;
    std::optional<Intrusion> deepest;
    for (const MeshRenderer* renderer : claw.Owner().GetComponentsInChildren<MeshRenderer>()) {
        const std::vector<Vector3> points = VerticesIn(*renderer, window);
        for (const std::vector<std::uint32_t>& triangles : renderer->PosedMesh()->Data().submeshes) {
            for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
                std::vector<Vector2> cut;
                for (std::size_t corner = 0; corner < 3; ++corner) {
                    const Vector3 a = points[triangles[t + corner]];
                    const Vector3 b = points[triangles[t + (corner + 1) % 3]];
                    // An edge meets the plane when its ends lie on opposite sides or one end is on
                    // it. An edge of constant z is skipped, as the division below would be by
                    // zero. With a.z at -1, b.z at 3 and z at 0, along is 0.25.
                    if ((a.z - z) * (b.z - z) <= 0 && a.z != b.z) {
                        const float along = (z - a.z) / (b.z - a.z);
                        cut.push_back({Lerp(a.x, b.x, along), Lerp(a.y, b.y, along)});
                    }
                }
                // Fewer than two crossings leave no line to follow. Otherwise nine points are
                // tried, both ends included.
                for (int i = 0; cut.size() >= 2 && i <= kSamples; ++i) {
                    const Vector2 point = Lerp(cut[0], cut[1], static_cast<float>(i) / kSamples);
                    for (const Strip& strip : iron) {
                        const float depth = strip.Depth(point);
                        if (depth > kTolerance && (!deepest || depth > deepest->depth)) {
                            deepest = Intrusion{renderer->Owner().Name(), point, depth};
                        }
                    }
                }
            }
        }
    }
    return deepest;
}

class ClawAtTheBars : public RoomTest {
protected:
    // From the moment the claw closes on the swords, in every frame, through the bars' plane and a little before and
    // behind it, where a square bar is still solid.
    void ExpectNoFingerInTheIronUntil(std::string_view stage) {
        constexpr float kBarHalfWidth = 0.02f;
        const Transform& window = Dragon().GetTransform();
        // The iron has to be measured before the bell is rung, while the bars are straight; the
        // strips are not updated afterwards.
        const std::vector<Strip> iron = Ironwork(window);
        // The pieces are found by name, so a changed name would quietly leave iron out of the
        // check if the number were not tested.
        ASSERT_EQ(iron.size(), 8);
        RingBell(player);
        WaitForStage(player, "ClawGrip");
        int intrusions = 0;
        player.WaitUntil(
            [&] {
                // The check runs inside the condition of the wait, each time it is asked, and once
                // more when the stage is reached, since the comparison comes after it.
                for (const float offset : {-kBarHalfWidth, 0.0f, kBarHalfWidth}) {
                    const auto found = DeepestIntrusion(*Dragon().claw, window, iron, RodedTributeGate::Plane + offset);
                    // Every intrusion is counted but only the first five are reported, as a finger
                    // stuck in a bar would otherwise fail frame after frame.
                    if (found && ++intrusions <= 5) {
                        ADD_FAILURE() << Dragon().Stage() << ": " << found->part << " is " << found->depth
                                      << " m inside the iron at (" << found->at.x << ", " << found->at.y << ")";
                    }
                }
                return Dragon().Stage() == stage;
            },
            stage);
    }
};

TEST_F(ClawAtTheBars, TakesThinSwordsUnderTheLip) {
    OfferTribute(player);
    OfferTribute(player);
    ExpectNoFingerInTheIronUntil("Inspecting");
}

struct GrandestForm {
    std::string_view line;
    SwordLineage lineage;
};

class CaughtOnTheBars : public ClawAtTheBars, public testing::WithParamInterface<GrandestForm> {};

// Until the bars start to bend, the fingers stay in the gaps between them.
TEST_P(CaughtOnTheBars, KeepsItsFingersBetweenThem) {
    const SwordLineage& lineage = GetParam().lineage;
    OrnakSword& sword = player.PickUpAny();
    sword.visualParent = lineage.parent;
    sword.visualBranch = lineage.branch;
    sword.worldTree = lineage.worldTree;
    sword.seafood = lineage.seafood;
    sword.funerary = lineage.funerary;
    sword.grade = 20;
    // Has to follow the changes to lineage and grade, so that the sword's look and size are those
    // of the form under test.
    sword.SyncAppearance();
    sword.value = Room().Quota();
    player.Use(Station::Window);
    // The case rests on the sword being too large for the gate; if it were not, the bars would
    // have no need to yield and the wait below would have nothing to reach.
    ASSERT_TRUE(Dragon().Gate().IsOversize(std::vector{Handle(&sword)}));
    ExpectNoFingerInTheIronUntil("GateYield");
}

// Fields that are not named keep their defaults, so Frost and Tide, for example, differ only in
// the branch.
INSTANTIATE_TEST_SUITE_P(
    EveryLine, CaughtOnTheBars,
    testing::Values(GrandestForm{"Frost", {.parent = 0}}, GrandestForm{"Tide", {.parent = 0, .branch = 1}},
                    GrandestForm{"Lava", {.parent = 1}}, GrandestForm{"Flame", {.parent = 1, .branch = 1}},
                    GrandestForm{"Runeblade", {.parent = 2}}, GrandestForm{"Flower", {.parent = 2, .branch = 1}},
                    GrandestForm{"Dawn", {.worldTree = true}}, GrandestForm{"Scale", {.seafood = true}},
                    GrandestForm{"Thunder", {.funerary = true}}),
    [](const auto& info) { return std::string(info.param.line); });

}  // namespace
}  // namespace Testing
