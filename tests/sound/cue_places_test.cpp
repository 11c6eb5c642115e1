#include <filesystem>
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "engine/core/io/files.h"
#include "engine/core/strings/regex.h"
#include "model/run/consumable_rules.h"
#include "sound/cues.h"
#include "support/folders.h"

namespace Quorvane {
namespace {

/// For each word of the game's code, but for its comments and the list of cues itself, the first file that says it.
std::map<std::string, std::string, std::less<>> WordsOfTheCode() {
    const std::string root = Testing::ProjectFolder() + "/src";
    const Engine::Regex comment(R"(//[^\n]*)");
    const Engine::Regex word(R"(\b[A-Z]\w+\b)");
    std::map<std::string, std::string, std::less<>> words;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::string file = std::filesystem::relative(entry.path(), Testing::ProjectFolder()).string();
        if (!entry.is_regular_file() || file == "src/sound/cues.h") {
            continue;
        }
        std::string code = Engine::Files::Read(entry.path().string());
        for (const Engine::Regex::Match& note : comment.Matches(code)) {
            std::fill_n(code.begin() + static_cast<std::ptrdiff_t>(note.Begin()), note.Text().size(), ' ');
        }
        for (const Engine::Regex::Match& found : word.Matches(code)) {
            words.emplace(found.Text(), file);
        }
    }
    return words;
}

// The mix figure plays each cue from its place, and leaves out those that nothing plays; a place that is wrong
// about being played at all puts a sound into the figure that the game never makes, or keeps one out that it does.
TEST(CuePlaces, ACueIsPlayedNowhereExactlyWhenTheCodeNeverNamesIt) {
    const auto words = WordsOfTheCode();
    for (const CueSettings& cue : kCues) {
        const auto named = words.find(cue.name);
        const bool played = named != words.end();
        if (cue.place == CuePlace::Nowhere) {
            EXPECT_FALSE(played) << cue.name << " is declared played Nowhere in src/sound/cues.h, but " << named->second
                                 << " plays it: give it the place where it is played";
        } else {
            EXPECT_TRUE(played) << cue.name
                                << " has a place in src/sound/cues.h, but nothing plays it: declare it Nowhere";
        }
    }
}

TEST(CuePlaces, EveryConsumableInUseNamesACueThatExists) {
    for (const RodedConsumableRule& rule : RodedConsumables::All()) {
        if (rule.kind != RodedUseKind::Retired) {
            EXPECT_TRUE(CueIndex(rule.cue))
                << rule.id << " names the cue \"" << rule.cue << "\", which is not in src/sound/cues.h";
        }
    }
}

}  // namespace
}  // namespace Quorvane
