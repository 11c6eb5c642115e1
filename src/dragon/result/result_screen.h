#pragma once

#include <optional>

#include "dragon/result/result_page.h"
#include "engine/scene/routine.h"

namespace Quorvane {

class RodedDragonTribute;

/// The end of a run. After a won contract the player goes on without end or returns to the title; after a lost one
/// there is only the title.
class ResultScreen {
public:
    explicit ResultScreen(RodedDragonTribute& dragon) : dragon(dragon) {}

    /// Also earns the ending's achievement and, for a win, records the contract and empties the slot.
    void Show();
    void Hide();
    bool Visible() const { return page.has_value(); }

    /// Whether the death record can be left now.
    bool CanContinue() const;

    void ReadInput();
    void Draw();

private:
    bool Won() const;
    float Age() const;
    bool TakesInput() const;
    ResultChoice DrawPage();
    void Choose(ResultChoice choice);
    Routine ReturnToTitle();

    RodedDragonTribute& dragon;
    std::optional<ResultPage> page;
    float resultAt = 0;
    bool returningToTitle = false;
};

}  // namespace Quorvane
