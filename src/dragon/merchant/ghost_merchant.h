#pragma once

#include <span>

#include "dragon/merchant/merchant_item.h"
#include "engine/core/random.h"
#include "workshop/workshop.h"

namespace Engine {
class AudioSource;
class Template;
}  // namespace Engine

namespace Quorvane {

/// The ghost merchant's visit: he drifts in through the wall, floats his goods in the air, and fades when they are sold
/// or the bell rings. The object stands at the foot of the wall and faces the room. All that a visit makes ends with
/// it.
class RodedGhostMerchant final : public Component {
public:
    Handle<Workshop> room;
    std::shared_ptr<Template> merchantTemplate;

    /// For the seals under the goods, and for the embers that drift about him.
    std::shared_ptr<Material> spectralInk;
    std::shared_ptr<Material> moteMaterial;
    float merchantScale = 0.7f;
    float wallPassSeconds = 2.4f;
    float goodsRevealSeconds = 1.2f;
    ENGINE_FIELDS(RodedGhostMerchant, room, merchantTemplate, spectralInk, moteMaterial, merchantScale, wallPassSeconds,
                  goodsRevealSeconds)

    static bool HasUnsoldGoods(const RodedCampaign& run);

    /// Begins the day's visit, if one is due, and turns the view to it. The player must be disabled meanwhile.
    /// It ends while he is still coming through the wall.
    Routine Arrive();

    /// Makes his figure and the kinds of goods that he sells where nobody sees them, and has them drawn once, so that
    /// his first visit does not wait for the driver. They are gone again in the next frame.
    Routine PrepareForVisits();

    /// Has him fade away, however far the visit has come.
    void Depart();

    /// For a restored run: he is simply there, if he should be.
    void RestoreTrading();
    void ResetVisit();

    /// The last sale sends him on his way.
    void Sold(int index);
    void InstantPurchaseFX(int index);

    /// How much of him there is to be seen, from 0 to 1.
    float Presence() const { return presence; }
    bool Ready() const { return stage == kTrading; }
    bool Visiting() const { return stage != kAbsent; }
    std::string_view Stage() const { return stage; }

    /// The day of the visit; 0 when there is none.
    int VisibleRound() const { return visibleRound; }
    Vector3 Focus() const;
    Transform* Body() const { return body.Get(); }

    /// One for each of the run's merchant offers.
    std::span<const Handle<RodedMerchantItem>> Items() const { return items; }

    void OnDisable() override { presence = 0; }

private:
    static constexpr std::string_view kAbsent = "Absent";
    static constexpr std::string_view kTrading = "Trading";
    static constexpr std::string_view kFadingOut = "FadingOut";

    bool VisitDue() const;
    void BuildBody();
    void BuildGood();
    void BuildAtmosphere();

    Routine TurnView(int revision);
    Routine PresentArrival();
    Routine PassThroughWall();
    void ShowGoods(float progress) const;
    Routine FadeOut();
    void SetPresence(float value);

    std::vector<Handle<RodedMerchantItem>> items;
    Handle<Transform> body;
    Handle<Transform> stock;
    Handle<ParticleSystem> mist;
    Handle<Light> glow;
    Handle<AudioSource> arrival;
    Random random{Random::FreshSeed()};

    std::string_view stage = kAbsent;
    float presence = 0;
    int visibleRound = 0;

    /// Rises with each departure and reset, so that an arrival, which runs in its caller's routine, knows to give up.
    int visitRevision = 0;
};

}  // namespace Quorvane
