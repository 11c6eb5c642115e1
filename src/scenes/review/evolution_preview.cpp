/*
 * Shows the weapon models one at a time, with a camera fitted to each and panels for choosing
 * among them. The catalogue is built once in order of family and grade, and both rows of buttons
 * rely on that order. ShowSelected swaps the model and frames it; Update frames it again when the
 * screen changes size. The model is seen between two black bars, whose heights the camera's
 * viewport and the panel share.
 */
#include "scenes/review/evolution_preview.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/io/resources.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/template.h"
#include "model/forms/weapon_forms.h"

namespace Quorvane::Standalone {
namespace {

using Entry = EvolutionCatalogue::Entry;

// The position is the family number, so the order matters. A family of 10 or more makes the lookup
// in DrawPanel throw.
constexpr auto kFamilies = std::to_array<std::string_view>(
    {"시작 / 첫 분화", "성채검", "성검", "톱니검", "용아검", "룬검", "분열검", "세계수 몽둥이", "해물검", "장송검"});

constexpr float kTopBar = 95;
constexpr float kBottomBar = 150;
constexpr float kLeastScreenHeight = 300;
constexpr float kLeastViewShare = 0.2f;
constexpr float kFramingMargin = 1.32f;

constexpr float kInset = 24;
constexpr float kRowHeight = 32;
constexpr float kButtonGap = 5;
constexpr float kLongestFamilyStep = 140;
constexpr float kLongestGradeStep = 126;
constexpr Color kChosenFace{0.35f, 0.65f, 1, 1};

}  // namespace

EvolutionCatalogue EvolutionCatalogue::OfWeaponForms() {
    EvolutionCatalogue catalogue;
    // Ids run from 1 to Count inclusive. Those without a definition or a model are left out, so an
    // index in the catalogue is not an id.
    for (int id = 1; id <= RodedWeaponForms::Count; ++id) {
        if (const RodedWeaponFormDefinition* form = RodedWeaponForms::Find(id); form && form->HasModel()) {
            catalogue.entries.push_back({id, form->grade, form->family, form->name, form->modelReferencePath});
        }
    }
    // Entries equal in family and grade keep the order of their ids.
    std::ranges::stable_sort(catalogue.entries, {},
                             [](const Entry& entry) { return std::pair(entry.family, entry.grade); });
    return catalogue;
}

void EvolutionPreview::ShowSelected() {
    if (current) {
        // Hidden first, so that the old model is out of sight whenever its destruction takes
        // effect.
        current->SetActive(false);
        Destroy(current.Get());
    }
    const std::shared_ptr<Template> model = Resources::Load<Template>(catalogue.entries[selected].model);
    // If the model fails to load, current is empty and FrameCurrent returns without moving the
    // camera.
    current = model ? &Instantiate(*model, turntable.Get()) : nullptr;
    Configure();
    FrameCurrent();
}

void EvolutionPreview::FrameCurrent() {
    if (!current || !previewCamera) {
        return;
    }
    framedScreen = Screen::Size();
    const float height = std::max(framedScreen.y, kLeastScreenHeight);
    // On a screen 1000 high the view takes 0.755 of the height, starting at 0.15, which leaves
    // 0.095 for the top bar. On one 300 high only 0.183 would remain, so 0.2 is used.
    const float share = std::max(kLeastViewShare, (framedScreen.y - kTopBar - kBottomBar) / height);
    previewCamera->viewport = {0, kBottomBar / height, 1, share};

    // Particles and lines would make the framing depend on the moment.
    std::optional<Bounds> bounds;
    for (const MeshRenderer* renderer : current->GetComponentsInChildren<MeshRenderer>()) {
        Include(bounds, renderer->WorldBounds());
    }
    if (bounds) {
        const Vector3 half = bounds->extents;
        // The wider of the two level extents is used, so the model also fits when turned. Dividing
        // by the aspect turns width into the height it needs: 3 wide at an aspect of 2 counts as
        // 1.5.
        const float reach = std::max(half.y, std::max(half.x, half.z) / previewCamera->Aspect());
        // Half the depth is added so that the front of the box fits too. With a field of view of
        // 60 degrees, a reach of 1 and a half depth of 0.5, the distance is about 2.79.
        const float distance =
            half.z + kFramingMargin * reach / std::tan(previewCamera->fieldOfView * kDegreesToRadians / 2);
        Transform& eye = previewCamera->GetTransform();
        // The camera keeps its direction and moves back from the centre by at least 1.
        eye.SetPosition(bounds->center - eye.Forward() * std::max(1.0f, distance));
    }
}

void EvolutionPreview::Update() {
    if (Screen::Size() != framedScreen) {
        FrameCurrent();
    }
    Preview::Update();
}

void EvolutionPreview::DrawPanel() {
    const Vector2 screen = Screen::Size();
    Gui::Fill({0, 0, screen.x, kTopBar}, kBlack);
    Gui::Fill({0, screen.y - kBottomBar, screen.x, kBottomBar}, kBlack);

    const Entry& entry = catalogue.entries[selected];
    Gui::Label({kInset, 16, 900, 40}, fmt::format("+{}  {}", entry.grade, entry.displayName),
               {.font = font, .fontSize = 28, .fontStyle = FontStyle::Bold});
    Gui::Label({26, 60, 900, 30},
               fmt::format("계열: {}  ·  {}종 무기 미리보기 · ← → 이동 · Space 각성 · R 회전",
                           kFamilies.at(entry.family), Count()),
               {.font = font, .fontSize = 16});
    // The rows are 32 high, so the families end 116 above the bottom and the grades begin at 109,
    // all within the bar of 150.
    DrawFamilies(screen.y - 148);
    DrawGrades(screen.y - 109);
    DrawCommands({kInset, screen.y - 69});
}

void EvolutionPreview::DrawFamilies(float y) {
    const std::vector<Entry>& entries = catalogue.entries;
    // A screen 1280 wide gives a step of 122 and buttons 117 wide; at 1920 the step of 186 is cut
    // to 140.
    const float step = std::min(std::floor((Screen::Size().x - 60) / kFamilies.size()), kLongestFamilyStep);
    for (int family = 0; family < std::ssize(kFamilies); ++family) {
        const Rect place{kInset + static_cast<float>(family) * step, y, step - kButtonGap, kRowHeight};
        const auto first = std::ranges::find(entries, family, &Entry::family);
        const Color face = family == entries[selected].family ? kChosenFace : kWhite;
        // Button stands first in the condition so that it is drawn for a family with no entries as
        // well; pressing that one does nothing. Otherwise the family's lowest grade is chosen.
        if (Button(place, kFamilies[family], face) && first != entries.end()) {
            Select(static_cast<int>(first - entries.begin()));
        }
    }
}

void EvolutionPreview::DrawGrades(float y) {
    const std::vector<Entry>& entries = catalogue.entries;
    // The search is binary and depends on the sorting by family. The range holds at least the
    // selected entry, so the division below is not by zero.
    const auto kin = std::ranges::equal_range(entries, entries[selected].family, {}, &Entry::family);
    const float step = std::min((Screen::Size().x - 2 * kInset) / static_cast<float>(kin.size()), kLongestGradeStep);
    Rect place{kInset, y, step - kButtonGap, kRowHeight};
    for (const Entry& entry : kin) {
        // The range is a view of entries itself, so the address gives the index in the whole
        // catalogue. The loop must therefore take each entry by reference.
        const auto index = static_cast<int>(&entry - entries.data());
        const std::string label = fmt::format("+{} {}", entry.grade, entry.family == 0 ? entry.displayName : "");
        if (Button(place, label, index == selected ? kChosenFace : kWhite)) {
            Select(index);
        }
        place.x += step;
    }
}

}  // namespace Quorvane::Standalone
