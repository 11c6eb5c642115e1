#include "dragon/opening/tutorial_progress.h"
#include "engine/core/io/files.h"
#include "engine/scene/scene_object.h"
#include "harness/prepared_save.h"
#include "model/progress/achievements.h"
#include "model/progress/codex.h"
#include "model/reset.h"
#include "model/save/ad_pass_store.h"
#include "model/save/discoveries.h"
#include "model/save/envelope.h"
#include "model/save/save_slots.h"
#include "model/save/save_store.h"
#include "model/save/saved_run.h"
#include "model/settings/user_settings.h"
#include "platform/balance_telemetry.h"
#include "soak/monkey.h"
#include "soak/ordeal.h"

namespace Tools {
namespace {

using namespace Quorvane;

constexpr int kStepsOfSamplePlay = 14;
constexpr int kActsInRestoredRun = 25;
constexpr int kDocumentsPerBatch = 500;

constexpr auto kOddValues = std::to_array<std::string_view>(
    {"0",     "-1",   "1",          "2",           "3",     "7",          "21",     "99",      "100",
     "0.5",   "1e6",  "2147483647", "-2147483648", "1e15",  "4294967296", "3e38",   "1e308",   "-1e308",
     "1e-40", "true", "false",      "null",        "\"\"",  "\"nail\"",   "\"no\"", "\"../\"", "[]",
     "{}",    "[0]",  "[null]",     "[{}]",        "1e999", "\"rewind\""});

constexpr std::string_view kQueueFile = "anonymous_queue.json";
constexpr std::string_view kTutorial = "tutorial";
constexpr int kPassSlot = 1;

/// A kind of document, with a sound payload to start from.
struct Kind {
    std::string name;
    std::string payload;

    /// Reads the document as the game would, and tries to save over it if it is protected. True when it was accepted.
    std::function<bool(Testing::EngineHarness& host)> read;

    /// The telemetry queue is a bare file, with no envelope and no checksum.
    bool bare = false;

    std::string Path() const {
        return bare ? Files::Join(RodedSaveStore::Root(), name)
                    : RodedSaveStore::DocumentPath(RodedSaveStore::Root(), name);
    }
};

template <class T>
Kind KindOf(std::string_view name, const T& sample) {
    const auto read = [name, sample](Testing::EngineHarness&) {
        const bool accepted = RodedSaveStore::Read<T>(name).has_value();
        Demand(!RodedSaveStore::IsProtected(name) || !RodedSaveStore::Write(name, sample), "{} was overwritten.", name);
        return accepted;
    };
    return {std::string(name), ToJson(sample), read};
}

// The opening notes its end in the document, whatever it found there.
Kind TutorialKind() {
    const auto read = [](Testing::EngineHarness&) {
        const bool accepted = RodedSaveStore::Read<RodedTutorialProfile>(kTutorial).has_value();
        RodedTutorialProgress::Complete();
        return accepted;
    };
    return {std::string(kTutorial), ToJson(RodedTutorialProfile{true, false}), read};
}

std::string Enveloped(const std::string& payload) {
    return ToJson(RodedSaveStore::Envelope{1, payload, RodedSaveStore::Hash(payload)});
}

/// The pass's documents as a run that holds the pass and has spent its reroll leaves them.
using PassDocuments = std::vector<std::pair<std::string, std::string>>;

// A run binds its pass, unlocks it and spends its free reroll. The other pass documents are sound, so that the store
// gets as far as the mutant. A pass document that the store will not use stays on disk as it was, and one of the older
// layout is never written at all.
template <class T>
Kind PassKind(std::string name, const T& sample, const std::string& runId, bool legacy, const PassDocuments& sound) {
    const auto read = [name, runId, legacy, sound](Testing::EngineHarness&) {
        for (const auto& [other, payload] : sound) {
            if (other != name) {
                Files::Replace(RodedSaveStore::DocumentPath(RodedSaveStore::Root(), other), Enveloped(payload));
            }
        }
        const std::string path = RodedSaveStore::DocumentPath(RodedSaveStore::Root(), name);
        const std::string before = Files::Read(path);
        RodedAdPassStore store(kPassSlot, runId);
        const bool accepted = store.Ready();
        store.TryUnlock();
        store.TryConsumeFreeReroll();
        Demand((accepted && !legacy) || Files::Read(path) == before, "{} was overwritten.", name);
        return accepted;
    };
    return {std::move(name), ToJson(sample), read};
}

// The queue is read as the room starts, and emptied at once, since nothing is sent.
Kind QueueKind() {
    const std::string id(32, 'e');
    RodedBalanceTelemetry::Pending sample;
    sample.entries.assign(2, {.schema = 1, .round = 4, .eventId = id, .runId = id, .kind = "settle"});
    sample.entries.back().relics = {"whetstone", "bellows"};
    const auto read = [](Testing::EngineHarness& host) {
        SceneObject& object = CreateObject("Telemetry");
        const bool accepted = object.AddComponent<RodedBalanceTelemetry>().PendingCount() > 0;
        host.Step();
        Destroy(&object);
        host.Step();
        return accepted;
    };
    return {std::string(kQueueFile), ToJson(sample), read, true};
}

// The run comes first.
std::vector<Kind> SampleDocuments(std::uint64_t seed) {
    Testing::GameHarness game({.scene = "workshop", .seed = seed});
    Testing::Player player(game);
    player.StartGame();
    for (int step = 0; step < kStepsOfSamplePlay || !player.Room().OnAnvil(); ++step) {
        player.GetOnWithTheDay();
    }
    player.Room().SaveRunNow();
    const RodedSavedRun run = Testing::SavedRun().value();
    const std::string runId = run.campaign->adPassRunId;
    const std::string legacyId = RodedAdPassStore::LegacyRunId(kPassSlot);
    using Pass = RodedAdPassStore;
    const Pass::AccountDocument account{1, true};
    const Pass::RunSpent spent{2, kPassSlot, runId, true};
    const Pass::RunSpent legacySpent{2, kPassSlot, legacyId, true};
    const Pass::LegacyPass legacyPass{1, kPassSlot, true, true};
    const Pass::LegacySpent legacyUsed{1, kPassSlot, true};
    const std::string spentName = "adpass_refresh_run_" + runId;
    const std::string legacySpentName = "adpass_refresh_run_" + legacyId;
    const std::string legacyPassName = fmt::format("adpass_slot_{}", kPassSlot);
    const std::string legacyUsedName = fmt::format("adpass_refresh_used_slot_{}", kPassSlot);
    const PassDocuments sound{{std::string(Pass::AccountName), ToJson(account)},
                              {spentName, ToJson(spent)},
                              {legacySpentName, ToJson(legacySpent)},
                              {legacyPassName, ToJson(legacyPass)},
                              {legacyUsedName, ToJson(legacyUsed)}};
    return {KindOf(RodedSaveSlots::Document(1), run),
            KindOf(RodedDiscoveries::kDocument, RodedCodex::Discoveries()),
            KindOf("achievements", RodedAchievementProgress{{std::string(RodedAchievements::kClear)}}),
            KindOf("settings", RodedUserSettings::Data()),
            KindOf("contracts", RodedContractHistory{1, 21, 5e5}),
            PassKind(std::string(Pass::AccountName), account, runId, false, sound),
            TutorialKind(),
            PassKind(spentName, spent, runId, false, sound),
            PassKind(legacySpentName, legacySpent, legacyId, false, sound),
            PassKind(legacyPassName, legacyPass, legacyId, true, sound),
            PassKind(legacyUsedName, legacyUsed, legacyId, true, sound),
            QueueKind()};
}

// Mostly one value gives way to another, which leaves the text well formed and so gets past the parser.
void Mutate(std::string& text, Random& random) {
    const auto at = static_cast<std::size_t>(random.Integer(0, static_cast<int>(text.size())));
    const std::size_t lead = text.find_first_of(":[", at);
    if (lead == std::string::npos || random.Integer(0, 20) == 0) {
        text.replace(at, random.Integer(0, 40), 1, static_cast<char>(random.Bits()));
        return;
    }
    const std::size_t value = std::min(text.find_first_not_of(":[", lead), text.size() - 1);
    if (text[value] != '{') {
        text.replace(value, text.find_first_of(",]}", value) - value,
                     kOddValues.at(random.Integer(0, static_cast<int>(kOddValues.size()))));
    }
}

// Leaves a mutated copy in the data folder, with a checksum that fits, and says whether the game accepts it.
bool PlantMutant(const Kind& kind, Random& random, Testing::EngineHarness& host) {
    std::string payload = kind.payload;
    for (int changes = random.Integer(1, 4); changes > 0; --changes) {
        Mutate(payload, random);
    }
    ResetModel();
    const std::string path = kind.Path();
    const std::string planted = kind.bare ? payload : Enveloped(payload);
    Files::CreateFolder(RodedSaveStore::Root());
    Files::Replace(path, planted);
    const bool accepted = kind.read(host);
    Demand(kind.bare || !RodedSaveStore::IsProtected(kind.name) || Files::Read(path) == planted, "{} has changed.",
           kind.name);
    return accepted;
}

// Of what the game says about such a run nothing is asked, only that it goes on.
void PlayWhateverIsThere(const std::string& dataFolder, std::uint64_t seed) {
    Testing::GameHarness game({.scene = "workshop", .seed = seed, .dataFolder = dataFolder});
    Testing::Player player(game);
    player.WaitForTitle();
    player.BeginStrike();
    game.Run(5);
    Monkey monkey(game, seed);
    for (int act = 0; act < kActsInRestoredRun; ++act) {
        monkey.Act();
    }
}

const Ordeal kDocuments("documents", [](const Effort& effort) {
    Random random(effort.seed);
    const std::vector<Kind> kinds = SampleDocuments(effort.seed);
    int batches = 0;
    int accepted = 0;
    for (; batches < effort.Rounds(2, 200) && !effort.OutOfTime(); ++batches) {
        const Testing::TemporaryFolder folder;
        {
            // An empty world, for the components that read a document as they start.
            Testing::EngineHarness host({.dataFolder = folder.Path()});
            for (int count = 0; count < kDocumentsPerBatch; ++count) {
                const Kind& kind = count % 2 == 0 ? kinds.front() : kinds[count / 2 % kinds.size()];
                accepted += PlantMutant(kind, random, host);
            }
            while (!PlantMutant(kinds.front(), random, host)) {
            }
        }
        PlayWhateverIsThere(folder.Path(), random.Bits());
    }
    return fmt::format("{} documents of {} kinds, {} accepted, {} runs played", batches * kDocumentsPerBatch,
                       kinds.size(), accepted, batches);
});

}  // namespace
}  // namespace Tools
