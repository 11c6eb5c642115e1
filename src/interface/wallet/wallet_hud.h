#pragma once

#include "engine/core/event.h"
#include "engine/gui/gui_style.h"
#include "engine/scene/component.h"
#include "widgets/text/cached_text.h"

namespace Engine {
class AudioClip;
class AudioSource;
class Texture;
}  // namespace Engine

namespace Quorvane {

class Workshop;

/// The gold counter. It follows the run's wallet, and at the day's end it is what moves the payout into it.
class RodedWalletHUD final : public Component {
public:
    Event<std::string_view> StageChanged;

    void Initialize(Workshop& source);

    /// Stops everything and shows the wallet as it is.
    void ResetDisplay();

    /// Counts the pending tribute into the wallet, and then the interest. It gives up if the run is replaced meanwhile.
    Routine PaySettlement(int swordCreditReward);

    bool Animating() const { return animating; }
    double Displayed() const { return shown; }

    /// What has yet to arrive of the amount that is being counted.
    double Remaining() const { return remaining; }
    std::string_view Stage() const { return stage; }
    int CreditBeats() const { return creditBeats; }

    /// For the desktop's GUI pass.
    void Draw();

    void Update() override;

private:
    Routine Credit(bool asInterest, float duration);
    void CountIn(double amount);
    void Beat();
    void PlayTick(float pitch, float volume) const;
    void SetNumber(double value);
    void SetStage(std::string_view value);

    GuiStyle Style(int size) const;
    void FormatCounter();
    void DrawDigits() const;
    void DrawIncoming();

    Handle<Workshop> room;
    std::shared_ptr<Texture> coin;
    Handle<AudioSource> counting;
    std::shared_ptr<AudioClip> tick;

    double shown = 0;
    double previous = 0;
    double remaining = 0;
    float rollAge = 1;
    float pulse = 0;

    /// How far the incoming amount has slid towards the counter, from 0 to 1.
    float travel = 0;
    float nextTick = 0;
    bool interest = false;
    bool absorbing = false;
    bool animating = false;
    std::string_view stage = "Idle";
    int creditBeats = 0;

    std::optional<std::tuple<double, double, int, const Font*>> formattedFor;
    GuiStyle counterStyle;
    std::string currentContent;
    std::string previousContent;
    float counterWidth = 0;
    CachedText<double> incomingContent;
};

}  // namespace Quorvane
