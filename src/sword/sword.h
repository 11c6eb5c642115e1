#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "look/scene_look.h"
#include "model/rules/sword_state.h"
#include "model/save/saved_sword.h"

namespace Quorvane {

class OrnakRodedAudio;
class RodedScrapVisual;
class RodedSwordEvolution;
class RodedSwordVisual;

/// One sword in the workshop: its rule state, with a body and a look. Its blade runs along its object's +y from a grip
/// at the origin, and its flat faces -z.
class OrnakSword final : public Component, public SwordState, public KeepsOwnMaterials {
public:
    /// The resource that swords are made from.
    static constexpr std::string_view kTemplate = "Zerur/Sword";

    /// The plain blade, which shows only while there is no form model to show.
    Handle<MeshRenderer> steel;
    Handle<RigidBody> body;
    ENGINE_FIELDS(OrnakSword, steel, body)

    /// Makes it a new sword where it lies. All that concerns its look needs this first.
    void Initialize(int number, OrnakRodedAudio* audio, const RodedEnhancementBalance* balance,
                    const SwordLineage& lineage = {});

    /// Keeps the world pose and leaves the body at rest. It is free to fall only on the floor, a trigger on the tribute
    /// rest, and cannot be touched anywhere else.
    void SetPlace(Place newPlace, Transform* parent = nullptr);

    /// Everything that a save or an undo keeps of it, but for what only the room knows.
    RodedSavedSword Capture() const;

    const std::string& DisplayName() const;

    /// The name with the grade.
    const std::string& DisplayLabel() const;

    /// Only a sword that `CanShowRodedHeat` glows.
    void SetGlow(float amount);
    void ApplyPassHeating(bool enabled);

    /// Its next landing sounds like the dragon's throw.
    void ArmAngryDeliveryImpact() { angryDelivery = true; }

    /// The boxes of its body and of its scrap, whether they are in use or not. None of them is absent.
    std::span<const Handle<Collider>> PickupColliders() const { return colliders; }

    /// The distance at which a ray with a direction of unit length meets the visible body, if that is below `limit`.
    std::optional<float> Raycast(const Ray& ray, float limit) const;

    /// For the parts that shape it. A collider that it adopts follows its place and lets the player through.
    void AdoptCollider(Collider& collider);
    void DiscardBodyColliders();

    RodedSwordEvolution& Evolution() const;

    /// The form model that stands for it; null while it shows its plain blade or is broken.
    SceneObject* ShownModel() const;

    /// Shows at once the form that its grade has earned. Otherwise that happens in the late pass.
    void SyncAppearance();

    /// After its state has been overwritten: switches its looks on again and shows its form, with no dissolve.
    void RebuildAppearance();

    /// Leaves it looking as it does now.
    void FreezeAppearance();

    void BuildScrap();
    void RemoveScrap();

    void OnCreate() override;

private:
    struct CachedName {
        int languageVersion = -1;
        int appearanceId = 0;
        std::string text;
        std::optional<int> labelGrade;
        std::string label;
    };

    void MatchPlace(Collider& collider) const;
    void OnCollided(const Collision& collision);

    Handle<RodedSwordEvolution> evolution;
    Handle<RodedSwordVisual> visual;
    Handle<RodedScrapVisual> scrap;
    std::vector<Handle<Collider>> colliders;
    std::shared_ptr<Material> steelMaterial;
    mutable CachedName cachedName;

    Handle<OrnakRodedAudio> sound;
    Subscription collided;
    float lastDropSound = -kInfinity;
    bool angryDelivery = false;
};

}  // namespace Quorvane
