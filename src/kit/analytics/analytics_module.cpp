/*
 * Runs the analytics session: it starts the client, forwards custom events and ad impressions, and
 * has the day's activity checked. Initialize wraps Start and undoes a failed one through CleanUp,
 * whereas Dispose also retires the module for good. A persistent scene object drives the activity
 * check from its updates and from pause and focus changes, and disposes of the module when the
 * program quits. The module and that object point at each other, so CleanUp must cut the link
 * before it destroys the object.
 */
#include "kit/analytics/analytics_module.h"

#include "engine/core/profile.h"
#include "engine/core/time.h"
#include "engine/input/application.h"
#include "engine/scene/scene_object.h"
#include "kit/facade/custom_event_data.h"
#include "kit/kit.h"

namespace Tessaro::PostHog {
namespace {

namespace CustomEventData = Lumeri::CustomEventData;

constexpr double kActivityCheckSeconds = 15;

bool InForeground() {
    return Application::Focused() && !Application::Paused();
}

// Turns an exception from the call into a warning. What the call merely refuses is not logged.
template <class Call>
void WarnIfFails(std::string_view warning, Call&& call) {
    if (!Attempt(call)) {
        Log::Warning("[LuPostHog] {}", warning);
    }
}

}  // namespace

/// Has the module look at the day's activity while the program is in the foreground, and ends it with the program.
class PostHogLifetime final : public Component {
public:
    /// Null once the module has let go.
    PostHogModule* module = nullptr;

    void Update() override {
        // The time moves on only in the foreground, so a check that fell due in the background
        // runs at the first update after the return.
        if (Time::PreciseUnscaledNow() >= nextCheck && InForeground()) {
            nextCheck = Time::PreciseUnscaledNow() + kActivityCheckSeconds;
            Active();
        }
    }

    // The arguments are not needed, since Active asks for the focus and the pause together.
    void OnApplicationPause(bool /*paused*/) override { Active(); }
    void OnApplicationFocus(bool /*focused*/) override { Active(); }
    void OnQuit() override { Release(); }
    void OnDestroy() override { Release(); }

private:
    void Active() const {
        if (module && InForeground()) {
            module->CheckActivity();
        }
    }

    void Release() const {
        if (module) {
            module->Dispose();
        }
    }

    double nextCheck = 0;
};

std::optional<PostHogError> PostHogModule::Initialize(const PostHogOptions& options) {
    if (disposed) {
        return PostHogError{"session_retired", "统计会话已结束。"};
    }
    std::optional<PostHogError> error;
    // A module that is ready already skips Start and reports no error. An exception from Start
    // becomes a general error, without its own text.
    if (!ready && !Attempt([&] { error = Start(options); })) {
        error = {"initialization_exception", "PostHog 本地初始化失败，游戏和广告可以继续。"};
    }
    if (error) {
        // Takes back what a partial Start has set up, which lets a later call try again.
        CleanUp();
    }
    return error;
}

std::optional<PostHogError> PostHogModule::Start(const PostHogOptions& options) {
    if (options.schemaVersion != PostHogOptions::CurrentSchema) {
        return PostHogError{"configuration_upgrade_required", "请升级统计插件配置。"};
    }
    if (const std::optional<std::string> problem = options.Validate()) {
        return PostHogError{"invalid_configuration", *problem};
    }
    if (Profile::Current().isEditor && !options.captureInEditor) {
        // Ready without a client: callers see a successful start, but CanCapture stays false.
        ready = skipEditor = true;
        return std::nullopt;
    }
    if (client.IsInitialized()) {
        return PostHogError{"sdk_already_initialized", "PostHog 已由其他入口启动，请通过统计插件初始化。"};
    }
    // Set after the check above, so that a client started elsewhere is never shut down here, and
    // before Setup, so that one that fails halfway still is.
    ownsSdk = true;
    const ClientConfiguration configuration = options.ToOfficialConfig();
    // The scope is part of the key of the activity stamp and must be set before the first check.
    metrics.SetScope(configuration.queueNamespace);
    client.Setup(configuration);
    if (!client.IsInitialized()) {
        throw std::runtime_error("PostHog Setup did not initialize.");
    }
    SceneObject& object = CreateObject("LuPostHog Lifetime");
    object.MakePersistent();
    lifetime = &object.AddComponent<PostHogLifetime>();
    lifetime->module = this;

    RegisterSuperProperties();
    // CanCapture needs this flag, so it is set before the check. The properties are registered by
    // then, and the first activity event can carry them.
    ready = true;
    CheckActivityInForeground();
    return std::nullopt;
}

void PostHogModule::RegisterSuperProperties() {
    client.Register("game_title", Application::Name());
    client.Register("app_version", Application::Version());
    client.Register("platform", Profile::Current().IsPhone() ? "Phone" : "Desktop");
    // The engine is released with the program, and has no number of its own.
    client.Register(CustomEventData::kEngineVersionKey, Application::Version());
    client.Register("is_editor", Profile::Current().isEditor);
    client.Register("analytics_timezone", "Asia/Shanghai");
}

bool PostHogModule::CanCapture() const {
    return ready && !skipEditor && client.IsInitialized() && !client.IsOptedOut();
}

bool PostHogModule::TrackEvent(std::string_view name, const PropertyMap& properties) {
    // Becomes true only after Capture returns: an exception gives false with a warning, a refused
    // name or property gives false without one.
    bool sent = false;
    WarnIfFails("本地事件提交失败。", [&] {
        PropertyMap snapshot;
        std::string reason;
        // Names that begin with "$" are refused too, along with the standard events. The reason
        // that TryCopy gives is dropped.
        if (CanCapture() && CustomEventData::IsValidName(name) && !name.starts_with('$') &&
            !StandardMetrics::IsStandardEvent(name) &&
            CustomEventData::TryCopy(properties, snapshot, reason, StandardMetrics::kReservedKeys)) {
            client.Capture(name, snapshot);
            sent = true;
        }
    });
    return sent;
}

void PostHogModule::RegisterAdProvider(std::string_view provider) {
    // A new provider can make a second activity event due today. Before the start it is remembered
    // but nothing is sent, as CanCapture is false.
    if (!disposed && metrics.AddProvider(provider)) {
        CheckActivityInForeground();
    }
}

bool PostHogModule::ReportAdImpression(const AdImpression& impression) {
    bool sent = false;
    WarnIfFails("本地广告展示事件提交失败。", [&] { sent = CanCapture() && metrics.Impression(impression); });
    return sent;
}

void PostHogModule::CheckActivity() {
    WarnIfFails("本地活跃事件提交失败。", [&] {
        if (CanCapture()) {
            // Cheap to repeat, because the metrics compare the day with the last stamp before
            // sending.
            metrics.Activity(StandardMetrics::Day());
        }
    });
}

void PostHogModule::CheckActivityInForeground() {
    if (InForeground()) {
        CheckActivity();
    }
}

void PostHogModule::Dispose() {
    disposed = true;
    CleanUp();
}

void PostHogModule::CleanUp() {
    ready = false;
    // The keeper forgets the module before it is destroyed. Otherwise its OnDestroy would call
    // Dispose, and a failed start could never be repeated.
    if (PostHogLifetime* keeper = std::exchange(lifetime, nullptr).Get()) {
        keeper->module = nullptr;
        DestroyOwner(keeper);
    }
    // Clearing the flag as it is read means one shutdown for each start, even when quitting,
    // destruction and the destructor all lead here.
    if (std::exchange(ownsSdk, false)) {
        WarnIfFails("统计清理未完成。", [&] { client.Shutdown(); });
    }
}

}  // namespace Tessaro::PostHog
