/*
 * Checks two ways of saving memory on a phone: trimming unused assets between days, and releasing
 * the readable data of meshes. Both keep static state, so each test resets its part first and then
 * steps the engine to let the work happen.
 */
#include "look/mobile_memory.h"

#include <gtest/gtest.h>

#include "engine/core/io/resources.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "harness/engine_harness.h"

namespace Quorvane {
namespace {

struct UnbakedModel final : Component, MeshDataUser {
    bool NeedsMeshData() const override { return true; }
};

// Each part gets its own copy of the cube, so editing or releasing one mesh does not touch the
// shared primitive or another part.
MeshRenderer& AddPart(SceneObject& model) {
    return CreateMeshObject("Part", std::make_shared<Mesh>(*PrimitiveMesh(Primitive::Cube)), nullptr,
                            &model.GetTransform());
}

TEST(MobileMemory, TrimsOnceOnEveryThirdDay) {
    Testing::EngineHarness harness({.platform = Platform::Phone});
    RodedMobileAssetMemory::Reset();
    Component& runner = CreateObject("Room").GetTransform();
    // Day 0 divides by three but does not trim, and day 3 trims only the first time it is given.
    for (const auto& [day, trims] : {std::pair{0, false}, {2, false}, {3, true}, {3, false}, {4, false}, {6, true}}) {
        // Found anew on each pass, because a trim drops it. The weak pointer does not keep the
        // shader alive, so its expiry shows the trim.
        const std::weak_ptr<Shader> unused = Shader::Find(kUnlitShader);
        runner.StartRoutine(RodedMobileAssetMemory::TrimBetweenDays(day));
        harness.Step(2);
        EXPECT_EQ(unused.expired(), trims) << "Day " << day;
    }
}

TEST(MobileMemory, ReleasesOnlyTheMeshesThatNothingReads) {
    Testing::EngineHarness harness({.platform = Platform::Phone});
    RodedMobileMeshMemory::Reset();
    SceneObject& model = CreateObject("Model").AddComponent<RodedMobileMeshMemory>().Owner();
    // The only one of the four parts that may be released. The others have a blend shape, a mesh
    // collider, or a component on their model that needs mesh data.
    const MeshRenderer& plain = AddPart(model);
    AddPart(model).mesh->Edit().blendShapes.emplace_back();
    AddPart(model).Owner().AddComponent<MeshCollider>();
    SceneObject& unbaked = CreateObject("Form").AddComponent<RodedMobileMeshMemory>().Owner();
    AddPart(unbaked.AddComponent<UnbakedModel>().Owner());
    harness.Step();
    EXPECT_FALSE(plain.mesh->IsReadable());
    EXPECT_EQ(RodedMobileMeshMemory::ReleasedMeshes(), 1);
}

}  // namespace
}  // namespace Quorvane
