#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/event.h"
#include "engine/core/log.h"
#include "kit/tessaro.h"

namespace Tessaro {

namespace Dirichlet {
class AdSdk;
class AndroidBridges;
}  // namespace Dirichlet

namespace PostHog {
class IPostHogClient;
}

/// The kit's days and shown times are those of UTC+08:00.
inline constexpr std::int64_t kChinaOffsetSeconds = std::int64_t{8} * 3600;

/// All that the kit needs from outside. The ports must live until `ResetKit`.
struct KitPorts {
    Dirichlet::AdSdk* adSdk = nullptr;
    Dirichlet::AndroidBridges* android = nullptr;
    PostHog::IPostHogClient* analytics = nullptr;

    /// The application's package identifier.
    std::string applicationId;

    /// Takes the secrets out of a text that is about to be logged or shown.
    std::function<std::string(std::string_view)> redact;
};

/// On the main thread, before the first scene: notes the launch and registers the modules. It calls no port.
void LoadKit(KitPorts ports);

/// Ends both services and forgets the ports, the modules and the configuration.
void ResetKit();

const KitPorts& Ports();
bool OnMainThread();
std::string Redacted(std::string_view text);

/// Calls into the game or a collaborator. An exception is logged, redacted, and goes no further.
template <class Call>
void GuardedCall(Call&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        Log::Error("[Lumeri] {}", Redacted(error.what()));
    }
}

/// For a call whose failure must pass in silence. False when it threw.
template <class Call>
bool Attempt(Call&& call) {
    try {
        call();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

/// An event whose listeners cannot disturb the service that raises it, nor each other.
template <class... Args>
class GuardedEvent {
public:
    using Condition = std::function<bool()>;

    Subscription Subscribe(std::function<void(Args...)> listener) {
        return event.Subscribe([listener = std::move(listener)](const Condition& stillTrue, Args... args) {
            if (!stillTrue || stillTrue()) {
                GuardedCall([&] { listener(args...); });
            }
        });
    }

    void Raise(Args... args) const { event.Raise({}, args...); }

    /// A listener may make the news stale, and then those after it do not hear it.
    void RaiseWhile(const Condition& stillTrue, Args... args) const { event.Raise(stillTrue, args...); }

    void Clear() { event.Clear(); }

private:
    Event<const Condition&, Args...> event;
};

}  // namespace Tessaro
