/*
 * Tests the model importer on variations of one small glTF file: what a good file turns into,
 * which buffers it may read, and how it copes with damage. Bytes go straight to the importer, or
 * through a temporary asset folder where the path matters. Variants replace a piece of the
 * sample's JSON, so the quoted pieces must match its text to the letter.
 */
#include "engine/assets/model_importer.h"

#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/assets/sample_model.h"
#include "engine/core/random.h"
#include "engine/effects/line_renderer.h"
#include "engine/render/materials/texture.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/template.h"
#include "harness/engine_harness.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Testing::SampleModel;

std::shared_ptr<Template> Import(const SampleModel& model) {
    return ImportModel({"Sample", ".glb", model.Bytes()});
}

TEST(ModelImporter, BringsEverythingIntoGameSpace) {
    Testing::EngineHarness harness;
    // The test lets go of the template at the end of this statement, so the copy must stand on its
    // own.
    const Transform& root = Instantiate(*Import({})).GetTransform();
    EXPECT_EQ(root.Name(), "Root");
    // Game space mirrors x, so the body at x = 1 in the file stands at -1 here.
    EXPECT_EQ(root.Find("Body")->Position(), (Vector3{-1, 0, 0}));
    EXPECT_LT(Distance(root.Find("Aura")->Forward(), -kRight), 1e-5f);

    const MeshData& mesh = root.Find("Body")->Owner().GetComponent<MeshRenderer>()->mesh->Data();
    EXPECT_EQ(mesh.positions[1], -kRight);
    // The file holds no normals. Mirroring x reverses a triangle's winding, so +z here shows that
    // the face still points to the front.
    EXPECT_EQ(mesh.normals[0], kForward);
    EXPECT_EQ(mesh.blendShapes.at(0).name, "Bend");
    EXPECT_EQ(mesh.blendShapes.at(0).positions[1], -kRight);

    // Component data is in game space already, and a copy's clips move the copy.
    EXPECT_THAT(root.Find("Aura")->Owner().GetComponent<LineRenderer>()->points, ElementsAre(Vector3{4, 5, 6}));
    // Halfway through the clip the body is at x = 2 in the file, which is -2 in the game.
    root.Owner().GetComponent<Animator>()->Sample("Idle", 1);
    EXPECT_EQ(root.Find("Body")->Position(), (Vector3{-2, 0, 0}));
    EXPECT_THAT(harness.Problems(), testing::IsEmpty());
}

TEST(ModelImporter, ReadsMaterials) {
    Testing::EngineHarness harness;
    const Material& material = *Instantiate(*Import({})).GetComponentInChildren<MeshRenderer>()->GetMaterial();
    EXPECT_EQ(material.name, "Paint");
    EXPECT_EQ(material.ShaderName(), kUnlitShader);
    EXPECT_EQ(material.GetFloat("_Glow"), 2);
    // Smoothness is one minus the roughness of 0.25.
    EXPECT_EQ(material.GetFloat("_Smoothness"), 0.75f);
    // The emissive factor of 0.5 times the strength of 6.
    EXPECT_EQ(material.GetColor("_EmissionColor"), (Color{3, 0, 0}));
    EXPECT_TRUE(material.HasKeyword(kEmissionKeyword));
    EXPECT_EQ(material.GetTexture("_BaseMap")->Height(), 2);
}

TEST(ModelImporter, GivesSeveralRootsACommonOneAndReadsMatrices) {
    Testing::EngineHarness harness;
    const auto model = Import(
        SampleModel()
            .With(R"("nodes": [0])", R"("nodes": [1, 2])")
            .With(R"("translation": [1, 0, 0])", R"("matrix": [0, 0, -2, 0, 0, 3, 0, 0, 4, 0, 0, 0, 5, 6, 7, 1])"));
    EXPECT_EQ(model->Root().Name(), "Sample");
    // The matrix is stored by columns. The point is (1, 1, 1) in the file's space: x = 4 + 5, y =
    // 3 + 6 and z = -2 + 7 give (9, 9, 5), and mirroring gives (-9, 9, 5).
    EXPECT_LT(Distance(model->Root().GetTransform().Find("Body")->PointToWorld({-1, 1, 1}), {-9, 9, 5}), 1e-4f);
}

TEST(ModelImporter, FindsTheBufferOfATextFileOnlyInTheAssetFolder) {
    const Testing::TemporaryFolder folder;
    const auto withBuffer = [](const std::string& uri) {
        return SampleModel().With(R"("byteLength": 348)", R"("byteLength": 348, "uri": ")" + uri + '"').json;
    };
    folder.Write("assets/Props/data.bin", SampleModel::Buffer());
    folder.Write("assets/Props/Good.gltf", withBuffer("data.bin"));
    // A valid buffer does exist outside the folder, so the second load fails because of where it
    // lies and not because it is missing.
    folder.Write("outside.bin", SampleModel::Buffer());
    folder.Write("assets/Props/Prying.gltf", withBuffer("../../outside.bin"));
    Testing::EngineHarness harness({.assetFolder = folder.Path() + "/assets"});
    EXPECT_TRUE(Resources::Load<Template>("Props/Good"));
    EXPECT_FALSE(Resources::Load<Template>("Props/Prying"));
}

TEST(ModelImporter, LogsABadFileWithItsPath) {
    const SampleModel good;
    // In order: empty, cut off in the JSON, short at the end, a node that is its own child, a
    // missing mesh, too many elements, a view longer than its buffer, indices that are floats, a
    // missing animation target, an unknown component, and brackets nested deep enough to exhaust
    // the stack of a parser with no limit.
    const std::string bad[] = {
        "",
        good.Bytes().substr(0, 100),
        good.Bytes().substr(0, good.Bytes().size() - 4),
        good.With(R"("children": [1, 2])", R"("children": [1, 0])").Bytes(),
        good.With(R"("mesh": 0)", R"("mesh": 7)").Bytes(),
        good.With(R"("count": 3)", R"("count": 300)").Bytes(),
        good.With(R"("byteLength": 92)", R"("byteLength": 920)").Bytes(),
        good.With(R"("material": 0)", R"("material": 0, "indices": 2)").Bytes(),
        good.With(R"("node": 1)", R"("node": 9)").Bytes(),
        good.With("LineRenderer", "LineRender").Bytes(),
        good.With(R"(["Bend"])", std::string(100'000, '[') + std::string(100'000, ']')).Bytes(),
    };
    const Testing::TemporaryFolder folder;
    Testing::EngineHarness harness({.assetFolder = folder.Path()});
    for (const std::string& bytes : bad) {
        const std::string name = fmt::format("Bad{}", &bytes - bad);
        folder.Write(name + ".glb", bytes);
        EXPECT_FALSE(Resources::Load<Template>(name)) << name;
        // Stops here if nothing was logged, because the next line reads the last entry.
        ASSERT_FALSE(harness.Problems().empty());
        EXPECT_THAT(harness.Problems().back(), HasSubstr(name + ".glb"));
    }
}

TEST(ModelImporter, SurvivesCorruptDigitsAndBytes) {
    Testing::EngineHarness harness;
    const std::string good = SampleModel().Bytes();
    // The fixed seed makes each run damage the file in the same way, so a failing position can be
    // reproduced.
    Random random(3);
    for (std::size_t at = 0; at < good.size(); ++at) {
        std::string bytes = good;
        const bool isDigit = bytes[at] >= '0' && bytes[at] <= '9';
        // A digit is replaced by a digit, so the JSON still parses and the wrong number gets
        // through to the code that uses it.
        bytes[at] = static_cast<char>(isDigit ? '0' + random.Integer(0, 10) : random.Integer(-128, 128));
        Guarded("Corrupt", [&] {
            const SceneObject& copy = Instantiate(*ImportModel({"Corrupt", ".glb", bytes}));
            for (const MeshRenderer* renderer : copy.GetComponentsInChildren<MeshRenderer>()) {
                // A damaged file may be refused, but a mesh that does come through must be
                // consistent.
                EXPECT_TRUE(renderer->mesh->Data().IsConsistent()) << at;
            }
        });
    }
}

}  // namespace
}  // namespace Engine
