#pragma once

#include <set>

#include "kit/ads/ad_listener.h"
#include "kit/ads/ad_ports.h"

namespace Tessaro::Dirichlet {

using Completion = std::function<void()>;

/// The error is absent when the SDK gave none.
using FailureHandler = std::function<void(const std::optional<AdError>&)>;

struct BackendCallbacks {
    Completion shown;
    Completion clicked;
    Completion closed;
    std::function<void(const AdSdkReward&)> reward;
    FailureHandler failed;
};

/// The ad SDK as the service sees it. Every callback arrives on the main thread.
class IAdBackend {
public:
    virtual ~IAdBackend() = default;

    virtual bool IsSupported() const = 0;
    virtual void Initialize(const DirichletOptions& options, Completion success, FailureHandler failure) = 0;

    /// Every answer of the player completes it, a refusal too.
    virtual void RequestPermissionsIfNeeded(Completion completed, FailureHandler failure) = 0;
    virtual void Preload(const RewardPlacement& placement, std::string_view userId) = 0;
    virtual void Show(const RewardPlacement& placement, std::string_view userId, BackendCallbacks callbacks) = 0;
};

/// Completes once, when each of its permissions has been answered.
class PermissionRequestBatch {
public:
    static constexpr std::array<std::string_view, 2> AdvertisingPermissions{
        "android.permission.READ_PHONE_STATE", "android.permission.ACCESS_COARSE_LOCATION"};

    PermissionRequestBatch(std::span<const std::string> permissions, Completion completed)
        : pending(permissions.begin(), permissions.end()), completed(std::move(completed)) {}

    bool Running() const { return completed != nullptr; }
    void Resolve(std::string_view permission);
    void Cancel();

private:
    std::set<std::string> pending;
    Completion completed;
};

/// The backend over the kit's ports.
class OfficialBackend final : public IAdBackend {
public:
    bool IsSupported() const override { return true; }
    void Initialize(const DirichletOptions& options, Completion success, FailureHandler failure) override;

    /// Throws while an earlier request is still running.
    void RequestPermissionsIfNeeded(Completion completed, FailureHandler failure) override;
    void Preload(const RewardPlacement& placement, std::string_view userId) override;
    void Show(const RewardPlacement& placement, std::string_view userId, BackendCallbacks callbacks) override;

private:
    std::shared_ptr<PermissionRequestBatch> permissions;
};

namespace AndroidPrivacyBridge {

/// Starts the SDK under the privacy switches. The first answer from Android, and no other, is posted to the main
/// thread.
void Initialize(const PrivacySwitches& config, const AdSdkOptions& options, Completion success, FailureHandler failure);

}  // namespace AndroidPrivacyBridge

}  // namespace Tessaro::Dirichlet
