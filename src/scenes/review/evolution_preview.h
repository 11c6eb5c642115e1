#pragma once

#include <string>
#include <vector>

#include "scenes/review/preview.h"

namespace Quorvane::Standalone {

/// The models that there are to review.
struct EvolutionCatalogue {
    struct Entry {
        int id = 0;
        int grade = 0;
        int family = 0;
        std::string displayName;
        std::string model;
    };

    /// Every weapon form, by family and then by grade.
    static EvolutionCatalogue OfWeaponForms();

    std::vector<Entry> entries;
};

/// Steps through the weapon forms, and moves the camera to frame each.
class EvolutionPreview final : public Preview {
public:
    EvolutionPreview() : Preview({.degreesPerSecond = 10, .secondsEach = 4}) {}

    SceneObject* Current() const override { return current.Get(); }
    void FrameCurrent();

    void OnCreate() override { catalogue = EvolutionCatalogue::OfWeaponForms(); }
    void Update() override;

private:
    int Count() const override { return static_cast<int>(catalogue.entries.size()); }
    void ShowSelected() override;
    void DrawPanel() override;
    std::string_view AnimationLabel() const override { return animationEnabled ? "동작 켜짐" : "동작 꺼짐"; }
    void DrawFamilies(float y);
    void DrawGrades(float y);

    EvolutionCatalogue catalogue;
    Handle<SceneObject> current;
    Vector2 framedScreen;
};

}  // namespace Quorvane::Standalone
