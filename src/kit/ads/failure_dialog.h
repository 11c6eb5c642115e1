#pragma once

#include "kit/ads/ad_listener.h"

namespace Tessaro::Dirichlet {

/// Tells the player that there will be no ads in this session.
class IInitializationFailureDialog {
public:
    virtual ~IInitializationFailureDialog() = default;

    virtual void Show(const AdError& error, bool retried) = 0;
    virtual void Dismiss() = 0;
};

class InitializationFailureDialog final : public IInitializationFailureDialog {
public:
    /// The error appears in it redacted.
    static std::string Message(const AdError& error, bool retried);

    void Show(const AdError& error, bool retried) override;
    void Dismiss() override;
};

}  // namespace Tessaro::Dirichlet
