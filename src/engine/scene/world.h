#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/scene/routine_runner.h"
#include "engine/scene/scene_object.h"

namespace Engine {

class Template;

/// A scene that does not exist or cannot be read. The message names the file and, where there is one, the object.
class SceneError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Owns every object in play, and calls their components. There is one at a time, on the main thread.
class World {
public:
    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    static World& Current();

    /// Replaces all but the persistent objects with "scenes/<name>.json", now. Only between frames.
    /// After a `SceneError` the old scene is still there.
    void LoadScene(const std::string& name);

    /// The same at the end of the frame.
    void RequestScene(std::string name) { requestedScene = std::move(name); }
    void ReloadScene() { RequestScene(sceneName); }
    const std::string& SceneName() const { return sceneName; }

    /// Raised after the new scene's creation and enable callbacks, before its first start callback.
    Event<> SceneLoaded;

    const std::vector<std::unique_ptr<SceneObject>>& Objects() const { return objects; }

    /// Brings a template's objects into play, with its roots under `parent`. Returns the first of them.
    SceneObject& Adopt(Template&& draft, Transform* parent = nullptr);

    void DestroyLater(SceneObject& object, float delaySeconds);
    void DestroyLater(Component& component);

    /// The steps of a frame, for the host. `beforeEach` lets the GUI hand every component a clean state.
    void RunPass(FramePass pass, void (*beforeEach)(Component&) = nullptr);
    void RunRoutines();
    void FinishDestruction();
    void FinishSceneChange();

    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    void NotifyQuit();

    /// Destroys everything, persistent objects too. Only between frames.
    void Clear();

private:
    friend class Component;

    struct DoomedObject {
        Handle<SceneObject> object;
        double when;
    };

    static bool RunsBefore(const Component* a, const Component* b);
    void Schedule(Component& component);
    void Unschedule(Component& component);
    void StartNewComponents();
    template <class Callback>
    void Broadcast(Callback callback);

    void DestroyRoots(bool persistentToo);
    void DestroyNow(const std::vector<SceneObject*>& tops, std::vector<Component*> components);
    void Free(const std::vector<Component*>& components);

    std::vector<std::unique_ptr<SceneObject>> objects;
    RoutineRunner routines;
    std::array<std::vector<Component*>, kFramePassCount> passes;
    std::vector<Component*> passInProgress;
    std::vector<Handle<Component>> unstarted;
    std::vector<DoomedObject> doomedObjects;
    std::vector<Handle<Component>> doomedComponents;
    std::string sceneName;
    std::optional<std::string> requestedScene;
    std::uint64_t componentsCreated = 0;
};

}  // namespace Engine
