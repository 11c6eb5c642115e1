#include "common/workshop_views.h"
#include "engine/input/screen.h"
#include "shots/shot.h"

namespace Tools {
namespace {

// The room by itself, without the interface.
const Shot kWorkshop("workshop", [](Shoot& shoot) {
    shoot.Start({.scene = "workshop"}).Run(1);
    for (const WorkshopView& view : kWorkshopViews) {
        shoot.Save(shoot.Graphics().Photograph(view.Apply(), Screen::Width(), Screen::Height()), view.name);
    }
});

}  // namespace
}  // namespace Tools
