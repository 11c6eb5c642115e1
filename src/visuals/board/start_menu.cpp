/*
 * Turns the anvil board into the title screen and back. The constructor records how the parts
 * stand in play, then moves the title and the result line to their menu places and captures that
 * layout. Present can then be called repeatedly: it writes the texts, hides the playing read-out
 * and lays three tiles out as choices. Close puts back the recorded fonts, visibility, positions
 * and accent scales, so the recording has to be made before anything is moved.
 */
#include "visuals/board/start_menu.h"

#include "engine/core/strings/number_format.h"
#include "engine/scene/scene_object.h"
#include "engine/text/world_text.h"
#include "model/rules/enhancement_balance.h"
#include "model/settings/game_identity.h"
#include "sword/sword.h"
#include "visuals/board/anvil_display.h"
#include "visuals/board/board_parts.h"
#include "widgets/outcome_colors.h"
#include "widgets/text/fonts.h"
#include "workshop/workshop.h"

namespace Quorvane {

/// Where a text stands in the menu if the scene has it at its reference place. A scene's departures from that carry
/// over.
struct StartMenu::LabelPlace {
    RodedAnvilDisplay::TextPlace reference;
    RodedAnvilDisplay::TextPlace start;
};

namespace {

using namespace BoardParts;

constexpr RodedAnvilDisplay::TextPlace kTitle{{0, 0.135f, -0.071f}, 0.012f, 1.18f};
constexpr RodedAnvilDisplay::TextPlace kResult{{0, 0.005f, -0.071f}, 0.0048f, 1.15f};
constexpr Color kTitleColor{1, 0.86f, 0.48f};
constexpr float kBlueGoldTitleCenterY = 0.17f;

// Membership is what counts here: the tiles are laid out by outcome number, not in the order of
// this list.
constexpr std::array kChoices{RodedOutcome::Destruction, RodedOutcome::Hold, RodedOutcome::Success};
constexpr float kTileWidth = 0.44f;
constexpr float kTileY = -0.15f;

// HideReadOut looks these up by name among the board's children, so they have to match the names
// in the scene.
constexpr std::array<std::string_view, 4> kReadOutTrim{"Value caption", "Grade caption", "Results rule",
                                                       "Header separator"};

void PlaceTile(const RodedProbabilityTile& tile, float x) {
    if (tile.root) {
        tile.root->SetLocalPosition({x, kTileY, 0});
        // Ends any swell left over from a pulse.
        tile.root->SetLocalScale(tile.restScale);
    }
    if (tile.accent) {
        Transform& accent = tile.accent->GetTransform();
        // Only the width changes, and RememberPlayingLayout has kept the old scale for Close.
        accent.SetLocalScale({kTileWidth, accent.LocalScale().y, accent.LocalScale().z});
    }
}

void WriteChoice(const RodedAnvilDisplay& board, const RodedProbabilityTile& tile, RodedOutcome choice) {
    const auto outcome = static_cast<int>(choice);
    const Color color = RodedCodexOutcomeColors::For(outcome);
    Write(tile.percent.Get(), FormatFixed(Workshop::StartScreenChances.Percent(outcome), 0) + "%", color);
    // Hold keeps its usual word, while success offers the start and destruction the exit.
    if (choice == RodedOutcome::Hold) {
        board.outcomes.WriteLabel(tile, RodedEnhancementBalance::Label(choice), color);
    } else {
        const bool starts = choice == RodedOutcome::Success;
        board.outcomes.WriteLabel(tile, starts ? Workshop::StartLabel() : RodedLocalization::T("start.exit"), color);
    }
}

}  // namespace

StartMenu::StartMenu(RodedAnvilDisplay& board) : board(board) {
    // This has to come first, as the next steps move the texts. Each text is captured only after
    // it has been placed, so that the menu's layout is what gets stored.
    RememberPlayingLayout();
    PrepareTitle();
    PrepareStartLabel(board.resultText.Get(), {RodedAnvilDisplay::kResultPlace, kResult});
    menuTextLayout.Capture(board.resultText.Get());
}

void StartMenu::RememberPlayingLayout() {
    for (Transform* child : board.GetTransform().Children()) {
        // The part's own flag is kept rather than whether it can be seen, so a board hidden at
        // this moment does not come back with its parts switched off. Children added later are not
        // recorded, so the pegs must exist by now if Close is to show them again.
        parts.push_back({child, child->Owner().ActiveSelf(), child->LocalPosition()});
    }
    for (const RodedProbabilityTile& tile : board.tiles) {
        if (tile.accent) {
            accents.push_back({&tile.accent->GetTransform(), tile.accent->GetTransform().LocalScale()});
        }
    }
}

void StartMenu::PrepareTitle() {
    WorldText* title = board.identityText.Get();
    if (!title) {
        return;
    }
    // Saved before the brand's font takes over, since Close needs the pair. Font and material are
    // swapped together in both directions, and without a brand font the title keeps its own.
    identityGameFont = title->font;
    identityGameMaterial = title->GetMaterial();
    if (const std::shared_ptr<Font> brand = RodedGameIdentity::BrandFont()) {
        title->font = brand;
        title->SetMaterial(brand->WorldMaterial());
    }
    Write(title, RodedGameIdentity::DisplayName, kTitleColor);
    RodedAnvilDisplay::TextPlace start = kTitle;
    if (board.blueGoldStyle) {
        start.position.y = kBlueGoldTitleCenterY;
    }
    PrepareStartLabel(title, {RodedAnvilDisplay::kNamePlace, start});
    menuTextLayout.Capture(title);
}

void StartMenu::PrepareStartLabel(WorldText* text, const LabelPlace& place) const {
    if (const RodedAuthoredTextLayout::Style* authored = board.AuthoredLayout().TryGet(text)) {
        // The scene's shift is added and its size taken as a ratio. A title authored at x -0.55
        // instead of -0.6 ends up at 0.05, and one at 0.0087 instead of 0.0058 gets 1.5 times the
        // menu size, 0.018. A text the authored layout does not know stays where it is.
        PlaceText(text, place.start.position + authored->position - place.reference.position, TextAnchor::MiddleCenter,
                  place.start.size * authored->characterSize / place.reference.size);
        text->ShrinkToWidth(place.start.width);
    }
}

void StartMenu::Present() const {
    WorldText* title = board.identityText.Get();
    // The words go in before the fit, which depends on their length.
    Write(title, RodedGameIdentity::DisplayName);
    menuTextLayout.Restore(title, true);
    menuTextLayout.FitWidth(title, kTitle.width, kTitle.size);
    Show(board.titleOrnament.Get(), true);
    PresentResult();
    HideReadOut();
    PresentTiles();
}

void StartMenu::PresentResult() const {
    WorldText* result = board.resultText.Get();
    const OrnakSword* sword = board.room ? board.room->OnAnvil() : nullptr;
    // Without a room, a sword or a blow so far, the line stays hidden.
    const bool struck = sword && sword->strikes > 0;
    Show(result, struck);
    // Below grade 1 the line keeps the words it already has, and these are fitted to the menu
    // width just the same.
    if (struck && sword->grade >= 1) {
        Write(result, Workshop::StartLabel());
    }
    menuTextLayout.FitWidth(result, kResult.width, kResult.size);
}

void StartMenu::HideReadOut() const {
    for (const Handle<WorldText> text : {board.valueText, board.gradeText, board.streakText, board.contextText}) {
        Show(text.Get(), false);
    }
    for (const std::string_view name : kReadOutTrim) {
        Show(board.GetTransform().Find(name), false);
    }
    for (const Handle<Renderer> peg : board.charge.Pegs()) {
        Show(peg.Get(), false);
    }
    for (const Handle<Transform> segment : board.probabilitySegments) {
        Show(segment.Get(), false);
    }
}

void StartMenu::PresentTiles() const {
    // Three tiles of 0.44 stand at -0.44, 0 and 0.44. The row is centred for three choices, so
    // another number needs another start.
    float x = -kTileWidth;
    for (int index = 0; const RodedProbabilityTile& tile : board.tiles) {
        const auto outcome = static_cast<RodedOutcome>(index++);
        const bool offered = std::ranges::count(kChoices, outcome) > 0;
        Show(tile.root.Get(), offered);
        if (offered) {
            // The tile gets its width before its word, because WriteLabel fits the word to the
            // accent's present width.
            PlaceTile(tile, x);
            WriteChoice(board, tile, outcome);
            x += kTileWidth;
        }
    }
}

// The records are only read, so closing twice gives the same result. Anchors, character sizes and
// words stay as the menu left them.
void StartMenu::Close() const {
    if (board.identityText) {
        board.identityText->font = identityGameFont;
        board.identityText->SetMaterial(identityGameMaterial);
    }
    for (const Part& part : parts) {
        if (part.transform) {
            part.transform->Owner().SetActive(part.active);
            part.transform->SetLocalPosition(part.position);
        }
    }
    for (const Accent& accent : accents) {
        if (accent.transform) {
            accent.transform->SetLocalScale(accent.scale);
        }
    }
}

}  // namespace Quorvane
