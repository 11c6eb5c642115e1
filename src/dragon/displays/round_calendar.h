#pragma once

#include "dragon/displays/run_display.h"
#include "engine/core/date.h"
#include "widgets/text/authored_text_layout.h"

namespace Quorvane {

inline namespace Art {
class RodedTearCalendar;
}

/// A sheet of the month, on which the days are crossed off. Given a tear-off calendar, it drives that instead.
class RodedRoundCalendar final : public RunDisplay {
public:
    static constexpr Date FirstDay{2026, 12, 1};

    static Date DateForRound(int round) { return FirstDay.AddDays(std::max(round, 1) - 1); }
    static const std::string& MonthName(Date date);

    /// The contract's last day; without a run, that of a new one.
    static int LastRound(const RodedCampaign* run);

    Handle<WorldText> monthLabel;

    /// One of each for every day of the longest month.
    std::vector<Handle<WorldText>> dates;
    std::vector<Handle<SceneObject>> cells;
    std::vector<Handle<SceneObject>> crosses;
    std::vector<Handle<SceneObject>> merchantMarks;
    Handle<Transform> todayRing;
    Handle<Transform> page;
    Handle<RodedTearCalendar> tearCalendar;
    ENGINE_FIELDS(RodedRoundCalendar, monthLabel, dates, cells, crosses, merchantMarks, todayRing, page, tearCalendar)

    void Refresh(int round, bool animate);

    void OnStart() override;
    void Update() override;

private:
    void WriteCell(int index, int round, bool inMonth);
    void Swing();

    RodedAuthoredTextLayout typography;
    int displayedRound = 1;
    int previousLanguage = -1;
    std::optional<Date> previousMonth;

    /// In real time; 0 while the page hangs still.
    float turnUntil = 0;
};

}  // namespace Quorvane
