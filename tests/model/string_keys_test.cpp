#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>

#include "engine/core/data/record.h"
#include "localization/string_tables.h"
#include "model/forms/weapon_forms.h"
#include "model/progress/achievements.h"
#include "model/rules/economy.h"
#include "save_fixture.h"

// The string files against the code that reads them. Most keys stand whole in the source. The menu's own lookup adds
// "menu2." to what it is given, the opening's lines add "opening." to their ids, the labels of the scene are found by
// their Korean text, and the catalogues' ids make the keys of items, weapon forms, achievements and months.

namespace Quorvane {
namespace {

constexpr std::string_view kMenuFolder = "interface/menu";
constexpr std::string_view kOpeningFolder = "dragon/opening";
constexpr std::string_view kMenuPrefix = "menu2.";
constexpr int kMonths = 12;

/// What one source file quotes. `menuKeys` are the plain words that it hands to the menu's lookup.
struct Quotes {
    std::set<std::string> texts;
    std::set<std::string> menuKeys;
};

bool IsWordCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

bool IsWord(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, IsWordCharacter);
}

/// Reads the quoted texts of a line, and notes which stand inside a call of `T`. A comment ends the line.
void ReadLine(std::string_view line, bool menuLookup, Quotes& quotes) {
    int depth = 0;
    std::vector<int> lookups;
    for (std::size_t i = 0; i < line.size() && !line.substr(i).starts_with("//"); ++i) {
        if (line.substr(i).starts_with("'\"'")) {
            i += 2;
        } else if (line[i] == '"') {
            std::string text;
            for (++i; i < line.size() && line[i] != '"'; ++i) {
                i += line[i] == '\\' ? 1 : 0;
                text += line[std::min(i, line.size() - 1)];
            }
            if (menuLookup && !lookups.empty() && IsWord(text)) {
                quotes.menuKeys.insert(text);
            }
            quotes.texts.insert(std::move(text));
        } else if (line[i] == '(') {
            ++depth;
            if (i > 0 && line[i - 1] == 'T' && (i == 1 || !IsWordCharacter(line[i - 2]))) {
                lookups.push_back(depth);
            }
        } else if (line[i] == ')') {
            if (!lookups.empty() && lookups.back() == depth) {
                lookups.pop_back();
            }
            --depth;
        }
    }
}

Quotes ReadSource(const std::string& path, std::string_view folder) {
    const std::string text = Files::Read(path);
    // The codex pages of the menu look up whole keys.
    const bool menuLookup = folder == kMenuFolder && text.find("using RodedLocalization::T;") == std::string::npos;
    Quotes quotes;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const std::string_view code = std::string_view(line).substr(std::min(line.size(), line.find_first_not_of(' ')));
        if (!code.starts_with("#include")) {
            ReadLine(code, menuLookup, quotes);
        }
    }
    return quotes;
}

/// The quotes of the game's code, by folder ("interface/menu"). The engine knows no keys.
std::map<std::string, Quotes> ReadGameSources() {
    std::map<std::string, Quotes> folders;
    const std::filesystem::path root = Testing::SourceFolder();
    for (const auto& file : std::filesystem::recursive_directory_iterator(root)) {
        const std::filesystem::path relative = file.path().lexically_relative(root);
        const std::string extension = relative.extension().string();
        if (*relative.begin() == "engine" || (extension != ".cpp" && extension != ".h")) {
            continue;
        }
        const std::string folder = relative.parent_path().string();
        Quotes quotes = ReadSource(file.path().string(), folder);
        folders[folder].texts.merge(quotes.texts);
        folders[folder].menuKeys.merge(quotes.menuKeys);
    }
    return folders;
}

class StringKeys : public SaveFixture {
protected:
    StringKeys() {
        for (const std::string_view table : {RodedLocalization::kMainTable, RodedLocalization::kMenuTable}) {
            const std::string text = Files::Read(Files::Join(Testing::ShippedAssetFolder(), table) + ".json");
            for (RodedLocalization::Entry& row : FromJson<RodedLocalization::Pack>(text).entries) {
                families.insert(row.key.substr(0, row.key.find('.')));
                std::string key = row.key;
                rows.emplace(std::move(key), std::move(row));
            }
        }
        sources = ReadGameSources();
    }

    /// Whether a quoted text is a whole key of a family that the tables know.
    bool NamesKey(std::string_view text) const {
        const bool keyCharacters = std::ranges::all_of(text, [](char c) { return IsWordCharacter(c) || c == '.'; });
        const std::size_t dot = text.find('.');
        return keyCharacters && dot != std::string_view::npos && !text.ends_with('.') &&
               text.find("..") == std::string_view::npos && families.contains(std::string(text.substr(0, dot)));
    }

    /// The keys that the catalogues' ids make.
    static std::set<std::string> BuiltKeys() {
        std::set<std::string> keys;
        for (const RodedItemDefinition& item : RodedEconomy::Data().items) {
            keys.insert({"item." + item.id + ".name", "item." + item.id + ".description"});
        }
        for (int form = 1; form <= RodedWeaponForms::Count; ++form) {
            keys.insert(fmt::format("sword.{}.name", form));
        }
        for (const RodedAchievementDefinition& achievement : RodedAchievements::Definitions()) {
            keys.insert("achievement." + achievement.id + ".description");
        }
        for (int month = 1; month <= kMonths; ++month) {
            keys.insert(fmt::format("calendar.month.{}", month));
        }
        return keys;
    }

    std::map<std::string, RodedLocalization::Entry, std::less<>> rows;
    std::set<std::string, std::less<>> families;
    std::map<std::string, Quotes> sources;
};

TEST_F(StringKeys, EveryKeyThatTheCodeAsksForHasARow) {
    ASSERT_GT(rows.size(), 500U);
    for (const auto& [folder, quotes] : sources) {
        SCOPED_TRACE(folder);
        for (const std::string& text : quotes.texts) {
            EXPECT_TRUE(!NamesKey(text) || rows.contains(text)) << text;
        }
        for (const std::string& key : quotes.menuKeys) {
            EXPECT_TRUE(rows.contains(std::string(kMenuPrefix) + key)) << key;
        }
    }
    for (const std::string& key : BuiltKeys()) {
        EXPECT_TRUE(rows.contains(key)) << key;
    }
}

TEST_F(StringKeys, EveryRowIsAskedForByTheCode) {
    std::set<std::string> asked = BuiltKeys();
    std::set<std::string> quoted;
    for (const auto& [folder, quotes] : sources) {
        quoted.insert(quotes.texts.begin(), quotes.texts.end());
        for (const std::string& text : quotes.texts) {
            if (folder.starts_with(kMenuFolder)) {
                asked.insert({std::string(kMenuPrefix) + text, std::string(kMenuPrefix) + "family." + text});
            }
            if (folder.starts_with(kOpeningFolder)) {
                asked.insert("opening." + text);
            }
        }
    }
    for (const auto& [key, row] : rows) {
        const bool byKorean = row.ko && quoted.contains(*row.ko);
        EXPECT_TRUE(quoted.contains(key) || asked.contains(key) || byKorean) << key;
    }
}

}  // namespace
}  // namespace Quorvane
