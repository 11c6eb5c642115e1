#pragma once

#include <span>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/render/materials/material.h"
#include "engine/render/meshes/mesh.h"

namespace Engine {

class Camera;
class SceneObject;

/// One submesh that every camera draws in this frame only, with no scene object behind it and no part in shadows.
struct QueuedDraw {
    std::shared_ptr<const Mesh> mesh;
    std::size_t submesh = 0;
    Matrix4 matrix;
    std::shared_ptr<const Material> material;
    int layer = 0;
};

/// How much a picture may cost.
struct QualityLevel {
    std::string name;

    /// The scene's resolution as a share of the screen's. The GUI always has all of it.
    float renderScale = 1;

    /// Samples per pixel. With one, edges are smoothed after the fact, if `smoothEdges` is set.
    int samples = 1;
    bool smoothEdges = true;

    /// The side of the shadow map; 0 for no shadows.
    int shadowSize = 2048;
    int pointLightsPerDraw = 8;
    ENGINE_FIELDS(QualityLevel, name, renderScale, samples, smoothEdges, shadowSize, pointLightsPerDraw)
};

/// What the game tells the renderer apart from its scene. None of it needs a graphics context. Main thread only.
namespace Graphics {

/// Values that every shader sees, unless it declares a property of that name.
PropertyBlock& Globals();

void DrawMesh(QueuedDraw draw);
std::span<const QueuedDraw> QueuedDraws();

/// Asks that the coming pictures first draw everything under the object, shown or not, where nobody sees it, so that
/// the first real picture of any of it does not wait for the driver. The work is spread over frames, a piece a frame
/// or more, and the object must last until `Preparing` ends. With no graphics context, nothing happens.
void Prepare(Handle<SceneObject> root);

/// Whether something asked for is still to be drawn; never while there is no graphics context. `PreparedShare` is how
/// much of what was asked since the last time nothing was waiting has been drawn, from 0 to 1.
bool Preparing();
float PreparedShare();

/// For the pipeline: what has been asked for since it last looked, and, once in each frame that it draws, how many of
/// its pieces are still to be drawn.
std::vector<Handle<SceneObject>> TakePreparations();
void ReportPreparation(std::size_t piecesLeft);

/// Whether something asked for waits on the frame stepped last, which has not been drawn. A window draws every frame
/// that it steps; a host that draws only on request must draw this one before it steps the next, or the wait goes on.
bool AwaitsDraw();

/// Whether this frame began while that held, and nothing has been drawn since: whatever waits for the preparation, such
/// as a loading screen, waits in vain until the host draws. The first such frame of a wait logs an error, so that the
/// wait is seen at once.
bool PreparationStalled();

/// Says that in this frame the GUI covers the whole picture with something opaque, so that no camera need draw.
void CoverScene();
bool SceneCovered();

/// Raised round the drawing of each camera, so never in a frame that is not drawn.
Event<const Camera&>& BeforeCamera();
Event<const Camera&>& AfterCamera();

/// The levels of "Engine/Quality.json". The first holds until another is chosen.
std::span<const QualityLevel> QualityLevels();
const QualityLevel& Quality();

/// False, and nothing changes, when there is no level of that name.
bool SetQuality(std::string_view name);

/// As the driver gives it, or empty while there is no context.
const std::string& DeviceName();
void SetDeviceName(std::string name);

/// For the host: drops the last frame's queued draws and overlay; and puts everything back as it was at the start.
void BeginFrame();
void Reset();

}  // namespace Graphics

}  // namespace Engine
