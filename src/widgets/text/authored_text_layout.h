#pragma once

#include <unordered_map>

#include "engine/core/handle.h"
#include "engine/core/math/color.h"
#include "engine/core/math/quaternion.h"
#include "engine/text/text_format.h"
#include "quorvane.h"

namespace Engine {
class Transform;
class WorldText;
}  // namespace Engine

namespace Quorvane {

/// Remembers how world texts were authored, so that a display can go back to that and fit new contents into the same
/// room. Every member ignores a null text.
class RodedAuthoredTextLayout {
public:
    struct Style {
        float characterSize = 0;
        float width = 0;
        int fontSize = 0;
        FontStyle fontStyle = FontStyle::Normal;
        TextAnchor anchor = TextAnchor::UpperLeft;
        TextAlignment alignment = TextAlignment::Left;
        Vector3 position;
        Vector3 scale;
        Quaternion rotation;
        Color color;
    };

    /// Only a text's first capture counts.
    void Capture(const WorldText* text);
    void CaptureHierarchy(const Transform& root);

    /// Null for a text that was not captured.
    const Style* TryGet(const WorldText* text) const;

    /// Gives `text` the captured typography of `model`, or its own without one.
    void ApplyTypography(WorldText* text, const WorldText* model, bool restoreColor) const;

    /// Its own typography, and its place too.
    void Restore(WorldText* text, bool restoreColor) const;

    /// Starts from the captured size of `model` or of the text, or else from `fallbackSize`, and shrinks the text to
    /// the wider of `maxWidth` and the captured width.
    void FitWidth(WorldText* text, float maxWidth, float fallbackSize, const WorldText* model = nullptr) const;

private:
    std::unordered_map<Handle<const WorldText>, Style> styles;
};

}  // namespace Quorvane
