/*
 * Loads two sets of pictures and draws buttons, titles, panels and icons from them. The wooden set
 * is loaded whole on first need, the reward set one picture at a time, and both stay in static
 * maps until Reset. Buttons and titles go through DrawPlate, which fits the picture and turns a
 * share of it into the caller's text rectangle. Panels go through DrawNineSlice, where Cut divides
 * each axis into three slices on whole screen pixels. Several reward pieces fall back to their
 * wooden counterparts when their own picture is missing.
 */
#include "widgets/wooden_gui.h"

#include <map>

#include "engine/core/io/resources.h"
#include "engine/render/materials/texture.h"

namespace Quorvane::RodedWoodenGUI {
namespace {

using Textures = std::map<std::string, std::shared_ptr<Texture>, std::less<>>;

constexpr float kBigButtonRatio = 2.9f;
constexpr float kLongTitleRatio = 4.1f;
constexpr float kSmallPanelRatio = 2.05f;
constexpr float kLargePanelWidth = 720;
constexpr float kPanelBorder = 22;
constexpr float kPanelBorderShare = 0.22f;

// These are in pixels of the pictures.
constexpr float kBigButtonTravel = 21;
constexpr float kMediumButtonTravel = 19;
constexpr float kParchmentBorder = 28;
constexpr float kStoneBorder = 34;

// These are shares of the picture.
constexpr Rect kButtonText{0.085f, 0.08f, 0.83f, 0.7f};
constexpr Rect kTitleText{0.12f, 0.12f, 0.76f, 0.68f};
// Leaves the middle slice at least 0.02 of the picture, even where the border would take up half
// of it or more.
constexpr float kWidestSourceBorder = 0.49f;

constexpr Color kSelectedButton{1, 0.94f, 0.78f, 1};
constexpr Color kDisabledButton{0.68f, 0.68f, 0.68f, 0.72f};
constexpr Color kPressedReward = kWhite.Brightened(0.8f);
constexpr Color kDisabledReward{0.7f, 0.7f, 0.7f, 0.65f};
constexpr Color kPressedClose = kWhite.Brightened(0.72f);
constexpr Color kDisabledPlay = kWhite.WithAlpha(0.55f);
constexpr Color kPressedIcon = kWhite.Brightened(0.75f);
constexpr Color kDisabledIcon{0.65f, 0.65f, 0.65f, 0.65f};

// Slices overlap so that no crack can open between them, by just too little to cover a pixel twice.
constexpr float kOverlapPixels = 0.49f;

Textures wooden;
Textures rewards;
bool ready = false;

float Ratio(const Rect& rect) {
    // The floor of 1 keeps a slot without height from dividing by zero.
    return rect.width / std::max(rect.height, 1.0f);
}

// Returns the given part of where the picture went.
Rect DrawPlate(const Rect& slot, const std::shared_ptr<Texture>& texture, Color tint, const Rect& part) {
    const Rect plate = Gui::FitTexture(slot, texture);
    Gui::DrawTexture(plate, texture, tint);
    return {plate.x + part.x * plate.width, plate.y + part.y * plate.height, part.width * plate.width,
            part.height * plate.height};
}

Color IconTint(bool pressed, bool enabled) {
    return enabled ? (pressed ? kPressedIcon : kWhite) : kDisabledIcon;
}

std::string_view PanelKey(const Rect& rect, bool parchment) {
    // Shape comes before size: 800 by 300 has a ratio of about 2.67 and takes the small picture
    // despite its width, 800 by 600 takes the large one, and 400 by 300 the medium one.
    if (Ratio(rect) >= kSmallPanelRatio) {
        return parchment ? "ParchmentSmall" : "StoneSmall";
    }
    if (rect.width >= kLargePanelWidth) {
        return parchment ? "ParchmentLarge" : "StoneLarge";
    }
    return parchment ? "ParchmentMedium" : "StoneMedium";
}

// A column or a row of the nine: where it lies, and which share of the picture it shows, counted from the same side.
struct Slice {
    float start = 0;
    float length = 0;
    float sourceStart = 0;
    float sourceLength = 0;

    // Lengthens the slice on the chosen sides and takes in more of the picture at the same
    // density, so that what it already showed does not shift.
    Slice Grown(float overlap, bool backward, bool forward) const {
        // An empty slice gets no growth and so stays empty, which lets DrawNineSlice skip it.
        const float growth = std::min(overlap, length / 4);
        const float before = backward ? growth : 0;
        const float total = before + (forward ? growth : 0);
        const float density = length > 0 ? sourceLength / length : 0;
        return {start - before, length + total, sourceStart - before * density, sourceLength + total * density};
    }
};

// How one axis of the canvas maps on to the screen's pixels.
struct PixelGrid {
    float scale;
    float origin;

    // The lower limit on the scale keeps the divisions in Snap and Cut finite.
    PixelGrid(float scale, float origin) : scale(std::max(std::abs(scale), 0.0001f)), origin(origin) {}

    // Rounds in screen pixels and converts back. With scale 2 and origin 0.5, position 10.3 falls
    // on pixel 21.1, is rounded to 21 and comes back as 10.25.
    float Snap(float position) const { return (std::nearbyint(position * scale + origin) - origin) / scale; }
};

// Returns the near border, the middle and the far border of one axis. At scale 1, a length of 100
// with a border of 22 is cut at 22 and 78; the overlap then makes the middle run from 21.51 to
// 78.49.
std::array<Slice, 3> Cut(float start, float length, float border, float sourceBorder, PixelGrid grid) {
    const float end = start + length;
    // On a short axis the borders share the length: 30 with a border of 22 gives two of 15 and an
    // empty middle.
    const float thickness = std::min(border, length / 2);
    // Snapping may push a cut past the end or past the other cut, so the clamps keep the three
    // slices in order and inside the rectangle.
    const float first = Clamp(grid.Snap(start + thickness), start, end);
    const float second = Clamp(grid.Snap(end - thickness), first, end);
    const float share = std::min(sourceBorder, kWidestSourceBorder);
    const float overlap = kOverlapPixels / grid.scale;
    return {Slice{start, first - start, 0, share}.Grown(overlap, false, true),
            Slice{first, second - first, share, 1 - 2 * share}.Grown(overlap, true, true),
            Slice{second, end - second, 1 - share, share}.Grown(overlap, true, false)};
}

}  // namespace

void Warmup() {
    // Missing pictures are stored as null entries, so the map is filled after one attempt and the
    // loading is not repeated on every call.
    if (!wooden.empty()) {
        return;
    }
    for (const std::string_view key : AssetKeys) {
        wooden.emplace(key, Resources::LoadOptional<Texture>("roded/ui/Wooden/" + std::string(key)));
    }
    ready = std::ranges::all_of(wooden, [](const auto& entry) { return entry.second != nullptr; });
}

bool Ready() {
    Warmup();
    return ready;
}

const std::shared_ptr<Texture>& Get(std::string_view key) {
    // Gives an unknown key something lasting to refer to, since the result is a reference.
    static const std::shared_ptr<Texture> none;
    Warmup();
    const auto found = wooden.find(key);
    return found == wooden.end() ? none : found->second;
}

const std::shared_ptr<Texture>& GetReward(std::string_view key) {
    auto found = rewards.find(key);
    if (found == rewards.end()) {
        // A null result is kept too, so a missing picture is asked for once and not on every
        // frame.
        found = rewards.emplace(key, Resources::LoadOptional<Texture>("roded/ui/Rewards/" + std::string(key))).first;
    }
    return found->second;
}

Rect DrawButton(const Rect& slot, ButtonLook look) {
    const bool big = look.primary || Ratio(slot) >= kBigButtonRatio;
    const auto& texture =
        look.pressed ? Get(big ? "ButtonBigPressed" : "ButtonMediumPressed") : Get(big ? "ButtonBig" : "ButtonMedium");
    const float travel = big ? kBigButtonTravel : kMediumButtonTravel;
    // The pressed picture shows its face lower, so the text moves down with it. The travel is in
    // picture pixels and becomes a share of the height: 21 pixels of a picture 210 high lower the
    // text by a tenth of the plate.
    const float sunk = look.pressed && texture ? travel / static_cast<float>(texture->Height()) : 0;
    const Color tint = look.enabled ? (look.selected ? kSelectedButton : kWhite) : kDisabledButton;
    return DrawPlate(slot, texture, tint, kButtonText.Moved(0, sunk));
}

Rect DrawRewardButton(const Rect& slot, bool pressed, bool enabled, bool cancel) {
    const auto& texture = GetReward(cancel ? "CancelButton" : "RewardButton");
    if (!texture) {
        return DrawButton(slot, {.pressed = pressed, .enabled = enabled});
    }
    // A pressed reward button is darkened and its text stays where it is, unlike that of the
    // wooden button.
    return DrawPlate(slot, texture, enabled ? (pressed ? kPressedReward : kWhite) : kDisabledReward, kButtonText);
}

Rect DrawTitle(const Rect& slot) {
    return DrawPlate(slot, Get(Ratio(slot) > kLongTitleRatio ? "TitleLong" : "Title"), kWhite, kTitleText);
}

Rect DrawRewardTitle(const Rect& slot) {
    const auto& texture = GetReward("Title");
    return texture ? DrawPlate(slot, texture, kWhite, kTitleText) : DrawTitle(slot);
}

void DrawPanel(const Rect& rect, bool parchment) {
    DrawNineSlice(rect, Get(PanelKey(rect, parchment)), parchment ? kParchmentBorder : kStoneBorder,
                  std::min(kPanelBorder, kPanelBorderShare * rect.height), true);
}

void DrawRewardPanel(const Rect& rect, bool pass) {
    // The key StoneMedium is looked up among the rewards here, which is a separate picture from
    // the wooden one of that name.
    if (const auto& texture = pass ? GetReward("StoneMedium") : Get("StoneLarge")) {
        Gui::DrawFitted(rect, texture);
    } else {
        DrawPanel(rect, false);
    }
}

void DrawDivider(const Rect& rect) {
    Gui::DrawFitted(rect, Get("Divider"));
}

void DrawClose(const Rect& rect, bool pressed) {
    Gui::DrawFitted(rect, Get("Close"), pressed ? kPressedClose : kWhite);
}

void DrawPlayIcon(const Rect& rect, bool enabled) {
    Gui::DrawFitted(rect, GetReward("Play"), enabled ? kWhite : kDisabledPlay);
}

void DrawPassIcon(const Rect& rect, bool pressed, bool enabled) {
    Gui::DrawFitted(rect, GetReward("Pass"), IconTint(pressed, enabled));
}

void DrawGiftIcon(const Rect& rect, bool pressed, bool enabled) {
    Gui::DrawFitted(rect, GetReward("Gift"), IconTint(pressed, enabled));
}

void DrawNineSlice(const Rect& rect, const std::shared_ptr<Texture>& texture, float sourceBorder, float border,
                   bool drawCenter) {
    if (!texture || rect.IsEmpty()) {
        return;
    }
    const GuiTransform& transform = Gui::State().transform;
    // The grid uses just the scale and offset of each axis, so the cuts meet whole pixels under a
    // transform without rotation.
    const auto columns = Cut(rect.x, rect.width, border, sourceBorder / static_cast<float>(texture->Width()),
                             {transform.xAxis.x, transform.origin.x});
    const auto rows = Cut(rect.y, rect.height, border, sourceBorder / static_cast<float>(texture->Height()),
                          {transform.yAxis.y, transform.origin.y});
    for (const Slice& row : rows) {
        for (const Slice& column : columns) {
            const Rect piece{column.start, row.start, column.length, row.length};
            // Compares addresses, so both loops must go by reference; copies would never match.
            const bool isCenter = &row == &rows[1] && &column == &columns[1];
            if (!piece.IsEmpty() && (drawCenter || !isCenter)) {
                // Slices count from the top but the texture part from its bottom: a top row with a
                // share of 0.1 starts at 0.9.
                const float bottom = 1 - row.sourceStart - row.sourceLength;
                Gui::DrawTexturePart(piece, texture,
                                     {column.sourceStart, bottom, column.sourceLength, row.sourceLength});
            }
        }
    }
}

// References from Get and GetReward point into these maps and must not be held across this call.
// The next Warmup finds the map empty, loads again and works out `ready` afresh.
void Reset() {
    wooden.clear();
    rewards.clear();
}

}  // namespace Quorvane::RodedWoodenGUI
