/*
 * Ties a sword's place in the world to its physics, colliders, glow, name and sounds. OnCreate
 * gathers the colliders and makes the steel material its own, and Initialize then attaches the
 * components that draw the evolved form and the scrap. SetPlace is the hub afterwards: it decides
 * whether the body moves freely and which colliders act. Methods that use the evolution, visual or
 * scrap unchecked need Initialize to have run.
 */
#include "sword/sword.h"

#include <fmt/format.h>

#include "engine/core/time.h"
#include "engine/physics/character_controller.h"
#include "localization/localization.h"
#include "sound/audio.h"
#include "sword/body/pick_shape.h"
#include "sword/form/sword_evolution.h"
#include "sword/looks/scrap_visual.h"
#include "sword/looks/surface_values.h"
#include "sword/looks/sword_visual.h"

namespace Quorvane {
namespace {

constexpr Color kSteelColor{0.48f, 0.52f, 0.53f};
constexpr Color kBrokenSteelColor{0.12f, 0.10f, 0.09f};
constexpr float kGlowGain = 1.3f;

constexpr float kSilentDropCooldown = 1.25f;
constexpr float kSlowestSoundingContact = 0.5f;
constexpr float kLoudestContact = 5;

// Reaches the character controllers that are active at the time of the call.
void LetPlayerThrough(const Collider& collider) {
    for (Collider* other : Collider::Active()) {
        if (auto* player = dynamic_cast<CharacterController*>(other)) {
            player->IgnoreCollision(collider);
        }
    }
}

}  // namespace

void OrnakSword::OnCreate() {
    if (steel && steel->GetMaterial()) {
        // Works on a copy so that SetGlow colours this sword alone and not others that share the
        // material. Without a material the handle stays empty and SetGlow skips the steel.
        steelMaterial = steel->GetMaterial()->Copy();
        steelMaterial->SetKeyword(kEmissionKeyword, true);
        steel->SetMaterial(steelMaterial);
    }
    for (Collider* collider : Owner().GetComponentsInChildren<Collider>(Search::IncludeInactive)) {
        AdoptCollider(*collider);
    }
    collided = body->Collided.Subscribe([this](const Collision& collision) { OnCollided(collision); });
}

void OrnakSword::Initialize(int number, OrnakRodedAudio* audio, const RodedEnhancementBalance* balance,
                            const SwordLineage& lineage) {
    sound = audio;
    Renew(number, balance, lineage);
    evolution = &Owner().GetOrAddComponent<RodedSwordEvolution>();
    evolution->Initialize(*this);
    // Components are fetched if present, so a second Initialize adds no duplicates.
    visual = &Owner().GetOrAddComponent<RodedSwordVisual>();
    scrap = &Owner().GetOrAddComponent<RodedScrapVisual>();
    scrap->Prepare(*this);
    SetGlow(0);
}

void OrnakSword::SetPlace(Place newPlace, Transform* parent) {
    if (newPlace != Place::Floor) {
        parkedSupply = false;
        // These two flags last only while the sword stays on the floor.
        angryDelivery = false;
    } else if (place != Place::Floor) {
        // Lets a fresh drop sound at once, even within the cooldown of the previous one. The test
        // reads the old place, so it must come before the assignment; a move from floor to floor
        // keeps the cooldown running.
        lastDropSound = -kInfinity;
    }
    place = newPlace;

    body->Halt();
    body->SetKinematic(place != Place::Floor);
    GetTransform().SetParent(parent);
    for (const Handle<Collider> collider : colliders) {
        MatchPlace(*collider);
    }
    SetGlow(RodedHeat());
}

RodedSavedSword OrnakSword::Capture() const {
    RodedSavedSword saved = RodedSavedSword::Capture(*this);
    saved.active = Owner().ActiveSelf();
    saved.position = GetTransform().Position();
    saved.rotation = GetTransform().Rotation();
    saved.velocity = body->Velocity();
    saved.angularVelocity = body->AngularVelocity();
    return saved;
}

const std::string& OrnakSword::DisplayName() const {
    const int id = evolution ? evolution->AppearanceId() : 0;
    // The text is rebuilt only when the language or the appearance changes. Clearing the label's
    // grade forces DisplayLabel to rebuild as well.
    if (cachedName.languageVersion != RodedLocalization::Version() || cachedName.appearanceId != id) {
        cachedName.text = id == 0 ? RodedLocalization::T("ui.iron_sword") : RodedWeaponForms::NameForId(id);
        cachedName.languageVersion = RodedLocalization::Version();
        cachedName.appearanceId = id;
        cachedName.labelGrade.reset();
    }
    return cachedName.text;
}

const std::string& OrnakSword::DisplayLabel() const {
    // Must come before the grade check, since it may clear labelGrade. An empty labelGrade differs
    // from any grade, so a new name always yields a new label.
    const std::string& name = DisplayName();
    if (cachedName.labelGrade != grade) {
        cachedName.label = fmt::format("{}  +{}", name, grade);
        cachedName.labelGrade = grade;
    }
    return cachedName.label;
}

void OrnakSword::SetGlow(float amount) {
    const float shown = CanShowRodedHeat() ? amount : 0;
    if (evolution) {
        evolution->SetHeat(shown);
    }
    if (steelMaterial) {
        steelMaterial->SetColor(SurfaceValues::kEmissionColor, RodedReworkRules::Tint(element) * shown * kGlowGain);
        // The base colour is set here too, so a change of the broken state reaches the steel when
        // the glow is next set.
        steelMaterial->SetColor(SurfaceValues::kBaseColor, broken ? kBrokenSteelColor : kSteelColor);
    }
}

void OrnakSword::ApplyPassHeating(bool enabled) {
    SetPassHeating(enabled);
    SetGlow(RodedHeat());
}

std::optional<float> OrnakSword::Raycast(const Ray& ray, float limit) const {
    const SceneObject* model = evolution ? evolution->Current() : nullptr;
    return RodedSwordPickShape::Raycast(model ? *model : Owner(), ray, limit);
}

void OrnakSword::AdoptCollider(Collider& collider) {
    colliders.emplace_back(&collider);
    LetPlayerThrough(collider);
    MatchPlace(collider);
}

void OrnakSword::DiscardBodyColliders() {
    // Scrap colliders stay. The others are switched off at once, whenever their destruction takes
    // effect, and leave the list, because SetPlace dereferences each entry unchecked.
    std::erase_if(colliders, [&](Handle<Collider> collider) {
        if (scrap && &collider->Owner() == scrap->Pieces()) {
            return false;
        }
        collider->SetEnabled(false);
        Destroy(collider.Get());
        return true;
    });
}

RodedSwordEvolution& OrnakSword::Evolution() const {
    return *evolution;
}

// Null for a broken sword, even while the evolution still holds a model.
SceneObject* OrnakSword::ShownModel() const {
    return evolution && !broken ? evolution->Current() : nullptr;
}

void OrnakSword::SyncAppearance() {
    evolution->SyncAppearance();
}

void OrnakSword::RebuildAppearance() {
    // Undoes FreezeAppearance, which switches both components off.
    evolution->SetEnabled(true);
    evolution->RebuildAfterUndo();
    visual->SetEnabled(true);
}

void OrnakSword::FreezeAppearance() {
    evolution->SetEnabled(false);
    visual->SetEnabled(false);
}

void OrnakSword::BuildScrap() {
    scrap->Build(*this);
}

void OrnakSword::RemoveScrap() {
    scrap->RemovePieces();
}

void OrnakSword::MatchPlace(Collider& collider) const {
    // A tribute detects overlaps without blocking, the floor makes the sword solid, and elsewhere
    // its colliders are off.
    collider.isTrigger = place == Place::Tribute;
    collider.SetEnabled(place == Place::Floor || place == Place::Tribute);
}

void OrnakSword::OnCollided(const Collision& collision) {
    const float cooldown = sound ? sound->DropCooldown() : kSilentDropCooldown;
    if (place != Place::Floor || Time::Now() - lastDropSound < cooldown ||
        collision.relativeSpeed < kSlowestSoundingContact) {
        return;
    }
    // Reached only by a contact that counts, with or without audio. A contact that is too soft or
    // too soon leaves the cooldown and the angry flag as they were.
    lastDropSound = Time::Now();
    // Clears the flag as it reads it, so only the first counted impact of a delivery plays the
    // angry cue.
    const bool angry = std::exchange(angryDelivery, false);
    if (sound && angry) {
        sound->PlayCue(OrnakRodedAudio::Cue::AngrySwordImpact, GetTransform().Position());
    } else if (sound) {
        // Loudness follows speed: 2.5 gives 0.5, and 5 or more gives 1.
        sound->Clatter(GetTransform().Position(), Clamp01(collision.relativeSpeed / kLoudestContact));
    }
}

}  // namespace Quorvane
