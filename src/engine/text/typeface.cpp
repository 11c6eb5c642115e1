/*
 * Finds an installed font through Fontconfig, opens it with FreeType, and measures and draws its
 * characters. Advances come from unscaled font units, while boxes and pictures go through
 * Face::Load, which leaves its result in the face's one glyph slot. An outline must therefore be
 * used before the next load. The const methods still change shared state: the slot, the size set
 * on the face, and the two caches in Face.
 */
#include "engine/text/typeface.h"

#include <map>
#include <stdexcept>
#include <unordered_map>

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftoutln.h>

namespace Engine {
namespace {

// FreeType counts in 64ths of a pixel, and its matrices in 65,536ths.
constexpr int kSubpixels = 64;
// The slant is 0x3600 / 0x10000, about 0.21, so a point 100 pixels above the baseline moves 21 to
// the right and the baseline stays put.
constexpr FT_Matrix kItalicShear{0x10000, 0x3600, 0, 0x10000};

// Bold strokes are this share of an em thicker. More would clog the dense Chinese characters.
constexpr float kBoldThickening = 0.03f;

struct FontFile {
    std::string path;
    int faceIndex = 0;
};

// Takes the first listed face of the family that is regular and upright. Bold and italic are made
// from this one face in Load.
FontFile FindRegular(const std::string& family) {
    using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
    const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
    const Pattern wanted(FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family.c_str(), FC_WEIGHT, FcTypeInteger,
                                        FC_WEIGHT_REGULAR, FC_SLANT, FcTypeInteger, FC_SLANT_ROMAN, nullptr),
                         FcPatternDestroy);

    // Listing, unlike matching, never answers with some other family.
    const std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> fields(
        FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr), FcObjectSetDestroy);
    const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> found(
        FcFontList(config.get(), wanted.get(), fields.get()), FcFontSetDestroy);
    // Fontconfig keeps ownership of this string. The return below copies it before `found` is
    // destroyed.
    FcChar8* path = nullptr;
    int faceIndex = 0;
    if (!found || found->nfont == 0 || FcPatternGetString(found->fonts[0], FC_FILE, 0, &path) != FcResultMatch) {
        throw std::runtime_error("the font \"" + family + "\" is not installed");
    }
    // A file may hold several faces. Without an index in the pattern, the first one is used.
    FcPatternGetInteger(found->fonts[0], FC_INDEX, 0, &faceIndex);
    return {reinterpret_cast<const char*>(path), faceIndex};
}

// The width in ems of white space that fonts tend to lack.
std::optional<float> FixedWidth(char32_t character) {
    // A width of 0 is still an answer: the callers test whether there is a value, so a line feed
    // counts as present and never reaches the font.
    switch (character) {
        case U'\t':
        case U'\u2001':
        case U'\u2003':
            return 1;
        case U'\u2000':
        case U'\u2002':
            return 0.5f;
        case U'\u2009':
            return 0.2f;
        case U'\u200B':
        case U'\uFEFF':
            return 0;
        default:
            return character < U' ' ? std::optional(0.0f) : std::nullopt;
    }
}

FT_Pos ToSubpixels(float pixels) {
    return RoundToInt(pixels * kSubpixels);
}

// The control box also encloses the curves' control points, so it may exceed the ink but never
// cuts it. Edges round outward: -10 to 650 subpixels becomes -1 to 11 pixels.
GlyphMetrics BoxOf(const FT_Outline& outline) {
    FT_BBox box{};
    FT_Outline_Get_CBox(&outline, &box);
    const auto pixels = [](FT_Pos position) { return static_cast<double>(position) / kSubpixels; };
    return {FloorToInt(pixels(box.xMin)), CeilToInt(pixels(box.xMax)), FloorToInt(pixels(box.yMin)),
            CeilToInt(pixels(box.yMax))};
}

}  // namespace

struct Typeface::Face {
    FT_Library library = nullptr;
    FT_Face handle = nullptr;
    std::unordered_map<char32_t, float> advances;
    // Keyed by the exact size, because hinting keeps a box from scaling in proportion.
    std::map<std::tuple<char32_t, float, FontStyle>, GlyphMetrics> boxes;

    // This also closes the face opened from the library.
    ~Face() { FT_Done_FreeType(library); }

    float Ems(FT_Long fontUnits) const {
        return static_cast<float>(fontUnits) / static_cast<float>(handle->units_per_EM);
    }

    // The outline belongs to the face and lasts until the next one is loaded.
    FT_Outline* Load(const GlyphRequest& request) const {
        // Embedded bitmaps are refused because they have no outline to thicken, slant or shift.
        const FT_Int32 flags = FT_LOAD_NO_BITMAP | (request.hinted ? FT_LOAD_TARGET_LIGHT : FT_LOAD_NO_HINTING);
        // With the resolution left at 0, FreeType assumes 72 dpi, so one point is one pixel.
        if (FixedWidth(request.character) || FT_Set_Char_Size(handle, 0, ToSubpixels(request.size), 0, 0) != 0 ||
            FT_Load_Char(handle, request.character, flags) != 0) {
            return nullptr;
        }
        FT_Outline* outline = &handle->glyph->outline;
        if (IsBold(request.style)) {
            // At size 64 this is 1.92 pixels, or 123 subpixels, and half of that vertically.
            // Advance widens bold characters by the same share of an em.
            const FT_Pos extra = ToSubpixels(request.size * kBoldThickening);
            FT_Outline_EmboldenXY(outline, extra, extra / 2);
        }
        // The slant follows the thickening, so that strokes are thickened upright and then leaned
        // as a whole.
        if (IsItalic(request.style)) {
            FT_Outline_Transform(outline, &kItalicShear);
        }
        FT_Outline_Translate(outline, ToSubpixels(request.shift), 0);
        // A blank, such as a space, has no points and gives null just as a failure does. Callers
        // treat both as no ink.
        return outline->n_points > 0 ? outline : nullptr;
    }
};

const Typeface& Typeface::Installed(const std::string& family) {
    static std::map<std::string, Typeface> opened;
    // The map builds the typeface in place and never moves it, so the reference stays good. If the
    // constructor throws, nothing is stored and the next call tries again.
    return opened.try_emplace(family, family).first->second;
}

Typeface::Typeface(const std::string& family) : face(std::make_unique<Face>()) {
    const FontFile file = FindRegular(family);
    if (FT_Init_FreeType(&face->library) != 0 ||
        FT_New_Face(face->library, file.path.c_str(), file.faceIndex, &face->handle) != 0 ||
        !FT_IS_SCALABLE(face->handle)) {
        // The member `face` is already complete here, so its destructor still runs and releases
        // the library.
        throw std::runtime_error(file.path + " cannot be read as an outline font");
    }
}

Typeface::~Typeface() = default;

float Typeface::Ascent(float size) const {
    return face->Ems(face->handle->ascender) * size;
}

float Typeface::Descent(float size) const {
    // FreeType gives the descender as negative below the baseline: -200 of 1000 units at size 50
    // is a descent of 10.
    return face->Ems(-face->handle->descender) * size;
}

bool Typeface::Has(char32_t character) const {
    return FixedWidth(character) || FT_Get_Char_Index(face->handle, character) != 0;
}

float Typeface::Advance(char32_t character, float size, FontStyle style) const {
    if (const std::optional<float> fixed = FixedWidth(character)) {
        return *fixed * size;
    }
    // One entry in ems serves all sizes and styles. For 0.5 em in bold at size 64, the result is
    // (0.5 + 0.03) * 64 = 33.92.
    const auto [entry, added] = face->advances.try_emplace(character);
    if (added) {
        FT_Fixed units = 0;
        FT_Get_Advance(face->handle, FT_Get_Char_Index(face->handle, character), FT_LOAD_NO_SCALE, &units);
        entry->second = face->Ems(units);
    }
    return (entry->second + (IsBold(style) ? kBoldThickening : 0)) * size;
}

// No value means that the font lacks the character; an empty box means that it has no ink.
std::optional<GlyphMetrics> Typeface::Metrics(char32_t character, float size, FontStyle style) const {
    if (!Has(character)) {
        return std::nullopt;
    }
    const auto [entry, added] = face->boxes.try_emplace({character, size, style});
    if (added) {
        const FT_Outline* outline = face->Load({.character = character, .size = size, .style = style, .hinted = true});
        entry->second = outline ? BoxOf(*outline) : GlyphMetrics{};
    }
    return entry->second;
}

GlyphImage Typeface::Rasterise(const GlyphRequest& request) const {
    FT_Outline* outline = face->Load(request);
    if (!outline) {
        return {};
    }
    GlyphImage image{BoxOf(*outline), {}};
    // The pixels start at zero, which matters because FreeType draws into the bitmap without
    // clearing it.
    image.pixels.resize(static_cast<std::size_t>(image.box.Width()) * static_cast<std::size_t>(image.box.Height()));

    FT_Bitmap bitmap{};
    bitmap.width = static_cast<unsigned>(image.box.Width());
    bitmap.rows = static_cast<unsigned>(image.box.Height());
    bitmap.pitch = -image.box.Width();  // A negative pitch makes the rows run upward.
    bitmap.buffer = image.pixels.data();
    bitmap.num_grays = 256;
    bitmap.pixel_mode = FT_PIXEL_MODE_GRAY;
    // Moves the box's lower left corner to the bitmap's origin. The move is in whole pixels, so
    // hinting and the fractional shift survive: a left of -1 adds 64 subpixels.
    FT_Outline_Translate(outline, FT_Pos{-image.box.left} * kSubpixels, FT_Pos{-image.box.bottom} * kSubpixels);
    FT_Outline_Get_Bitmap(face->library, outline, &bitmap);
    return image;
}

}  // namespace Engine
