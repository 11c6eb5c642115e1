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

/// Draws a card in a blue and gold frame, or on a patch of soot when the frame's pictures are missing.
class NoticeCardPainter {
public:
    NoticeCardPainter();

    /// In the top right corner. Over an ending it is smaller, and lies in front of that screen.
    void Draw(const NoticeCard& card, const std::shared_ptr<Font>& font, bool overEnding) const;
    void DrawOnRail(const NoticeCard& card, const std::shared_ptr<Font>& font) const;

private:
    bool Framed() const { return frame && border && background; }
    void DrawThinFrame(const Rect& rect) const;
    void DrawFramed(const NoticeCard& card, const std::shared_ptr<Font>& font, float scale) const;
    void DrawSooty(const NoticeCard& card, const std::shared_ptr<Font>& font, float scale) const;

    std::shared_ptr<Texture> frame;
    std::shared_ptr<Texture> border;
    std::shared_ptr<Texture> background;
    std::shared_ptr<Texture> halo;
    std::shared_ptr<Texture> soot;
};

}  // namespace Quorvane
