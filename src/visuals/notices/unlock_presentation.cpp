/*
 * Turns achievements, codex finds and relic bonuses into cards, and shows them one after another.
 * Event handlers and callers append to two queues; Update moves a card from a queue to `current`,
 * ages it and leaves a short gap after it. Drawing reads `current`: OnGui serves normal play and
 * DrawEndingOverlay a won run's ending, so a card is not drawn by both. Initialize has to run
 * first, since it creates the voice and the painter that the rest uses unchecked.
 */
#include "visuals/notices/unlock_presentation.h"

#include <fmt/core.h>

#include "engine/audio/clip.h"
#include "engine/core/io/resources.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "model/progress/achievements.h"
#include "model/progress/codex.h"
#include "model/rules/economy.h"
#include "model/run/campaign.h"
#include "sound/audio.h"
#include "sound/audio_gain.h"
#include "widgets/portraits/form_portraits.h"
#include "widgets/portraits/relic_portrait_cache.h"
#include "widgets/touch/mobile_input.h"
#include "workshop/first_person.h"
#include "workshop/play_gates.h"

namespace Quorvane {
namespace {

using Kind = NoticeCard::Kind;
using RodedLocalization::T;

constexpr float kGapSeconds = 0.16f;
constexpr float kUnlockDuckSeconds = 0.8f;
constexpr float kUnlockDuckGain = 0.65f;

// "badge" raises the day's swords to this grade at most; any more is the work of "lifecontract".
constexpr int kHighestBadgeGrade = 6;

struct Sound {
    std::string_view path;
    float volume;
};

// In the order of the kinds.
constexpr std::array<Sound, 3> kSounds{{
    {"Zerur/Audio/Discovery/RelicReveal", 0.65f},
    {"Zerur/Audio/Discovery/CodexStamp", 0.46f},
    {"Zerur/Audio/Discovery/BonusReceipt", 0.42f},
}};

// The text is already localized here, so a card that waits in a queue keeps the wording it was
// queued with.
NoticeCard CardAbout(const RodedItemDefinition& item, Kind kind, std::string text) {
    return {kind, item.id, RodedRelicPortraitCache::Get(item.id), std::move(text), item.LocalizedName()};
}

}  // namespace

void RodedUnlockPresentation::Initialize(Workshop& owner) {
    room = &owner;
    unlocked =
        RodedAchievements::Unlocked().Subscribe([this](const RodedAchievementDefinition& earned) { Enqueue(earned); });
    discovered = RodedCodex::Discovered().Subscribe([this](const RodedCodexEntry& form) { Discovery(form); });
    RodedRelicPortraitCache::Attach(Owner());
    painter.emplace();

    voice = &RodedAudioRegistration::AddRodedAudioSource("Discovery / forged seal", GetTransform());
    voice->pan = 0.22f;
    std::ranges::transform(kSounds, clips.begin(),
                           [](const Sound& sound) { return Resources::Load<AudioClip>(sound.path); });
}

void RodedUnlockPresentation::Enqueue(const RodedAchievementDefinition& achievement) {
    if (const RodedItemDefinition* relic = RodedEconomy::Item(achievement.relic)) {
        unlocks.push_back(CardAbout(*relic, Kind::Unlock, T("unlock.new_relic")));
    }
}

void RodedUnlockPresentation::Discovery(const RodedCodexEntry& form) {
    // The item stays empty, as the card is about a form, so ShowNext passes an empty id to
    // PulseRelic.
    notices.push_back({Kind::Discovery,
                       {},
                       RodedCodex::Picture(form),
                       T("notice.codex"),
                       T(fmt::format("sword.{}.name", form.id), form.name)});
}

void RodedUnlockPresentation::QueueBonus(std::string_view item, std::string text) {
    if (const RodedItemDefinition* known = RodedEconomy::Item(item)) {
        notices.push_back(CardAbout(*known, Kind::Bonus, std::move(text)));
    }
}

void RodedUnlockPresentation::Supply(const RodedCampaign& run) {
    if (run.Owns("supply")) {
        Bonus("supply", "notice.supply", 1);
    }
    // `supplyBonus` counts `funeralSupplied` as well, so that part is taken off here and gets its
    // own card below: 5 with 2 of them gives cards for 3 and 2.
    if (run.supplyBonus > run.funeralSupplied) {
        Bonus("delivery", "notice.supply", std::int64_t{run.supplyBonus} - run.funeralSupplied);
    }
    if (run.funeralSupplied > 0) {
        Bonus("funeralledger", "notice.supply", run.funeralSupplied);
    }
    if (run.supplyAllGrade > 0) {
        Bonus(run.supplyAllGrade > kHighestBadgeGrade ? "lifecontract" : "badge", "notice.all_grade",
              run.supplyAllGrade);
    }
    // Comes only when `supplyGrade` is above the grade given to all: 4 for all and 7 here give a
    // card with 7, while 4 and 4 give none.
    if (run.supplyAllGrade < run.supplyGrade) {
        Bonus("testament", "notice.first_grade", run.supplyGrade);
    }
}

void RodedUnlockPresentation::Clear() {
    unlocks.clear();
    notices.clear();
    DropCurrent();
}

// Sets no gap, unlike a card that runs out in Update, so the next one can come in the same frame.
// The queues are left alone.
void RodedUnlockPresentation::DropCurrent() {
    current.reset();
    gap = 0;
    voice->Stop();
}

bool RodedUnlockPresentation::Ending() const {
    return room->RunComplete() && room->Campaign().finished && room->Won();
}

// Copes with a missing room. Ending and Spot use the room unchecked, so callers ask this first.
bool RodedUnlockPresentation::Hidden() const {
    return !room || room->StartScreenActive() || room->TutorialActive() || PlayGates::MenuOpen() ||
           (room->RunComplete() && room->Campaign().finished && !room->Won()) || room->FinalJudgementActive();
}

bool RodedUnlockPresentation::OccupiesMobileNoticeRail() const {
    return current && RodedMobileInput::Enabled() && !Hidden() && !Ending() && !PlayGates::AnyBlocks();
}

void RodedUnlockPresentation::Update() {
    // Returning here freezes both the age and the gap, so a card covered by a menu still gets its
    // full time afterwards.
    if (Hidden()) {
        return;
    }
    // An unlock card stays up when the ending begins; the other kinds make way for it.
    if (current && current->kind != Kind::Unlock && Ending()) {
        DropCurrent();
    }
    // While the room is busy and the player works, no new card starts, but one that is already up
    // runs on.
    if (!current && gap > 0) {
        gap -= Time::Delta();
    } else if (!current && !(room->Busy() && room->player->Working())) {
        ShowNext();
    }
    if (current) {
        current->age += Time::Delta();
    }
    if (current && current->age >= current->Duration()) {
        current.reset();
        gap = kGapSeconds;
    }
}

void RodedUnlockPresentation::ShowNext() {
    // During the ending this picks the unlocks even when there are none, so notices stay queued
    // rather than show over its screens.
    std::deque<NoticeCard>& queue = unlocks.empty() && !Ending() ? notices : unlocks;
    if (queue.empty()) {
        return;
    }
    current = std::move(queue.front());
    queue.pop_front();

    // The kind is the index into both arrays: Unlock is 0, Discovery 1 and Bonus 2. Reordering the
    // enum would pair cards with the wrong sounds.
    const auto kind = static_cast<std::size_t>(current->kind);
    voice->Stop();
    voice->PlayOneShot(clips[kind], kSounds[kind].volume);
    if (current->kind == Kind::Unlock && room->sound) {
        room->sound->DuckAmbience(kUnlockDuckSeconds, kUnlockDuckGain);
    }
    room->PulseRelic(current->item);
}

// Kept clear of what the player is reading then: the board and the ticket paper at the anvil, and the touch result's
// figures during the ending.
NoticeSpot RodedUnlockPresentation::Spot() const {
    if (Ending()) {
        return RodedMobileInput::Enabled() ? NoticeSpot::OverTouchEnding : NoticeSpot::OverEnding;
    }
    return room->player->Working() ? NoticeSpot::BesideAnvil : NoticeSpot::Corner;
}

void RodedUnlockPresentation::OnGui() {
    if (OccupiesMobileNoticeRail()) {
        painter->DrawOnRail(*current, room->interfaceFont);
    } else if (current && !RodedMobileInput::Enabled() && !Hidden() && !Ending()) {
        painter->Draw(*current, room->interfaceFont, Spot());
    }
}

void RodedUnlockPresentation::DrawEndingOverlay() {
    if (current && !Hidden() && Ending()) {
        painter->Draw(*current, room->interfaceFont, Spot());
    }
}

}  // namespace Quorvane
