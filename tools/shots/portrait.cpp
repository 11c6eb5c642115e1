/*
 * Draws one model by itself: loads and measures it, sets up lights and an orthographic camera to
 * suit, photographs it oversized, inks the outline and shrinks the result. The box is measured
 * along the camera's own axes, so its extents give the framing directly. Model, lights and camera
 * are objects in the current world, which is cleared when TakePortrait ends, even by an exception.
 */
#include "shots/portrait.h"

#include "engine/assets/model_importer.h"
#include "engine/core/scope_exit.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/template.h"
#include "shots/shot.h"

namespace Tools {
namespace {

// The picture is drawn this many times as large, and then shrunk.
constexpr int kOversampling = 3;
// Leaves room for the ink. At 768 pixels a side the model stays about 28 from the edge, and the
// line reaches 7.
constexpr float kMargin = 1.08f;
constexpr Color kInk = Color::FromHex(0x16241E);
constexpr float kInkShare = 0.008f;
constexpr std::uint8_t kSolidAlpha = 200;

// As the camera sees it: from above its left shoulder.
constexpr Vector3 kKeyLightHeading{0.45f, -0.6f, 0.66f};

// Tries ".glb" first, so that one is used where both exist.
std::shared_ptr<Template> LoadBare(const std::string& model) {
    for (const char* extension : {".glb", ".gltf"}) {
        if (std::optional<std::string> bytes = Resources::ReadFile(model + extension)) {
            return ImportBareModel({model, extension, std::move(*bytes)});
        }
    }
    throw std::runtime_error("there is no such model");
}

/// The box round all of a model's vertices, along the axes of `frame`.
Bounds Measure(const SceneObject& model, Quaternion frame) {
    std::optional<Bounds> bounds;
    for (const MeshRenderer* renderer : model.GetComponentsInChildren<MeshRenderer>()) {
        // Undoes the rotation only, with no shift, so the box still lies about the world's origin.
        // Whoever places something by its center must rotate that back first, as the camera and
        // the lights do.
        const Matrix4 toFrame = Matrix4::Compose({}, frame.Inverse()) * renderer->DrawMatrix();
        for (const Vector3 position : renderer->PosedMesh()->Data().positions) {
            Include(bounds, toFrame.Point(position));
        }
    }
    if (!bounds) {
        throw std::runtime_error("the model has no meshes");
    }
    return *bounds;
}

int CountTriangles(const SceneObject& model) {
    std::size_t corners = 0;
    for (const MeshRenderer* renderer : model.GetComponentsInChildren<MeshRenderer>()) {
        for (const std::vector<std::uint32_t>& submesh : renderer->mesh->Data().submeshes) {
            corners += submesh.size();
        }
    }
    // Three indices make a triangle, so 36 of them count as 12.
    return static_cast<int>(corners / 3);
}

Camera& AddCamera(const Bounds& seen, Quaternion rotation, const PortraitView& view) {
    const float radius = seen.extents.Length();
    const float aspect = static_cast<float>(view.width) / static_cast<float>(view.height);
    auto& camera = CreateObject("Portrait camera").AddComponent<Camera>();
    // The radius is half the box's diagonal, so the model lies within one radius of the center at
    // any angle. From 4 radii away it spans 3 to 5, well between the planes at 2 and 6.
    camera.GetTransform().SetPose({rotation * (seen.center - kForward * (4 * radius)), rotation});
    // Takes whichever side is tighter. Extents of 1 by 0.3 in a picture twice as wide as high give
    // max(0.3, 1 / 2) = 0.5 before the margin.
    camera.orthographicSize = std::max(seen.extents.y, seen.extents.x / aspect) * kMargin;
    camera.nearPlane = 2 * radius;
    camera.farPlane = 6 * radius;
    camera.kind = Camera::Kind::Preview;
    camera.background = kClear;
    camera.postProcessing = false;
    return camera;
}

void AddLights(const Bounds& seen, Quaternion rotation) {
    SceneObject& lights = CreateObject("Portrait lights");
    // Turned along with the camera, so the light comes from the same side of the picture at any
    // angle.
    lights.GetTransform().SetPose({rotation * seen.center, rotation * Quaternion::LookRotation(kKeyLightHeading)});
    auto& key = lights.AddComponent<Light>();
    key.kind = Light::Kind::Directional;
    key.color = Color::FromHex(0xFFF1DA);
    key.intensity = 0.9f;
    key.shadows = true;
    key.shadowStrength = 0.5f;
    key.shadowRadius = seen.extents.Length();
    key.shadowsFollowCamera = false;
    auto& fill = lights.AddComponent<AmbientLight>();
    fill.sky = Color::FromHex(0xBCC2C6);
    fill.ground = Color::FromHex(0x968A7C);
}

// Reads the pixel's last channel, its alpha. Fainter pixels, such as those of a soft edge, draw no
// ink around them.
bool IsSolid(const Image& image, int x, int y) {
    return image.bytes[static_cast<std::size_t>((y * image.width + x + 1) * Image::kChannels - 1)] >= kSolidAlpha;
}

// Searches a disc, row by row, cut off at the picture's edges. With a reach of 7, a row 5 away
// goes sqrt(49 - 25) = 4.9, so 4 pixels, to each side.
bool NearSolid(const Image& image, int x, int y, int reach) {
    for (int nearY = std::max(y - reach, 0); nearY <= std::min(y + reach, image.height - 1); ++nearY) {
        const int across = FloorToInt(std::sqrt(reach * reach - (nearY - y) * (nearY - y)));
        for (int nearX = std::max(x - across, 0); nearX <= std::min(x + across, image.width - 1); ++nearX) {
            if (IsSolid(image, nearX, nearY)) {
                return true;
            }
        }
    }
    return false;
}

Image Inked(const Image& image) {
    const int reach = CeilToInt(kInkShare * static_cast<float>(std::min(image.width, image.height)));
    // Written to a copy, since ink is itself solid and would spread from pixel to pixel if the
    // search read it back.
    Image inked = image;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const Color seen = image.Pixel(x, y);
            if (seen.a < 1 && NearSolid(image, x, y, reach)) {
                // The ink goes behind a partly clear pixel: at an alpha of 0.25 it becomes one
                // quarter model and three quarters ink. Opaque pixels are left alone, so the line
                // stays outside the model.
                inked.SetPixel(x, y, Lerp(kInk, seen.WithAlpha(1), seen.a));
            } else if (seen.a == 0) {
                // Filtering blends this colour into the edge, clear though it is.
                inked.SetPixel(x, y, kInk.WithAlpha(0));
            }
        }
    }
    return inked;
}

}  // namespace

Portrait TakePortrait(Stage& stage, const std::string& model, const PortraitView& view) {
    const ScopeExit emptyWorld([] { World::Current().Clear(); });
    const SceneObject& subject = Instantiate(*LoadBare(model));
    const Quaternion rotation = Quaternion::Euler(view.pitch, -view.yaw, view.roll);
    const Bounds seen = Measure(subject, rotation);
    AddLights(seen, rotation);
    Camera& camera = AddCamera(seen, rotation, view);
    const Image large = stage.Graphics().Photograph(camera, view.width * kOversampling, view.height * kOversampling);
    // The size is measured anew along the world's axes, since the first box depends on the view's
    // angles. All of this is worked out before the world is cleared.
    return {Shrunk(Inked(large), kOversampling), Measure(subject, {}).Size(), CountTriangles(subject)};
}

}  // namespace Tools
