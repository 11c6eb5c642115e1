/*
 * Shows the run's day on a sheet of its month. Update calls Refresh in every frame, which passes
 * the day to the tear-off calendar if there is one, and otherwise rewrites the sheet only when the
 * day or the language has changed. A new month also sets turnUntil, and Update then swings the
 * page until that time has passed.
 */
#include "dragon/displays/round_calendar.h"

#include "dragon/displays/tear_calendar.h"
#include "engine/core/time.h"
#include "engine/text/world_text.h"
#include "localization/localization.h"
#include "model/rules/economy.h"
#include "model/run/campaign.h"

namespace Quorvane {
namespace {

constexpr float kStampScale = 0.53f;
constexpr float kStampTilt = -8;
constexpr Color kStampColor{0.45f, 0.065f, 0.035f};
constexpr Vector3 kRingOffset{0, 0.012f, -0.003f};

constexpr float kSwingSeconds = 0.4f;
constexpr float kSwingDegrees = 11;
constexpr Vector3 kHinge{0, 0.383f, 0};

// Scales and turns what it finds, so the date must have its authored look back first. Stamped
// twice in a row, it would shrink to 0.53 * 0.53 = 0.28.
void Stamp(WorldText& date, std::string_view word) {
    date.text = word;
    date.characterSize *= kStampScale;
    date.color = kStampColor;
    Transform& transform = date.GetTransform();
    transform.SetLocalRotation(transform.LocalRotation() * Quaternion::Euler(0, 0, kStampTilt));
}

}  // namespace

const std::string& RodedRoundCalendar::MonthName(Date date) {
    return RodedLocalization::T("calendar.month." + std::to_string(date.month));
}

int RodedRoundCalendar::LastRound(const RodedCampaign* run) {
    return run ? run->ContractDeadline() : RodedEconomy::Data().config.contractRound;
}

void RodedRoundCalendar::OnStart() {
    Refresh(Run() ? Run()->round : 1, false);
}

void RodedRoundCalendar::Update() {
    Refresh(Run() ? Run()->round : displayedRound, true);
    if (turnUntil > 0) {
        Swing();
    }
}

void RodedRoundCalendar::Refresh(int round, bool animate) {
    round = std::max(round, 1);
    const bool sameDay = std::exchange(displayedRound, round) == round;
    if (tearCalendar) {
        tearCalendar->Refresh(round, animate);
        return;
    }
    const int language = RodedLocalization::Version();
    // On round 1 the day already matches, and the starting -1 of previousLanguage lets the first
    // call through. The exchange stands before the test of the day so that the language is stored
    // either way.
    if (std::exchange(previousLanguage, language) == language && sameDay) {
        return;
    }
    const Date today = DateForRound(round);
    // With the day set to 1, two dates in the same month compare equal.
    const Date month{today.year, today.month, 1};
    if (animate && previousMonth && previousMonth != month) {
        turnUntil = Time::UnscaledNow() + kSwingSeconds;
    }
    previousMonth = month;
    monthLabel->text = MonthName(today);
    for (int i = 0; i < std::ssize(cells); ++i) {
        // Round 35 is 4 January, so the first cell gets 35 - 3 = round 32, which is 1 January.
        WriteCell(i, round - (today.day - 1) + i, i < today.DaysInMonth());
    }
    todayRing->SetLocalPosition(cells.at(today.day - 1)->GetTransform().LocalPosition() + kRingOffset);
}

void RodedRoundCalendar::WriteCell(int index, int round, bool inMonth) {
    // The first and last days carry a stamp in place of a number, and neither a cross nor a
    // merchant's mark.
    const bool special = round == 1 || round == LastRound(Run());
    cells[index]->SetActive(inMonth);
    crosses.at(index)->SetActive(inMonth && !special && round < displayedRound);
    merchantMarks.at(index)->SetActive(inMonth && !special && RodedCampaign::IsMerchantRound(round));

    WorldText& date = *dates.at(index);
    typography.Capture(&date);
    typography.Restore(&date, true);
    if (special) {
        Stamp(date, round == 1 ? "START" : "CLEAR");
    } else {
        date.text = std::to_string(index + 1);
    }
}

void RodedRoundCalendar::Swing() {
    const float left = Clamp01((turnUntil - Time::UnscaledNow()) / kSwingSeconds);
    const Quaternion swing = Quaternion::Euler(std::sin(kPi * left) * kSwingDegrees, 0, 0);
    // The offset keeps the hinge where it is, so the page turns about that point instead of its
    // own origin. At the end the swing is 0 and the pose is the identity.
    page->SetLocalPose({kHinge - swing * kHinge, swing});
    if (left == 0) {
        turnUntil = 0;
    }
}

}  // namespace Quorvane
