#pragma once

#include "platform/store/settings.h"

/// The player's consent to the user agreement and the privacy policy. Nothing here throws. Main thread only.
namespace Quorvane::TapTap::RodedPrivacyConsent {

// Where Android keeps the receipt, and the page that shows the documents.
inline constexpr std::string_view NativeStore = "com.quorvane.privacy.ConsentStore";
inline constexpr std::string_view NativeDocuments = "com.quorvane.privacy.PolicyActivity";
inline constexpr std::string_view PreferencesName = "quorvane_privacy";
inline constexpr std::string_view ReceiptKey = "accepted_policy";

/// The digest of what is being agreed to. Empty when the settings are null or their agreement is not valid.
std::string Fingerprint(const TapTapSettings* settings);
bool Matches(std::string_view receipt, std::string_view fingerprint);

/// For the settings that ship.
bool Accepted();
bool IsAccepted(const TapTapSettings* settings);

/// False when it could not be stored.
bool Accept(const TapTapSettings* settings);

/// Shows the privacy policy, or else the user agreement. `error` is for the player, and is empty on success.
bool OpenDocument(bool privacy, std::string& error);

}  // namespace Quorvane::TapTap::RodedPrivacyConsent
