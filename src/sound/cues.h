#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace Quorvane {

/// The director's voice that plays a cue. One of a voice's own cuts that voice's last sound short; the pool lets sounds
/// overlap.
enum class CueVoice { Pool, Menu, Selector, Placement, Strain, Bell, Feed };

/// Where the room plays a cue from, which is where the mix figure of the bench plays it. `Nowhere` is for a cue that
/// nothing plays, and which the figure leaves out.
enum class CuePlace { Nowhere, Anvil, Shop, Desk, Reroll, Bell, Intake, Supply, View };

struct CueSettings {
    std::string_view name;
    float gain;
    float spatialBlend;
    CueVoice voice;
    CuePlace place;
};

/// Every interaction sound, once. A cue's name is also that of its clip below "Zerur/Audio/", which the recipe of that
/// name in authoring/sounds makes. `OrnakRodedAudio::Cue`, its count and `kCues` follow from this list.
// clang-format off
#define QUORVANE_CUES(CUE)                                      \
    /*  name              gain   blend  voice      place */     \
    CUE(RelicAcquire,     0.68f, 0.25f, Pool,      Shop)        \
    CUE(ShopReroll,       0.64f, 0.25f, Selector,  Reroll)      \
    CUE(WardArm,          0.64f, 0,     Pool,      Anvil)       \
    CUE(ElementSelect,    0.38f, 0,     Pool,      Nowhere)     \
    CUE(SwordLift,        0.46f, 0.25f, Pool,      Anvil)       \
    CUE(SwordSet,         0.46f, 0.25f, Placement, Anvil)       \
    CUE(SwordDamage,      0.48f, 0.25f, Strain,    Anvil)       \
    CUE(TributeBell,      0.64f, 0.55f, Bell,      Bell)        \
    CUE(SwordFeed,        0.72f, 0.25f, Feed,      Intake)      \
    CUE(RelicDiscard,     0.58f, 0.25f, Pool,      Desk)        \
    CUE(ChalkUse,         0.52f, 0.25f, Pool,      Anvil)       \
    CUE(PowderUse,        0.50f, 0.25f, Pool,      Anvil)       \
    CUE(StarCharge,       0.44f, 0.25f, Pool,      Anvil)       \
    CUE(RewindUse,        0.48f, 0.25f, Pool,      Nowhere)     \
    CUE(MenuClick,        0.35f, 0,     Menu,      View)        \
    CUE(MenuOpen,         0.32f, 0,     Menu,      View)        \
    CUE(MenuClose,        0.32f, 0,     Menu,      View)        \
    CUE(ActionDenied,     0.40f, 0.25f, Pool,      View)        \
    CUE(IncenseFade,      0.50f, 0.25f, Pool,      View)        \
    CUE(ContractStamp,    0.48f, 0.25f, Pool,      Shop)        \
    CUE(AngrySwordThrow,  0.72f, 0.25f, Pool,      Supply)      \
    CUE(AngrySwordImpact, 0.78f, 0.25f, Pool,      Supply)
// clang-format on

#define QUORVANE_CUE_SETTINGS(name, gain, blend, voice, place) \
    CueSettings{#name, gain, blend, CueVoice::voice, CuePlace::place},
inline constexpr auto kCues = std::to_array<CueSettings>({QUORVANE_CUES(QUORVANE_CUE_SETTINGS)});
#undef QUORVANE_CUE_SETTINGS

/// The place in `kCues` of the cue of this name, for code that names a cue in data; none for a name that is no cue.
constexpr std::optional<std::size_t> CueIndex(std::string_view name) {
    for (std::size_t i = 0; i < kCues.size(); ++i) {
        if (kCues[i].name == name) {
            return i;
        }
    }
    return std::nullopt;
}

}  // namespace Quorvane
