// The store's extra care for the two kinds of document that name weapon forms: runs and the codex.

#include <fmt/core.h>

#include "model/forms/weapon_forms.h"
#include "model/save/discoveries.h"
#include "model/save/envelope.h"
#include "model/save/save_slots.h"
#include "model/save/save_store.h"
#include "model/save/save_validation.h"
#include "model/save/saved_run.h"
#include "model/save/weapon_save_migration.h"

namespace Quorvane::RodedSaveStore {
namespace {

/// A run without a schema must not pass for a current one, as it would with the record's own default.
struct RunSchemaProbe {
    int schema = 0;
    ENGINE_FIELDS(RunSchemaProbe, schema)
};

void RequireKnownForm(const RodedSavedRun& run) {
    if (run.schema != RodedSavedRun::CurrentSchema || !run.campaign) {
        return;
    }
    if (const int form = run.campaign->Record.bestAppearance; form < 1 || form > RodedWeaponForms::Count) {
        throw ProtectionException(fmt::format("campaign.Record.bestAppearance: unknown current form ID {}", form));
    }
}

// These two say whether they upgraded the record.

bool Load(const JsonValue& payload, std::string_view name, RodedSavedRun& run) {
    // The schema comes first: a newer run may not fit our record, and must not be mistaken for a damaged one.
    const int schema = Detail::Decode<RunSchemaProbe>(payload).schema;
    if (schema > RodedSavedRun::CurrentSchema) {
        throw ProtectionException(kFromNewerVersion);
    }
    run = Detail::Decode<RodedSavedRun>(payload);
    run.schema = schema;
    RequireKnownForm(run);
    if (!RodedSaveValidation::ValidRun(run)) {
        throw std::runtime_error("Invalid run structure or numeric data");
    }
    const bool upgraded = RodedWeaponSaveMigration::Upgrade(run, name);
    if (upgraded && !RodedSaveValidation::ValidRun(run)) {
        throw ProtectionException("Migrated run failed validation; original save preserved");
    }
    return upgraded;
}

bool Load(const JsonValue& payload, std::string_view name, RodedDiscoveries& codex) {
    codex = Detail::Decode<RodedDiscoveries>(payload);
    const bool upgraded = RodedWeaponSaveMigration::Upgrade(codex, name);
    if (!RodedSaveValidation::ValidDiscoveries(codex)) {
        throw ProtectionException("Invalid codex IDs, duplicate entries, or discovery data; original save preserved");
    }
    return upgraded;
}

template <class T>
std::optional<T> ReadAndUpgrade(std::string_view name) {
    T record;
    const bool loaded = Detail::ReadDocument(name, [&](const JsonValue& payload) {
        return Load(payload, name, record) ? Detail::Encode(record) : std::nullopt;
    });
    return loaded ? std::optional(std::move(record)) : std::nullopt;
}

void MigrateAllWeaponDocuments() {
    for (int slot = 1; slot <= RodedSaveSlots::Count; ++slot) {
        ReadAndUpgrade<RodedSavedRun>(RodedSaveSlots::Document(slot));
    }
    ReadAndUpgrade<RodedDiscoveries>(RodedDiscoveries::kDocument);
}

template <class T>
std::optional<T> ReadWeaponDocument(std::string_view name) {
    if (RodedSaveValidation::ValidDocumentName(name) && Detail::FirstWeaponRead()) {
        MigrateAllWeaponDocuments();
    }
    return ReadAndUpgrade<T>(name);
}

}  // namespace

template <>
std::optional<RodedSavedRun> Read(std::string_view name) {
    return ReadWeaponDocument<RodedSavedRun>(name);
}

template <>
std::optional<RodedDiscoveries> Read(std::string_view name) {
    return ReadWeaponDocument<RodedDiscoveries>(name);
}

std::optional<std::string> Detail::Encode(const RodedSavedRun& run) {
    const bool current = run.schema == RodedSavedRun::CurrentSchema && RodedSaveValidation::ValidRun(run);
    return current ? std::optional(ToJson(run)) : std::nullopt;
}

std::optional<std::string> Detail::Encode(const RodedDiscoveries& codex) {
    return RodedSaveValidation::ValidDiscoveries(codex) ? std::optional(ToJson(codex)) : std::nullopt;
}

}  // namespace Quorvane::RodedSaveStore
