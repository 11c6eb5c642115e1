#include <filesystem>

#include "engine/render/picture_fixture.h"

namespace Engine {
namespace {

using ShippedShaders = Testing::PictureTest;

// The fixture fails a test in which anything was logged.
TEST_F(ShippedShaders, AllCompile) {
    const std::filesystem::path assets = Testing::ShippedAssetFolder();
    for (const auto& file : std::filesystem::recursive_directory_iterator(assets)) {
        if (file.path().extension() != Shader::kExtensions.front()) {
            continue;
        }
        const auto shader = Shader::Find(file.path().lexically_relative(assets).replace_extension().string());
        ASSERT_TRUE(shader) << file.path();
        for (const ShaderPass& pass : shader->passes) {
            auto alone = std::make_shared<Shader>(*shader);
            alone->passes = {pass};
            alone->passes.front().tag = kForwardPass;

            // A quad of no size has it compiled and linked, but covers no pixel.
            Place(Primitive::Quad, {0, 0, 5}, std::make_shared<Material>(alone), 0);
        }
    }
    Draw();
}

}  // namespace
}  // namespace Engine
