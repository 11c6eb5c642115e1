/*
 * Turns the pointer's state into a row of GUI passes and ends with the repaint, whose commands it
 * sorts for painting. The passes share GuiContext, where the press lives on from frame to frame
 * until it is released or dropped. Painting waits for the overlay's AboutToDraw, so the commands
 * stay until the next Run.
 */
#include "engine/gui/gui_pass.h"

#include <utility>

#include "engine/core/profile.h"
#include "engine/gui/gui_context.h"
#include "engine/gui/gui_paint.h"
#include "engine/input/input.h"
#include "engine/render/overlay.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

void Dispatch(World& world, GuiEvent event) {
    GuiContext::Current().event = event;
    world.RunPass(FramePass::Gui, [](Component& handler) {
        GuiContext::Current().handler = handler.Id();
        GuiContext::Current().state = {};
    });
    GuiContext::Current().event = GuiEvent::Used;
    GuiContext::Current().state = {};
}

void DispatchPointer(World& world, const PointerState& pointer) {
    GuiContext& context = GuiContext::Current();
    const auto release = [&] {
        Dispatch(world, GuiEvent::PointerUp);
        context.press.reset();
    };

    // A frame can hold the end of one click and the start of the next.
    if (pointer.released && pointer.held) {
        release();
    }
    // A click that begins and ends within one frame gets PointerDown here and PointerUp below, so
    // a button still reports it.
    if (pointer.pressed) {
        context.press.reset();
        Dispatch(world, GuiEvent::PointerDown);
    } else if ((pointer.held || pointer.released) && context.pointerTravel != Vector2{}) {
        Dispatch(world, GuiEvent::PointerDrag);
    }
    if (pointer.released && !pointer.held) {
        release();
    }
    if (Input::WheelDelta() != 0) {
        Dispatch(world, GuiEvent::Wheel);
    }
}

}  // namespace

void GuiPass::Run(World& world) {
    GuiContext& context = GuiContext::Current();
    const PointerState pointer = Input::Pointer();
    const Vector2 position{pointer.position.x, Gui::ScreenRect().height - pointer.position.y};
    // This runs even while the cursor is locked, so the first free frame does not see all the
    // travel since then as one drag.
    context.pointerTravel = position - std::exchange(context.pointer, position);

    const bool free = Profile::Current().IsPhone() || !Cursor::Locked();
    if (free) {
        DispatchPointer(world, pointer);
    }
    // No pointer pass runs under a locked cursor, so the press has to be dropped here, before the
    // repaint shows it as held.
    if (!free || !pointer.held) {
        context.press.reset();
    }

    context.commands.clear();
    context.layouts.Trim();
    Dispatch(world, GuiEvent::Repaint);
    // Back to front: depths 0, 5, 0 come out as 5 and then both zeros in drawing order. The wider
    // type lets even the lowest int be negated.
    std::ranges::sort(context.commands, {}, [](const GuiCommand& command) {
        return std::pair(-std::int64_t{command.depth}, command.sequence);
    });
    if (context.commands.empty()) {
        context.painting.End();
    } else if (!context.painting) {
        context.painting =
            Overlay::Current().AboutToDraw.Subscribe([&context] { PaintGui(context.commands, Overlay::Current()); });
    }
}

std::int64_t GuiPass::LayoutCount() {
    return GuiContext::Current().layouts.Misses();
}

void GuiPass::Reset() {
    GuiContext::Current() = {};
}

}  // namespace Engine
