/*
 * Holds the renderer's process-wide state, which game code fills and the pipeline reads. Draws
 * queued here last until the next `BeginFrame`, while a request to prepare an object lasts until
 * the pipeline takes it with `TakePreparations` and answers through `ReportPreparation`.
 * `BeginFrame` compares that answer with the frames stepped and so notices a wait that no drawing
 * will end. An empty device name stands for having no context, and then nothing counts as being
 * prepared.
 */
#include "engine/render/graphics.h"

#include <algorithm>

#include "engine/core/data/record.h"
#include "engine/core/log.h"
#include "engine/render/overlay.h"
#include "engine/scene/scene_object.h"

namespace Engine::Graphics {
namespace {

struct QualityFile {
    std::vector<QualityLevel> levels;
    ENGINE_FIELDS(QualityFile, levels)
};

struct State {
    PropertyBlock globals;
    std::vector<QueuedDraw> draws;
    std::vector<Handle<SceneObject>> preparations;
    std::size_t piecesLeft = 0;
    std::size_t mostPiecesLeft = 0;
    // Starts true, so that the first frame is not taken for one that followed an undrawn frame.
    bool drawnSinceFrameBegan = true;
    bool stalled = false;
    bool stallReported = false;
    bool sceneCovered = false;
    std::vector<QualityLevel> levels;
    std::size_t level = 0;
};

State state;
// Kept outside `State`, so that `Reset` does not forget the name of a context that is still there.
std::string deviceName;

void ClearFrame() {
    state.draws.clear();
    state.sceneCovered = false;
    Overlay::Current().Clear();
}

}  // namespace

PropertyBlock& Globals() {
    return state.globals;
}

void DrawMesh(QueuedDraw draw) {
    if (draw.mesh && draw.material) {
        state.draws.push_back(std::move(draw));
    }
}

std::span<const QueuedDraw> QueuedDraws() {
    return state.draws;
}

void Prepare(Handle<SceneObject> root) {
    if (root && !deviceName.empty() && std::ranges::find(state.preparations, root) == state.preparations.end()) {
        state.preparations.push_back(root);
    }
}

bool Preparing() {
    return !deviceName.empty() && (!state.preparations.empty() || state.piecesLeft > 0);
}

float PreparedShare() {
    if (!Preparing() || state.mostPiecesLeft == 0) {
        // Objects asked for but not yet counted by a report give 0, and nothing to wait for gives
        // 1. Both cases must leave here, since the division below needs a count above zero.
        return Preparing() ? 0 : 1;
    }
    // With 10 pieces at most and 4 left, the share is 1 - 4/10 = 0.6.
    return 1 - static_cast<float>(state.piecesLeft) / static_cast<float>(state.mostPiecesLeft);
}

std::vector<Handle<SceneObject>> TakePreparations() {
    // The list is left empty, so from here on only `piecesLeft` keeps `Preparing` true.
    return std::exchange(state.preparations, {});
}

void ReportPreparation(std::size_t piecesLeft) {
    state.drawnSinceFrameBegan = true;
    state.stalled = false;
    state.piecesLeft = piecesLeft;
    // The peak grows when more is asked for midway: after a peak of 10, a report of 12 makes it 12
    // and the share falls to 0. Reaching zero forgets the peak, so the next batch is measured on
    // its own.
    state.mostPiecesLeft = piecesLeft == 0 ? 0 : std::max(state.mostPiecesLeft, piecesLeft);
}

bool AwaitsDraw() {
    return Preparing() && !state.drawnSinceFrameBegan;
}

bool PreparationStalled() {
    return Preparing() && state.stalled;
}

void CoverScene() {
    state.sceneCovered = true;
}

bool SceneCovered() {
    return state.sceneCovered;
}

Event<const Camera&>& BeforeCamera() {
    static Event<const Camera&> event;
    return event;
}

Event<const Camera&>& AfterCamera() {
    static Event<const Camera&> event;
    return event;
}

std::span<const QualityLevel> QualityLevels() {
    if (state.levels.empty()) {
        const auto file = Resources::LoadOptional<QualityFile>("Engine/Quality");
        // Without a file, or with one that lists no levels, a single default level stands in, so
        // index 0 is valid for `Quality`.
        state.levels = file && !file->levels.empty() ? file->levels : std::vector<QualityLevel>(1);
    }
    return state.levels;
}

const QualityLevel& Quality() {
    return QualityLevels()[state.level];
}

bool SetQuality(std::string_view name) {
    const std::span<const QualityLevel> levels = QualityLevels();
    const auto found = std::ranges::find(levels, name, &QualityLevel::name);
    if (found == levels.end()) {
        return false;
    }
    state.level = static_cast<std::size_t>(found - levels.begin());
    return true;
}

const std::string& DeviceName() {
    return deviceName;
}

void SetDeviceName(std::string name) {
    deviceName = std::move(name);
    state.piecesLeft = 0;
    state.mostPiecesLeft = 0;
}

void BeginFrame() {
    // Must be read before `drawnSinceFrameBegan` is cleared below, as it asks about the frame that
    // is now ending.
    state.stalled = AwaitsDraw();
    // The exchange runs only in a stalled frame, so one wait logs once however many frames it
    // lasts. The flag is cleared when nothing is being prepared any more, which lets a later wait
    // log again.
    if (state.stalled && !std::exchange(state.stallReported, true)) {
        Log::Error(
            "Pictures wait to be prepared, and the last frame was not drawn: what waits for their preparation, "
            "such as a loading screen, waits until frames are drawn again.");
    } else if (!Preparing()) {
        state.stallReported = false;
    }
    state.drawnSinceFrameBegan = false;
    ClearFrame();
}

void Reset() {
    // The overlay lives outside `State`, so assigning a fresh state would not clear it.
    ClearFrame();
    state = {};
}

}  // namespace Engine::Graphics
