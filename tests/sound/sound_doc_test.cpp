/*
 * Holds the sound document to the list of cues: its table must have a row for each cue with a
 * place, and its text must name the rest.
 */
#include <set>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/core/io/files.h"
#include "engine/core/strings/regex.h"
#include "sound/cues.h"
#include "support/folders.h"

namespace Quorvane {
namespace {

// The table of docs/sound.md that gives the level of every sound that the mix figure plays.
std::string LevelsSection() {
    const std::string doc = Engine::Files::Read(Testing::ProjectFolder() + "/docs/sound.md");
    const std::size_t start = doc.find("## Every sound as heard");
    // Without a later heading the count is huge, and substr stops at the end of the document.
    return start == std::string::npos ? "" : doc.substr(start, doc.find("\n## ", start) - start);
}

TEST(SoundDoc, GivesTheLevelOfEveryCueThatTheMixFigurePlaysAndNamesTheOthers) {
    const std::string section = LevelsSection();
    ASSERT_NE(section, "");
    std::set<std::string_view> rows;
    for (const Engine::Regex::Match& row : Engine::Regex(R"((?m)^\| `(\w+)` \|)").Matches(section)) {
        rows.insert(*row.Group(1));
    }
    std::set<std::string_view> played;
    for (const CueSettings& cue : kCues) {
        if (cue.place != CuePlace::Nowhere) {
            played.insert(cue.name);
        } else {
            // The backticks keep a name from being found inside a longer one.
            EXPECT_NE(section.find(fmt::format("`{}`", cue.name)), std::string::npos)
                << cue.name << " is left out unsaid";
        }
    }
    // Equal sets also rule out rows for cues that are unknown or played nowhere.
    EXPECT_EQ(rows, played);
}

}  // namespace
}  // namespace Quorvane
