#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/data/record_copy.h"
#include "engine/scene/routine.h"

namespace Engine {

class Component;
class SceneObject;
class Transform;

/// The passes that call components once per frame (the GUI pass once per event).
enum class FramePass { Update, Late, Gui };
inline constexpr std::size_t kFramePassCount = 3;

/// What the scene knows of a component class.
struct ComponentType {
    std::unique_ptr<Component> (*create)();
    void (*copy)(const Component& from, Component& to, const CloneMap& clones);
    int priority;
    std::array<bool, kFramePassCount> inPass;
};

/// One behaviour or property of a scene object, which owns it. Make one with `SceneObject::AddComponent`.
///
/// The constructor only sets defaults: it runs before the component has an owner, and also for templates, which never
/// get callbacks. Fields listed with `ENGINE_FIELDS` are read from scene files and copied into clones.
class Component : public Entity {
public:
    /// Lower runs first, in every pass. A class sets its own by declaring this again. Equals run in order of creation.
    static constexpr int kPriority = 0;

    SceneObject& Owner() const { return *owner; }
    Transform& GetTransform() const;
    const std::string& Name() const;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    bool ActiveAndEnabled() const;

    /// Runs `routine` at once, up to its first wait. It is stopped when this component is destroyed or its object
    /// deactivated, but not when the component is merely disabled. On an inactive object nothing starts.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    bool IsRunning(RoutineId id) const;

    /// Once, as soon as the object is active in the scene, with every reference of its scene or template bound.
    virtual void OnCreate() {}
    virtual void OnEnable() {}

    /// Once, in the first frame in which the component is enabled, ahead of its other passes.
    virtual void OnStart() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnGui() {}

    virtual void OnDisable() {}

    /// Only after an `OnCreate`. Whatever is destroyed along with this component can still be reached.
    virtual void OnDestroy() {}

    /// The object or one of its ancestors has a new parent.
    virtual void OnParentChanged() {}

    /// These reach every created component of an active object, enabled or not.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnQuit() {}

    /// Runs a callback on this component's behalf: an exception that leaves it is logged and goes no further.
    template <class Callback>
    void Call(Callback&& callback) const {
        try {
            callback();
        } catch (const std::exception& error) {
            LogFailure(error);
        }
    }

protected:
    Component() = default;

private:
    friend class SceneObject;
    friend class Template;
    friend class World;

    void Create();
    void MatchEnabledState();
    void LogFailure(const std::exception& error) const;

    SceneObject* owner = nullptr;
    const ComponentType* type = nullptr;
    std::uint64_t creationOrder = 0;
    bool enabled = true;
    bool created = false;
    bool switchedOn = false;
    bool started = false;
    bool dying = false;
};

namespace Detail {

// A class takes part in a pass unless the name still leads to the base's empty callback.
template <class T>
concept InheritsUpdate = std::same_as<decltype(&T::Update), void (Component::*)()>;
template <class T>
concept InheritsLateUpdate = std::same_as<decltype(&T::LateUpdate), void (Component::*)()>;
template <class T>
concept InheritsOnGui = std::same_as<decltype(&T::OnGui), void (Component::*)()>;

template <class T>
void CopyComponent(const Component& from, Component& to, const CloneMap& clones) {
    if constexpr (Record<T>) {
        FieldCopier(&clones).Copy(static_cast<const T&>(from), static_cast<T&>(to));
    }
}

}  // namespace Detail

template <std::derived_from<Component> T>
inline constexpr ComponentType kComponentType{
    []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
    &Detail::CopyComponent<T>,
    T::kPriority,
    {!Detail::InheritsUpdate<T>, !Detail::InheritsLateUpdate<T>, !Detail::InheritsOnGui<T>}};

}  // namespace Engine
