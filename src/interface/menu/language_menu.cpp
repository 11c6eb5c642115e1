/*
 * Runs the menu's state: opening and closing it, moving between pages, asking before an exit and
 * carrying the exit out. Update turns the menu key into Open or one step back, and OnGui builds a
 * touch or desktop layout for the pass, which calls back into Choose, GoBack, Confirm and the
 * rest. What shows is decided by `view`, which ShowPage resets on each change of page. An exit
 * goes from Choose to Confirm to ExecuteAction to Leave, and Leave sets `transitioning`, which
 * bars any further exit.
 */
#include "interface/menu/language_menu.h"

#include "dragon/opening/tutorial_progress.h"
#include "engine/core/strings/utf8.h"
#include "engine/core/time.h"
#include "engine/input/application.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "interface/menu/desktop_menu.h"
#include "interface/menu/touch_menu.h"
#include "localization/localization.h"
#include "look/frame_pacing.h"
#include "look/mobile_quality.h"
#include "model/progress/achievements.h"
#include "model/progress/codex.h"
#include "model/save/save_slots.h"
#include "model/save/save_store.h"
#include "model/save/saved_run.h"
#include "model/settings/debug_console.h"
#include "model/settings/user_settings.h"
#include "widgets/portraits/relic_portrait_cache.h"
#include "widgets/touch/mobile_input.h"
#include "workshop/first_person.h"
#include "workshop/play_gates.h"
#include "workshop/workshop.h"

namespace Quorvane {
namespace {

using Action = RodedLanguageMenu::Action;
using Cue = OrnakRodedAudio::Cue;
using HomeEntry = RodedLanguageMenu::HomeEntry;
using Page = RodedLanguageMenu::Page;

// With neither a page nor an action, this entry falls through to the last branch of Choose, which
// closes the menu.
constexpr HomeEntry kResume{"resume"};
constexpr HomeEntry kSaves{"saves", Page::Saves};
constexpr HomeEntry kSettings{"settings", Page::Settings};
constexpr HomeEntry kCodex{"codex", Page::Codex};
constexpr HomeEntry kControls{"controls", Page::Controls};
constexpr HomeEntry kRestart{.key = "restart", .action = Action::Restart};
constexpr HomeEntry kReturnTitle{.key = "returnTitle", .action = Action::Title};
constexpr HomeEntry kQuit{.key = "quit", .action = Action::Quit};

constexpr std::array kPlayEntries{kResume, kSettings, kCodex, kControls, kRestart, kReturnTitle, kQuit};
constexpr std::array kDesktopTitleEntries{kResume, kSaves, kSettings, kCodex, kControls, kQuit};
constexpr std::array kTouchTitleEntries{kResume, kSettings, kSaves, kCodex, kControls, kQuit};

}  // namespace

const std::string& RodedLanguageMenu::T(std::string_view key) {
    return RodedLocalization::T(std::string("menu2.").append(key));
}

void RodedLanguageMenu::Initialize(Workshop& owner) {
    room = &owner;
    RodedRelicPortraitCache::Attach(Owner());
}

Workshop& RodedLanguageMenu::Room() const {
    return *room;
}

void RodedLanguageMenu::Update() {
    if (!room || !room->GameplayInitialized() || PlayGates::StoreBlocks() || PlayGates::RewardDialogBlocks()) {
        return;
    }
    // This comes before the look at the keys, so that a preview runs out even when nothing is
    // pressed.
    display.Update();
    const bool escape = RodedMobileInput::Pressed(RodedMobileAction::Menu) || Input::Pressed(Key::Escape);
    if (!escape || RodedDebugConsole::BlocksInput()) {
        return;
    }
    if (PlayGates::MenuOpen()) {
        StepBack();
    } else if (MayOpenNow()) {
        Open();
    }
}

// On the desktop a timed action is left to end first, unless it is stuck on a save that keeps failing. A phone can be
// interrupted at any moment anyway.
bool RodedLanguageMenu::MayOpenNow() const {
    const bool occupied = (room->Busy() && !room->SaveWaits()) || room->IssuingSwords() || !room->player->Enabled();
    return !occupied || RodedMobileInput::Enabled() || room->StartScreenActive() || room->TutorialActive() ||
           room->FinalJudgementAllowsMovement();
}

// Undoes one layer for each press, the innermost first: a display preview, then a pending
// question, then the page. Going back from the home page closes the menu.
void RodedLanguageMenu::StepBack() {
    PlayGates::ConsumeEscape();
    if (display.Previewing()) {
        display.RevertDisplay();
    } else if (view.confirmation != Action::None) {
        DropConfirmation();
    } else {
        GoBack();
    }
}

void RodedLanguageMenu::Open() {
    if (PlayGates::MenuOpen() || PlayGates::StoreBlocks() || PlayGates::RewardDialogBlocks() ||
        room->StartRecoveryRequired()) {
        return;
    }
    room->SaveRunDeferred();
    PlayGates::ConsumeEscape();
    PlayGates::SetMenuOpen(true);
    pause.Begin(room->player.Get());
    ShowPage(Page::Home);
    display.PrepareResolutions();
    Play(Cue::MenuOpen);
}

// Also reached from OnDisable and Leave, so it has to do nothing when the menu is not open.
void RodedLanguageMenu::Close() {
    if (!PlayGates::MenuOpen()) {
        return;
    }
    // Goes before the save below, or a display that was only being previewed would be stored as
    // the player's choice.
    display.RevertDisplay();
    RodedUserSettings::Save();
    RodedCodex::Flush();
    PlayGates::ConsumeEscape();
    PlayGates::SetMenuOpen(false);
    // The opening may be waiting for an answer, which takes a free cursor.
    pause.End(room->TutorialActive() && !transitioning ? std::nullopt : std::optional(PlayerResumes()));
    Play(Cue::MenuClose);
}

// The player stays held when the scene is being left, and when the run is complete with its
// campaign finished, unless the final judgement allows movement.
bool RodedLanguageMenu::PlayerResumes() const {
    return !transitioning &&
           (!room->RunComplete() || !room->Campaign().finished || room->FinalJudgementAllowsMovement());
}

void RodedLanguageMenu::GoBack() {
    if (view.page == Page::Home) {
        Close();
        return;
    }
    Play(Cue::MenuClose);
    // A tab of the settings first leads back to their list: showing the Settings page again resets
    // the tab to List. From the list, the next step is Home.
    ShowPage(view.page == Page::Settings && view.settingsTab != SettingsTab::List ? Page::Settings : Page::Home);
}

void RodedLanguageMenu::ShowPage(Page page) {
    // Whatever is not named here falls back to its default, so a new page starts without a tab, a
    // pending question or a turned text page. Only the glossary switch is carried over.
    view = {.page = page, .glossary = view.glossary};
    if (page == Page::Saves) {
        ReadSaveSlots();
    } else if (page == Page::Codex) {
        RodedCodex::ObserveRelics(room->Campaign());
    }
}

std::span<const HomeEntry> RodedLanguageMenu::HomeEntries() const {
    if (!room->StartScreenActive()) {
        return kPlayEntries;
    }
    return RodedMobileInput::Enabled() ? kTouchTitleEntries : kDesktopTitleEntries;
}

// An action is merely noted here and waits for Confirm; a page opens at once. The action is tested
// first, since entries with an action keep Home as their page.
void RodedLanguageMenu::Choose(const HomeEntry& entry) {
    if (entry.action != Action::None) {
        view.confirmation = entry.action;
    } else if (entry.page != Page::Home) {
        ShowPage(entry.page);
    } else {
        Close();
    }
}

const std::string& RodedLanguageMenu::Heading() const {
    // Indexed by Page, so the order must follow that enum: Home, Settings, Codex, Controls, Saves.
    // Home takes the key of the resume entry.
    constexpr std::array kKeys{kResume.key, kSettings.key, kCodex.key, kControls.key, kSaves.key};
    return T(kKeys[static_cast<std::size_t>(view.page)]);
}

const std::string& RodedLanguageMenu::Question() const {
    if (view.confirmation == Action::Restart) {
        return T("confirmRestart");
    }
    if (view.unsaved) {
        return T(view.confirmation == Action::Title ? "unsavedTitle" : "unsavedQuit");
    }
    return T(view.confirmation == Action::Title ? "confirmTitle" : "confirmQuit");
}

const std::string& RodedLanguageMenu::ConfirmLabel() const {
    return T(view.unsaved ? "leaveUnsaved" : "confirm");
}

// Both fields are cleared before anything runs, because ExecuteAction may set them again for a
// second question. If saving fails on Quit, the first call leaves Quit pending with `unsaved` set;
// the next call then goes straight to Leave without another attempt to save.
void RodedLanguageMenu::Confirm() {
    const Action action = std::exchange(view.confirmation, Action::None);
    if (std::exchange(view.unsaved, false)) {
        if (MayLeave()) {
            Leave(action);
        }
    } else if (action != Action::None) {
        ExecuteAction(action);
    }
}

void RodedLanguageMenu::DropConfirmation() {
    view.confirmation = Action::None;
    view.unsaved = false;
}

// Gives false when the scene is not being left. A restart discards the saved run instead of saving
// it, and resets the tutorial only once the discard has worked.
bool RodedLanguageMenu::ExecuteAction(Action action) {
    if (!MayLeave()) {
        return false;
    }
    if (action == Action::Restart) {
        if (!room->DiscardSavedRun()) {
            return false;
        }
        RodedTutorialProgress::Restart();
    } else if (!room->SaveBeforeLeaving()) {
        view.confirmation = action;
        view.unsaved = true;
        return false;
    }
    Leave(action);
    return true;
}

bool RodedLanguageMenu::MayLeave() const {
    return !PlayGates::StoreBlocks() && !transitioning;
}

void RodedLanguageMenu::Leave(Action action) {
    RodedAchievements::Flush();
    // Has to be set before Close, which reads it through PlayerResumes to keep the player from
    // resuming in a scene that is about to go.
    transitioning = true;
    Close();
    if (action == Action::Quit) {
        Application::Quit();
    } else {
        World::Current().ReloadScene();
    }
}

void RodedLanguageMenu::ReadSaveSlots() {
    slots.clear();
    for (int number = 1; number <= RodedSaveSlots::Count; ++number) {
        const std::string_view document = RodedSaveSlots::Document(number);
        const std::optional<RodedSavedRun> saved = RodedSaveStore::Read<RodedSavedRun>(document);
        SaveSlot& slot = slots.emplace_back(SaveSlot{number, RodedSaveStore::IsProtected(document)});
        // An inactive or finished run leaves the day at 0, so its slot reads as empty.
        if (saved && saved->active && saved->campaign && !saved->campaign->finished) {
            slot.day = saved->campaign->round;
            slot.playTime = saved->campaign->Record.Duration();
        }
    }
}

std::string RodedLanguageMenu::SaveSlot::Status(std::string_view separator) const {
    // Unreadable is asked first, since such a slot may have day 0 as well and must not pass for an
    // empty one. For day 3, "{0}" in the text becomes 3, and the separator and the play time
    // follow.
    if (unreadable || day == 0) {
        return T(unreadable ? "slotUnreadable" : "slotEmpty");
    }
    return Utf8::Replace(T("slotRound"), "{0}", std::to_string(day)).append(separator).append(playTime);
}

bool RodedLanguageMenu::CanSelect(const SaveSlot& slot) const {
    return room->StartScreenActive() && !slot.unreadable;
}

// When the room refuses the slot, the menu stays open on the same page.
void RodedLanguageMenu::Select(const SaveSlot& slot) {
    if (room->SelectSaveSlot(slot.number)) {
        Close();
    }
}

void RodedLanguageMenu::ApplySettings() {
    RodedUserSettings::Apply();
    RodedMobileQuality::Apply();
    RodedUserSettings::SaveChange();
    RodedFramePacing::Refresh();
}

// Silent when the room has no sound or it is not active; otherwise the cue plays at the position
// of the room's view.
void RodedLanguageMenu::Play(Cue cue) const {
    if (room->sound && room->sound->ActiveAndEnabled()) {
        room->sound->PlayCue(cue, room->view->GetTransform().Position());
    }
}

// Under the reward dialog it is not drawn: on touch, the two would clear each other's taps.
void RodedLanguageMenu::OnGui() {
    if (!PlayGates::MenuOpen() || PlayGates::StoreBlocks() || PlayGates::RewardDialogOpen()) {
        return;
    }
    constexpr int kDepth = -1000;
    Gui::State().depth = kDepth;
    if (RodedMobileInput::Enabled()) {
        TouchMenu(*this).Draw();
    } else {
        DesktopMenu(*this).Draw();
    }
}

}  // namespace Quorvane
