#pragma once

#include "engine/core/event.h"
#include "visuals/board/board_style.h"
#include "visuals/board/charge_meter.h"
#include "visuals/board/outcome_tiles.h"
#include "visuals/board/start_menu.h"
#include "visuals/board/value_counter.h"

namespace Engine {
class MeshRenderer;
}

namespace Quorvane {

class OrnakSword;
class RodedBreakFragments;
class Workshop;
struct RodedStrikeResult;

/// The board behind the anvil: the sword's name, grade and value, the chances of the next blow, its charge, and what
/// the last blow did. It is also the title screen. The room tells it what to show, and it follows the blows by itself.
///
/// Its parts are its direct children, and any of them may be missing.
class RodedAnvilDisplay final : public Component {
public:
    /// A text's position and character size in the layout that boards are authored to, and the width it must fit.
    struct TextPlace {
        Vector3 position;
        float size = 0;
        float width = 0;
    };

    static constexpr TextPlace kNamePlace{{-0.6f, 0.216f, -0.071f}, 0.0058f, 1};
    static constexpr TextPlace kResultPlace{{-0.6f, 0.012f, -0.071f}, 0.00305f, 0.82f};
    static constexpr float TutorialChargeDemoSeconds = 3.4f;

    Handle<Workshop> room;
    Handle<WorldText> gradeText;
    Handle<WorldText> valueText;
    Handle<WorldText> resultText;
    Handle<WorldText> streakText;
    Handle<WorldText> contextText;

    /// The sword's name, or the game's. Without one it is made from `contextText`.
    Handle<WorldText> identityText;

    /// Shown only round the title.
    Handle<Transform> titleOrnament;

    /// Both in the order of the outcomes.
    std::array<RodedProbabilityTile, kOutcomeCount> tiles;
    std::array<Handle<Transform>, kOutcomeCount> probabilitySegments;

    bool blueGoldStyle = false;

    /// Lends the pegs its mesh and material in the blue-gold style.
    Handle<MeshRenderer> chargePegModel;
    std::shared_ptr<Material> fragmentMaterial;
    Handle<RodedBreakFragments> fragments;

    /// For others whose world texts should look like the board's. They follow the language.
    std::shared_ptr<Font> worldFont;
    std::shared_ptr<Material> worldTextMaterial;

    float valueTweenSeconds = 0.32f;
    float impactSeconds = 0.45f;
    ENGINE_FIELDS(RodedAnvilDisplay, room, gradeText, valueText, resultText, streakText, contextText, identityText,
                  titleOrnament, tiles, probabilitySegments, blueGoldStyle, chargePegModel, fragmentMaterial, fragments,
                  worldFont, worldTextMaterial, valueTweenSeconds, impactSeconds)

    OutcomeTiles outcomes{*this};
    ChargeMeter charge{*this};

    BoardStyle Style() const { return {blueGoldStyle}; }
    const RodedAuthoredTextLayout& AuthoredLayout() const { return authoredLayout; }
    const RodedChances& DisplayedChances() const { return displayedChances; }
    bool IsOutcomeLabel(const WorldText& text) const;

    /// Null shows dashes, and so do the chances of a sword that cannot be struck.
    void Present(const OrnakSword* sword, const RodedChances& chances, bool canRoll);

    /// What changes by itself: the name, the charge and the fever. Call it in each frame that has a sword on the anvil.
    void ShowRuntimeState(const OrnakSword& sword, bool fever);

    /// Ends the tally, the count and the pulse, and has the next `Present` start afresh.
    void ResetForRound();
    void EmitFragments(Vector3 steelOrigin) const;

    /// A blow in which relics acted holds the value back, until their tally has stepped through it and is complete.
    void ShowProc(const RodedProc& proc);
    void CompleteTally(const RodedStrikeResult& result);
    void ShowDeferredProc(const RodedProc& proc);

    void SetStartScreen(bool active);
    void BeginTutorialChargeDemo() { charge.BeginDemo(); }
    void EndTutorialChargeDemo();

    /// Puts the texts back as they were authored, in the present language.
    void ApplyIdentityLayout();

    /// The same, and drops the last result, which was written in the old language.
    void Relocalize();

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override { strikes = {}; }

private:
    /// When this changes, the read-out starts afresh.
    struct Subject {
        std::optional<int> serial;
        bool canRoll = false;

        bool operator==(const Subject&) const = default;
    };

    void MakeNameText();
    void RestoreAuthoredLabels();
    void Subscribe();
    void OnStrike(const RodedStrikeResult& result);
    void ResetReadOut(double worth);
    void ShowSwordName(const OrnakSword* sword) const;
    void ShowValue(double worth) const;
    void FitTexts() const;
    void Pulse();

    RodedAuthoredTextLayout authoredLayout;
    std::optional<StartMenu> startMenu;
    Subscription strikes;

    RodedChances displayedChances;
    std::optional<Subject> subject;
    ValueCounter value;
    bool populated = false;
    bool tallying = false;
    bool lastFever = false;

    float impactT = kInfinity;
    std::optional<RodedOutcome> highlighted;
};

}  // namespace Quorvane
