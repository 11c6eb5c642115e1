#pragma once

#include "common/stage.h"

namespace Tools {

/// How a model is seen. With no angles it is seen from -z, which is the side that models face.
struct PortraitView {
    /// In degrees: from the right, from above, and leaning to the right.
    float yaw = 25;
    float pitch = 15;
    float roll = 0;

    /// In pixels.
    int width = 256;
    int height = 256;
};

struct Portrait {
    Image image;

    /// In metres.
    Vector3 modelSize;
    int triangles = 0;
};

/// Lights the model at a resource path, frames it to fill the picture and inks its outline, on a clear background.
/// The stage's world must be empty, and is left so. Throws for a model that is missing, malformed or without meshes.
Portrait TakePortrait(Stage& stage, const std::string& model, const PortraitView& view);

}  // namespace Tools
