/*
 * Ties the player's consent to a digest of the agreement, so that a receipt for other terms does
 * not count. IsAccepted and Accept turn the settings into that digest and put it to the privacy
 * host through AskHost, while OpenDocument uses the digest only to learn whether the agreement is
 * configured.
 */
#include "platform/store/privacy_consent.h"

#include "engine/core/io/digest.h"
#include "platform/services.h"
#include "platform/store/store_ports.h"

namespace Quorvane::TapTap::RodedPrivacyConsent {
namespace {

// No host, an empty digest and a throwing host all leave the answer false, so a failure reads as
// no consent.
bool AskHost(bool (PrivacyHost::*question)(std::string_view), const TapTapSettings* settings) {
    const std::string fingerprint = Fingerprint(settings);
    PrivacyHost* host = PlatformPorts().privacy;
    bool answer = false;
    Tessaro::Attempt([&] { answer = host && !fingerprint.empty() && (host->*question)(fingerprint); });
    return answer;
}

}  // namespace

std::string Fingerprint(const TapTapSettings* settings) {
    if (std::string error; !settings || !settings->TryValidatePrivacy(error)) {
        return {};
    }
    // The line breaks keep neighbouring values apart: "AB" and "C" would otherwise hash like "A"
    // and "BC". Changing this layout voids stored receipts.
    return Sha256Hex(fmt::format("{}\n{}\n{}\n{}\n{}", settings->gameDisplayName, settings->operatorName,
                                 settings->consentVersion, settings->userAgreementUrl, settings->privacyPolicyUrl));
}

bool Matches(std::string_view receipt, std::string_view fingerprint) {
    // Without the first test, an empty receipt would match invalid settings.
    return !fingerprint.empty() && receipt == fingerprint;
}

bool Accepted() {
    return IsAccepted(TapTapSettings::Load().get());
}

bool IsAccepted(const TapTapSettings* settings) {
    return AskHost(&PrivacyHost::IsAccepted, settings);
}

bool Accept(const TapTapSettings* settings) {
    return AskHost(&PrivacyHost::Accept, settings);
}

bool OpenDocument(bool privacy, std::string& error) {
    error.clear();
    if (Fingerprint(TapTapSettings::Load().get()).empty()) {
        error = "协议尚未配置完成，请联系开发者。";
    } else if (!Tessaro::Attempt([&] { PlatformPorts().privacy->OpenDocument(privacy); })) {
        error = "暂时无法打开协议，请稍后重试。";
    }
    return error.empty();
}

}  // namespace Quorvane::TapTap::RodedPrivacyConsent
