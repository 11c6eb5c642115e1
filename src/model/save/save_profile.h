#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Quorvane {

/// Binds the save root to the account that is signed in, once for the life of the program. Main thread only.
namespace RodedTapTapSaveProfile {

/// True when the store now uses this account's root. Otherwise nothing has changed, and `error` tells the player why.
bool TryBind(std::string_view accountId, std::string& error);

/// Empty until an account is bound.
const std::string& ActiveRoot();

/// Whether the bound account owns the saves that were made before anyone signed in.
bool UsesLegacyRoot();

/// What a preference key adds to be the bound account's own; empty while there is none.
std::string PreferenceSuffix();

void Reset();

}  // namespace RodedTapTapSaveProfile

/// Which folder belongs to which account.
namespace RodedTapTapSaveProfileIO {

/// Lies in the legacy root and holds the hash of the account that owns it.
inline constexpr std::string_view OwnerFile = ".taptap-owner";

struct Binding {
    std::string root;
    std::string accountHash;
    bool usesLegacyRoot = false;
};

/// The root that is used before any account is bound. The first account on a device keeps it.
std::string LegacyRoot(std::string_view persistentDataPath);

/// Nothing for a blank id.
std::optional<std::string> TryHashAccount(std::string_view accountId);

/// Finds an account's root and creates it, claiming the legacy root if nobody has.
std::optional<Binding> TryResolve(std::string_view persistentDataPath, std::string_view accountId, std::string& error);

}  // namespace RodedTapTapSaveProfileIO

}  // namespace Quorvane
