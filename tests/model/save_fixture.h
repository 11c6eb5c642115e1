#pragma once

#include <gmock/gmock.h>

#include "engine/core/io/files.h"
#include "engine/core/profile.h"
#include "model/reset.h"
#include "model/save/envelope.h"
#include "model/save/save_store.h"
#include "model/save/saved_run.h"
#include "support/captured_log.h"
#include "support/folders.h"

namespace Quorvane {

/// A device on which the game has never been played.
class SaveFixture : public testing::Test {
protected:
    SaveFixture() {
        Profile::Current().dataFolder = folder.Path();
        Profile::Current().assetFolder = Testing::ShippedAssetFolder();
        ResetModel();
    }
    ~SaveFixture() override { ResetModel(); }

    static std::string PathOf(std::string_view name) {
        return RodedSaveStore::DocumentPath(RodedSaveStore::Root(), name);
    }

    /// Stores any payload in a sound envelope. What was there becomes the previous copy.
    static void Plant(std::string_view name, std::string payload) {
        ASSERT_EQ(RodedSaveStore::EncodeAndWritePayload(PathOf(name), std::move(payload)), std::nullopt);
    }

    static void Damage(std::string_view name) { Files::ReplaceWithBackup(PathOf(name), "{\"version\": 1, \"payl"); }

    /// The least that makes a valid run, with swords on the floor.
    static RodedSavedRun RunWithSwords(int count) {
        RodedSavedRun run;
        run.active = true;
        run.campaign.emplace();
        run.playerRotation = {};
        run.fov = 60;
        run.random = Random(1).State();
        for (int serial = 1; serial <= count; ++serial) {
            RodedSavedSword& sword = run.swords.emplace_back();
            sword.serial = serial;
            sword.rotation = {};
        }
        return run;
    }

    Testing::CapturedLog log;
    Testing::TemporaryFolder folder;
};

}  // namespace Quorvane
