#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "quorvane.h"

namespace Quorvane {

/// Puts the player's settings into effect when it is created, and sees to it that the audio sources of every scene
/// follow their volumes.
class RodedSettingsRuntime final : public Component {
public:
    static constexpr int kPriority = -600;

    /// Lets the settings act on the engine. It belongs to loading, ahead of their first use.
    static void ConnectDevice();

    /// Gives every audio source in the world the volume filter, those of inactive objects too.
    static void RegisterScene();

    void OnCreate() override;
    void OnStart() override { RegisterScene(); }

private:
    Subscription sceneLoaded;
};

}  // namespace Quorvane
