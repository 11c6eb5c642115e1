/*
 * Makes the engine's own component types known to ComponentRegistry by name, and gives Template
 * its model importer.
 */
#include "engine/host/engine_components.h"

#include "engine/animation/animator.h"
#include "engine/assets/model_importer.h"
#include "engine/audio/filters.h"
#include "engine/audio/listener.h"
#include "engine/audio/source.h"
#include "engine/effects/line_renderer.h"
#include "engine/effects/particle_system.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/edge_detection.h"
#include "engine/render/light.h"
#include "engine/render/materials/texture.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/volume.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/template.h"
#include "engine/text/text_batch.h"
#include "engine/text/world_text.h"

namespace Engine {

// ComponentRegistry has these names from here only once this has run, so it belongs before any
// scene work that looks them up.
void RegisterEngineComponents() {
    // This assigns one shared member, so the importer holds for all templates and not for a single
    // one.
    Template::modelImporter = ImportModel;
    // The compiler does not compare the string with the type. Renaming a class leaves its string
    // as it was, and changing the string changes the name that look-ups have to use.
    ComponentRegistry::Add<Animator>("Animator");
    ComponentRegistry::Add<LineRenderer>("LineRenderer");
    ComponentRegistry::Add<ParticleSystem>("ParticleSystem");
    ComponentRegistry::Add<AmbientLight>("AmbientLight");
    ComponentRegistry::Add<AudioListener>("AudioListener");
    ComponentRegistry::Add<AudioLowPass>("AudioLowPass");
    ComponentRegistry::Add<AudioReverb>("AudioReverb");
    ComponentRegistry::Add<AudioSource>("AudioSource");
    // The colliders have no include of their own above and come in through the other headers, so
    // removing one that seems unneeded can break these lines.
    ComponentRegistry::Add<BoxCollider>("BoxCollider");
    ComponentRegistry::Add<Camera>("Camera");
    ComponentRegistry::Add<CharacterController>("CharacterController");
    ComponentRegistry::Add<EdgeDetection>("EdgeDetection");
    ComponentRegistry::Add<Light>("Light");
    ComponentRegistry::Add<MeshCollider>("MeshCollider");
    ComponentRegistry::Add<MeshRenderer>("MeshRenderer");
    ComponentRegistry::Add<ReflectionProbe>("ReflectionProbe");
    ComponentRegistry::Add<RigidBody>("RigidBody");
    ComponentRegistry::Add<Volume>("Volume");
    ComponentRegistry::Add<TextBatch>("TextBatch");
    ComponentRegistry::Add<WorldText>("WorldText");
}

}  // namespace Engine
