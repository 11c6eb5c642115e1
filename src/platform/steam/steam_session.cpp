/*
 * Starts the Steam client, runs its callbacks each frame and shuts it down again. Boot creates a
 * single persistent component, whose Update also repeats a refused start. The outcome lives in the
 * file-level record `steam`, so the static queries work whether or not a component exists.
 */
#include "platform/steam/steam_session.h"

#include "engine/core/data/type_name.h"
#include "engine/core/profile.h"
#include "engine/core/strings/utf8.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "localization/localization.h"
#include "platform/services.h"
#include "platform/steam/steam_port.h"

namespace Quorvane {
namespace {

// Counts the attempt made in Boot. If each start is refused, they come at about 0, 30, 60, 90 and
// 120 seconds.
constexpr int kMostAttempts = 5;
constexpr double kRetrySeconds = 30;

// The first word that the message contains decides.
constexpr std::pair<std::string_view, std::string_view> kInitDetails[] = {
    {"csteamapicontext", "InterfaceContext"},
    {"version", "ClientInterfaceVersion"},
    {"interface", "ClientInterfaceVersion"},
    {"appid", "AppContext"},
    {"app id", "AppContext"},
    {"running", "ClientConnection"},
    {"connect", "ClientConnection"},
};

struct Shared {
    Handle<RodedSteamSession> instance;
    // True while a Shutdown is owed. It is separate from `available` because failing callbacks
    // clear only the latter, and the client must still be shut down.
    bool initialized = false;
    bool available = false;
    std::string failure = "Starting";
};

Shared steam;

SteamClient& Client() {
    return *PlatformPorts().steam;
}

// Keeps a failure in an extra from reaching the catch in TryStart, which would stop a Steam that
// has started well.
void RunOptional(void (*action)(), std::string_view stage) {
    try {
        action();
    } catch (const std::exception& error) {
        Log::Warning("Quorvane optional Steam {}: {}", stage, TypeName(typeid(error)));
    }
}

}  // namespace

void RodedSteamSession::Boot() {
    if (Profile::Current().IsPhone() || Profile::Current().isEditor) {
        // No component is made here, so nothing ever starts Steam and Available stays false.
        steam.failure = "Local platform";
    } else if (!steam.instance) {
        SceneObject& object = CreateObject("Steam session");
        object.MakePersistent();
        steam.instance = &object.AddComponent<RodedSteamSession>();
        steam.instance->TryStart();
    }
}

void RodedSteamSession::ResetState() {
    // Emptying the handle lets a later Boot make a new session.
    steam = {};
}

bool RodedSteamSession::Available() {
    return steam.available;
}

const std::string& RodedSteamSession::Failure() {
    return steam.failure;
}

// The order of the table matters: a message with both "appid" and "connect" gives "AppContext",
// because that row comes first.
std::string_view RodedSteamSession::InitDetail(std::string_view message) {
    for (const auto& [word, detail] : kInitDetails) {
        if (Utf8::ContainsIgnoringCase(message, word)) {
            return detail;
        }
    }
    return "Unclassified";
}

void RodedSteamSession::Update() {
    try {
        if (steam.available) {
            Client().Callbacks();
        }
    } catch (const std::exception& error) {
        // `completed` is already true by now, so this component does not start Steam again.
        steam.available = false;
        steam.failure = "SteamCallbacksUnavailable";
        Log::Warning("Quorvane Steam callbacks: {}; local play continues", TypeName(typeid(error)));
    }
    if (!completed && attempts < kMostAttempts && Time::PreciseUnscaledNow() >= retryAt) {
        TryStart();
    }
}

void RodedSteamSession::TryStart() {
    ++attempts;
    retryAt = Time::PreciseUnscaledNow() + kRetrySeconds;
    try {
        std::string message;
        // A refusal returns before `completed` is set, which leaves the retries open. An exception
        // falls through to it and ends them.
        if (const int result = Client().Init(message); result != 0) {
            steam.failure = fmt::format("SteamInit-{}", result);
            Log::Warning("Quorvane Steam initialization detail: {}", InitDetail(message));
            return;
        }
        steam.initialized = steam.available = true;
        steam.failure.clear();
        RunOptional([] { RodedLocalization::ApplySteamLanguage(Client().Language()); }, "language");
    } catch (const std::exception& error) {
        steam.failure = dynamic_cast<const SteamLibraryMissing*>(&error) ? "MissingLibrary" : "SteamUnavailable";
        Log::Warning("Quorvane Steam exception: {}", TypeName(typeid(error)));
        StopSteam();
    }
    completed = true;
}

void RodedSteamSession::StopSteam() {
    steam.available = false;
    // Both OnQuit and OnDestroy lead here; the exchange lets only the first call after a start
    // shut the client down.
    if (std::exchange(steam.initialized, false)) {
        Tessaro::Attempt([] { Client().Shutdown(); });
    }
}

}  // namespace Quorvane
