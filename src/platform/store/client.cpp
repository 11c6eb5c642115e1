/*
 * Turns the store package's callbacks, which may come on any thread, into answers on the owner's
 * thread. Initialisation and login each have a slot for the answer now expected and a list of the
 * callers waiting for it; finishing empties the slot and then tells the whole list. Compliance
 * works differently: one callback is registered for all clients, and its verdicts go to
 * `activeClient`. The file-level variables let one client at a time initialise or hold the
 * compliance session, and they are changed on the owner's thread.
 */
#include "platform/store/client.h"

#include <array>
#include <atomic>
#include <stdexcept>

#include "engine/core/io/tasks.h"
#include "engine/core/strings/utf8.h"
#include "engine/scene/real_timer.h"
#include "kit/kit.h"
#include "platform/store/privacy_consent.h"

namespace Quorvane::TapTap {
namespace {

constexpr double kInitializationSeconds = 30;
constexpr std::array<std::string_view, 1> kLoginScopes{"public_profile"};
constexpr std::string_view kDisposed = "NativeTapTapClient has been disposed.";

// Gives each client its own serial, by which a queued verdict is matched to the client it was
// meant for.
int clientsMade = 0;
NativeTapTapClient* initializingClient = nullptr;
NativeTapTapClient* activeClient = nullptr;
// Shared by all clients, because the registered callback captures a thread id and no client, and
// so can outlive the one that registered it.
bool complianceCallbackRegistered = false;

// The serial of `activeClient`, for the package's threads.
std::atomic<int> activeSerial = 0;

// On the owner's thread the action runs before this returns. Otherwise it runs later, so it must
// check for itself that it is still wanted.
void Dispatch(std::thread::id owner, std::function<void()> action) {
    if (std::this_thread::get_id() == owner) {
        action();
    } else {
        MainThread::Post(std::move(action));
    }
}

void Tell(std::vector<OutcomeHandler>& waiting, const Outcome& outcome) {
    // The list is emptied before the first handler runs, so a handler that asks again joins a new
    // list and does not alter the one being walked.
    for (const OutcomeHandler& done : std::exchange(waiting, {})) {
        done(outcome);
    }
}

}  // namespace

// What follows the store's answer runs in the next frame, also when the answer comes on the main thread: never inside
// the store's own call, which may not expect to be entered again.
class NativeTapTapClient::InitCallback final : public StorePackage::InitListener {
public:
    explicit InitCallback(OutcomeHandler completion) : completion(std::move(completion)) {}

    void OnInitSuccess() override { Complete({}); }
    void OnInitFail(int code, std::string_view /*text*/) override {
        Complete(Outcome::Failure(fmt::format("TapTap 初始化失败（{}），请重试。", code)));
    }

private:
    void Complete(Outcome outcome) const {
        // The completion is copied because this object may be gone when the posted action runs.
        MainThread::Post([completion = completion, outcome = std::move(outcome)] { completion(outcome); });
    }

    OutcomeHandler completion;
};

void NativeTapTapClient::Reset() {
    complianceCallbackRegistered = false;
}

NativeTapTapClient::NativeTapTapClient(StorePackage& package) : package(package), serial(++clientsMade) {}

NativeTapTapClient::~NativeTapTapClient() {
    // Dispose throws on a foreign thread, and an exception that left a destructor would end the
    // program.
    Tessaro::Attempt([this] { Dispose(); });
}

void NativeTapTapClient::InitializeAsync(const TapTapSettings* settings, OutcomeHandler done) {
    RequireAlive();
    if (const std::optional<std::string> refusal = RefuseInitialization(settings)) {
        done(Outcome::Failure(*refusal));
    } else if (initialized) {
        done({});
    } else {
        awaitingInitialization.push_back(std::move(done));
        // While this client is already initialising, a further caller only joins the list and the
        // package is not asked twice.
        if (initializingClient != this) {
            BeginInitialization(*settings);
        }
    }
}

std::optional<std::string> NativeTapTapClient::RefuseInitialization(const TapTapSettings* settings) const {
    if (!settings) {
        return "缺少 TapTap 配置。";
    }
    if (std::string error; !settings->TryValidate(error)) {
        return error;
    }
    if (!RodedPrivacyConsent::IsAccepted(settings)) {
        return "尚未同意用户协议与隐私政策。";
    }
    // Comes before the checks for other clients, or this one would be refused as its own rival
    // during its own initialisation. Settings and consent are checked each time, even after a
    // success.
    if (initialized || initializingClient == this) {
        return std::nullopt;
    }
    if (initializingClient) {
        return "另一个 TapTap 初始化尚未结束。";
    }
    if (activeClient) {
        return "另一 TapTap 会话正在运行。";
    }
    return std::nullopt;
}

// The result suits any thread, and reaches `handler` on the owner's for as long as `slot` still holds it.
OutcomeHandler NativeTapTapClient::AwaitAnswer(std::shared_ptr<OutcomeHandler>& slot, OutcomeHandler handler) const {
    slot = std::make_shared<OutcomeHandler>(std::move(handler));
    // The answer holds the handler weakly, so emptying or refilling the slot is enough to cancel
    // it.
    return [owner = ownerThread, weak = std::weak_ptr(slot), &slot](const Outcome& outcome) {
        Dispatch(owner, [weak, &slot, outcome] {
            // The lock must come first: `slot` is a member of the client, and is not read once the
            // handler is gone with it. `held` also keeps the handler alive while it runs, since it
            // may empty its own slot. The comparison drops a second answer that arrives during
            // that run, when the lock would still succeed.
            if (const auto held = weak.lock(); held && held == slot) {
                (*held)(outcome);
            }
        });
    };
}

void NativeTapTapClient::BeginInitialization(const TapTapSettings& settings) {
    initializingClient = this;
    const OutcomeHandler finish =
        AwaitAnswer(initializationAnswer, [this](const Outcome& outcome) { FinishInitialization(outcome); });
    // The time-out and the package share `finish`. Whichever comes first empties the slot, and the
    // other finds its answer stale.
    initializationTimeout = StartRealTimer("TapTap initialisation time-out", kInitializationSeconds, [finish] {
        finish(Outcome::Failure("TapTap 初始化超时，请检查网络后重试。"));
    });
    const auto callback = pendingInitCallback = std::make_shared<InitCallback>(finish);
    try {
        package.RegisterInitCallback(callback);
        package.Initialize({std::string(Utf8::Trim(settings.clientId)), std::string(Utf8::Trim(settings.clientToken))});
    } catch (const std::exception& error) {
        // An exception takes the same path as an answer, so the waiting callers still hear of it
        // and the shared state is released.
        finish(Outcome::Failure(error.what()));
    }
}

void NativeTapTapClient::FinishInitialization(Outcome outcome) {
    // This, the slot and the timer are cleared before anyone is told, so a handler may start a new
    // initialisation at once.
    initializingClient = nullptr;
    initializationAnswer.reset();
    initializationTimeout.End();
    try {
        package.UnregisterInitCallback(*std::exchange(pendingInitCallback, nullptr));
        if (outcome.kind == Outcome::Kind::Done && !complianceCallbackRegistered) {
            package.RegisterComplianceCallback(
                [owner = ownerThread](int code, std::string_view) { DispatchComplianceResult(owner, code); });
            complianceCallbackRegistered = true;
        }
    } catch (const std::exception& error) {
        // A failure while registering turns even a successful start into a failed one, and
        // `initialized` stays false.
        outcome = Outcome::Failure(error.what());
    }
    // Must precede Tell, because a waiting handler may go straight on to LoginAsync, which throws
    // without it.
    initialized = outcome.kind == Outcome::Kind::Done;
    Tell(awaitingInitialization, outcome);
}

void NativeTapTapClient::LoginAsync(OutcomeHandler done) {
    RequireInitialized();
    awaitingLogin.push_back(std::move(done));
    // A filled slot means that a login is already running, and its answer will serve this caller
    // too.
    if (!loginAnswer) {
        AskForAccount(false);
    }
}

void NativeTapTapClient::AskForAccount(bool interactive) {
    const OutcomeHandler answered = AwaitAnswer(loginAnswer, [this, interactive](const Outcome& outcome) {
        // The first question is silent. If it is answered with an empty id, the login is asked for
        // interactively; an id such as "abc" finishes at once, and so does a failure. Asking again
        // refills the slot, which outdates the silent request.
        if (!interactive && outcome.kind == Outcome::Kind::Done && outcome.text.empty()) {
            AskForAccount(true);
        } else {
            FinishLogin(outcome);
        }
    });
    try {
        interactive ? package.Login(kLoginScopes, answered) : package.CurrentAccount(answered);
    } catch (const std::exception& error) {
        answered(Outcome::Failure(error.what()));
    }
}

void NativeTapTapClient::FinishLogin(Outcome outcome) {
    // Emptied before the callers are told, so a login asked for by a handler sends a request of
    // its own.
    loginAnswer.reset();
    if (outcome.kind == Outcome::Kind::Done && Utf8::IsBlank(outcome.text)) {
        outcome = Outcome::Failure("未取得有效的 TapTap 账号，请重新登录。");
    }
    Tell(awaitingLogin, outcome);
}

void NativeTapTapClient::StartCompliance(std::string_view openId) {
    RequireInitialized();
    if (Utf8::IsBlank(openId)) {
        throw std::invalid_argument("TapTap 账号标识不能为空。");
    }
    if (complianceRequestPending) {
        throw std::logic_error("前一次实名认证请求尚未结束。");
    }
    if (activeClient && activeClient != this) {
        throw std::logic_error("另一 TapTap 会话正在运行。请先退出该会话。");
    }
    // All three are set before the package is called, because a verdict may arrive during the call
    // and is dropped without an active client.
    activeClient = this;
    activeSerial = serial;
    complianceRequestPending = true;
    try {
        package.StartCompliance(openId);
    } catch (const std::exception&) {
        // Undone so that the failed start blocks neither a new try nor another client.
        activeClient = nullptr;
        activeSerial = 0;
        complianceRequestPending = false;
        throw;
    }
}

void NativeTapTapClient::DispatchComplianceResult(std::thread::id owner, int code) {
    // The serial is read on the package's thread when the verdict comes and compared later on the
    // owner's. A verdict queued for client 1 is thus dropped if client 2 is active by then, or
    // none.
    Dispatch(owner, [code, meantFor = activeSerial.load()] {
        if (activeClient && activeClient->serial == meantFor) {
            // Cleared before the event is raised, so a listener may start the next check from
            // inside it.
            activeClient->complianceRequestPending = false;
            activeClient->ComplianceResult.Raise(code);
        }
    });
}

void NativeTapTapClient::ExitCompliance() {
    RequireOwnerThread();
    StopCompliance();
}

void NativeTapTapClient::Logout() {
    RequireOwnerThread();
    if (initialized) {
        StopCompliance();
        package.Logout();
    }
}

void NativeTapTapClient::StopCompliance() {
    // Only the holder ends the session, so another client's exit leaves it running. The shared
    // state is cleared first, and a verdict that comes during the package's exit finds no client.
    if (activeClient == this) {
        activeClient = nullptr;
        activeSerial = 0;
        complianceRequestPending = false;
        package.ExitCompliance();
    }
}

void NativeTapTapClient::Dispose() {
    RequireOwnerThread();
    if (std::exchange(disposed, true)) {
        return;
    }
    if (initializingClient == this) {
        // Tells the waiting callers that they were cancelled and frees the shared place for
        // another client.
        FinishInitialization({Outcome::Kind::Cancelled});
    }
    initialized = false;
    // Also runs when no login is pending; the list is then empty and nobody is told.
    FinishLogin(Outcome::Failure(std::string(kDisposed)));
    ComplianceResult.Clear();
    StopCompliance();
}

void NativeTapTapClient::RequireOwnerThread() const {
    if (std::this_thread::get_id() != ownerThread) {
        throw std::logic_error("The TapTap client must be called from the main thread.");
    }
}

void NativeTapTapClient::RequireAlive() const {
    RequireOwnerThread();
    if (disposed) {
        throw std::logic_error(std::string(kDisposed));
    }
}

void NativeTapTapClient::RequireInitialized() const {
    RequireAlive();
    if (!initialized) {
        throw std::logic_error("TapTap 尚未完成初始化。");
    }
}

}  // namespace Quorvane::TapTap
