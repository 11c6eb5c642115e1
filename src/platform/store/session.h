#pragma once

#include "engine/scene/component.h"
#include "platform/store/access_flow.h"
#include "platform/store/gated_play.h"

namespace Quorvane::TapTap {

/// On a phone, keeps play frozen until the store has let the player in and their saves are bound, and freezes it again,
/// after saving, whenever access is lost. The gate's screen is drawn higher up.
class RodedTapTapSession final : public Component {
public:
    static constexpr int kPriority = -2500;

    /// What play goes back to when the gate opens.
    struct PlayState {
        float timeScale = 1;
        bool audioPaused = false;
        bool captured = false;
    };

    static bool Required();
    static bool BlocksGameplay();

    /// Null on the desktop.
    static RodedTapTapSession* Instance();

    /// Before the first scene: makes the session's persistent object, where one is required.
    static void Boot(std::unique_ptr<GatedPlay> play);
    static void Reset();

    /// For a modal screen that opens or closes while the gate blocks: play will go back to `state` instead of to what
    /// this returns.
    static PlayState HandOver(PlayState state);

    /// A player who has already consented goes straight into the login.
    void Configure(std::unique_ptr<ITapTapClient> client, std::shared_ptr<const TapTapSettings> given,
                   std::optional<bool> consentOverride = std::nullopt);

    RodedTapTapAccessFlow& Flow() const { return *flow; }

    /// What last went wrong with saving, or with opening a document. It is never taken back.
    const std::string& SaveWarning() const { return saveWarning; }

    // The gate's buttons.
    void AcceptAndLogin();
    void OpenPolicy(bool privacy);
    void Exit();

    void Update() override;
    void LateUpdate() override;
    void OnQuit() override;
    void OnDestroy() override;

private:
    class PauseRelay;

    void FollowPause(bool paused);
    void OnAccessChanged();
    void Admit(bool returning);
    void SaveStableProgress();
    void Lock();
    void Unlock();

    std::shared_ptr<const TapTapSettings> settings;
    std::unique_ptr<GatedPlay> play = std::make_unique<GatedPlay>();
    std::unique_ptr<RodedTapTapAccessFlow> flow;
    Subscription changes;

    bool allowed = false;
    bool quitting = false;
    double stateSince = 0;
    std::string saveWarning;

    /// Present while the gate has play frozen.
    std::optional<PlayState> locked;

    // A record that could not be saved when access was lost is newer than its file, and must not be read again.
    bool codexUnsaved = false;
    bool settingsUnsaved = false;
};

}  // namespace Quorvane::TapTap
