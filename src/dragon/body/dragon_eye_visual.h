#pragma once

#include "engine/scene/transform.h"
#include "quorvane.h"

namespace Engine {
class Renderer;
}

namespace Quorvane {

/// What an eye shows at one moment.
struct EyeLook {
    static constexpr float kCalmPupil = 0.045f;

    Vector2 gaze;
    float pupilWidth = kCalmPupil;

    /// Both from 0 to 1.
    float rage = 0;
    float open = 1;
};

/// The modelled eye. It slides the iris and the pupil, squeezes the lids together, and tells the eye's shaders where
/// the opening is.
class DorezoDragonEyeVisual final : public Component {
public:
    Handle<Transform> irisRoot;
    Handle<Transform> pupilRoot;
    Handle<Transform> upperLidRoot;
    Handle<Transform> lowerLidRoot;
    Handle<Transform> eyeballRoot;

    /// Left empty, it is all that is under the eyeball, the iris and the pupil.
    std::vector<Handle<Renderer>> eyeRenderers;

    /// The opening between the lids, in the rig's own space.
    Vector3 apertureCenter;
    Vector2 apertureHalfExtents{0.8f, 0.425f};
    float closedLidVerticalScale = 0.075f;

    /// How far the iris moves for each unit of gaze.
    float gazeUnits = 8;
    ENGINE_FIELDS(DorezoDragonEyeVisual, irisRoot, pupilRoot, upperLidRoot, lowerLidRoot, eyeballRoot, eyeRenderers,
                  apertureCenter, apertureHalfExtents, closedLidVerticalScale, gazeUnits)

    void Apply(const EyeLook& wanted);
    const EyeLook& Look() const { return look; }
    bool Initialized() const { return initialized; }
    int TriangleCount() const;

    void OnEnable() override { Apply(look); }
    void LateUpdate() override { Apply(look); }
    void OnDisable() override;

private:
    /// A moving part as it was modelled, and the point of its own space about which it is scaled.
    struct RestPose {
        Handle<Transform> target;
        Pose pose;
        Vector3 scale;
        Vector3 pivot;

        void Place(Vector3 offset, Vector3 stretch) const;
    };

    bool Initialize();
    void CollectRenderers();
    RestPose CaptureLid(Handle<Transform> lid) const;
    void Move(const RestPose& part, Vector3 offsetInEye, float horizontalScale) const;
    void MoveLid(const RestPose& lid) const;
    void SetShaderValues() const;

    RestPose iris;
    RestPose pupil;
    RestPose upper;
    RestPose lower;
    bool initialized = false;
    EyeLook look;
};

}  // namespace Quorvane
