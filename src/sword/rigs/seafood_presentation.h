#pragma once

#include <array>
#include <string_view>

#include "engine/render/light.h"
#include "sword/rigs/evolution_rig.h"

namespace Quorvane::Seafood {

/// Makes a form of the seafood line seem to hang in deep water, by the clock of its rig: tassels sway, fragments drift
/// and currents wind round it.
class SeafoodPresentation final : public Component {
public:
    /// After the form display, which may awaken the rig.
    static constexpr int kPriority = 180;

    /// The working titles of the line's forms. The player reads the catalogue's names instead.
    static constexpr std::array<std::string_view, 11> Names{
        "미역 묶은 칼조각", "오징어뼈 칼",  "게딱지 톱검", "냉동 참치",        "생선꼬치",         "구운 생선꼬치",
        "복어 철퇴",        "산호 제단 검", "고래의 턱날", "크라켄 촉수 다리", "레비아탄의 송곳니"};
    static constexpr std::array<std::string_view, 11> EnglishNames{
        "Kelp-Wrapped Blade Shard", "Cuttlebone Knife", "Crab-Shell Sawblade", "Frozen Tuna",    "Fish Skewer",
        "Grilled Fish Skewer",      "Pufferfish Mace",  "Coral Altar Blade",   "Whale Jawblade", "Kraken Tentacle",
        "Leviathan's Fang"};

    Handle<Standalone::EvolutionRig> rig;
    std::vector<Handle<Renderer>> surfaces;
    std::vector<Handle<Transform>> tassels;
    std::vector<Handle<Transform>> fragments;

    /// Each keeps the number of points that it has, which must be two or more.
    std::vector<Handle<LineRenderer>> currents;
    Handle<Light> abyssLight;
    ENGINE_FIELDS(SeafoodPresentation, rig, surfaces, tassels, fragments, currents, abyssLight)

    void Sample(float time, float age);

    /// The tassels and fragments, which sway and drift apart from the blade.
    void ListMovingParts(std::vector<Transform*>& parts) const;

    void LateUpdate() override;

private:
    void Cache();
    bool EffectsOn() const { return rig && rig->fxEnabled; }
    void FeedSurfaces(float time, float power) const;
    void MoveParts(float time, float power) const;
    void DrawCurrents(float time, float power) const;

    RestingParts restingTassels;
    RestingParts restingFragments;
    bool cached = false;
};

}  // namespace Quorvane::Seafood
