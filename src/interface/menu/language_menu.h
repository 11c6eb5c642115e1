#pragma once

#include <span>

#include "engine/scene/component.h"
#include "interface/menu/codex_browser.h"
#include "interface/menu/display_chooser.h"
#include "interface/modal_pause.h"
#include "sound/audio.h"

namespace Quorvane {

class Workshop;

/// The one menu: the pause menu in play, and the title's menu on the start screen. This is its state and its page flow;
/// "desktop_menu.h" and "touch_menu.h" lay the pages out. While it is open, `PlayGates::MenuOpen` holds.
class RodedLanguageMenu final : public Component {
public:
    /// After touch input, and ahead of the room and the player.
    static constexpr int kPriority = -500;

    enum class Page { Home, Settings, Codex, Controls, Saves };
    enum class SettingsTab { List, Audio, Input, Display };

    /// The ways out of the scene. Each is asked about first.
    enum class Action { None, Restart, Title, Quit };

    struct HomeEntry {
        std::string_view key;
        Page page = Page::Home;
        Action action = Action::None;
    };

    struct SaveSlot {
        int number = 0;
        bool unreadable = false;

        /// 0 when the slot holds no run that can be played on.
        int day = 0;
        std::string playTime;

        std::string Status(std::string_view separator) const;
    };

    /// What is showing. On touch, a tap counts only if this stayed the same from its beginning to its end.
    struct View {
        Page page = Page::Home;
        SettingsTab settingsTab = SettingsTab::List;
        Action confirmation = Action::None;

        /// The run could not be saved, and the confirmation asks whether to leave without it.
        bool unsaved = false;
        bool glossary = false;

        /// Of a text that touch shows a page at a time.
        int detailPage = 0;
    };

    View view;
    CodexBrowser codex;
    DisplayChooser display;

    /// Why a policy document could not be opened.
    std::string policyOpenError;

    /// The text of "menu2." and the key.
    static const std::string& T(std::string_view key);

    void Initialize(Workshop& owner);
    Workshop& Room() const;

    void Open();
    void Close();
    void GoBack();
    void ShowPage(Page page);

    std::span<const HomeEntry> HomeEntries() const;
    void Choose(const HomeEntry& entry);

    /// The heading of the page, and the question of the pending confirmation with the text of its button.
    const std::string& Heading() const;
    const std::string& Question() const;
    const std::string& ConfirmLabel() const;

    /// Carries out the pending action. When the run cannot be discarded, the menu just stays open; when it cannot be
    /// saved, the menu says so and asks whether to leave without saving.
    void Confirm();
    void DropConfirmation();

    std::span<const SaveSlot> SaveSlots() const { return slots; }
    bool CanSelect(const SaveSlot& slot) const;
    void Select(const SaveSlot& slot);

    /// Puts a change of the settings into effect, and saves it.
    static void ApplySettings();

    void PlayClick() const { Play(OrnakRodedAudio::Cue::MenuClick); }

    void Update() override;
    void OnGui() override;
    void OnQuit() override { display.RevertDisplay(); }
    void OnDisable() override { Close(); }

private:
    void Play(OrnakRodedAudio::Cue cue) const;
    bool MayOpenNow() const;
    void StepBack();
    bool PlayerResumes() const;
    void ReadSaveSlots();
    bool ExecuteAction(Action action);
    bool MayLeave() const;
    void Leave(Action action);

    Handle<Workshop> room;
    ModalPause pause;
    std::vector<SaveSlot> slots;
    bool transitioning = false;
};

}  // namespace Quorvane
