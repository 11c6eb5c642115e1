/*
 * Keeps the activity of a hierarchy in step with its switches and parents, and makes and destroys
 * objects through the current world. `RefreshActivity` works in two phases: it first updates the
 * flags of the whole subtree and gathers the components concerned, then runs their callbacks. New
 * objects are drafted in a `Template` and then adopted by the world, while destruction is only
 * requested from it.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace Engine {

SceneObject::SceneObject(std::string name) : name(std::move(name)) {
    transform.owner = this;
}

SceneObject::~SceneObject() {
    // Everything is retired while all the components still exist, before the members are
    // destroyed.
    Retire();
    transform.Retire();
    for (const auto& component : components) {
        component->Retire();
    }
}

void SceneObject::SetActive(bool value) {
    if (value != activeSelf) {
        activeSelf = value;
        RefreshActivity();
    }
}

void SceneObject::MakePersistent() {
    transform.SetParent(nullptr);
    persistent = true;
}

Component& SceneObject::AddComponent(const ComponentType& type) {
    Component& component = *components.emplace_back(type.create());
    component.owner = this;
    component.type = &type;
    // On a dying object the component is dying from the start, so neither call below runs a
    // callback.
    component.dying = dying;
    component.Create();
    component.MatchEnabledState();
    return component;
}

void SceneObject::ParentChanged() {
    // Comes first, so that components created by the move also hear of the new parent.
    RefreshActivity();
    // The list is a copy, because a callback may add components or change the hierarchy.
    for (Component* component : GetComponentsInChildren<Component>(Search::IncludeInactive)) {
        if (component->created && !component->dying) {
            component->Call([&] { component->OnParentChanged(); });
        }
    }
}

void SceneObject::RefreshActivity() {
    std::vector<Component*> affected;
    CollectActivityChanges(affected);
    DeliverActivityChanges(std::move(affected));
}

void SceneObject::CollectActivityChanges(std::vector<Component*>& affected) {
    const Transform* parent = transform.Parent();
    const bool active = inScene && activeSelf && (!parent || parent->Owner().activeInHierarchy);
    // The descent stops here, since nothing below depends on more than this flag and its own
    // switches. Switching off a child of an inactive parent, for example, gathers nothing.
    if (active == activeInHierarchy) {
        return;
    }
    // Must be set before the descent, as the children read it from their parent.
    activeInHierarchy = active;
    ForEachComponent<Component>([&](Component& component) { affected.push_back(&component); });
    for (Transform* child : transform.Children()) {
        child->Owner().CollectActivityChanges(affected);
    }
}

// Any callback may switch things on or off again, so each step asks for the state as it is by then.
void SceneObject::DeliverActivityChanges(std::vector<Component*> affected) {
    // Stable, so among equal priorities parents stay ahead of their children.
    std::ranges::stable_sort(affected, {}, [](const Component* component) { return component->type->priority; });
    // All are created before the first is enabled, so an `OnEnable` can rely on the `OnCreate` of
    // the others having had its turn.
    for (Component* component : affected) {
        component->Create();
    }
    for (Component* component : affected) {
        if (!component->owner->activeInHierarchy) {
            component->StopAllRoutines();
        }
        component->MatchEnabledState();
    }
}

SceneObject& CreateObject(std::string name, Transform* parent) {
    Template draft;
    draft.Add(std::move(name));
    return World::Current().Adopt(std::move(draft), parent);
}

SceneObject& Instantiate(const SceneObject& source, Transform* parent) {
    Template draft;
    draft.AddCopy(source);
    return World::Current().Adopt(std::move(draft), parent);
}

SceneObject& Instantiate(const SceneObject& source, const Pose& pose, Transform* parent) {
    Template draft;
    Transform& copy = draft.AddCopy(source).GetTransform();
    // An unrotated, unscaled parent at (10, 0, 0) turns the world position (12, 0, 0) into the
    // local (2, 0, 0). Without a parent the two poses are the same.
    copy.SetLocalPose(parent ? Pose{parent->PointToLocal(pose.position), parent->Rotation().Inverse() * pose.rotation}
                             : pose);
    return World::Current().Adopt(std::move(draft), parent);
}

void Destroy(SceneObject* object, float delaySeconds) {
    if (object && object->InScene()) {
        World::Current().DestroyLater(*object, delaySeconds);
    }
}

void Destroy(Component* component) {
    // The transform is a member of its object and cannot be destroyed alone, so a request for it
    // is ignored, as is one for a component of a template.
    if (component && component->Owner().InScene() && component != &component->GetTransform()) {
        World::Current().DestroyLater(*component);
    }
}

void DestroyOwner(const Component* component) {
    if (component) {
        Destroy(&component->Owner());
    }
}

const std::vector<std::unique_ptr<SceneObject>>& AllObjects() {
    return World::Current().Objects();
}

SceneObject* FindObject(std::string_view name, Search search) {
    for (const auto& object : AllObjects()) {
        if (object->Name() == name && (search == Search::IncludeInactive || object->ActiveInHierarchy())) {
            return object.get();
        }
    }
    return nullptr;
}

}  // namespace Engine
