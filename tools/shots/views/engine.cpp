/*
 * Builds two scenes piece by piece in a game started without one, and takes a picture of each
 * after a fixed time. The first joins placed templates, lights, world text, a GUI panel and sparks
 * round one strike point; the second sets flames, smoke, a coiled line and flying chips in a row.
 * The helpers each add their objects to the current world, and the camera must be there before the
 * callout, which copies its rotation.
 */
#include "engine/effects/line_renderer.h"
#include "engine/effects/particle_system.h"
#include "engine/gui/gui.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/volume.h"
#include "engine/scene/template.h"
#include "engine/text/world_text.h"
#include "shots/shot.h"

// Views of what the engine can do by itself, with none of the game's code in them.

namespace Tools {
namespace {

constexpr Color kNight = Color::FromHex(0x101614);
constexpr Color kAmber = Color::FromHex(0xFFB454);
constexpr Color kCream = Color::FromHex(0xF3E5BF);
constexpr Vector3 kStrikePoint{-0.3f, 1.14f, -2.02f};

// Throws with the path in the message, so a missing template fails the shot instead of leaving a
// gap in the picture.
SceneObject& Place(std::string_view path, Vector3 position, float yaw = 0) {
    const std::shared_ptr<Template> source = Resources::Load<Template>(path);
    if (!source) {
        throw std::runtime_error(fmt::format("{} does not load", path));
    }
    return Instantiate(*source, Pose{position, Quaternion::Euler(0, yaw, 0)});
}

// The two points must differ, as the direction between them is what the camera is turned to.
void AddCamera(Vector3 position, Vector3 target) {
    auto& camera = CreateObject("Camera").AddComponent<Camera>();
    camera.GetTransform().SetPose({position, Quaternion::LookRotation(target - position)});
    camera.fieldOfView = 45;
    camera.background = kNight;
    VolumeProfile& look = camera.Owner().AddComponent<Volume>().OwnProfile();
    look.bloom = {.intensity = 0.5f, .threshold = 1};
    look.vignette.intensity = 0.35f;
}

void AddLamp(Vector3 position, Color color, float intensity, float range) {
    auto& lamp = CreateObject("Lamp").AddComponent<Light>();
    lamp.GetTransform().SetPosition(position);
    lamp.color = color;
    lamp.intensity = intensity;
    lamp.range = range;
}

void AddNightLight() {
    auto& key = CreateObject("Key light").AddComponent<Light>();
    // Only the direction matters to a directional light, so no position is set. It falls steeply,
    // 6 down for every 4 towards -z and 2 towards -x.
    key.GetTransform().SetRotation(Quaternion::LookRotation({-2, -6, -4}));
    key.kind = Light::Kind::Directional;
    key.intensity = 0.6f;
    key.shadows = true;
    key.shadowStrength = 0.5f;
    key.Owner().AddComponent<AmbientLight>().intensity = 0.6f;
}

class OddsPanel final : public Component {
public:
    void OnGui() override {
        constexpr Rect kPanel{32, 490, 320, 208};
        // Drawn first and 2 pixels larger on each side, so a thin amber frame is left round the
        // panel.
        Gui::Fill(kPanel.Inset(-2, -2), kAmber.WithAlpha(0.7f));
        Gui::Fill(kPanel, kNight);
        // While this lives, positions count from the inset corner. The inset leaves 280 by 180
        // pixels, which the button fills to 138 + 38 = 176.
        const Gui::Group contents(kPanel.Inset(20, 14));
        Gui::Label({0, 0, 280, 36}, "Iron sword +7",
                   {.fontSize = 24, .fontStyle = FontStyle::Bold, .textColor = kAmber});
        // Mixes colour tags with Chinese and Korean words, so the picture shows both markup and
        // glyphs beyond the Latin ones.
        Gui::Label({0, 40, 280, 56},
                   "Success <color=#8FD694>62%</color>   Break <color=#F0776C>9%</color>\n锻造成功率 · 강화 성공률",
                   {.fontSize = 18, .textColor = kCream});
        // The slider hands back its value, which has to be kept in the component from one frame to
        // the next.
        heat = Gui::Slider({0, 104, 280, 20}, heat, 0, 1);
        Gui::Button({0, 138, 280, 38}, "Strike again");
    }

private:
    float heat = 0.62f;
};

void AddCallout(Vector3 position) {
    WorldText& label = CreateWorldText("Callout");
    // Shares the camera's rotation, so the text faces the picture squarely. This needs a main
    // camera to exist.
    label.GetTransform().SetPose({position, Camera::Main()->GetTransform().Rotation()});
    label.text = "大吉!\n<size=36>Great strike</size>";
    label.characterSize = 0.02f;
    label.fontStyle = FontStyle::Bold;
    label.anchor = TextAnchor::MiddleCenter;
    label.alignment = TextAlignment::Center;
    label.color = Color::FromHex(0xFFD95C);
}

void AddCoil(Vector3 base) {
    constexpr int kPoints = 96;
    auto& coil = CreateObject("Coil").AddComponent<LineRenderer>();
    coil.GetTransform().SetPosition(base);
    // 1440 degrees are four turns, so each of the 96 points is 15 degrees on from the last and a
    // turn has 24. The rotation is about the vertical and leaves the height alone, which climbs
    // from 0 to 95 / 96.
    for (int i = 0; i < kPoints; ++i) {
        const float along = static_cast<float>(i) / kPoints;
        coil.points.push_back(Quaternion::Euler(0, along * 1440, 0) * Vector3{0.15f, along, 0});
    }
    coil.SetWidths(0.04f, 0.008f);
    coil.SetColors(Color::FromHex(0x3FB0FF), Color::FromHex(0xFF5CC8));
}

const Shot kAnvil("engine-anvil", [](Shoot& shoot) {
    Testing::GameHarness& game = shoot.Start();
    Place("Zerur/Workshop/Shell", {});
    Place("Zerur/Workshop/ForgeWallDressing", {0, 0, -2.85f}, 180);
    Place("scenes/workshop/furnace", {-2.15f, 0, -2.2f}, 220);
    Place("Zerur/Workshop/Anvil", {-0.22f, 0, -2.02f}, 180);
    AddCamera({0.75f, 1.6f, -0.25f}, {-0.45f, 1.15f, -2});
    AddNightLight();
    // Lamp, callout and sparks are all placed from the strike point, so they move together if it
    // does.
    AddLamp(kStrikePoint + Vector3{0, 0.35f, 0.25f}, Color::FromHex(0xFFB060), 0.45f, 3);
    AddCallout(kStrikePoint + Vector3{0.25f, 0.6f, 0.1f});
    CreateObject("Panel").AddComponent<OddsPanel>();
    Place("Engine/Effects/Sparks", kStrikePoint).GetComponent<ParticleSystem>()->Play();
    // Short enough to catch the sparks in flight.
    game.Run(0.17);
    shoot.Take();
});

const Shot kEffects("engine-effects", [](Shoot& shoot) {
    Testing::GameHarness& game = shoot.Start();
    AddCamera({0, 0.7f, -2.2f}, {0, 0.5f, 0});
    Place("Engine/Effects/Flames", {-1, 0.1f, 0});
    Place("Engine/Effects/Smoke", {-0.35f, 0.1f, 0});
    AddCoil({0.3f, 0, 0});
    const ParticleSettings chips{.rate = 30,
                                 .emitter = {.direction = kUp, .spread = 12},
                                 .lifetime = 0.7f,
                                 .speed = {2.5f, 4},
                                 .size = {0.03f, 0.08f},
                                 .angle = {0, 360},
                                 .gravity = 1};
    // At x = 1, the last of the row after the flames at -1, the smoke at -0.35 and the coil at
    // 0.3.
    CreateParticles("Chips", chips, Resources::Load<Material>(kChipMaterial)).GetTransform().SetPosition(kRight);
    // Longer than the 0.7 seconds that a chip lives, so the stream is at its full length, with
    // about 30 * 0.7 = 21 chips in the air.
    game.Run(1);
    shoot.Take();
});

}  // namespace
}  // namespace Tools
