#pragma once

union SDL_Event;

namespace Engine {

class Window;

/// Passes a keyboard, mouse or touch event on to the game's input, and ignores any other.
void FeedInputEvent(const SDL_Event& event, const Window& window);

}  // namespace Engine
