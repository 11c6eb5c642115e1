/*
 * Checks how a sword looks as its form loads, its grade rises, it is struck, scrapped or in fever,
 * and how its materials are finished. Supply decides which forms can be loaded, and every other
 * sword here keeps its plain steel. The sword tests change a field, step the harness so that the
 * visuals catch up, and count the shown renderers that bear a given name.
 */
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "localization/localization.h"
#include "model/rules/fever.h"
#include "sword/looks/metal_finish.h"
#include "sword/looks/scrap_mesh.h"
#include "sword/sword_fixture.h"

namespace Quorvane {
namespace {

TEST_F(SwordTest, WhatIsShownStaysUntilItsReplacementHasLoaded) {
    AddWorkbench();
    OrnakSword& sword = AddSword();
    // No form has been supplied yet, so the steel, its localized label and its collision stand in.
    harness.Step(2);
    EXPECT_TRUE(sword.steel->Shown());
    EXPECT_EQ(sword.DisplayLabel(), RodedLocalization::T("ui.iron_sword") + "  +0");
    EXPECT_TRUE(sword.Raycast({{0, 0.5f, -1}}, 3));

    // The file appears only after the first attempt, so the sword has to look for its form again.
    Supply("roded/Forms/01.glb");
    harness.Step();
    EXPECT_FALSE(sword.steel->Shown());

    // Grade 2 calls for form 02, which cannot load yet. Form 01 stays in view and lends its name,
    // while the +2 already follows the grade.
    sword.grade = 2;
    sword.RebuildAppearance();
    harness.Step(2);
    ASSERT_TRUE(sword.ShownModel());
    EXPECT_TRUE(sword.ShownModel()->ActiveInHierarchy());
    EXPECT_EQ(sword.DisplayLabel(), RodedWeaponForms::NameForId(1) + "  +2");

    Supply("roded/Forms/02.glb");
    harness.Step();
    EXPECT_EQ(sword.DisplayLabel(), RodedWeaponForms::NameForId(2) + "  +2");
}

TEST_F(SwordTest, RemovingTheScrapShowsJustWhatItHid) {
    OrnakSword& sword = AddSword();
    sword.grade = 2;
    harness.Step();
    sword.BuildScrap();
    EXPECT_FALSE(sword.steel->Shown());
    EXPECT_EQ(CountShown(sword, "Broken steel receipt"), 1);

    sword.RemoveScrap();
    EXPECT_TRUE(sword.steel->Shown());
    // Grade 2 has two runes, and they must come back along with the steel.
    EXPECT_EQ(CountShown(sword, "Forged rune"), 2);
    EXPECT_EQ(CountShown(sword, "Broken steel receipt"), 0);
    EXPECT_EQ(ScrapMesh().positions.size(), 1044u);
}

TEST_F(SwordTest, APlainBladeWearsItsGradeItsDamageAndItsFever) {
    OrnakSword& sword = AddSword();
    // Grades 2 and 3 both show two runes and grade 15 shows 14. Barbs are absent at grade 2 and
    // present at 3.
    for (const auto [grade, runes, barbs] : {std::array{0, 0, 0}, {2, 2, 0}, {3, 2, 2}, {10, 10, 6}, {15, 14, 8}}) {
        sword.grade = grade;
        harness.Step();
        EXPECT_EQ(CountShown(sword, "Forged rune"), runes) << grade;
        EXPECT_EQ(CountShown(sword, "Evolved steel barb"), barbs) << grade;
    }

    using enum RodedOutcome;
    // Success comes last, so it must clear the eight fractures that the blows before it left.
    for (const auto& [outcome, fractures] : {std::pair{Damage, 8}, {Hold, 8}, {Success, 0}}) {
        sword.lastOutcome = outcome;
        ++sword.strikes;
        harness.Step();
        EXPECT_EQ(CountShown(sword, "Hairline fracture"), fractures);
    }

    // A grade of 0 shows no runes by itself, so all 14 come from the fever.
    sword.grade = 0;
    sword.effects.feverStarted = Time::Now();
    sword.effects.feverUntil = Time::Now() + RodedReworkRules::FeverDuration;
    harness.Run(0.5);
    EXPECT_EQ(CountShown(sword, "Forged rune"), 14);
    EXPECT_EQ(sword.steel->GetMaterial()->ShaderName(), "Zerur/FeverRainbow");
    // Freezing puts the lit shader back although the fever's times are left as they were.
    sword.FreezeAppearance();
    EXPECT_EQ(sword.steel->GetMaterial()->ShaderName(), kLitShader);
}

TEST_F(SwordTest, AMetalIsTemperedByItsName) {
    struct Case {
        const char* name;
        float metallic;
        float smoothness;
        float finishedSmoothness;
        float wear;
    };
    // The name is matched whatever its case. Finishing draws smoothness in from both ends, 0.9
    // down to 0.73 and 0.2 up to 0.22, while the enamel and the oak keep theirs.
    for (const Case& c : {Case{"Old GOLD", 0.7f, 0.9f, 0.73f, 0.28f}, Case{"Iron", 0.45f, 0.2f, 0.22f, 0.62f},
                          Case{"Gold enamel", 0.7f, 0.9f, 0.9f, 0}, Case{"Oak", 0.44f, 0.2f, 0.2f, 0}}) {
        const std::shared_ptr<Material> material = Material::Lit(kWhite, c.name);
        material->SetFloat("_Metallic", c.metallic);
        material->SetFloat("_Smoothness", c.smoothness);
        RodedMetalFinish::Configure(*material);
        // A wear of 0 in the table also means that the shader must not be the tempered one.
        EXPECT_EQ(material->ShaderName() == "Zerur/TemperedMetal", c.wear > 0) << c.name;
        EXPECT_FLOAT_EQ(material->GetFloat("_Smoothness"), c.finishedSmoothness) << c.name;
        EXPECT_FLOAT_EQ(material->GetFloat("_FinishWear"), c.wear) << c.name;
    }
}

TEST_F(SwordTest, EverySwordShaderCompiles) {
    auto& camera = CreateObject("Camera").AddComponent<Camera>();
    camera.GetTransform().SetPosition(-2 * kForward);
    for (const char* shader :
         {"Quorvane/WeaponSurface", "Zerur/TemperedMetal", "Zerur/FeverRainbow", "Zerur/SwordMetamorphosis"}) {
        const std::shared_ptr<Material> material = Material::Create(shader);
        ASSERT_TRUE(material) << shader;
        material->SetFloat("_Metallic", 0.7f);
        CreatePrimitive(Primitive::Cube).SetMaterial(material);
    }
    // Drawing the cubes puts each shader to use. No expectation follows, because TeardDown fails
    // the test if the harness has noted a problem.
    harness.Graphics().Photograph(camera, 32, 32);
}

}  // namespace
}  // namespace Quorvane
