/*
 * Builds the ornaments of an unevolved sword once, then restyles them each frame from the sword's
 * grade, element, heat, strikes and fever. OnStart hangs them all under one transform on the
 * steel, and that handle doubles as the sign that building was done: ShowsPlainBlade and OnDisable
 * test it before they touch the sword. Update notes new strikes before it draws, since the glow
 * and the cracks depend on what NoteStrikes records. Runes and barbs share one glow material, so
 * ShowGlow recolours them all together. LateUpdate swaps the steel itself between its normal and
 * its rainbow material.
 */
#include "sword/looks/sword_visual.h"

#include "engine/core/time.h"
#include "look/scene_look.h"
#include "model/rules/fever.h"
#include "sword/form/sword_evolution.h"
#include "sword/looks/surface_values.h"
#include "sword/looks/ward.h"
#include "sword/sword.h"

namespace Quorvane {
namespace {

using namespace SurfaceValues;

/// A kind of ornament. Its pieces stand in a row along the blade, from `start` beyond the guard.
struct Ornament {
    std::string_view name;
    int count;
    float start;
    float spacing;
    Vector3 size;
    float angle;
};
constexpr Ornament kRune{"Forged rune", 7, 0.24f, 0.105f, {0.024f, 0.008f, 0.004f}, 45};
constexpr Ornament kBarb{"Evolved steel barb", 4, 0.18f, 0.16f, {0.12f, 0.022f, 0.026f}, 30};
constexpr Ornament kFracture{"Hairline fracture", 4, 0, 0.016f, {0.045f, 0.004f, 0.002f}, 38};

constexpr std::array kSides{-1.0f, 1.0f};
constexpr float kRuneLift = 0.002f;
constexpr int kGradesPerRune = 2;
constexpr float kBarbSpread = 0.75f;
constexpr float kBarbFlarePerRow = 8;
// The grade from which each row of barbs shows. ShowBarbs indexes this by row, two barbs to a row,
// so it needs an entry for each row of kBarb.
constexpr std::array kBarbRowGrades{3, 6, 10, 15};
constexpr float kFractureLift = 0.004f;
constexpr float kFractureStep = 0.022f;
constexpr Color kFractureColor{0.045f, 0.027f, 0.019f};

constexpr Vector3 kWardFromGuard{0.08f, 0, 0.09f};
constexpr float kWardScale = 0.65f;

constexpr float kGlowSmoothness = 0.3f;
constexpr Color kColdOrnament{0.16f, 0.18f, 0.17f};
constexpr float kOrnamentTint = 0.32f;
constexpr float kEmberGlow = 0.2f;
constexpr float kFeverGlow = 4;
constexpr float kStrikeFlash = 2;
constexpr float kGreatFlash = 7;
// Per second: 0.1 s after a great success the flash of 7 has fallen to about 2.6.
constexpr float kFlashDecay = 10;

float Along(const Ornament& ornament, int index) {
    return ornament.start + ornament.spacing * static_cast<float>(index);
}

float Zigzag(const Ornament& ornament, int index) {
    return index % 2 == 0 ? ornament.angle : -ornament.angle;
}

MeshRenderer& Piece(const Ornament& ornament, Transform& parent, Vector3 position, float angle,
                    std::shared_ptr<Material> material) {
    MeshRenderer& piece = CreatePrimitive(Primitive::Cube, &parent);
    piece.Owner().SetName(std::string(ornament.name));
    piece.GetTransform().SetLocalPose({position, Quaternion::Euler(0, 0, angle)});
    piece.GetTransform().SetLocalScale(ornament.size);
    piece.SetMaterial(std::move(material));
    return piece;
}

Vector3 BarbSize(RodedElement element) {
    switch (element) {
        case RodedElement::Water:
            return {0.16f, 0.022f, 0.018f};
        case RodedElement::Earth:
            return {0.12f, 0.045f, 0.042f};
        case RodedElement::Growth:
            return {0.12f, 0.035f, 0.018f};
        default:
            return {0.12f, 0.022f, 0.018f};
    }
}

}  // namespace

void RodedSwordVisual::OnStart() {
    sword = Owner().GetComponent<OrnakSword>();
    if (!sword || !sword->steel || sword->Evolution().Active()) {
        return;
    }
    normalSteel = sword->steel->GetMaterial();
    glow = Material::Lit();
    glow->SetKeyword(kEmissionKeyword, true);
    glow->SetFloat(kSmoothness, kGlowSmoothness);

    ornaments = &CreateObject("Tempered blade / runes & growth", &sword->steel->GetTransform()).GetTransform();
    const Bounds blade = sword->steel->LocalBounds();
    ward = CreateWard("Prepared dragon-scale ward", *ornaments,
                      {kRight * blade.Min().x + kWardFromGuard, Quaternion::Euler(0, 0, 90)}, kWardScale);
    BuildRunes(blade);
    BuildBarbs(blade);
    BuildFractures(blade);
    ReroroSceneLook::RegisterVisual(&Owner());
}

void RodedSwordVisual::Update() {
    if (!ShowsPlainBlade()) {
        return;
    }
    NoteStrikes();
    const float envelope = FeverRainbow::Envelope(sword->effects);
    ShowGlow(envelope);
    ShowRunes(envelope > 0);
    ShowBarbs();
    cracks->SetActive(sword->strikes > 0 && cracked);
    if (ward) {
        ward->SetActive(sword->effects.wardArmed);
    }
}

void RodedSwordVisual::LateUpdate() {
    if (ShowsPlainBlade()) {
        const std::shared_ptr<Material> fever = sword->broken ? nullptr : rainbowSteel.MaterialFor(sword->effects);
        sword->steel->SetMaterial(fever ? fever : normalSteel);
    }
}

void RodedSwordVisual::OnDisable() {
    // LateUpdate no longer swaps the steel back once the component is off, so a rainbow material
    // could otherwise stay on it.
    if (ornaments) {
        sword->steel->SetMaterial(normalSteel);
    }
}

bool RodedSwordVisual::ShowsPlainBlade() const {
    return ornaments && !sword->Evolution().Active();
}

void RodedSwordVisual::BuildRunes(const Bounds& blade) {
    for (const float face : kSides) {
        for (int i = 0; i < kRune.count; ++i) {
            // Runes stand just off each face, from 0.24 to 0.24 + 6 * 0.105 = 0.87 beyond the
            // blade's low x end, tilted 45 and -45 degrees in turn. One face is finished before
            // the other, an order that ShowRunes relies on.
            const Vector3 position{blade.Min().x + Along(kRune, i), 0, face * (blade.extents.z + kRuneLift)};
            runes.emplace_back(&Piece(kRune, *ornaments, position, Zigzag(kRune, i), glow));
        }
    }
}

void RodedSwordVisual::BuildBarbs(const Bounds& blade) {
    for (int row = 0; row < kBarb.count; ++row) {
        // Each row flares 8 degrees more than the one before: 30, 38, 46 and 54. The sign of the
        // side mirrors both position and tilt.
        const float angle = kBarb.angle + kBarbFlarePerRow * static_cast<float>(row);
        for (const float side : kSides) {
            const Vector3 position{blade.Min().x + Along(kBarb, row), side * kBarbSpread * blade.extents.y, 0};
            barbs.emplace_back(&Piece(kBarb, *ornaments, position, side * angle, glow));
        }
    }
}

void RodedSwordVisual::BuildFractures(const Bounds& blade) {
    // A copy, so that ShowGlow, which recolours glow as the sword changes, leaves the cracks dark
    // and without emission.
    const std::shared_ptr<Material> dark = glow->Copy();
    dark->SetColor(kBaseColor, kFractureColor);
    dark->SetColor(kEmissionColor, kBlack);

    cracks = &CreateObject("Impact fractures", ornaments.Get());
    for (const float face : kSides) {
        for (int i = 0; i < kFracture.count; ++i) {
            // Centres the row across the blade: the four steps give -0.033, -0.011, 0.011 and
            // 0.033, while Along carries them from the middle towards the tip.
            const float across = kFractureStep * (static_cast<float>(i) - (kFracture.count - 1) / 2.0f);
            const Vector3 position{blade.center.x + Along(kFracture, i), across,
                                   face * (blade.extents.z + kFractureLift)};
            Piece(kFracture, cracks->GetTransform(), position, Zigzag(kFracture, i), dark);
        }
    }
}

void RodedSwordVisual::NoteStrikes() {
    // Stores the new count and compares the old one in a single step. As previousStrikes begins at
    // -1, the first update counts as a change too, so a struck sword whose last outcome was damage
    // shows its cracks from the start.
    if (std::exchange(previousStrikes, sword->strikes) == sword->strikes) {
        return;
    }
    struck = Time::Now();
    if (sword->lastOutcome == RodedOutcome::Success || sword->lastOutcome == RodedOutcome::GreatSuccess) {
        cracked = false;
    } else if (sword->lastOutcome == RodedOutcome::Damage) {
        cracked = true;
    }
}

void RodedSwordVisual::ShowGlow(float envelope) const {
    using namespace RodedReworkRules;
    const Color color = envelope > 0 ? FeverColor(FeverAge(sword->effects, Time::Now())) : Tint(sword->element);
    const float flash = (sword->lastOutcome == RodedOutcome::GreatSuccess ? kGreatFlash : kStrikeFlash) *
                        std::exp(kFlashDecay * (struck - Time::Now()));
    glow->SetColor(kBaseColor, Lerp(kColdOrnament, color, kOrnamentTint));
    // An unheated sword emits nothing, even in a fever. A heated one keeps the 0.2 ember and adds
    // the fading flash: at the instant of a great success without fever, that is 7.2 times the
    // colour.
    glow->SetColor(kEmissionColor, color * (sword->heated ? kFeverGlow * envelope + flash + kEmberGlow : 0));
}

void RodedSwordVisual::ShowRunes(bool fever) const {
    for (int i = 0; const Handle<MeshRenderer> rune : runes) {
        // The remainder gives both faces the same thresholds: at grade 5 the first two runes of
        // each face show, needing 2 and 4, and the seventh needs 14. A fever shows them whatever
        // the grade.
        rune->SetEnabled(fever || sword->grade >= kGradesPerRune * (i % kRune.count + 1));
        ++i;
    }
}

void RodedSwordVisual::ShowBarbs() const {
    for (std::size_t i = 0; i < barbs.size(); ++i) {
        barbs[i]->Owner().SetActive(sword->grade >= kBarbRowGrades[i / kSides.size()]);
        barbs[i]->GetTransform().SetLocalScale(BarbSize(sword->element));
    }
}

}  // namespace Quorvane
