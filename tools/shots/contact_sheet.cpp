/*
 * Finds models among the shipped assets and photographs them into captioned grids, one saved
 * picture for each page. A page starts the shoot's game at the size of its grid, takes the
 * portraits first, and only then builds a component that draws the cards as GUI, steps the game
 * and takes the screen. A model that fails leaves a card without a picture, so its page is still
 * saved and the failure is thrown after the last one. The "models" shot takes the same path for
 * each folder of models.
 */
#include "shots/contact_sheet.h"

#include <cstring>
#include <filesystem>
#include <map>

#include "engine/gui/gui.h"
#include "engine/render/materials/texture.h"

namespace Tools {
namespace {

constexpr Resolution kLargestSheet{1920, 1600};
constexpr int kCaptionHeight = 44;
constexpr int kGutter = 8;
constexpr Color kPaper = Color::FromHex(0x232A28);
constexpr Color kCard = Color::FromHex(0x66736C);

// Starts out as a failed card: MakeCard replaces the text and the picture only once the portrait
// has been taken.
struct Card {
    std::string name;
    std::string facts = "cannot be shown";
    std::shared_ptr<Texture> picture;
};

struct Grid {
    Resolution cell;
    int columns;

    // A cell includes one gutter, so the card begins a gutter in from the cell's corner and is a
    // gutter smaller. With the default view of 256 by 256 pixels, cells are 264 by 308. Card 8 of
    // a grid of 7 columns is then in row 1, column 1, at (272, 316).
    Rect CardRect(int index) const {
        const int row = index / columns;
        return {static_cast<float>(index % columns * cell.width + kGutter),
                static_cast<float>(row * cell.height + kGutter), static_cast<float>(cell.width - kGutter),
                static_cast<float>(cell.height - kGutter)};
    }

    // The extra gutter closes the right and bottom edges. Rows round up: 10 cards in 7 columns
    // make 16 / 7 = 2 rows.
    Resolution SizeFor(int count) const {
        return {std::min(count, columns) * cell.width + kGutter,
                (count + columns - 1) / columns * cell.height + kGutter};
    }
};

class SheetPainter final : public Component {
public:
    Grid grid{};
    std::vector<Card> cards;

    void OnGui() override {
        Gui::Fill(Gui::ScreenRect(), kPaper);
        for (int index = 0; const Card& card : cards) {
            Paint(card, grid.CardRect(index++));
        }
    }

private:
    static void Paint(const Card& card, const Rect& rect) {
        const Rect picture{rect.x, rect.y, rect.width, rect.height - kCaptionHeight};
        const Rect caption{rect.x, picture.MaxY(), rect.width, kCaptionHeight};
        Gui::Fill(picture, kCard);
        Gui::DrawTexture(picture, card.picture);
        Gui::Label(caption, card.name, {.fontSize = 16, .alignment = TextAnchor::UpperCenter, .wordWrap = false});
        Gui::Label(
            caption, card.facts,
            {.fontSize = 12, .alignment = TextAnchor::LowerCenter, .wordWrap = false, .textColor = kCard * 1.5f});
    }
};

Card MakeCard(Stage& stage, const std::string& model, const PortraitView& view) {
    Card card{.name = std::filesystem::path(model).filename()};
    Attempt(model, [&] {
        auto [image, size, triangles] = TakePortrait(stage, model, view);
        card.facts = fmt::format("{:.2f} × {:.2f} × {:.2f} m, {} tris", size.x, size.y, size.z, triangles);
        card.picture = std::make_shared<Texture>(std::move(image));
    });
    return card;
}

/// False if any of the models could not be shown.
bool TakeSheet(Shoot& shoot, std::span<const std::string> models, const PortraitView& view, const Grid& grid,
               std::string_view title) {
    Testing::GameHarness& game = shoot.Start({.screen = grid.SizeFor(static_cast<int>(models.size()))});
    std::vector<Card> cards;
    for (const std::string& model : models) {
        cards.push_back(MakeCard(shoot, model, view));
    }
    // Created after the last portrait, since each TakePortrait clears the world when it ends and
    // would take the painter with it.
    auto& painter = CreateObject("Contact sheet").AddComponent<SheetPainter>();
    painter.grid = grid;
    // Copied, not moved, because the result below still looks at the pictures.
    painter.cards = cards;
    // The shoot takes the screen as the last frame left it, so one frame must be drawn with the
    // painter in place.
    game.Step();
    shoot.Take(title);
    return std::ranges::all_of(cards, [](const Card& card) { return card.picture != nullptr; });
}

// Every model is still shown on a brief shoot, but as a small picture.
constexpr PortraitView kBriefView{.width = 48, .height = 48};

// Groups models by the name of the folder right above them, which becomes the title, so folders of
// the same name in different places share their sheets.
const Shot kEveryModel("models", [](Shoot& shoot) {
    std::map<std::string, std::vector<std::string>> folders;
    for (const std::string& model : FindModels("*")) {
        folders[std::filesystem::path(model).parent_path().filename()].push_back(model);
    }
    for (const auto& [folder, models] : folders) {
        TakeContactSheets(shoot, models, shoot.Brief() ? kBriefView : PortraitView{}, folder);
    }
});

}  // namespace

std::vector<std::string> FindModels(const std::string& folderOrGlob) {
    const std::filesystem::path assets = Testing::ShippedAssetFolder();
    std::vector<std::string> models;
    for (const std::filesystem::path& file : std::filesystem::recursive_directory_iterator(assets)) {
        const std::string path = file.lexically_relative(assets).replace_extension();
        const bool named =
            MatchesGlob("/" + path, "*/" + folderOrGlob) || MatchesGlob("/" + path, "*/" + folderOrGlob + "/*");
        if (named && (file.extension() == ".glb" || file.extension() == ".gltf")) {
            models.push_back(path);
        }
    }
    // The directory iterator promises no order. This comparison takes runs of digits as numbers,
    // so "relic2" comes before "relic10".
    std::ranges::sort(models, [](const auto& a, const auto& b) { return strverscmp(a.c_str(), b.c_str()) < 0; });
    return models;
}

void TakeContactSheets(Shoot& shoot, const std::vector<std::string>& models, const PortraitView& view,
                       std::string_view title) {
    const Resolution cell{view.width + kGutter, view.height + kCaptionHeight + kGutter};
    // Columns and rows are at least 1, so a view larger than the largest sheet still gets a page,
    // where 0 would end in a division by zero. By default 7 columns and 5 rows fit, which makes 35
    // models a page.
    const Grid grid{cell, std::max(kLargestSheet.width / cell.width, 1)};
    const auto perSheet = static_cast<std::size_t>(grid.columns * std::max(kLargestSheet.height / cell.height, 1));
    bool complete = true;
    for (std::size_t first = 0; first < models.size(); first += perSheet) {
        // Pages are numbered from 1, and only if there are several: of 36 models at 35 a page, the
        // last is on page 35 / 35 + 1 = 2.
        const std::string page = models.size() > perSheet ? std::to_string(first / perSheet + 1) : "";
        const auto shown = std::span(models).subspan(first, std::min(perSheet, models.size() - first));
        complete &= TakeSheet(shoot, shown, view, grid, std::string(title) + page);
    }
    if (!complete) {
        throw std::runtime_error("some models could not be shown");
    }
}

}  // namespace Tools
