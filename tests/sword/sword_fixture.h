/*
 * Builds the small world in which the sword tests run. Each test gets its own temporary asset
 * folder, into which Supply links shipped assets one by one, and an engine harness that reads from
 * it. The static helpers then fill that world with a workbench and swords, and CountShown reads
 * back what can be seen.
 */
#pragma once

#include <filesystem>

#include <gmock/gmock.h>

#include "engine/scene/component_registry.h"
#include "harness/engine_harness.h"
#include "model/reset.h"
#include "sword/form/sword_evolution.h"
#include "sword/sword.h"
#include "sword/weapon_model.h"

namespace Quorvane {

/// The least of a room that a sword's form needs.
class BareWorkbench final : public Workbench {
public:
    // Tests set this and the camera directly. Whatever a form writes through SetWorkCamera stays
    // here to be compared.
    Handle<OrnakSword> onAnvil;
    WorkCamera camera;

    OrnakSword* OnAnvil() const override { return onAnvil.Get(); }
    OrnakSword* Held() const override { return nullptr; }
    WorkCamera GetWorkCamera() const override { return camera; }
    void SetWorkCamera(const WorkCamera& value) override { camera = value; }
};

/// An empty world with the shipped assets, except that a form has a model only once the test has supplied it.
class SwordTest : public testing::Test {
protected:
    SwordTest() {
        // WeaponForms.json is linked by itself, which leaves roded a real folder that forms can be
        // added to later.
        for (const char* kept : {"Engine", "Quorvane", "Zerur", "roded/WeaponForms.json"}) {
            Supply(kept);
        }
        ResetModel();
        ComponentRegistry::Add<OrnakSword>("OrnakSword");
        ComponentRegistry::Add<RodedWeaponModel>("RodedWeaponModel");
    }

    // Any problem that the harness has noted fails the test, even if all its expectations held.
    void TearDown() override { EXPECT_THAT(harness.Problems(), testing::IsEmpty()); }

    void Supply(const std::string& asset) const {
        const std::filesystem::path link = assets.Path() + "/" + asset;
        std::filesystem::create_directories(link.parent_path());
        // Throws if something already stands at that path, so an asset cannot be supplied twice,
        // nor a folder after one of its files.
        std::filesystem::create_symlink(Testing::ShippedAssetFolder() + "/" + asset, link);
    }

    static BareWorkbench& AddWorkbench() {
        auto& bench = CreateObject("Workbench").AddComponent<BareWorkbench>();
        bench.anvilSocket = &CreateObject("Socket").GetTransform();
        bench.strikeContact = &CreateObject("Contact").GetTransform();
        return bench;
    }

    /// On the rack, so that it stays where it is.
    static OrnakSword& AddSword() {
        const Handle sword = Instantiate(*Resources::Load<Template>(OrnakSword::kTemplate)).GetComponent<OrnakSword>();
        sword->Initialize(1, nullptr, nullptr);
        sword->SetPlace(OrnakSword::Place::Rack);
        return *sword;
    }

    static int CountShown(const OrnakSword& sword, std::string_view name) {
        // Counts renderers below the sword that are shown and whose name matches exactly.
        return static_cast<int>(
            std::ranges::count_if(sword.Owner().GetComponentsInChildren<Renderer>(),
                                  [&](Renderer* part) { return part->Shown() && part->Name() == name; }));
    }

    // Declared before the harness, which needs its path when constructed. It is also destroyed
    // after the harness, so the assets outlast their reader.
    Testing::TemporaryFolder assets;
    Testing::EngineHarness harness{{.assetFolder = assets.Path()}};
};

}  // namespace Quorvane
