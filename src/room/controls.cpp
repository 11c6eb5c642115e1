/*
 * Answers whether a control was pressed this frame by looking it up in one table that gives its
 * touch action and its key or mouse button. While touch input is enabled, only the touch half is
 * read.
 */
#include "room/controls.h"

#include <array>
#include <variant>

#include "engine/input/input.h"
#include "widgets/touch/mobile_input.h"

namespace Quorvane {
namespace {

// Controls may share an input: E answers for both Interact and Take, and the Primary touch for
// both Interact and Strike. The caller has to tell them apart.
struct Binding {
    std::variant<Key, MouseButton> desktop;
    RodedMobileAction touch;
};

// In the order of `Control`.
constexpr std::array<Binding, 9> kBindings{{
    {Key::E, RodedMobileAction::Primary},
    {MouseButton::Left, RodedMobileAction::Primary},
    {Key::E, RodedMobileAction::Take},
    {MouseButton::Right, RodedMobileAction::Secondary},
    {Key::X, RodedMobileAction::Cancel},
    {Key::R, RodedMobileAction::Rewind},
    {Key::LeftBracket, RodedMobileAction::PreviousUse},
    {Key::RightBracket, RodedMobileAction::NextUse},
    {Key::Q, RodedMobileAction::Use},
}};

}  // namespace

bool Pressed(Control control) {
    // Take has the value 2 and so reads the third row.
    const Binding& binding = kBindings[static_cast<std::size_t>(control)];
    return RodedMobileInput::Enabled()
               ? RodedMobileInput::Pressed(binding.touch)
               : std::visit([](auto button) { return Input::Pressed(button); }, binding.desktop);
}

}  // namespace Quorvane
