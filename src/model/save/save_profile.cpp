/*
 * Ties the game to the save folder of one account, known by the SHA-256 of its id. The first
 * account to claim the legacy folder owns it through an owner file, and any other gets a folder
 * named after its hash. Once made, a binding holds until `Reset`, and `TryBind` refuses a
 * different account meanwhile.
 */
#include "model/save/save_profile.h"

#include <mutex>

#include "engine/core/io/digest.h"
#include "engine/core/io/files.h"
#include "engine/core/log.h"
#include "engine/core/profile.h"
#include "engine/core/strings/utf8.h"
#include "model/save/save_store.h"

namespace Quorvane {
namespace {

constexpr std::string_view kSaveFolder = "Save";
constexpr std::string_view kAccountsFolder = "TapTapAccounts";
// SHA-256 gives 32 bytes, hence 64 hex digits.
constexpr std::size_t kHashLength = 64;

constexpr std::string_view kUnknownAccount = "无法确认登录账号，未打开存档。";
constexpr std::string_view kOtherAccount = "切换账号后请完全退出并重新启动游戏，以保护各账号的存档。";
constexpr std::string_view kStillWriting = "本地存档尚未完成写入，请重试。";
constexpr std::string_view kUnknownLocation = "无法确认账号存档位置，未打开存档。";
constexpr std::string_view kStorageFailed = "无法安全读取或建立账号存档归属，请检查存储空间与文件权限后重试。";

std::mutex bindingLock;
// An empty `accountHash` means that no account is bound.
RodedTapTapSaveProfileIO::Binding binding;

/// The hash of the account that owns the legacy root, which is `claimant` if nobody did before.
std::string ClaimLegacyRoot(std::string_view legacyRoot, std::string_view claimant) {
    const std::string path = Files::Join(legacyRoot, RodedTapTapSaveProfileIO::OwnerFile);
    if (!Files::Exists(path)) {
        // A half-written owner file would lock every account out for good, so it appears whole or not at all.
        Files::Publish(path, claimant);
    }
    // The file is read back even after publishing, so its content decides who owns the root. A
    // file of another size is not read at all, and the empty text then fails the hex test.
    std::string owner = Files::Size(path) == kHashLength ? Files::Read(path) : "";
    if (!IsHex(owner, kHashLength)) {
        throw FileError("The owner file is malformed.");
    }
    return owner;
}

}  // namespace

bool RodedTapTapSaveProfile::TryBind(std::string_view accountId, std::string& error) {
    const std::scoped_lock guard(bindingLock);
    error.clear();
    const std::optional<std::string> hash = RodedTapTapSaveProfileIO::TryHashAccount(accountId);
    if (!hash) {
        error = kUnknownAccount;
    } else if (!binding.accountHash.empty()) {
        error = *hash == binding.accountHash ? "" : kOtherAccount;
    } else if (!RodedSaveStore::FlushDeferred()) {
        error = kStillWriting;
    } else if (auto found = RodedTapTapSaveProfileIO::TryResolve(Profile::Current().dataFolder, accountId, error)) {
        binding = std::move(*found);
    }
    // Each failing branch leaves a message, so an empty one means success, as it does when the
    // same account binds again.
    return error.empty();
}

const std::string& RodedTapTapSaveProfile::ActiveRoot() {
    return binding.root;
}

bool RodedTapTapSaveProfile::UsesLegacyRoot() {
    return binding.usesLegacyRoot;
}

std::string RodedTapTapSaveProfile::PreferenceSuffix() {
    return binding.accountHash.empty() ? "" : ".TapTap." + binding.accountHash;
}

void RodedTapTapSaveProfile::Reset() {
    const std::scoped_lock guard(bindingLock);
    binding = {};
}

std::string RodedTapTapSaveProfileIO::LegacyRoot(std::string_view persistentDataPath) {
    return Files::Join(Files::Absolute(persistentDataPath), kSaveFolder);
}

std::optional<std::string> RodedTapTapSaveProfileIO::TryHashAccount(std::string_view accountId) {
    std::optional<std::string> hash;
    // Without this test a blank id would get a well-formed hash and could claim the legacy root.
    if (!Utf8::IsBlank(accountId)) {
        Guarded("Account hash", [&] { hash = Sha256Hex(accountId); });
    }
    return hash;
}

std::optional<RodedTapTapSaveProfileIO::Binding> RodedTapTapSaveProfileIO::TryResolve(
    std::string_view persistentDataPath, std::string_view accountId, std::string& error) {
    const std::optional<std::string> hash = TryHashAccount(accountId);
    if (!hash || Utf8::IsBlank(persistentDataPath)) {
        error = kUnknownLocation;
        return std::nullopt;
    }
    try {
        std::string root = LegacyRoot(persistentDataPath);
        // If A came first, A finds its own hash and keeps the legacy root; B finds A's hash and
        // goes to `Save` in its own folder under `TapTapAccounts`.
        const bool ownsLegacyRoot = ClaimLegacyRoot(root, *hash) == *hash;
        if (!ownsLegacyRoot) {
            const std::string accounts = Files::Join(Files::Absolute(persistentDataPath), kAccountsFolder);
            root = Files::Join(Files::Join(accounts, *hash), kSaveFolder);
        }
        Files::CreateFolder(root);
        return Binding{root, *hash, ownsLegacyRoot};
    } catch (const FileError&) {
        // A malformed owner file ends here too: the account is refused rather than sent to another
        // folder, where its progress would seem lost.
        error = kStorageFailed;
        return std::nullopt;
    }
}

}  // namespace Quorvane
