#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/transform.h"

namespace Engine {

/// Whether a search also looks into deactivated objects. The object it starts from is always looked at.
enum class Search { ActiveOnly, IncludeInactive };

/// A named node of the scene, with a transform and any number of components. The world owns it.
class SceneObject final : public Entity {
public:
    ~SceneObject() override;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

    Transform& GetTransform() const { return transform; }

    /// The object's own switch. It is active in the hierarchy when it is in the scene and all above it are on too.
    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);

    /// False for the objects of a template.
    bool InScene() const { return inScene; }

    /// 0 to 31.
    int Layer() const { return layer; }
    void SetLayer(int value) { layer = Clamp(value, 0, 31); }

    /// Scenery that is not expected to move, and may be drawn in a batch with its neighbours.
    bool IsStatic() const { return isStatic; }
    void SetStatic(bool value) { isStatic = value; }

    /// Makes this a root that survives scene changes.
    void MakePersistent();

    /// On an active object, the creation and enable callbacks have run when this returns.
    template <std::derived_from<Component> T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(kComponentType<T>));
    }
    Component& AddComponent(const ComponentType& type);

    template <class T>
    T& GetOrAddComponent() {
        T* found = GetComponent<T>();
        return found ? *found : AddComponent<T>();
    }

    /// In the order in which they were added, without the transform.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    /// `T` may be a base class or an interface. Null when there is none.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) {
                return match;
            }
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        ForEachComponent<T>([&](T& component) { found.push_back(&component); });
        return found;
    }

    /// On this object or its nearest ancestor that has one.
    template <class T>
    T* GetComponentInParents() const {
        T* found = GetComponent<T>();
        return found || !transform.Parent() ? found : transform.Parent()->Owner().GetComponentInParents<T>();
    }

    /// On this object or below it, depth first.
    template <class T>
    T* GetComponentInChildren(Search search = Search::ActiveOnly) const {
        T* found = GetComponent<T>();
        for (auto child = transform.Children().begin(); !found && child != transform.Children().end(); ++child) {
            found = (*child)->Owner().Searched(search) ? (*child)->Owner().GetComponentInChildren<T>(search) : nullptr;
        }
        return found;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        std::vector<T*> found;
        ForEachComponentInChildren<T>(search, [&](T& component) { found.push_back(&component); });
        return found;
    }

    /// These visit without allocating. `visit` must not add components or change the hierarchy.
    template <class T, class Visit>
    void ForEachComponent(Visit&& visit) const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) {
                visit(*match);
            }
        }
    }

    template <class T, class Visit>
    void ForEachComponentInChildren(Search search, Visit&& visit) const {
        ForEachObject(search, [&](const SceneObject& object) { object.ForEachComponent<T>(visit); });
    }

    /// This object and those below it, parents first.
    template <class Visit>
    void ForEachObject(Search search, Visit&& visit) const {
        visit(transform.Owner());
        for (const Transform* child : transform.Children()) {
            if (child->Owner().Searched(search)) {
                child->Owner().ForEachObject(search, visit);
            }
        }
    }

private:
    friend class Template;
    friend class Transform;
    friend class World;

    explicit SceneObject(std::string name);

    bool Searched(Search search) const { return activeSelf || search == Search::IncludeInactive; }
    void ParentChanged();
    void RefreshActivity();
    void CollectActivityChanges(std::vector<Component*>& affected);
    static void DeliverActivityChanges(std::vector<Component*> affected);

    std::string name;
    mutable Transform transform;
    std::vector<std::unique_ptr<Component>> components;
    int layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool inScene = false;
    bool isStatic = false;
    bool persistent = false;
    bool dying = false;
};

/// An empty object at its parent's origin.
SceneObject& CreateObject(std::string name, Transform* parent = nullptr);

/// A deep copy of `source` with its local pose, under `parent`. References that pointed inside `source` point inside
/// the copy. Of a component only the listed fields are copied.
SceneObject& Instantiate(const SceneObject& source, Transform* parent = nullptr);

/// The same at a world pose, which the copy has before its first callback.
SceneObject& Instantiate(const SceneObject& source, const Pose& pose, Transform* parent = nullptr);

/// Destroys an object with all below it, or one component, at the end of the frame; with a delay, of the first frame
/// that much game time later. Until then it works as before. Null is ignored.
void Destroy(SceneObject* object, float delaySeconds = 0);
void Destroy(Component* component);

/// Destroys the whole object that `component` is on, if there still is one.
void DestroyOwner(const Component* component);

/// Every object of the scene, in order of creation.
const std::vector<std::unique_ptr<SceneObject>>& AllObjects();

/// Every such component of the scene. It looks at every object: not for each frame.
template <class T>
std::vector<T*> FindComponents(Search search = Search::ActiveOnly) {
    std::vector<T*> found;
    for (const auto& object : AllObjects()) {
        if (search == Search::IncludeInactive || object->ActiveInHierarchy()) {
            object->ForEachComponent<T>([&](T& component) { found.push_back(&component); });
        }
    }
    return found;
}

template <class T>
T* FindComponent(Search search = Search::ActiveOnly) {
    const std::vector<T*> found = FindComponents<T>(search);
    return found.empty() ? nullptr : found.front();
}

/// The first object of the scene with exactly this name, or null.
SceneObject* FindObject(std::string_view name, Search search = Search::ActiveOnly);

}  // namespace Engine
