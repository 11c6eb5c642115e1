#include "common/workshop_views.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "harness/player.h"
#include "look/illustration_style.h"
#include "look/interaction_outline.h"
#include "look/scene_look.h"
#include "shots/shot.h"

namespace Tools {
namespace {

using namespace Quorvane;

constexpr int kCubeSide = 64;
constexpr Vector3 kProbePosition{0, 1.65f, 0};

// Pitch and yaw, in the order of a cube texture's faces.
constexpr std::array<Vector2, 6> kCubeFaces{{{0, 90}, {0, -90}, {-90, 0}, {90, 0}, {0, 0}, {0, 180}}};

// The room in play, as the screen shows it once `restyle` has had its way.
void TakeOverview(Shoot& shoot, void (*restyle)(ReroroSceneLook& look)) {
    Testing::GameHarness& game = shoot.Start({.scene = "workshop"});
    Testing::Player(game).StartGame();
    restyle(*FindComponent<ReroroSceneLook>());
    game.Run(2);
    kWorkshopViews.back().Apply();
    shoot.Take();
}

const Shot kInk("look-ink", [](Shoot& shoot) {
    TakeOverview(shoot, [](ReroroSceneLook& look) {
        look.Owner().AddComponent<RodedInteractionOutline>().Select(&FindObject("Anvil")->GetTransform());
    });
});

const Shot kAnime("look-anime",
                  [](Shoot& shoot) { TakeOverview(shoot, [](ReroroSceneLook& look) { look.animeLighting = true; }); });

const Shot kIllustrated("look-illustrated", [](Shoot& shoot) {
    TakeOverview(shoot, [](ReroroSceneLook& look) {
        look.outlines = false;
        FindComponent<OstrelIllustrationStyle>()->SetEnabled(true);
    });
});

// This one is an asset: scripts/art makes the room's cube map of it.
const Shot kReflection("look-reflection", [](Shoot& shoot) {
    shoot.Start({.scene = "workshop"}).Run(1);
    Camera& camera = CreateObject("Probe").AddComponent<Camera>();
    camera.kind = Camera::Kind::Reflection;
    camera.fieldOfView = 90;
    camera.postProcessing = false;
    Image faces(kCubeSide, kCubeSide * static_cast<int>(kCubeFaces.size()));
    for (int row = 0; const Vector2 turn : kCubeFaces) {
        camera.GetTransform().SetPose({kProbePosition, Quaternion::Euler(turn.x, turn.y, 0)});
        Image face = shoot.Graphics().Photograph(camera, kCubeSide, kCubeSide);

        // The rows of a cube's faces run downward.
        face.FlipRows();
        faces.Paste(face, 0, row);
        row += kCubeSide;
    }
    shoot.Save(faces);
});

}  // namespace
}  // namespace Tools
