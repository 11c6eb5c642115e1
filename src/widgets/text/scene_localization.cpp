/*
 * Collects the authored labels that have a translation key, then rewrites and refits them at each
 * change of language. `Initialize` captures the hierarchy's layout and sets up the fonts;
 * `OnStart` builds the list and makes the first pass. The labels must be found before that pass,
 * since they are recognised by their Korean wording, which it may replace.
 */
#include "widgets/text/scene_localization.h"

#include "engine/scene/scene_object.h"
#include "engine/text/world_text.h"
#include "localization/localization.h"
#include "widgets/text/language_fonts.h"

namespace Quorvane {
namespace {

constexpr std::array<std::string_view, 12> kAuthoredTexts{
    "성공",      "손상",     "유지",        "파괴",          "대성공",           "상납 가치",
    "유물 상점", "추 첨 표", "검 요구가치", "올려놓은 가치", "× 지움    + 추가", "강화 위험은 모루 확률에 반영"};

constexpr float kNarrowestLabel = 0.11f;
constexpr float kLabelSlack = 1.25f;
constexpr float kBoardOutcomeWidth = 0.205f;

std::optional<std::string> KeyOf(const WorldText& text) {
    return std::ranges::count(kAuthoredTexts, text.text) > 0 ? RodedLocalization::KeyForKorean(text.text)
                                                             : std::nullopt;
}

}  // namespace

void RodedSceneLocalization::Initialize(LocalizedRoom& owner) {
    room = &owner;
    authoredText.CaptureHierarchy(GetTransform());
    Owner().AddComponent<RodedLanguageFonts>().Initialize(owner);
}

void RodedSceneLocalization::OnStart() {
    for (WorldText* text : FindComponents<WorldText>(Search::IncludeInactive)) {
        if (const std::optional<std::string> key = KeyOf(*text)) {
            // The width is taken from the authored text and has a floor: one of 0.05 is stored as
            // 0.11, which later gives a limit of 1.25 * 0.11 = 0.1375.
            labels.push_back({text, *key, text->characterSize, std::max(text->Width(), kNarrowestLabel),
                              room && room->IsBoardOutcome(*text)});
        }
    }
    languageChanged = RodedLocalization::Changed().Subscribe([this] { Apply(); });
    Apply();
}

void RodedSceneLocalization::Apply() {
    const std::string& code = RodedLocalization::LanguageCode();
    const bool tilesHaveFixedWidth = code != "ko" && code != "en";
    for (const Label& label : labels) {
        if (label.text) {
            label.text->text = RodedLocalization::T(label.key);
            const float limit =
                label.boardOutcome && tilesHaveFixedWidth ? kBoardOutcomeWidth : kLabelSlack * label.width;
            // Passing the stored size and a limit from the stored width keeps repeated language
            // changes from building on an earlier fit.
            authoredText.FitWidth(label.text.Get(), limit, label.size);
        }
    }
    if (room) {
        room->RefreshLocalizedTexts();
    }
}

}  // namespace Quorvane
