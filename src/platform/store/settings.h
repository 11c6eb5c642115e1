#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/data/fields.h"
#include "model/settings/game_identity.h"
#include "quorvane.h"

namespace Quorvane::TapTap {

/// What the store knows the game by, and the agreement that the player is asked to accept.
struct TapTapSettings {
    static constexpr std::string_view ResourcePath = "roded/services/TapTapSettings";

    std::string clientId;
    std::string clientToken;

    // A change to any of these five makes earlier consent void.
    std::string gameDisplayName{RodedGameIdentity::DisplayName};
    std::string operatorName;
    std::string privacyPolicyUrl;
    std::string userAgreementUrl;
    int consentVersion = 1;
    ENGINE_FIELDS(TapTapSettings, clientId, clientToken, gameDisplayName, operatorName, privacyPolicyUrl,
                  userAgreementUrl, consentVersion)

    /// Null when the asset is missing.
    static std::shared_ptr<TapTapSettings> Load();

    /// A secure address on a real host, with no user in it.
    static bool IsHttpsUrl(std::string_view value);

    /// `error` names all that is wrong. The second looks only at the agreement.
    bool TryValidate(std::string& error) const;
    bool TryValidatePrivacy(std::string& error) const;
};

}  // namespace Quorvane::TapTap
