/*
 * Registers three shots that tour the workshop's pages at two desktop sizes and one phone size.
 * ShootPages starts the scene and passes each page name the tour reports to Take, which names the
 * picture.
 */
#include "harness/page_tour.h"
#include "shots/shot.h"

namespace Tools {
namespace {

void ShootPages(Shoot& shoot, Platform platform, Resolution screen) {
    Testing::TourPages(shoot.Start({.scene = "workshop", .platform = platform, .screen = screen}),
                       [&](const std::string& page) { shoot.Take(page); });
}

const Shot kSmall("pages-720", [](Shoot& shoot) { ShootPages(shoot, Platform::Desktop, {1280, 720}); });
const Shot kLarge("pages-1080", [](Shoot& shoot) { ShootPages(shoot, Platform::Desktop, {1920, 1080}); });
const Shot kTouch("pages-touch", [](Shoot& shoot) { ShootPages(shoot, Platform::Phone, {2400, 1080}); });

}  // namespace
}  // namespace Tools
