#pragma once

#include <string>

#include "engine/gui/gui.h"
#include "quorvane.h"

namespace Quorvane {

struct NoticeCard {
    enum class Kind { Unlock, Discovery, Bonus };

    Kind kind = Kind::Bonus;

    /// The relic that it is about, if any.
    std::string item;
    std::shared_ptr<Texture> picture;

    /// What has happened, and the name of the relic or the form.
    std::string text;
    std::string name;
    float age = 0;

    float Duration() const;
};

/// Where a card stands on the screen.
enum class NoticeSpot {
    /// The top right corner.
    Corner,

    /// The bottom left, while the player works at the anvil: the board and the ticket paper fill the top of the view,
    /// and the relics' receipts its right.
    BesideAnvil,

    /// Smaller, and in front of the ending's screens. On touch the result's figures take the right, so it stands at
    /// the top left.
    OverEnding,
    OverTouchEnding,
};

/// Draws a card in a blue and gold frame, or on a patch of soot when the frame's pictures are missing.
class NoticeCardPainter {
public:
    NoticeCardPainter();

    void Draw(const NoticeCard& card, const std::shared_ptr<Font>& font, NoticeSpot spot) const;
    void DrawOnRail(const NoticeCard& card, const std::shared_ptr<Font>& font) const;

private:
    bool Framed() const { return frame && border && background; }
    void DrawThinFrame(const Rect& rect) const;
    void DrawFramed(const NoticeCard& card, const std::shared_ptr<Font>& font, NoticeSpot spot) const;
    void DrawSooty(const NoticeCard& card, const std::shared_ptr<Font>& font, NoticeSpot spot) const;

    std::shared_ptr<Texture> frame;
    std::shared_ptr<Texture> border;
    std::shared_ptr<Texture> background;
    std::shared_ptr<Texture> halo;
    std::shared_ptr<Texture> soot;
};

}  // namespace Quorvane
