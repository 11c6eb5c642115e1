#pragma once

#include <vector>

#include "engine/gui/gui.h"
#include "workshop/workshop.h"

namespace Quorvane {

struct RodedItemDefinition;

/// A receipt for each relic that fires at the anvil: its portrait, what it did, and how often. At most three show at
/// once, in a column on the desktop and on the notice rail with touch input. Its clock is real time.
class RodedRelicProcHUD final : public Component {
public:
    void Initialize(Workshop& owner);

    /// A relic that already has a receipt bumps it. A proc of no known relic is ignored.
    void Enqueue(const RodedProc& proc);
    void Clear();

    int VisibleCount() const { return static_cast<int>(visible.size()); }
    int PendingCount() const { return static_cast<int>(pending.size()); }

    void Update() override;
    void OnGui() override;

private:
    struct Receipt {
        const RodedItemDefinition* item = nullptr;
        std::string secondaryItem;
        double gain = 0;
        int count = 0;

        float born = 0;
        float pulse = 0;
        float expires = 0;
        bool soundOwed = false;

        std::string effect;
        std::string countText;
        std::string mobileText;
    };

    bool AtWork() const;

    /// The notice cards have the rail, so the receipts neither show nor age.
    bool RailReserved() const;
    Receipt& ReceiptFor(const RodedItemDefinition& item);
    void RevealNext();
    void PlayOwedSounds();

    void DrawReceipt(const Receipt& receipt, float y) const;
    void DrawMobileReceipt(const Receipt& receipt, const Rect& row) const;

    Handle<Workshop> room;

    /// The newest first; and those that wait, the oldest first.
    std::vector<Receipt> visible;
    std::vector<Receipt> pending;
    std::shared_ptr<Texture> soot;
    float nextReveal = 0;
    float nextSound = 0;
};

}  // namespace Quorvane
