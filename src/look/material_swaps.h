#pragma once

#include <map>

#include "engine/render/materials/material.h"
#include "quorvane.h"

namespace Quorvane {

/// Remembers which material the scene look has put in the place of which, so that it can put them all back.
class MaterialSwaps {
public:
    /// Notes a prepared replacement. A pair that lacks either is passed over.
    void Pair(const std::shared_ptr<Material>& source, const std::shared_ptr<Material>& replacement);

    /// The known replacement for `source`, or else a new copy of it on `shader`.
    std::shared_ptr<Material> Replacement(const std::shared_ptr<Material>& source,
                                          const std::shared_ptr<Shader>& shader);

    /// Lets go of the copies that no renderer has any more.
    void ForgetUnused();

    /// Gives every renderer of the scene its source materials back, and forgets everything.
    void UndoAll();

private:
    /// From each source to its replacement.
    std::map<std::shared_ptr<Material>, std::shared_ptr<Material>> copies;
};

}  // namespace Quorvane
