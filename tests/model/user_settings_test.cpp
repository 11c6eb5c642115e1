/*
 * Plants settings documents on the fixture's disk and checks how they are brought into range,
 * reset and kept when damaged.
 */
#include "model/settings/user_settings.h"

#include "model/save_fixture.h"

namespace Quorvane::RodedUserSettings {
namespace {

using UserSettings = SaveFixture;

TEST_F(UserSettings, WhatIsOutOfRangeIsBroughtIntoIt) {
    Plant("settings", R"({"master": "NaN", "effects": -1, "furnace": 0.5, "sensitivity": 0, "width": 100,
                          "height": 10000, "mode": 5, "frameRate": 75, "mobileQuality": -1})");
    Apply();
    // A master volume that is no number gives the default 1. Numbers move to a bound, as width 100
    // to 640, and frame rate 75 becomes 60.
    EXPECT_EQ(ToJson(Data()), R"({"master":1,"effects":0,"furnace":0.5,"sensitivity":0.15,"invertY":false,"width":640,)"
                              R"("height":4320,"mode":1,"frameRate":60,"mobileQuality":0,"displayChosen":false,)"
                              R"("anonymousLogs":0})");
    EXPECT_EQ(EffectsGain(), 0);
    EXPECT_EQ(FurnaceGain(), 0.5f);
}

TEST_F(UserSettings, DefaultsLeaveTheDisplayAlone) {
    Plant("settings", R"({"effects": 0.25, "invertY": true, "width": 800, "frameRate": 144})");
    Defaults();
    Reload();
    // Volume and inversion return to their defaults, while width and frame rate outlive the
    // reload.
    EXPECT_EQ(ToJson(Data()), ToJson(RodedSettingsData{.width = 800, .frameRate = 144}));
}

TEST_F(UserSettings, ADamagedDocumentGivesDefaultsAndIsKept) {
    Damage("settings");
    EXPECT_EQ(Data().master, 1);
    // Saving is refused, so the damaged document is not overwritten with defaults.
    EXPECT_FALSE(Save());
}

}  // namespace
}  // namespace Quorvane::RodedUserSettings
