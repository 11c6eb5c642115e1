#pragma once

#include <optional>

#include "kit/local/scripted_call.h"
#include "platform/store/store_ports.h"

namespace Quorvane::TapTap {

/// Stands in for the store's package: left alone, one local account signs in and passes the check.
class LocalStore final : public StorePackage {
public:
    Tessaro::ScriptedCall initialization;
    Tessaro::ScriptedCall currentAccount;
    Tessaro::ScriptedCall login;
    Tessaro::ScriptedCall compliance;

    std::optional<int> initializationError;

    /// How the login window ends. An account that it gives stays signed in.
    Outcome loginOutcome{.text = "local-player"};
    std::string signedIn;
    int verdict = 500;

    /// A verdict out of the blue, as when a young player's time is up.
    void SendVerdict(int code) const { onVerdict(code, {}); }

    void RegisterInitCallback(std::shared_ptr<InitListener> listener) override { initListener = std::move(listener); }
    void UnregisterInitCallback(const InitListener& /*listener*/) override { initListener.reset(); }
    void Initialize(const StoreOptions& options) override;
    void CurrentAccount(OutcomeHandler answered) override;
    void Login(std::span<const std::string_view> scopes, OutcomeHandler answered) override;
    void Logout() override { signedIn.clear(); }
    void RegisterComplianceCallback(ComplianceCallback callback) override { onVerdict = std::move(callback); }
    void StartCompliance(std::string_view openId) override;
    void ExitCompliance() override {}

private:
    std::shared_ptr<InitListener> initListener;
    ComplianceCallback onVerdict;
};

/// Stands in for the two Android classes. The receipt is a file in the data folder, and a screen shows `document`.
class LocalPrivacy final : public PrivacyHost {
public:
    enum class Document { None, UserAgreement, PrivacyPolicy };

    Tessaro::ScriptedCall opening;
    Document document = Document::None;

    bool IsAccepted(std::string_view fingerprint) override;
    bool Accept(std::string_view fingerprint) override;
    void OpenDocument(bool privacy) override;
};

}  // namespace Quorvane::TapTap
