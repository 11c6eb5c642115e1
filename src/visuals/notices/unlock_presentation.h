#pragma once

#include <deque>

#include "engine/audio/source.h"
#include "localization/localization.h"
#include "visuals/notices/notice_card.h"
#include "workshop/workshop.h"

namespace Quorvane {

struct RodedAchievementDefinition;
struct RodedCodexEntry;

/// Notice cards, one at a time: relics that were unlocked first, and then new forms and the bonuses of relics in the
/// order in which they came. They wait while a menu, the title, the opening or a lost run's screens are up.
class RodedUnlockPresentation final : public Component {
public:
    void Initialize(Workshop& owner);

    /// A card about an item of the catalogue, with the text of `key` and these values in it.
    template <class... Values>
    void Bonus(std::string_view item, std::string_view key, const Values&... values) {
        QueueBonus(item, RodedLocalization::F(key, values...));
    }

    /// Says which relics have added to the day's swords.
    void Supply(const RodedCampaign& run);
    void Clear();

    /// The ending's screens cover all else, so they have the card drawn themselves.
    void DrawEndingOverlay();

    const NoticeCard* Current() const { return current ? &*current : nullptr; }
    bool OccupiesMobileNoticeRail() const;

    void Update() override;
    void OnGui() override;

private:
    bool Ending() const;
    bool Hidden() const;
    NoticeSpot Spot() const;

    void Enqueue(const RodedAchievementDefinition& achievement);
    void Discovery(const RodedCodexEntry& form);
    void QueueBonus(std::string_view item, std::string text);
    void ShowNext();
    void DropCurrent();

    Handle<Workshop> room;
    Subscription unlocked;
    Subscription discovered;
    Handle<AudioSource> voice;
    std::optional<NoticeCardPainter> painter;

    /// One for each kind of card.
    std::array<std::shared_ptr<AudioClip>, 3> clips;

    std::deque<NoticeCard> unlocks;
    std::deque<NoticeCard> notices;
    std::optional<NoticeCard> current;
    float gap = 0;
};

}  // namespace Quorvane
