#pragma once

#include <optional>
#include <vector>

#include "engine/render/mesh_renderer.h"
#include "sword/form/shown_form.h"

namespace Quorvane {

/// The materials of a form on display. They are the sword's own copies, and show what it has been through.
class FormMaterials {
public:
    struct Look {
        /// From 0 to 1. Only metal takes it.
        float heat = 0;
        bool damaged = false;

        /// The share by which an awakening raises the emission.
        float burst = 0;

        bool operator==(const Look&) const = default;
    };

    FormMaterials() = default;

    /// Gives every lit mesh of the form a copy of its material, with plain metal tempered.
    explicit FormMaterials(const ShownForm& form);

    /// These two write only when something has changed.
    void Show(const Look& look);
    void Cover(const std::shared_ptr<Material>& material);

private:
    struct Surface {
        Handle<MeshRenderer> renderer;
        std::shared_ptr<Material> copy;
        Color color;
        Color emission;
        bool hot = false;
    };

    void Tint(const Surface& surface, const Look& look) const;

    std::vector<Surface> surfaces;
    bool rigged = false;
    bool living = false;
    bool covered = false;
    std::optional<Look> shown;
};

}  // namespace Quorvane
