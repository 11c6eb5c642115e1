/*
 * Runs a merchant's visit from his passage through the wall to his fading out, with his goods,
 * mist, glow and sound. Arrive builds the parts over several frames and starts PresentArrival
 * while the view turns; RestoreTrading reaches the same trading state in one call; Depart fades
 * everything out. ResetVisit clears the parts before a visit and after it. It and Depart raise
 * visitRevision, and Arrive and TurnView compare that number with their own after waiting, so they
 * leave a newer visit alone.
 */
#include "dragon/merchant/ghost_merchant.h"

#include "dragon/merchant/ghost_looks.h"
#include "engine/effects/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/scene/template.h"
#include "model/progress/codex.h"
#include "model/run/campaign.h"
#include "sound/audio_gain.h"
#include "visuals/discard.h"
#include "visuals/merchant_fade.h"

namespace Quorvane {
namespace {

constexpr Vector3 kFocus{0, 1.35f, 0.65f};
constexpr Vector3 kBehindWall{0, 0.36f, -0.95f};
constexpr Vector3 kTradingPlace{0, 0.36f, 0.59f};
constexpr float kPassageRise = 0.04f;
constexpr float kAudibleFromDepth = -0.3f;

constexpr float kViewTurnSeconds = 0.45f;
constexpr float kWatchSeconds = 1.35f;
constexpr float kPresenceSeconds = 0.65f;
constexpr float kGoodsSettleSeconds = 0.6f;
constexpr float kFadeSeconds = 1.15f;

// The share of the reveal that passes before the last of the goods begins to grow.
constexpr float kRevealStagger = 0.35f;

constexpr Color kGlowColor{0.12f, 0.56f, 0.68f};
constexpr float kGlowIntensity = 2.8f;
constexpr float kGlowSwell = 0.55f;

constexpr int kPuffMotes = 12;
constexpr Color kPuffColor{0.38f, 0.86f, 0.82f, 0.65f};

ParticleSettings MistSettings() {
    return {.capacity = 90,
            .autoPlay = false,
            .rate = 22,
            .emitter = {.box = {0.85f, 0.85f, 0.35f}},
            .lifetime = 2.4f,
            .speed = 0.09f,
            .size = {0.018f, 0.055f},
            .color = {0.15f, 0.62f, 0.66f, 0.22f},
            .noise = {.strength = 0.06f, .frequency = 0.6f, .scrollSpeed = 0.2f},
            .colorOverLife = {.alpha = {.keys = {{0, 0}, {0.2f, 0.6f}, {1, 0}}}}};
}

}  // namespace

bool RodedGhostMerchant::HasUnsoldGoods(const RodedCampaign& run) {
    return std::ranges::any_of(run.merchantOffers, &RodedMerchantItem::IsUnsold);
}

bool RodedGhostMerchant::VisitDue() const {
    return room->Campaign().MerchantOpen() && HasUnsoldGoods(room->Campaign());
}

Vector3 RodedGhostMerchant::Focus() const {
    return GetTransform().PointToWorld(kFocus);
}

Routine RodedGhostMerchant::Arrive() {
    // visibleRound holds the round of the visit on show, so a second call in the same round does
    // not build him again.
    if (!VisitDue() || visibleRound == room->Campaign().round) {
        co_return;
    }
    ResetVisit();
    visibleRound = room->Campaign().round;
    stage = "PreparingGoods";
    // Read after ResetVisit, which raises it. A later reset or departure changes the number, and
    // the steps below then fall away.
    const int revision = visitRevision;

    // One model to a frame, so that none of them stalls.
    BuildBody();
    co_await NextFrame();
    while (revision == visitRevision && items.size() < room->Campaign().merchantOffers.size()) {
        BuildGood();
        co_await NextFrame();
    }
    if (revision == visitRevision) {
        BuildAtmosphere();
        // Started and not awaited, so that he emerges while the view turns. It uses the mist, glow
        // and sound at once, so BuildAtmosphere has to come first.
        StartRoutine(PresentArrival());
        co_await TurnView(revision);
    }
    if (revision == visitRevision) {
        // With the turn this makes 1.8 seconds. The caller may go on before the goods have been
        // fully presented.
        co_await Wait(kWatchSeconds);
    }
}

Routine RodedGhostMerchant::PrepareForVisits() {
    // Behind the wall, where he comes from: his looks are set up only once his parts have started.
    SceneObject& rehearsal = CreateObject("Merchant rehearsal", &GetTransform());
    rehearsal.GetTransform().SetLocalPosition(kBehindWall);
    InstantiateIntangible(*merchantTemplate, rehearsal.GetTransform());
    for (const RodedMerchantOffer& offer : RodedCampaign::EveryKindOfMerchantGoods()) {
        RodedMerchantItem::Rehearse(*this, offer, CreateObject(offer.Name(), &rehearsal.GetTransform()).GetTransform());
    }
    co_await NextFrame();
    Graphics::Prepare(&rehearsal);
    // The rehearsal has to live until the preparation is over, since its objects are what is being
    // prepared.
    co_await WaitUntil([] { return !Graphics::Preparing(); });
    Destroy(&rehearsal);
}

void RodedGhostMerchant::RestoreTrading() {
    ResetVisit();
    if (!VisitDue()) {
        return;
    }
    visibleRound = room->Campaign().round;
    BuildBody();
    while (items.size() < room->Campaign().merchantOffers.size()) {
        BuildGood();
    }
    // Comes before SetPresence and Play, which need the glow and the mist. SetPresence would pass
    // over a missing glow and leave it dark.
    BuildAtmosphere();
    body->SetLocalPosition(kTradingPlace);
    SetPresence(1);
    mist->Play();
    ShowGoods(1);
    stage = kTrading;
    RodedCodex::ObserveMerchant(room->Campaign());
}

void RodedGhostMerchant::BuildBody() {
    body = &CreateObject("Merchant wall passage", &GetTransform()).GetTransform();
    body->SetLocalPosition(kBehindWall);
    stock = &CreateObject("Floating merchandise", &GetTransform()).GetTransform();

    SceneObject& figure = InstantiateIntangible(*merchantTemplate, *body);
    figure.SetName("Spectral merchant");
    figure.GetTransform().SetLocalPose({});
    figure.GetTransform().SetLocalScale(figure.GetTransform().LocalScale() * merchantScale);
    if (auto* appearance = figure.GetComponent<GhostMerchantAppearance>()) {
        // These two values do not switch on `spectral`; the strength shows only if the template
        // has that set.
        appearance->haunt = GhostMerchantAppearance::kVisitHaunt;
        appearance->ghostStrength = GhostMerchantAppearance::kVisitStrength;
    }
}

void RodedGhostMerchant::BuildGood() {
    // An item's index is its place in the list, taken before it is added. Sold and
    // InstantPurchaseFX look items up by it.
    items.emplace_back(&RodedMerchantItem::Create(*this, static_cast<int>(items.size()), *stock));
}

void RodedGhostMerchant::BuildAtmosphere() {
    mist = &CreateParticles("Merchant drifting embers", MistSettings(), moteMaterial, &GetTransform());
    mist->GetTransform().SetLocalPosition({0, 0.5f, 0.4f});

    glow = &CreateObject("Cold wall arrival glow", &GetTransform()).AddComponent<Light>();
    glow->GetTransform().SetLocalPosition({0, 1.2f, 0.72f});
    glow->color = kGlowColor;
    glow->range = 2.4f;
    glow->intensity = 0;

    arrival = &RodedAudioRegistration::AddRodedAudioSource("Merchant arrival — Ghostly Tone", GetTransform());
    arrival->GetTransform().SetLocalPosition({0, 1.35f, 0.5f});
    arrival->Spatialize(0.55f, 2, 8);
    arrival->volume = 0.8f;
    arrival->clip = Resources::Load<AudioClip>("Zerur/Audio/MerchantArrival");
}

Routine RodedGhostMerchant::TurnView(int revision) {
    const Handle eye = &room->view->GetTransform();
    const Quaternion from = eye->Rotation();
    // With the eye at the focus there is no direction to look in, so the view keeps its rotation.
    const Quaternion to =
        SamePosition(Focus(), eye->Position()) ? from : Quaternion::LookRotation(Focus() - eye->Position());
    co_await Tween(kViewTurnSeconds, [&](float t) {
        // A reset may come while this turn still runs, and the view must then no longer be moved
        // by it.
        if (revision == visitRevision && eye) {
            eye->SetRotation(Slerp(from, to, t));
        }
    });
}

// Needs no revision test: it runs as a routine of this component, so StopAllRoutines ends it
// before ResetVisit discards the parts it uses.
Routine RodedGhostMerchant::PresentArrival() {
    stage = "WallPresence";
    mist->Play();
    co_await Tween(kPresenceSeconds, [&](float t) { SetPresence(t); });
    stage = "PassingThroughWall";
    co_await PassThroughWall();
    stage = "PresentingGoods";
    co_await Tween(goodsRevealSeconds, [&](float t) { ShowGoods(t); });
    // Comes after the full reveal, so an arrival that is cut short is not noted here.
    RodedCodex::ObserveMerchant(room->Campaign());
    co_await Wait(kGoodsSettleSeconds);
    stage = kTrading;
}

Routine RodedGhostMerchant::PassThroughWall() {
    bool heard = false;
    co_await Tween(wallPassSeconds, [&](float t) {
        // The swell is 0 at both ends and 1 halfway. The glow thus goes from 2.8 to 3.35 and back,
        // joining the level that SetPresence left without a jump.
        const float swell = std::sin(kPi * t);
        body->SetLocalPosition(Lerp(kBehindWall, kTradingPlace, t) + kUp * (kPassageRise * swell));
        glow->intensity = kGlowIntensity + kGlowSwell * swell;
        // His depth runs from -0.95 to 0.59 and passes -0.3 at a t of about 0.42. The exchange is
        // reached only from there on, and lets the sound start once.
        if (body->LocalPosition().z >= kAudibleFromDepth && !std::exchange(heard, true)) {
            arrival->Play();
        }
    });
}

void RodedGhostMerchant::ShowGoods(float progress) const {
    // With four goods the stagger is about 0.117: the first grows while progress goes from 0 to
    // 0.65, the last from 0.35 to 1. The lower bound of 1 avoids a division by zero for a single
    // good.
    const float stagger = kRevealStagger / std::max(static_cast<float>(items.size()) - 1, 1.0f);
    for (const Handle<RodedMerchantItem> item : items) {
        const float grown = SmoothStep((progress - stagger * static_cast<float>(item->index)) / (1 - kRevealStagger));
        item->Owner().SetActive(item->Unsold());
        // At the end the scale is set to exactly 1, whatever rounding the division left.
        item->GetTransform().SetLocalScale(Vector3::Uniform(progress < 1 ? grown : 1));
    }
}

void RodedGhostMerchant::Sold(int index) {
    if (index >= 0 && index < std::ssize(items)) {
        items[index]->Owner().SetActive(items[index]->Unsold());
    }
    // The sale of the last good sends him away.
    if (Ready() && !HasUnsoldGoods(room->Campaign())) {
        Depart();
    }
}

void RodedGhostMerchant::InstantPurchaseFX(int index) {
    if (index < 0 || index >= std::ssize(items) || !mist) {
        return;
    }
    // The puff borrows the mist's particle system, so it appears only once BuildAtmosphere has
    // run.
    for (int i = 0; i < kPuffMotes; ++i) {
        mist->Emit({.position = items[index]->GetTransform().Position(),
                    .velocity = random.InsideUnitSphere() * 0.12f + kUp * 0.16f,
                    .lifetime = 0.75f,
                    .size = 0.035f,
                    .color = kPuffColor});
    }
}

void RodedGhostMerchant::Depart() {
    // Without a body there is no visit to end, and a second call during the fade would start it
    // over.
    if (!body || stage == kFadingOut) {
        return;
    }
    ++visitRevision;
    StopAllRoutines();
    stage = kFadingOut;
    stock->Owner().ForEachComponentInChildren<Collider>(Search::IncludeInactive,
                                                        [](Collider& collider) { collider.SetEnabled(false); });
    // Once disabled, the looks no longer write their shader values in every frame while the fade
    // is running.
    body->Owner().ForEachComponentInChildren<GhostLook>(Search::ActiveOnly,
                                                        [](GhostLook& look) { look.SetEnabled(false); });
    // The mist stands for all that BuildAtmosphere makes; if it is there, so is the sound.
    if (mist) {
        arrival->Stop();
        mist->Stop();
    }
    // Comes after StopAllRoutines, which would otherwise end the fade as well.
    StartRoutine(FadeOut());
}

Routine RodedGhostMerchant::FadeOut() {
    std::vector<Handle<RodedMerchantFade>> fades;
    // A departure while the goods are still being built finds no mist yet, so that part may be
    // null.
    for (const Component* part : std::array<const Component*, 3>{body.Get(), stock.Get(), mist.Get()}) {
        if (part) {
            fades.emplace_back(&part->Owner().AddComponent<RodedMerchantFade>())->Prepare();
        }
    }
    co_await Tween(kFadeSeconds, [&](float t) {
        SetPresence(1 - t);
        for (const Handle<RodedMerchantFade> fade : fades) {
            fade->SetVisibility(1 - t);
        }
    });
    // Stays last, since ResetVisit stops the component's routines, this one among them.
    ResetVisit();
}

void RodedGhostMerchant::SetPresence(float value) {
    presence = value;
    if (glow) {
        glow->intensity = kGlowIntensity * value;
    }
}

void RodedGhostMerchant::ResetVisit() {
    ++visitRevision;
    StopAllRoutines();
    stage = kAbsent;
    // With the round cleared, a later Arrive does not mistake its visit for one already on show.
    visibleRound = 0;
    presence = 0;
    items.clear();
    Discard(body);
    Discard(stock);
    Discard(mist);
    Discard(glow);
    Discard(arrival);
}

}  // namespace Quorvane
