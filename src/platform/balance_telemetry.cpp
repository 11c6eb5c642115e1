/*
 * Loads a saved queue of balance records, prunes it, and empties it when the consent setting
 * changes. OnCreate fills pending from a file in the save root. Update compares the setting with
 * the last one seen and, on a difference, has Persist write the emptied queue.
 */
#include "platform/balance_telemetry.h"

#include "engine/core/data/record.h"
#include "engine/core/data/saved_record.h"
#include "engine/core/io/digest.h"
#include "engine/core/io/files.h"
#include "engine/core/strings/utf8.h"
#include "kit/kit.h"
#include "model/save/save_store.h"
#include "model/settings/user_settings.h"

namespace Quorvane {
namespace {

constexpr std::uint64_t kOversizedBytes = 262'144;
constexpr std::ptrdiff_t kMostEntries = 64;
constexpr int kSchema = 1;
constexpr int kLastRound = 10'000;
constexpr std::size_t kIdDigits = 32;

static_assert(SavesEveryMember<RodedBalanceTelemetry::Pending>());

bool IsSound(const RodedBalanceTelemetry::Entry& entry) {
    return entry.schema == kSchema && entry.round >= 1 && entry.round <= kLastRound &&
           IsHex(Utf8::ToLower(entry.runId), kIdDigits) && IsHex(Utf8::ToLower(entry.eventId), kIdDigits);
}

}  // namespace

void RodedBalanceTelemetry::OnCreate() {
    path = Files::Join(RodedSaveStore::Root(), "anonymous_queue.json");
    Tessaro::Attempt([this] {
        if (Files::Exists(path) && Files::Size(path) < kOversizedBytes) {
            pending = FromJson<Pending>(Files::Read(path));
        }
    });
    std::vector<Entry>& entries = pending.entries;
    std::erase_if(entries, std::not_fn(IsSound));
    // Keeps the newest 64: with 70 entries the first 6 go, with 10 none.
    entries.erase(entries.begin(), entries.end() - std::min(std::ssize(entries), kMostEntries));
}

void RodedBalanceTelemetry::Update() {
    // consent starts without a value, so the first Update clears the queue whatever the answer.
    if (const int answer = RodedUserSettings::Data().anonymousLogs; consent != answer) {
        consent = answer;
        pending.entries.clear();
        Persist();
    }
}

void RodedBalanceTelemetry::Persist() const {
    // The task holds copies of the path and the JSON, so it does not depend on the component's
    // lifetime.
    Task::Start([file = path, json = ToJson(pending)] { Tessaro::Attempt([&] { Files::Replace(file, json); }); });
}

}  // namespace Quorvane
