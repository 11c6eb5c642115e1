/*
 * Keeps play frozen on a phone until the access flow reports Allowed and the account's saves are
 * bound. Boot makes the session, Configure builds the flow, and each change of the flow then comes
 * to OnAccessChanged, which either admits the player or saves and locks. What play should go back
 * to waits in `locked`, and the freeze is applied again twice a frame for as long as the gate
 * blocks.
 */
#include "platform/store/session.h"

#include "engine/audio/listener.h"
#include "engine/core/profile.h"
#include "engine/core/time.h"
#include "engine/input/application.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "model/progress/achievements.h"
#include "model/progress/codex.h"
#include "model/save/save_profile.h"
#include "model/save/save_store.h"
#include "model/settings/user_settings.h"
#include "platform/ads/ad_rewards.h"
#include "platform/ads/analytics.h"
#include "platform/ads/rewarded_ads.h"
#include "platform/services.h"
#include "platform/store/privacy_consent.h"

namespace Quorvane::TapTap {
namespace {

using AccessState = RodedTapTapAccessFlow::AccessState;

// Counted from the flow's last change of state, not from the start of the login.
constexpr double kLongestBusySeconds = 300;

Handle<RodedTapTapSession> instance;

// Runs at each admission, not just the first. It asks about consent to the settings that ship,
// whichever settings Configure was given.
void StartServices() {
    if (Profile::Current().isEditor || !RodedPrivacyConsent::Accepted()) {
        return;
    }
    Services::RodedAnalytics::TryInitialize();
    if (std::string message; RodedAdRewards::Available()) {
        Services::RodedRewardedAds::TryInitialize(true, message);
    }
}

}  // namespace

// The session runs first in a frame but must hear of a pause last: the room saves only while the gate is still open.
class RodedTapTapSession::PauseRelay final : public Component {
public:
    static constexpr int kPriority = 100'000;

    void OnApplicationPause(bool paused) override {
        if (auto* session = Owner().GetComponent<RodedTapTapSession>()) {
            session->FollowPause(paused);
        }
    }
};

bool RodedTapTapSession::Required() {
    return Profile::Current().IsPhone() && !Profile::Current().isEditor;
}

bool RodedTapTapSession::BlocksGameplay() {
    // Having no session counts as blocked, so a phone is already gated before Boot has run.
    return Required() && !(instance && instance->allowed);
}

RodedTapTapSession* RodedTapTapSession::Instance() {
    return instance.Get();
}

void RodedTapTapSession::Boot(std::unique_ptr<GatedPlay> play) {
    if (!Required() || instance) {
        return;
    }
    SceneObject& object = CreateObject("TapTap account session");
    object.MakePersistent();
    instance = &object.AddComponent<RodedTapTapSession>();
    // Must come before Configure, which locks at once and reads the player's capture through
    // `play`.
    instance->play = std::move(play);
    instance->Configure(std::make_unique<NativeTapTapClient>(*PlatformPorts().store), TapTapSettings::Load());
}

void RodedTapTapSession::Reset() {
    instance = nullptr;
}

RodedTapTapSession::PlayState RodedTapTapSession::HandOver(PlayState state) {
    // The caller gets the stored state and leaves its own in its place. If nothing is locked, its
    // own state comes straight back.
    return instance && instance->locked ? std::exchange(*instance->locked, state) : state;
}

void RodedTapTapSession::Configure(std::unique_ptr<ITapTapClient> client, std::shared_ptr<const TapTapSettings> given,
                                   std::optional<bool> consentOverride) {
    Owner().GetOrAddComponent<PauseRelay>();
    settings = std::move(given);
    const bool consent = consentOverride ? *consentOverride : RodedPrivacyConsent::IsAccepted(settings.get());
    flow = std::make_unique<RodedTapTapAccessFlow>(std::move(client), settings, consent);
    changes = flow->Changed.Subscribe([this] { OnAccessChanged(); });
    // The flow reached its first state before anyone had subscribed, so that state is handled by
    // hand. This is also what first freezes play.
    OnAccessChanged();
    if (flow->State() == AccessState::ReadyToLogin) {
        AcceptAndLogin();
    }
}

void RodedTapTapSession::AcceptAndLogin() {
    if (flow->State() == AccessState::NeedsConsent) {
        // The receipt is stored before the flow hears of it. If storing fails, the flow stays in
        // NeedsConsent and the button can be pressed again.
        if (!RodedPrivacyConsent::Accept(settings.get())) {
            saveWarning = "授权状态保存失败，请重试。";
            return;
        }
        flow->AcceptConsent();
    }
    // Asks for the stored receipt even if the flow was told of consent, so a `consentOverride` of
    // true does not by itself start a login.
    if (RodedPrivacyConsent::IsAccepted(settings.get())) {
        flow->BeginLoginAsync();
    }
}

void RodedTapTapSession::OpenPolicy(bool privacy) {
    if (std::string error; !RodedPrivacyConsent::OpenDocument(privacy, error)) {
        saveWarning = error;
    }
}

void RodedTapTapSession::Exit() {
    // Set first, because FollowPause leaves the flow alone once this is true.
    quitting = true;
    flow->Dispose();
    Application::Quit();
}

void RodedTapTapSession::Update() {
    // Locks at the start of the frame as well as at its end, so the rest of the frame already runs
    // frozen.
    LateUpdate();
    if (flow && flow->IsBusy() && Time::PreciseUnscaledNow() - stateSince > kLongestBusySeconds) {
        flow->RequireRestart("登录或认证等待时间过长，请重新启动游戏后再试。");
    }
}

// Locking again undoes whatever has restarted time since the frame began.
void RodedTapTapSession::LateUpdate() {
    if (BlocksGameplay()) {
        Lock();
    }
}

void RodedTapTapSession::OnQuit() {
    quitting = true;
    // Without access there may be no bound account to save to, and what was open earlier was saved
    // when access was lost.
    if (allowed) {
        SaveStableProgress();
    }
    if (flow) {
        flow->Dispose();
    }
}

void RodedTapTapSession::OnDestroy() {
    // The subscription ends before the flow it listens to is destroyed, so no late change can call
    // back into this object.
    changes.End();
    flow.reset();
}

void RodedTapTapSession::FollowPause(bool paused) {
    if (flow && !quitting) {
        paused ? flow->Suspend() : flow->ResumeAsync();
    }
}

void RodedTapTapSession::OnAccessChanged() {
    stateSince = Time::PreciseUnscaledNow();
    // Access is withdrawn before anything can fail, so a failed bind leaves the gate shut. The old
    // value tells a real return from a repeated Allowed, which must not reload records that are in
    // use.
    const bool wasAllowed = std::exchange(allowed, false);
    if (flow->State() == AccessState::Allowed) {
        if (std::string error; !RodedTapTapSaveProfile::TryBind(flow->AccountId(), error)) {
            flow->RequireRestart(error);
            return;
        }
        Admit(!wasAllowed);
    } else {
        if (wasAllowed) {
            SaveStableProgress();
        }
        Lock();
    }
    play->ClearInput();
}

// The root is bound once for the life of the program, so what is unsaved always belongs to this account.
void RodedTapTapSession::Admit(bool returning) {
    // At the first admission both flags are false, so both records are read from the root that has
    // just been bound.
    if (returning && !settingsUnsaved) {
        RodedUserSettings::Reload();
    }
    if (returning && !codexUnsaved) {
        RodedCodex::Reload();
    }
    allowed = true;
    Unlock();
    StartServices();
}

void RodedTapTapSession::SaveStableProgress() {
    bool runSaved = false;
    // Both start as unsaved, so if a step throws, the records it kept from being saved stay
    // marked. If SaveRun throws, for example, neither is read again on return.
    codexUnsaved = settingsUnsaved = true;
    const bool finished = Tessaro::Attempt([&] {
        runSaved = play->SaveRun();
        RodedSaveStore::FlushDeferred();
        codexUnsaved = !RodedCodex::Flush();
        RodedAchievements::Flush();
        settingsUnsaved = !RodedUserSettings::Save();
    });
    if (!runSaved || !finished) {
        saveWarning = "本次进度暂未写入，已有存档仍保留。";
    }
}

void RodedTapTapSession::Lock() {
    // Only the first lock of a freeze records the state. A later one would record a time scale of
    // 0, and Unlock would then give back a frozen game.
    if (!locked) {
        locked = {Time::Scale(), AudioListener::Paused(), play->PlayerCaptured()};
    }
    Time::SetScale(0);
    AudioListener::SetPaused(true);
    play->ReleasePlayer();
    Cursor::SetLocked(false);
}

void RodedTapTapSession::Unlock() {
    // Emptying `locked` makes a second Unlock do nothing and lets the next Lock record afresh.
    if (const std::optional<PlayState> previous = std::exchange(locked, std::nullopt)) {
        Time::SetScale(previous->timeScale);
        AudioListener::SetPaused(previous->audioPaused);
        if (previous->captured) {
            play->CapturePlayer();
        }
    }
}

}  // namespace Quorvane::TapTap
