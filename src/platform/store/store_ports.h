#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

// What the game expects of the store's client package and of its own Android classes. Any call may throw.

namespace Quorvane::TapTap {

/// How a step that takes time has ended.
struct Outcome {
    enum class Kind { Done, Cancelled, Failed };

    Kind kind = Kind::Done;

    /// An account's open id, which is empty when there is no account; or what went wrong.
    std::string text;

    static Outcome Failure(std::string text) { return {Kind::Failed, std::move(text)}; }
};

using OutcomeHandler = std::function<void(const Outcome&)>;

struct StoreOptions {
    static constexpr int kLandscape = 1;

    std::string clientId;
    std::string clientToken;
    int screenOrientation = kLandscape;
    bool logging = false;
    std::string_view region = "CN";
    std::string_view preferredLanguage = "zh-Hans";

    // Compliance.
    bool showSwitchAccount = false;
    bool reportAgeRange = false;

    // The store's own events.
    bool reportEvents = true;
    bool automaticPurchaseEvents = false;
    bool collectAdvertiserId = false;
    bool lookUpOaid = false;
    bool logDeviceLogin = true;
};

class StorePackage {
public:
    /// May be called on any thread.
    class InitListener {
    public:
        virtual ~InitListener() = default;

        virtual void OnInitSuccess() = 0;
        virtual void OnInitFail(int code, std::string_view text) = 0;
    };

    /// May be called on any thread.
    using ComplianceCallback = std::function<void(int code, std::string_view message)>;

    virtual ~StorePackage() = default;

    virtual void RegisterInitCallback(std::shared_ptr<InitListener> listener) = 0;
    virtual void UnregisterInitCallback(const InitListener& listener) = 0;
    virtual void Initialize(const StoreOptions& options) = 0;

    /// These two may answer on any thread. A login shows the store's own window, and closing that cancels it.
    virtual void CurrentAccount(OutcomeHandler answered) = 0;
    virtual void Login(std::span<const std::string_view> scopes, OutcomeHandler answered) = 0;
    virtual void Logout() = 0;

    virtual void RegisterComplianceCallback(ComplianceCallback callback) = 0;
    virtual void StartCompliance(std::string_view openId) = 0;
    virtual void ExitCompliance() = 0;
};

class PrivacyHost {
public:
    virtual ~PrivacyHost() = default;

    virtual bool IsAccepted(std::string_view fingerprint) = 0;

    /// False when the receipt could not be kept.
    virtual bool Accept(std::string_view fingerprint) = 0;

    /// Shows the privacy policy, or else the user agreement. It knows its documents itself.
    virtual void OpenDocument(bool privacy) = 0;
};

}  // namespace Quorvane::TapTap
