#pragma once

#include "dragon/displays/run_display.h"
#include "engine/render/mesh_renderer.h"
#include "widgets/text/authored_text_layout.h"

namespace Quorvane {

class RodedGhostMerchant;

inline namespace Art {

/// A pad with a page for each day, which says when the merchant comes and how long the contract has to run. The front
/// page is torn off when the day moves on by one. A `RodedRoundCalendar` tells it the day.
class RodedTearCalendar final : public RunDisplay {
public:
    struct Page {
        Handle<WorldText> month;
        Handle<WorldText> day;
        Handle<WorldText> merchant;
        Handle<WorldText> remaining;
        ENGINE_FIELDS(Page, month, day, merchant, remaining)
    };

    Page front;
    Page back;

    /// The front page's hinge.
    Handle<Transform> pagePivot;

    /// Their first blend shape curls the page.
    std::vector<Handle<MeshRenderer>> curlingPages;
    bool matchNextPageTextStyle = true;
    float tearDuration = 2.4f;
    ENGINE_FIELDS(RodedTearCalendar, front, back, pagePivot, curlingPages, matchNextPageTextStyle, tearDuration)

    /// `run` and `merchant` may be null.
    static int CompletedDays(const RodedCampaign* run);
    static std::string CounterMessage(const RodedCampaign* run, int round);
    static int DaysUntilMerchant(int round);
    static const std::string& MerchantMessageForRound(int round);
    static const std::string& MerchantMessage(const RodedCampaign* run, const RodedGhostMerchant* merchant,
                                              bool seenToday);

    void Refresh(int round, bool animate);

    bool IsTearing() const { return tearing; }
    int TearCount() const { return tearCount; }
    int PageRefreshCount() const { return pageRefreshCount; }

    void OnCreate() override;
    void Update() override;
    void OnDisable() override;

private:
    /// All that the pages' texts depend on.
    struct PageStamp {
        int displayed = 0;
        int front = 0;
        int campaign = 0;
        int deadline = 0;
        int language = 0;
        bool survived = false;
        bool settled = false;
        bool tearing = false;
        bool mirror = false;
        const std::string* merchant = nullptr;

        bool operator==(const PageStamp&) const = default;
    };

    void TurnTo(int round, bool animate);
    void PosePage(float progress) const;
    void ResetPage();
    void WritePages();
    void SetPage(const Page& page, const Page& style, int round, std::string_view merchantLine);
    void SetLabel(Handle<WorldText> label, Handle<WorldText> style, std::string_view text, float width) const;

    Handle<RodedGhostMerchant> merchant;
    RodedAuthoredTextLayout typography;
    Pose rest;
    std::optional<PageStamp> lastPages;

    /// 0 until a day has been shown.
    int displayedRound = 0;
    int frontRound = 1;
    int seenMerchantRound = 0;
    bool tearing = false;
    float elapsed = 0;
    int tearCount = 0;
    int pageRefreshCount = 0;
};

}  // namespace Art

}  // namespace Quorvane
