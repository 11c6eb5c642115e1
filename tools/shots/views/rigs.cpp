#include <fmt/core.h>

#include "scenes/review/evolution_preview.h"
#include "shots/shot.h"
#include "sword/form/form_rig.h"

namespace Tools {
namespace {

using Quorvane::Standalone::EvolutionCatalogue;
using Quorvane::Standalone::EvolutionPreview;

// Long enough for a form that was just put on the turntable to have settled after its first frames.
constexpr double kSettleSeconds = 1;
// The moment at which the burst of every rig stands at its height.
constexpr double kAwakeSeconds = 0.12;

// Each form that carries a rig, in the evolution review, still and 0.12 s after an awakening, from one camera. Files
// are named by the form's id: "rig-NN-rest.png" and "rig-NN-awake.png". A brief shoot stops after the first.
const Shot kRigs("rigs", [](Shoot& shoot) {
    Testing::GameHarness& game = shoot.Start({.scene = "evolution-review"});
    game.Step(2);
    EvolutionPreview& preview = *FindComponent<EvolutionPreview>();
    preview.autoRotate = false;
    shoot.Rename("rig");
    const std::vector<EvolutionCatalogue::Entry> entries = EvolutionCatalogue::OfWeaponForms().entries;
    const int count = static_cast<int>(entries.size());
    const int most = shoot.Rounds(1, count);
    for (int index = 0, shown = 0; index < count && shown < most; ++index) {
        preview.Select(index);
        if (!preview.Current() || !preview.Current()->GetComponent<Quorvane::FormRig>()) {
            continue;
        }
        game.Run(kSettleSeconds);
        shoot.Take(fmt::format("{:02}-rest", entries[index].id));
        preview.Awaken();
        game.Run(kAwakeSeconds);
        shoot.Take(fmt::format("{:02}-awake", entries[index].id));
        ++shown;
    }
});

}  // namespace
}  // namespace Tools
