/*
 * Keeps real time with a component on a persistent object, which checks the clock in each
 * `Update`. The component has only a weak pointer to the callback, whose ownership goes to the
 * subscription.
 */
#include "engine/scene/real_timer.h"

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

class RealTimer final : public Component {
public:
    double due = 0;
    std::weak_ptr<std::function<void()>> completed;

    void Update() override {
        const auto call = completed.lock();
        // An expired callback skips the wait, so a cancelled timer removes its object early.
        if (call && Time::PreciseUnscaledNow() < due) {
            return;
        }
        DestroyOwner(this);
        if (call) {
            (*call)();
        }
    }
};

}  // namespace

Subscription StartRealTimer(std::string name, double seconds, std::function<void()> completed) {
    auto held = std::make_shared<std::function<void()>>(std::move(completed));
    SceneObject& object = CreateObject(std::move(name));
    object.MakePersistent();
    auto& timer = object.AddComponent<RealTimer>();
    timer.due = Time::PreciseUnscaledNow() + seconds;
    timer.completed = held;
    return Subscription(std::move(held));
}

}  // namespace Engine
