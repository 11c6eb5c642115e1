#pragma once

#include <thread>
#include <vector>

#include "engine/core/event.h"
#include "platform/store/settings.h"
#include "platform/store/store_ports.h"

namespace Quorvane::TapTap {

/// The store as the access flow sees it. Every handler is called once, on the main thread, and perhaps before the call
/// that took it has returned.
class ITapTapClient {
public:
    virtual ~ITapTapClient() = default;

    virtual void InitializeAsync(const TapTapSettings* settings, OutcomeHandler done) = 0;

    /// The outcome's text is the account's open id.
    virtual void LoginAsync(OutcomeHandler done) = 0;

    /// The verdicts arrive through `ComplianceResult`, also in the middle of play.
    virtual void StartCompliance(std::string_view openId) = 0;
    virtual void ExitCompliance() = 0;
    virtual void Logout() = 0;
    virtual void Dispose() = 0;

    Event<int> ComplianceResult;
};

/// The client over the store's package. A call on another thread, after `Dispose` or out of order throws. Callers who
/// ask while an initialisation or a login is running share it.
class NativeTapTapClient final : public ITapTapClient {
public:
    /// Forgets what all clients share, for a new package.
    static void Reset();

    explicit NativeTapTapClient(StorePackage& package);
    NativeTapTapClient(const NativeTapTapClient&) = delete;
    NativeTapTapClient& operator=(const NativeTapTapClient&) = delete;
    ~NativeTapTapClient() override;

    void InitializeAsync(const TapTapSettings* settings, OutcomeHandler done) override;
    void LoginAsync(OutcomeHandler done) override;
    void StartCompliance(std::string_view openId) override;
    void ExitCompliance() override;
    void Logout() override;
    void Dispose() override;

private:
    class InitCallback;

    static void DispatchComplianceResult(std::thread::id owner, int code);

    void RequireOwnerThread() const;
    void RequireAlive() const;
    void RequireInitialized() const;
    std::optional<std::string> RefuseInitialization(const TapTapSettings* settings) const;
    OutcomeHandler AwaitAnswer(std::shared_ptr<OutcomeHandler>& slot, OutcomeHandler handler) const;
    void BeginInitialization(const TapTapSettings& settings);
    void FinishInitialization(Outcome outcome);
    void AskForAccount(bool interactive);
    void FinishLogin(Outcome outcome);
    void StopCompliance();

    StorePackage& package;
    const std::thread::id ownerThread = std::this_thread::get_id();
    const int serial;

    bool disposed = false;
    bool initialized = false;
    bool complianceRequestPending = false;

    std::shared_ptr<InitCallback> pendingInitCallback;
    Subscription initializationTimeout;

    /// What the package's next answer goes to. Emptying one makes that answer stale.
    std::shared_ptr<OutcomeHandler> initializationAnswer;
    std::shared_ptr<OutcomeHandler> loginAnswer;
    std::vector<OutcomeHandler> awaitingInitialization;
    std::vector<OutcomeHandler> awaitingLogin;
};

}  // namespace Quorvane::TapTap
