/*
 * Runs the life of all objects in play: loading, frame passes, and destruction. A scene is read
 * into a template first, and `Adopt` then moves its objects in and delivers their activity
 * changes. `Schedule` keeps a sorted list of components for each pass and queues the unstarted
 * ones, which `StartNewComponents` starts before a pass or the routines run. Destruction is queued
 * by `DestroyLater` and carried out in `FinishDestruction`, so that a component can doom itself or
 * others from inside a callback.
 */
#include "engine/scene/world.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scene_reader.h"

namespace Engine {
namespace {

// Indexed by the value of `FramePass`, so the order here must match that enum.
constexpr std::array<void (Component::*)(), kFramePassCount> kPassCallbacks{&Component::Update, &Component::LateUpdate,
                                                                            &Component::OnGui};

World* current = nullptr;

Template ReadScene(const std::string& name) {
    const std::string file = "scenes/" + name + ".json";
    const std::optional<std::string> text = Resources::ReadFile(file);
    if (!text) {
        throw SceneError(fmt::format("There is no scene \"{}\".", name));
    }
    try {
        const JsonValue json = JsonValue::Parse(*text);
        const JsonValue* list = json.Find("objects");
        // An empty list is refused because `Adopt` takes the template's first object, which must
        // exist.
        if (!list || list->AsArray().empty()) {
            throw JsonError("it has no \"objects\"");
        }
        Template scene;
        SceneReader reader(scene);
        for (const JsonValue& object : list->AsArray()) {
            reader.ReadObject(object, nullptr);
        }
        // Waits for the last object, so that an early one can refer to a later one.
        reader.Bind();
        return scene;
    } catch (const JsonError& error) {
        throw SceneError(fmt::format("{}: {}", file, error.what()));
    }
}

}  // namespace

World::World() {
    if (current) {
        throw std::logic_error("There already is a world.");
    }
    current = this;
}

World::~World() {
    // `current` is still set here, so destruction callbacks can reach the world.
    Clear();
    current = nullptr;
}

World& World::Current() {
    if (!current) {
        throw std::logic_error("There is no world.");
    }
    return *current;
}

void World::LoadScene(const std::string& name) {
    // Reading comes before any destruction, so a scene that fails to read throws while the old one
    // is untouched.
    Template scene = ReadScene(name);
    DestroyRoots(false);
    sceneName = name;
    Adopt(std::move(scene));
    Guarded("Scene loaded", [&] { SceneLoaded.Raise(); });
}

SceneObject& World::Adopt(Template&& draft, Transform* parent) {
    if (parent && !parent->Owner().inScene) {
        throw std::logic_error("An object in play cannot be put under a template's \"" + parent->Name() + "\".");
    }
    // Taken before the list is emptied. The reference stays good because only the owning pointers
    // move, not the objects.
    SceneObject& first = draft.Root();
    std::vector<SceneObject*> roots;
    for (std::unique_ptr<SceneObject>& object : std::exchange(draft.objects, {})) {
        object->inScene = true;
        if (!object->transform.Parent()) {
            roots.push_back(object.get());
        }
        objects.push_back(std::move(object));
    }
    // All roots are linked and their changes collected before the first callback, so that callback
    // already finds the whole scene in `objects`.
    std::vector<Component*> activated;
    for (SceneObject* root : roots) {
        root->transform.Link(parent);
        root->CollectActivityChanges(activated);
    }
    SceneObject::DeliverActivityChanges(std::move(activated));
    return first;
}

void World::DestroyLater(SceneObject& object, float delaySeconds) {
    doomedObjects.push_back({&object, Time::PreciseNow() + delaySeconds});
}

void World::DestroyLater(Component& component) {
    doomedComponents.emplace_back(&component);
}

void World::RunPass(FramePass pass, void (*beforeEach)(Component&)) {
    StartNewComponents();
    const auto index = static_cast<std::size_t>(pass);
    // A callback may switch components on or off and so change `passes`, hence the loop runs over
    // a copy. One that is switched off meanwhile is skipped by the check below; one that is
    // switched on waits for the next pass.
    passInProgress = passes[index];
    for (Component* component : passInProgress) {
        if (component->switchedOn && component->started) {
            if (beforeEach) {
                beforeEach(*component);
            }
            component->Call([&] { (component->*kPassCallbacks[index])(); });
        }
    }
}

void World::RunRoutines() {
    StartNewComponents();
    routines.ResumeDue();
}

void World::FinishDestruction() {
    // A destruction callback may doom more, and that goes in this frame too.
    for (;;) {
        std::vector<SceneObject*> tops;
        // With a delay of 2 at time 10, an entry stays until the clock reaches 12. Entries whose
        // object is already gone are dropped without waiting.
        std::erase_if(doomedObjects, [&](const DoomedObject& doomed) {
            const bool due = doomed.when <= Time::PreciseNow();
            if (due && doomed.object) {
                tops.push_back(doomed.object.Get());
            }
            return due || !doomed.object;
        });
        std::vector<Component*> components;
        for (const Handle<Component> doomed : doomedComponents) {
            if (doomed && !std::exchange(doomed->dying, true)) {
                components.push_back(doomed.Get());
            }
        }
        // Cleared before the callbacks run, so what they doom is kept for the next round.
        doomedComponents.clear();
        if (tops.empty() && components.empty()) {
            return;
        }
        DestroyNow(tops, std::move(components));
    }
}

void World::FinishSceneChange() {
    // The request is taken out before loading, so a failed load is not tried again each frame, and
    // a request made by a callback during the load is kept.
    if (const std::optional<std::string> name = std::exchange(requestedScene, std::nullopt)) {
        Guarded("Scene change", [&] { LoadScene(*name); });
    }
}

template <class Callback>
void World::Broadcast(Callback callback) {
    std::vector<Component*> receivers = FindComponents<Component>();
    std::ranges::stable_sort(receivers, RunsBefore);
    for (Component* component : receivers) {
        // Tested just before each call, because an earlier receiver may have deactivated this
        // one's object.
        if (component->created && component->owner->activeInHierarchy) {
            component->Call([&] { callback(*component); });
        }
    }
}

void World::NotifyPause(bool paused) {
    Broadcast([&](Component& component) { component.OnApplicationPause(paused); });
}

void World::NotifyFocus(bool focused) {
    Broadcast([&](Component& component) { component.OnApplicationFocus(focused); });
}

void World::NotifyQuit() {
    Broadcast([](Component& component) { component.OnQuit(); });
}

void World::Clear() {
    // The request is dropped last, so one made by a destruction callback goes too.
    DestroyRoots(true);
    requestedScene.reset();
}

bool World::RunsBefore(const Component* a, const Component* b) {
    // Lower priority runs first, and creation order breaks ties: priority 0 created seventh comes
    // before priority 5 created second.
    return std::pair(a->type->priority, a->creationOrder) < std::pair(b->type->priority, b->creationOrder);
}

void World::Schedule(Component& component) {
    for (std::size_t pass = 0; pass < kFramePassCount; ++pass) {
        if (component.type->inPass[pass]) {
            passes[pass].insert(std::ranges::upper_bound(passes[pass], &component, RunsBefore), &component);
        }
    }
    // A component switched off and on again before its start is queued twice. `StartNewComponents`
    // sets `started` at the first entry and skips the second.
    if (!component.started) {
        unstarted.emplace_back(&component);
    }
}

// `unstarted` is left alone: a component that is off is passed over there, and `Schedule` queues
// it again when it comes back.
void World::Unschedule(Component& component) {
    for (std::size_t pass = 0; pass < kFramePassCount; ++pass) {
        if (component.type->inPass[pass]) {
            std::erase(passes[pass], &component);
        }
    }
}

void World::StartNewComponents() {
    // Start callbacks may add components, which land in the emptied queue and are started in
    // another round.
    while (!unstarted.empty()) {
        std::vector<Component*> waiting;
        for (const Handle<Component> component : unstarted) {
            if (component) {
                waiting.push_back(component.Get());
            }
        }
        unstarted.clear();
        std::ranges::sort(waiting, RunsBefore);
        for (Component* component : waiting) {
            if (component->switchedOn && !std::exchange(component->started, true)) {
                component->Call([&] { component->OnStart(); });
            }
        }
    }
}

void World::DestroyRoots(bool persistentToo) {
    // Destruction callbacks may create new roots, so it repeats until none are left.
    for (;;) {
        std::vector<SceneObject*> roots;
        for (const auto& object : objects) {
            if (!object->transform.Parent() && (persistentToo || !object->persistent)) {
                roots.push_back(object.get());
            }
        }
        if (roots.empty()) {
            return;
        }
        DestroyNow(roots, {});
    }
}

// Every callback runs before anything is freed, so all that dies together can still reach the rest.
void World::DestroyNow(const std::vector<SceneObject*>& tops, std::vector<Component*> components) {
    for (const SceneObject* top : tops) {
        top->ForEachObject(Search::IncludeInactive, [&](SceneObject& object) {
            object.dying = true;
            object.ForEachComponent<Component>([&](Component& component) {
                // An object may be listed twice, or lie below another in `tops`. The flag lets
                // each component in once, and keeps out those that `FinishDestruction` has already
                // marked and passed in.
                if (!std::exchange(component.dying, true)) {
                    components.push_back(&component);
                }
            });
        });
    }
    // The three loops must stay apart: every routine is stopped before the first state change, and
    // every state change is done before the first `OnDestroy`.
    for (Component* component : components) {
        component->StopAllRoutines();
    }
    for (Component* component : components) {
        component->MatchEnabledState();
    }
    for (Component* component : components) {
        if (component->created) {
            component->Call([&] { component->OnDestroy(); });
        }
    }
    Free(components);
}

void World::Free(const std::vector<Component*>& components) {
    std::vector<std::unique_ptr<Entity>> dead;
    for (Component* component : components) {
        auto& siblings = component->owner->components;
        const auto place = std::ranges::find(siblings, component, &std::unique_ptr<Component>::get);
        component->Retire();
        // Ownership moves to `dead`, so nothing is freed while the lists are still being taken
        // apart.
        dead.push_back(std::move(*place));
        siblings.erase(place);
    }
    for (std::unique_ptr<SceneObject>& object : objects) {
        if (object->dying) {
            // What a callback put under a dying object has had no callbacks of its own yet, and goes in the next round.
            for (Transform* child : std::vector(object->transform.Children())) {
                // `Link` edits the live child list, hence the copy in the loop. Without this step
                // a surviving child would point to a freed parent.
                child->Link(nullptr);
                DestroyLater(child->Owner(), 0);
            }
            object->transform.Link(nullptr);
            dead.push_back(std::move(object));
        }
    }
    std::erase(objects, nullptr);
    // Components were added first, so they are freed before the objects that held them.
    for (std::unique_ptr<Entity>& entity : dead) {
        entity.reset();
    }
}

}  // namespace Engine
