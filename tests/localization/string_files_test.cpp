/*
 * Reads the shipped tables and the Chinese pack and gathers the texts of each key in one map
 * before comparing them. A key passes with exactly three texts, none of them empty and all with
 * the same placeholders.
 */
#include <map>

#include <gmock/gmock.h>

#include "engine/core/data/record.h"
#include "engine/core/io/files.h"
#include "localization/string_tables.h"
#include "localization/text_template.h"
#include "support/folders.h"

namespace Quorvane::RodedLocalization {
namespace {

template <class Table>
Table Shipped(std::string_view path) {
    const std::string text = Files::Read(Files::Join(Testing::ShippedAssetFolder(), path) + ".json");
    return FromJson<Table>(text, RecordReader::Source::Authored);
}

TEST(StringFiles, EveryKeyHasThreeTextsWithTheSamePlaceholders) {
    std::map<std::string, std::vector<std::optional<std::string>>> texts;
    for (const std::string_view path : {kMainTable, kMenuTable}) {
        for (const Entry& row : Shipped<Pack>(path).entries) {
            // Korean goes in first, because the placeholders are later compared with version 0. A
            // key found in both tables would bring four texts and fail the count.
            texts[row.key].insert(texts[row.key].end(), {row.ko, row.en});
        }
    }
    const auto pack = Shipped<RodedLanguagePack>(kLanguagePack);
    ASSERT_EQ(pack.code, DefaultLanguage);
    for (const RodedLanguageTranslation& row : pack.entries.value()) {
        texts[row.key].push_back(row.text);
    }

    for (const auto& [key, versions] : texts) {
        SCOPED_TRACE(key);
        EXPECT_EQ(versions.size(), 3);
        for (const std::optional<std::string>& text : versions) {
            // Asserted, since an absent text must not be dereferenced below.
            ASSERT_THAT(text, testing::Optional(testing::Not(testing::IsEmpty())));
            EXPECT_THAT(PlaceholderNames(*text), testing::UnorderedElementsAreArray(PlaceholderNames(*versions[0])));
        }
    }
}

}  // namespace
}  // namespace Quorvane::RodedLocalization
