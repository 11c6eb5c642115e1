#pragma once

#include "engine/scene/component.h"
#include "interface/modal_pause.h"
#include "interface/reward/pass_design.h"

namespace Quorvane {

class Workshop;

/// The modal dialog of the offers that cost a rewarded ad, and of the first day's free rewind. An `accept` action runs
/// after its page has closed, at most once, and for an ad only while its verified reward is being granted.
class RodedRewardUI final : public Component {
public:
    static constexpr int kPriority = -1500;

    enum class Page { None, Pass, DeathRescue, RewindOffer, RewindGift, Relic, NoviceRewind };
    using Action = std::function<void()>;

    void Initialize(Workshop& owner);

    Page Shown() const { return page; }

    void ShowPass();
    void ShowRelic(Action grant) { Open(Page::Relic, std::move(grant)); }
    void ShowRewindGift(Action grant) { Open(Page::RewindGift, std::move(grant)); }

    /// These last until the player has decided. Stopping one declines its page.
    Routine ShowDeathRescue(Action grant) { return Ask(Page::DeathRescue, std::move(grant)); }
    Routine ShowRewindOffer(Action grant) { return Ask(Page::RewindOffer, std::move(grant)); }
    Routine ShowNoviceRewind(Action grant) { return Ask(Page::NoviceRewind, std::move(grant)); }

    /// Declines the page, unless its ad is playing. The free rewind cannot be declined.
    void Close();

    void Update() override;
    void OnGui() override;
    void OnDisable() override { Resolve(false); }

private:
    Routine Ask(Page wanted, Action grant);
    void Open(Page wanted, Action grant);
    void Resolve(bool accepted);

    void RequestReward();
    Routine WatchReward();
    void DeliverReward();
    void Forfeit();

    void DrawConfirmation(const std::shared_ptr<Font>& font);
    void DrawPass(const std::shared_ptr<Font>& font);

    Handle<Workshop> room;
    Page page = Page::None;
    Action accept;
    ModalPause pause;

    /// Counts the pages opened, so that a routine can tell its own from a later one.
    int opened = 0;

    RoutineId watching = RoutineId::None;
    bool adPending = false;
    std::string passStatus;

    /// The last request failed, and the player may copy the details.
    bool diagnosticFailure = false;
    RodedPassDesign passDesign;
};

}  // namespace Quorvane
