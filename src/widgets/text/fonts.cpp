#include "widgets/text/fonts.h"

#include "engine/core/io/resources.h"

namespace Quorvane {
namespace {

constexpr std::string_view kUniversalFont = "Zerur/Fonts/NotoSansCJKsc-Regular";

// Held weakly, so that the font goes with the other resources and needs no reset.
std::weak_ptr<Font> universalFont;

}  // namespace

std::shared_ptr<Font> RodedLocalization::UniversalFont() {
    if (universalFont.expired()) {
        universalFont = Resources::Load<Font>(kUniversalFont);
    }
    return universalFont.lock();
}

}  // namespace Quorvane
