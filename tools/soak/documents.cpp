#include "engine/core/files.h"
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

/// A kind of document, with a sound payload to start from.
struct Kind {
    std::string name;
    std::string payload;

    /// Reads the document as the game would, and tries to save over it if it is protected. True when it was accepted.
    std::function<bool()> read;
};

template <class T>
Kind KindOf(std::string_view name, const T& sample) {
    const auto read = [name, sample] {
        const bool accepted = RodedSaveStore::Read<T>(name).has_value();
        Demand(!RodedSaveStore::IsProtected(name) || !RodedSaveStore::Write(name, sample), "{} was overwritten.", name);
        return accepted;
    };
    return {std::string(name), ToJson(sample), read};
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
    return {KindOf(RodedSaveSlots::Document(1), Testing::SavedRun().value()),
            KindOf(RodedDiscoveries::kDocument, RodedCodex::Discoveries()),
            KindOf("achievements", RodedAchievementProgress{{std::string(RodedAchievements::kClear)}}),
            KindOf("settings", RodedUserSettings::Data()),
            KindOf("contracts", RodedContractHistory{1, 21, 5e5}),
            KindOf(RodedAdPassStore::AccountName, RodedAdPassStore::AccountDocument{1, true})};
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
bool PlantMutant(const Kind& kind, Random& random) {
    std::string payload = kind.payload;
    for (int changes = random.Integer(1, 4); changes > 0; --changes) {
        Mutate(payload, random);
    }
    ResetModel();
    const std::string path = RodedSaveStore::DocumentPath(RodedSaveStore::Root(), kind.name);
    const std::string planted = ToJson(RodedSaveStore::Envelope{1, payload, RodedSaveStore::Hash(payload)});
    Files::CreateFolder(RodedSaveStore::Root());
    Files::Replace(path, planted);
    const bool accepted = kind.read();
    Demand(!RodedSaveStore::IsProtected(kind.name) || Files::Read(path) == planted, "{} has changed.", kind.name);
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
            const Testing::CapturedLog complaints;
            Profile::Current().dataFolder = folder.Path();
            Profile::Current().assetFolder = Testing::ShippedAssetFolder();
            for (int count = 0; count < kDocumentsPerBatch; ++count) {
                accepted += PlantMutant(count % 2 == 0 ? kinds.front() : kinds[count / 2 % kinds.size()], random);
            }
            while (!PlantMutant(kinds.front(), random)) {
            }
        }
        PlayWhateverIsThere(folder.Path(), random.Bits());
    }
    return fmt::format("{} documents, {} accepted, {} runs played", batches * kDocumentsPerBatch, accepted, batches);
});

}  // namespace
}  // namespace Tools
