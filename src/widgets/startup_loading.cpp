/*
 * Runs start-up work in units spread over frames and draws a progress screen above the scene
 * meanwhile. The routines set the caption and advance a shared counter, which the drawing code
 * reads in each pass. Initialize must come first with a total that matches the units run, and
 * Complete ends the display whatever the counter has reached.
 */
#include "widgets/startup_loading.h"

#include <fmt/core.h>

#include "engine/audio/clip.h"
#include "engine/core/io/resources.h"
#include "engine/core/time.h"
#include "engine/effects/particle_system.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene_object.h"
#include "widgets/text/fonts.h"
#include "widgets/touch/mobile_gui.h"
#include "widgets/wooden_gui.h"

namespace Quorvane {
namespace {

struct WarmedClip {
    std::string_view name;
    std::string_view caption;
};

// Each entry is one unit, and the particles add another. A change in their number must also reach
// the total given to Initialize.
constexpr std::array<WarmedClip, 4> kWarmedClips{{{"GreatStrike", "正在试试锻造锤的声音……"},
                                                  {"SwordBreak", "正在清理铁砧上的碎屑……"},
                                                  {"FeverOverdrive", "正在唤醒炉中的魔力……"},
                                                  {"ProtectionCatch", "正在检查龙鳞护符……"}}};
constexpr float kLongestClipWait = 10;
constexpr float kParticleWarmSeconds = 0.05f;

constexpr int kDepth = -9999;
constexpr Rect kPanel{230, 185, 500, 170};
constexpr Rect kCaption{250, 208, 460, 45};
constexpr Rect kTrack{275, 280, 410, 12};
constexpr Rect kStatus{250, 304, 460, 28};
constexpr int kCaptionSize = 24;
constexpr int kStatusSize = 17;
constexpr Color kTrackColor{0.16f, 0.13f, 0.09f, 1};
constexpr Color kTrackRimColor{0.4f, 0.3f, 0.16f, 1};
constexpr Color kBarColor{0.78f, 0.61f, 0.32f, 1};

bool IsWarmed(const std::string& name) {
    return name.starts_with("Fever /") || name == "Hot steel streaks" || name == "Cooling ember grains" ||
           name == "Relic elemental burst";
}

}  // namespace

void RodedStartupLoading::Initialize(int steps, std::function<bool()> hidden) {
    total = steps;
    isHidden = std::move(hidden);
}

Routine RodedStartupLoading::Step(std::string text, std::function<void()> action) {
    label = std::move(text);
    // The wait lets the new caption be drawn before the action blocks the frame.
    co_await NextFrame();
    try {
        action();
    } catch (...) {
        // A failed unit is never counted: rethrowing skips the increment, and the flag stays set
        // so that the screen keeps its request for a restart.
        failed = true;
        label = "准备失败，请重新启动游戏";
        throw;
    }
    co_await AwaitPreparation();
    ++done;
    co_await NextFrame();
}

Routine RodedStartupLoading::AwaitPreparation() {
    while (Graphics::Preparing()) {
        co_await NextFrame();
    }
}

Routine RodedStartupLoading::WarmCommonResources() {
    for (const WarmedClip& clip : kWarmedClips) {
        co_await WarmClip(clip.name, clip.caption);
    }
    co_await WarmParticles();
}

Routine RodedStartupLoading::WarmClip(std::string_view name, std::string_view caption) {
    label = caption;
    const auto request = Resources::LoadOptionalAsync<AudioClip>("Zerur/Audio/" + std::string(name));
    // Unscaled time keeps the limit at ten real seconds even if game time is slowed or paused.
    const float deadline = Time::UnscaledNow() + kLongestClipWait;
    // Waiting before the first test shows the caption for a frame even when the clip is ready at
    // once.
    do {
        co_await NextFrame();
    } while (!request.Done() && Time::UnscaledNow() < deadline);
    if (request.Done()) {
        // Collecting the clip is what leaves it with the loaded resources.
        request.Get();
    }
    // The unit counts even after a timeout, so a slow clip cannot hold up the start.
    ++done;
    co_await NextFrame();
}

Routine RodedStartupLoading::WarmParticles() {
    label = "炉子正在点火……";
    std::vector<Handle<ParticleSystem>> systems;
    Owner().ForEachComponentInChildren<ParticleSystem>(Search::IncludeInactive,
                                                       [&](ParticleSystem& system) { systems.emplace_back(&system); });
    // The handles are gathered beforehand and tested here because a system may be destroyed while
    // the loop waits for a frame.
    for (const Handle<ParticleSystem> system : systems) {
        if (system && IsWarmed(system->Name())) {
            // One particle is emitted and advanced by 0.05 seconds, then cleared so that it does
            // not linger when the system plays on.
            system->Emit(1);
            system->Simulate(kParticleWarmSeconds);
            system->Clear();
            system->Play();
            co_await NextFrame();
        }
    }
    ++done;
}

void RodedStartupLoading::Complete() {
    done = total;
    finished = true;
    SetEnabled(false);
}

void RodedStartupLoading::OnGui() {
    if (finished || (isHidden && isHidden())) {
        return;
    }
    Gui::State().depth = kDepth;
    // The whole screen is filled before the transform is set, since coordinates after that are
    // those of the fitted canvas.
    Gui::Fill(Gui::ScreenRect(), kBlack);
    Graphics::CoverScene();
    Gui::State().transform = GuiTransform::Fitted(RodedMobileGUI::kCanvas, Gui::ScreenRect());

    const std::shared_ptr<Font>& font = RodedLocalization::CurrentFont();
    const float preparing = Graphics::Preparing() ? Graphics::PreparedShare() : 0;
    // Renderer work counts as a fraction of the current unit: 3 done of 10 with half prepared
    // gives 0.35. The lower bound of 1 avoids a division by zero before a total is set.
    const float progress = Clamp01((static_cast<float>(done) + preparing) / static_cast<float>(std::max(1, total)));
    RodedWoodenGUI::DrawPanel(kPanel, false);
    RodedMobileGUI::Label(kCaption, label, font, kCaptionSize);
    Gui::Fill(kTrack.Inset(-1.5f, -1.5f), kTrackRimColor);
    Gui::Fill(kTrack, kTrackColor);
    Gui::Fill({kTrack.x, kTrack.y, progress * kTrack.width, kTrack.height}, kBarColor);
    RodedMobileGUI::Label(kStatus, failed ? "请重启后重试" : fmt::format("{} / {}", done, total), font, kStatusSize);
}

}  // namespace Quorvane
