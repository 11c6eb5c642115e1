/*
 * Draws one camera's picture: it collects and sorts what is to be seen, draws the shadows, and
 * then fills the scene target from the background to post-processing. Draw sets the order of the
 * steps, which hand their results on through the members: Cull fills the lists, QueuePasses the
 * passes, and DrawScene works through both. The lists are emptied and filled again for each
 * camera, so their memory is reused. Prepare goes the same way with a flag set that switches off
 * the culling.
 */
#include "engine/render/pipeline/camera_painter.h"

#include <algorithm>

#include "engine/core/scope_exit.h"
#include "engine/core/time.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

bool IsOpaque(const DrawItem& item) {
    return item.material->Queue() <= RenderQueue::kLastOpaque;
}

bool ReadsScene(const DrawItem& item) {
    return item.material->shader->readsScene;
}

}  // namespace

void CameraPainter::Draw(const Camera& camera, const PictureOutput& output) {
    Guarded("Before a camera", [&] { Graphics::BeforeCamera().Raise(camera); });
    // A scope guard raises this on the way out, so listeners hear the end of the camera even when
    // a later step throws.
    const ScopeExit after([&] { Graphics::AfterCamera().Raise(camera); });
    const TargetDescription target = SceneTarget(camera, output);
    RenderFrame frame(camera, device, pool, target);
    Cull(camera);
    frame.visible = visible;
    QueuePasses(camera);
    PublishCamera(frame);
    shadows.Draw(device);
    // PublishCamera leaves this matrix out. It is set here, once the shadow map has been drawn
    // through the same device, and BindScene likewise comes after the shadows.
    device.Values().SetMatrix("uWorldToClip", camera.Projection() * camera.WorldToView());
    frame.BindScene();
    DrawBackground(camera, output);
    DrawScene(frame);
    // Edges are smoothed afterwards only where the scene has a single sample.
    post.Run(frame, pool, output, target.samples == 1 && Graphics::Quality().smoothEdges);
}

void CameraPainter::Prepare(const Camera& camera, std::span<Renderer* const> renderers, const PictureOutput& output) {
    preparing = true;
    prepared = renderers;
    // The span belongs to the caller, so it must not outlive this call, and a flag left set would
    // turn off culling for the next ordinary picture.
    const ScopeExit done([&] {
        preparing = false;
        prepared = {};
    });
    Draw(camera, output);
}

TargetDescription CameraPainter::SceneTarget(const Camera& camera, const PictureOutput& output) const {
    const QualityLevel& quality = Graphics::Quality();
    // A photograph keeps its full size. Otherwise a scale of 0.5 turns 1920 by 1080 into 960 by
    // 540.
    const Vector2 size = camera.PixelRect().Size() * (output.isPhotograph ? 1 : quality.renderScale);

    // A graphics card gets further samples almost for nothing, but a software renderer pays for each of them.
    const int samples =
        device.IsSoftware() && !output.isPhotograph ? 1 : Clamp(quality.samples, 1, device.MostSamples());
    return {"Scene colour", RoundToInt(size.x), RoundToInt(size.y), Texture::Format::HalfFloat, samples};
}

void CameraPainter::Cull(const Camera& camera) {
    const Frustum view = camera.ViewFrustum();
    const Vector3 eye = camera.GetTransform().Position();

    // Most renderers are switched off, and walking them all is dear, so it is done once.
    enabled.clear();
    Renderer::ForEachEnabled([&](Renderer& renderer) { enabled.push_back(&renderer); });
    // The order from here on matters: AddRenderer substitutes from this batch and asks the shadows
    // what they cover, and the shadows are aimed by the key light that Gather has to find first.
    staticBatch.Refresh(enabled);
    lights.Gather(view, device.Values());
    shadows.Aim(lights.Key(), eye);
    visible.clear();
    if (preparing) {
        for (Renderer* renderer : prepared) {
            renderer->Call([&] { AddRenderer(*renderer, camera, view); });
        }
    } else {
        AddShown(camera, view);
    }
    SortVisible(eye);
}

void CameraPainter::AddShown(const Camera& camera, const Frustum& view) {
    for (Renderer* renderer : enabled) {
        if (!renderer->forcedOff && HasLayer(camera.cullingMask, renderer->Owner().Layer())) {
            renderer->Call([&] { AddRenderer(*renderer, camera, view); });
        }
    }
    // The items point to the matrices in this queue, so it must stay unchanged until the picture
    // is drawn. Queued draws are tested against the view alone and are not added as shadow
    // casters.
    for (const QueuedDraw& draw : Graphics::QueuedDraws()) {
        const Bounds bounds = draw.mesh->LocalBounds().Transformed(draw.matrix);
        if (draw.material->shader && draw.submesh < draw.mesh->SubmeshCount() &&
            HasLayer(camera.cullingMask, draw.layer) && view.Intersects(bounds)) {
            visible.push_back({draw.mesh.get(), draw.mesh->SubmeshRange(draw.submesh), draw.material.get(),
                               &draw.matrix, bounds, nullptr, draw.submesh, draw.layer});
        }
    }
}

void CameraPainter::AddRenderer(Renderer& renderer, const Camera& camera, const Frustum& view) {
    const Bounds bounds = renderer.WorldBounds();
    // Being in view and casting are separate questions, because something behind the camera can
    // still throw its shadow into the picture. The mesh is asked for only if one of them holds.
    const bool inView = preparing || view.Intersects(bounds);
    const bool casts = renderer.castShadows && (preparing || shadows.Covers(bounds));
    const Mesh* mesh = inView || casts ? renderer.MeshFor(camera) : nullptr;
    // A submesh needs a material and a material needs a submesh, so the shorter list decides:
    // three submeshes with two materials give two items. A null mesh gives none.
    for (std::size_t i = 0; mesh && i < std::min(mesh->SubmeshCount(), renderer.materials.size()); ++i) {
        const Material* material = renderer.materials[i].get();
        if (!material || !material->shader || mesh->SubmeshRange(i).count == 0) {
            continue;
        }
        DrawItem item{mesh, mesh->SubmeshRange(i),   material, &renderer.DrawMatrix(), bounds, &renderer,
                      i,    renderer.Owner().Layer()};
        // This comes before both uses of the item, so that the shadow and the scene draw the same
        // thing. It may change the item, hence the second view test with the item's own bounds.
        staticBatch.Substitute(item);
        if (casts) {
            shadows.AddCaster(item);
        }
        if (inView && (preparing || view.Intersects(item.bounds))) {
            visible.push_back(item);
        }
    }
}

void CameraPainter::SortVisible(Vector3 eye) {
    opaque.Clear();
    transparent.Clear();
    for (const DrawItem& item : visible) {
        if (!IsOpaque(item)) {
            transparent.Add(item);
        } else if (!joined.Take(item, lights)) {
            opaque.Add(item);
        }
    }
    // What Take accepted is missing from the opaque list until now, so this has to come before the
    // sorting.
    joined.Give(opaque);
    opaque.SortOpaque(eye);
    transparent.SortTransparent(eye);
}

void CameraPainter::QueuePasses(const Camera& camera) {
    passes.clear();
    RenderFeature::ForEachEnabled(
        [&](RenderFeature& feature) { feature.Call([&] { feature.AddRenderPasses(camera, passes); }); });

    // An insertion sort is stable and needs no memory.
    for (auto pass = passes.begin(); pass != passes.end(); ++pass) {
        // The passes before this one are already in order. It moves to just after the last whose
        // point is not greater, so points 5, 2, 5 become 2, 5, 5 and the two fives keep the order
        // in which they were added.
        std::rotate(std::ranges::upper_bound(passes.begin(), pass, (*pass)->Point(), {}, &RenderPass::Point), pass,
                    pass + 1);
    }
}

void CameraPainter::PublishCamera(const RenderFrame& frame) {
    const Camera& camera = frame.camera;
    const Vector2 size{static_cast<float>(frame.Width()), static_cast<float>(frame.Height())};
    PropertyBlock& values = device.Values();
    values.SetMatrix("uWorldToView", camera.WorldToView());
    values.SetVector("uCameraPosition", camera.GetTransform().Position(), 0);
    // The third value tells shaders whether the projection is orthographic.
    values.SetVector("uCameraPlanes", {camera.nearPlane, camera.farPlane, camera.orthographicSize > 0 ? 1.0f : 0, 0});
    values.SetVector("uScreenSize", {size.x, size.y, 1 / size.x, 1 / size.y});
    values.SetFloat("uTime", Time::Now());
    values.SetFloat("uSoftware", device.IsSoftware() ? 1 : 0);
}

void CameraPainter::DrawBackground(const Camera& camera, const PictureOutput& output) {
    const Color color = camera.background.ToLinear();
    // Only a photograph can keep a background that is partly clear; other pictures are made
    // opaque.
    device.ClearColor(output.isPhotograph ? color.Brightened(color.a) : color.WithAlpha(1));
    device.ClearDepth();
    if (camera.clear == Camera::Clear::Sky) {
        // The shader is looked up when a sky is first needed and then kept for later cameras.
        sky.shader = sky.shader ? sky.shader : Shader::Find("Engine/Sky");
        // This is the inverse of the product that Draw publishes as uWorldToClip, and the two must
        // stay in step for the sky to line up with the scene.
        sky.SetMatrix("_ClipToWorld", (camera.Projection() * camera.WorldToView()).Inverse());
        device.DrawScreen(sky);
    }
}

void CameraPainter::DrawScene(RenderFrame& frame) {
    RunPasses(frame, std::numeric_limits<int>::min(), RenderPoint::kAfterOpaques);
    opaque.Draw(device, kForwardPass, &lights);
    RunPasses(frame, RenderPoint::kAfterOpaques, RenderPoint::kAfterTransparents);
    // The copy is taken after the passes that follow the opaque things, so it includes what they
    // drew, and before the transparent things that may read it.
    CopyOpaqueScene(frame);
    transparent.Draw(device, kForwardPass, &lights);
    RunPasses(frame, RenderPoint::kAfterTransparents, std::numeric_limits<int>::max());
}

// A camera's request is met only while something in view would read the copy.
void CameraPainter::CopyOpaqueScene(const RenderFrame& frame) {
    const bool read = std::ranges::any_of(visible, ReadsScene);
    const Camera& camera = frame.camera;
    // The null matters: without it a texture from an earlier camera would stay published.
    device.Values().SetTexture("uSceneColor",
                               read && camera.requestsColorTexture ? frame.CopyColor("Opaque colour") : nullptr);
    device.Values().SetTexture("uSceneDepth",
                               read && camera.requestsDepthTexture ? frame.CopyDepth("Opaque depth") : nullptr);
}

void CameraPainter::RunPasses(RenderFrame& frame, int from, int to) {
    for (RenderPass* pass : passes) {
        // The lower end is included and the upper is not, so a pass at exactly kAfterOpaques runs
        // once, after the opaque list.
        if (pass->Point() >= from && pass->Point() < to) {
            Guarded("A render pass", [&] { pass->Draw(frame); });
            // A pass may have bound a target of its own, and what follows expects the scene.
            frame.BindScene();
        }
    }
}

}  // namespace Engine
