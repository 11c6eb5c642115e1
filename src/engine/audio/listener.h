#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// The ears, usually on the camera's object. Of several, the one enabled last hears; with none, nothing is placed in
/// space. The volume and the pause belong to the program, and outlast every listener and scene.
class AudioListener final : public Component {
public:
    /// Null when there is none.
    static AudioListener* Current();

    /// The volume of everything, 0 to 1.
    static float Volume();
    static void SetVolume(float value);

    /// Holds every sound where it is, but for those of sources that ignore the pause.
    static bool Paused();
    static void SetPaused(bool value);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
