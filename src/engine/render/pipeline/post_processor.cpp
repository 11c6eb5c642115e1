/*
 * Turns a camera's finished linear colour into its output picture. Run blends the volume settings,
 * lets DrawBloom build the glow in targets of its own if there is to be any, hands the values to
 * the finishing material and draws one full-screen pass. The output is bound only after the bloom,
 * which binds other targets. The final pass runs even with post-processing off, with neutral
 * settings.
 */
#include "engine/render/pipeline/post_processor.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"

namespace Engine {
namespace {

constexpr int kSmallestBloomSide = 4;

// The chain is laid out for a picture this tall. A taller one takes more steps, so that the glow keeps its width.
constexpr int kBloomReferenceHeight = 720;

constexpr std::int64_t kGrainFrames = 64;

// The division is between integers: 1080 / 720 gives 1 and adds no step, 1440 gives 2 and adds
// one, and 2160 gives 3, whose logarithm of 1.58 is floored to one as well. The inner maximum
// keeps heights under 720 from asking for the logarithm of zero.
int BloomSteps(const Bloom& settings, int height) {
    return std::max(*settings.maxIterations, 2) + FloorToInt(std::log2(std::max(height / kBloomReferenceHeight, 1)));
}

// The shader adds this to a colour that is in sRGB already.
Vector3 ToningShift(Color tone) {
    // Middle grey gives no shift, and a channel of 0.75 gives 0.25.
    return Vector3{tone.r, tone.g, tone.b} - Vector3::Uniform(0.5f);
}

}  // namespace

void PostProcessor::Run(const RenderFrame& frame, TargetPool& pool, const PictureOutput& output, bool smoothEdges) {
    if (!finish.shader) {
        bloom.shader = Shader::Find("Engine/Bloom");
        finish.shader = Shader::Find("Engine/Finish");
    }
    const VolumeProfile effects = frame.camera.postProcessing ? Volume::Blend() : VolumeProfile::Neutral();
    const std::shared_ptr<Texture> scene = frame.FinishedColor();
    const bool glows = *effects.bloom.intensity > 0;
    finish.SetTexture("_BloomMap", glows ? DrawBloom(frame.device, pool, scene, effects.bloom) : nullptr);
    SetEffects(effects);
    const bool rescaled =
        scene->Width() != RoundToInt(output.area.width) || scene->Height() != RoundToInt(output.area.height);
    finish.SetKeyword("_RESCALED", rescaled);
    // Distortion may bend either way, so any value but zero counts, while aberration counts only
    // above zero.
    finish.SetKeyword("_LENS", *effects.lensDistortion.intensity != 0 || *effects.chromaticAberration.intensity > 0);
    finish.SetKeyword("_SMOOTH_EDGES", smoothEdges);
    finish.SetKeyword("_KEEP_ALPHA", output.isPhotograph);
    frame.device.Bind({.color = output.target}, output.area);
    frame.device.DrawScreen(finish, scene);
}

std::shared_ptr<Texture> PostProcessor::DrawBloom(Device& device, TargetPool& pool,
                                                  const std::shared_ptr<Texture>& scene, const Bloom& settings) {
    const int downscale = std::max(*settings.downscale, 1);
    bloom.SetFloat("_Threshold", *settings.threshold);
    bloom.SetFloat("_Downscale", static_cast<float>(downscale));
    chain.clear();
    TargetDescription step{"Bloom", scene->Width() / downscale, scene->Height() / downscale};
    // The first step is made whatever its size; the limits decide on each further one. From 1920
    // by 1080 with a downscale of 2, the steps are 960 by 540, 480 by 270 and so on, until the
    // count is reached or the shorter side would fall below 4.
    do {
        const std::shared_ptr<Texture> source = chain.empty() ? scene : chain.back();
        chain.push_back(pool.Get(step));
        device.Bind({.color = chain.back().get()});
        device.DrawScreen(bloom, source, source == scene ? "Select" : "Shrink");
        step.width /= 2;
        step.height /= 2;
    } while (std::ssize(chain) < BloomSteps(settings, scene->Height()) &&
             std::min(step.width, step.height) >= kSmallestBloomSide);

    // The largest step is replaced outright: it has not been blurred, and its pixels would show.
    for (std::size_t i = chain.size() - 1; i > 0; --i) {
        // Goes from the smallest step up, so each carries the glow of those below it. A chain of
        // one step skips this loop.
        bloom.SetFloat("_Scatter", i == 1 ? 1 : *settings.scatter);
        device.Bind({.color = chain[i - 1].get()});
        device.DrawScreen(bloom, chain[i], "Grow");
    }
    return chain.front();
}

void PostProcessor::SetEffects(const VolumeProfile& effects) {
    // The names bind by position, so they must follow the order of the profile's members.
    const auto& [glow, adjustments, toning, grain, vignette, aberration, lens] = effects;
    finish.SetFloat("_BloomIntensity", *glow.intensity);
    // Exposure is in powers of two: 0 leaves a factor of 1, and 1 doubles it.
    finish.SetVector("_Adjustments",
                     {std::exp2(*adjustments.exposure), *adjustments.contrast, *adjustments.saturation, 0});
    const Vector3 shadows = ToningShift(*toning.shadows);
    const Vector3 highlights = ToningShift(*toning.highlights);
    finish.SetVector("_ShadowTone", {shadows.x, shadows.y, shadows.z, *toning.balance / 100});
    finish.SetVector("_HighlightTone", {highlights.x, highlights.y, highlights.z, 0});
    finish.SetVector("_Grain",
                     {*grain.intensity, *grain.response, static_cast<float>(Time::Frame() % kGrainFrames), 0});
    finish.SetVector("_Vignette", {*vignette.intensity, *vignette.smoothness, 0, 0});
    finish.SetFloat("_Aberration", *aberration.intensity);
    // Aberration alone also turns on the lens keyword, so without distortion the scale must be 1,
    // whatever the setting says.
    finish.SetVector("_Lens",
                     {lens.center->x, lens.center->y, *lens.intensity, *lens.intensity != 0 ? *lens.scale : 1});
}

}  // namespace Engine
