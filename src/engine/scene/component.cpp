/*
 * Carries a component through its life: `Create` runs `OnCreate` once, and `MatchEnabledState`
 * then compares the delivered state in `switchedOn` with the wanted one and reports the
 * difference. Callbacks go through `Call`, so a `std::exception` from one does not reach the code
 * that switches things. Routines are kept by the runner of the current world.
 */
#include "engine/scene/component.h"

#include "engine/core/data/type_name.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace Engine {

Transform& Component::GetTransform() const {
    return owner->GetTransform();
}

const std::string& Component::Name() const {
    return owner->Name();
}

void Component::SetEnabled(bool value) {
    enabled = value;
    MatchEnabledState();
}

bool Component::ActiveAndEnabled() const {
    return enabled && !dying && owner->ActiveInHierarchy();
}

RoutineId Component::StartRoutine(Routine routine) {
    if (dying) {
        return RoutineId::None;
    }
    if (!owner->ActiveInHierarchy()) {
        Log::Warning("\"{}\" is inactive and cannot start a routine.", Name());
        return RoutineId::None;
    }
    return World::Current().routines.Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
    World::Current().routines.Stop(id);
}

void Component::StopAllRoutines() {
    World::Current().routines.StopAll(*this);
}

bool Component::IsRunning(RoutineId id) const {
    return World::Current().routines.IsRunning(id);
}

void Component::Create() {
    if (!created && !dying && owner->ActiveInHierarchy()) {
        // Set ahead of the callback, so that nothing `OnCreate` does can run it twice.
        created = true;
        creationOrder = ++World::Current().componentsCreated;
        Call([&] { OnCreate(); });
    }
}

void Component::MatchEnabledState() {
    // Disabling itself in `OnCreate` leaves both sides false, so `OnEnable` is not called.
    if (!created || switchedOn == ActiveAndEnabled()) {
        return;
    }
    // Flipped first: a `SetEnabled(false)` inside `OnEnable` then runs `OnDisable` at once.
    switchedOn = !switchedOn;
    if (switchedOn) {
        World::Current().Schedule(*this);
        Call([&] { OnEnable(); });
    } else {
        World::Current().Unschedule(*this);
        Call([&] { OnDisable(); });
    }
}

void Component::LogFailure(const std::exception& error) const {
    Log::Error("{} on \"{}\": {}", TypeName(typeid(*this)), Name(), error.what());
}

}  // namespace Engine
