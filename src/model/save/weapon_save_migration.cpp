/*
 * Renumbers the weapon forms named in runs and in the codex, in memory only: the caller writes the
 * result. Both `Upgrade` functions check the document's version, convert the old IDs and set the
 * version last, and `Refuse` ends whatever cannot be converted. `BackupRawDocuments` works apart
 * from them on the files' raw bytes, so it parses nothing.
 */
#include "model/save/weapon_save_migration.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/io/digest.h"
#include "engine/core/io/files.h"
#include "model/forms/weapon_forms.h"
#include "model/save/discoveries.h"
#include "model/save/envelope.h"
#include "model/save/saved_run.h"

namespace Quorvane::RodedWeaponSaveMigration {
namespace {

constexpr std::string_view kBackupFolder = "weapon-form-v1-backups";

// Marked noreturn so that `ConvertLegacy` may end in it without returning a value.
template <class... Args>
[[noreturn]] void Refuse(fmt::format_string<Args...> format, Args&&... args) {
    throw ProtectionException(fmt::format(format, std::forward<Args>(args)...));
}

int ConvertLegacy(int id, std::string_view field) {
    if (const std::optional<int> current = RodedWeaponForms::TryFromLegacy(id)) {
        return *current;
    }
    Refuse("{}: unknown legacy form ID {}; original save preserved", field, id);
}

// Builds a separate list, so that a refusal midway leaves the codex as it was. Duplicates are
// judged by the new ID: two old IDs that map to one form would be refused too.
std::vector<RodedDiscovery> ConvertEntries(const std::vector<RodedDiscovery>& entries, std::string_view name) {
    if (entries.size() > RodedWeaponForms::Count) {
        Refuse("{}: too many discovery entries", name);
    }
    std::vector<RodedDiscovery> converted;
    for (const RodedDiscovery& entry : entries) {
        const int id = ConvertLegacy(entry.id, fmt::format("{}.entries[{}].id", name, converted.size()));
        if (std::ranges::count(converted, id, &RodedDiscovery::id) > 0) {
            Refuse("{}: duplicate discovery ID {}", name, entry.id);
        }
        converted.push_back({id, entry.best, entry.seen});
    }
    return converted;
}

void BackupCopy(const std::string& path, std::string_view folder, std::string_view role) {
    if (!Files::Exists(path)) {
        return;
    }
    const std::string bytes = Files::Read(path);
    // With the hash in the name, the same bytes lead to the same backup file, and changed bytes
    // get a new one.
    const std::string backup = fmt::format("{}/{}-{}.json", folder, role, Sha256Hex(bytes));
    const bool published = !Files::Exists(backup) && Files::Publish(backup, bytes);
    // A backup that was there before, or that `Publish` reported as not published, is accepted
    // only if its bytes match.
    if (!published && Files::Read(backup) != bytes) {
        throw FileError("Existing migration backup differs: " + backup);
    }
}

}  // namespace

bool Upgrade(RodedSavedRun& run, std::string_view name) {
    if (run.schema > RodedSavedRun::CurrentSchema) {
        Refuse("{}: run belongs to a newer version (schema {})", name, run.schema);
    }
    if (run.schema < 1) {
        Refuse("{}: missing or invalid run schema", name);
    }
    if (run.schema == RodedSavedRun::CurrentSchema) {
        return false;
    }
    if (run.campaign) {
        RodedRunRecord& record = run.campaign->Record;
        const std::string field = fmt::format("{}.campaign.Record.bestAppearance", name);
        record.bestAppearance = ConvertLegacy(record.bestAppearance, field);
        record.bestName = RodedWeaponForms::FallbackNameForId(record.bestAppearance);
    }
    // Set only after the conversion, which may throw. From here a second call returns false and
    // cannot take the new ID for an old one.
    run.schema = RodedSavedRun::CurrentSchema;
    return true;
}

bool Upgrade(RodedDiscoveries& codex, std::string_view name) {
    if (codex.formIdSchemaVersion > RodedDiscoveries::CurrentFormIdSchemaVersion) {
        Refuse("{}: codex belongs to a newer form ID version ({})", name, codex.formIdSchemaVersion);
    }
    // Version 0 passes this check, whereas a run needs schema 1 or higher.
    if (codex.formIdSchemaVersion < 0) {
        Refuse("{}: invalid form ID version", name);
    }
    if (codex.formIdSchemaVersion == RodedDiscoveries::CurrentFormIdSchemaVersion) {
        return false;
    }
    codex.entries = ConvertEntries(codex.entries, name);
    codex.formIdSchemaVersion = RodedDiscoveries::CurrentFormIdSchemaVersion;
    return true;
}

void BackupRawDocuments(std::string_view root, std::string_view name) {
    const std::string path = RodedSaveStore::DocumentPath(root, name);
    const std::string folder = Files::Join(Files::Join(root, kBackupFolder), name);
    BackupCopy(path, folder, "primary");
    BackupCopy(path + std::string(Files::kBackupSuffix), folder, "previous");
}

}  // namespace Quorvane::RodedWeaponSaveMigration
