#include "engine/host/message_window.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include <SDL.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <unistd.h>

#include "engine/core/scope_exit.h"
#include "engine/text/text_layout.h"
#include "engine/text/typeface.h"

namespace Engine {
namespace {

// SDL's own message box draws with the X server's fonts, which seldom have Chinese, Japanese or Korean characters:
// such a text came out as nonsense. This window draws every character itself, in the colours of the game's dark panels.
constexpr int kTextSize = 18;
constexpr int kButtonTextSize = 17;
constexpr int kWidth = 560;
constexpr int kMargin = 30;
constexpr int kFrame = 5;
constexpr int kButtonWidth = 136;
constexpr int kButtonHeight = 42;
constexpr int kButtonGap = 24;

struct Ink {
    std::uint8_t r, g, b;
};

constexpr Ink kStone{24, 22, 19};
constexpr Ink kWood{112, 70, 36};
constexpr Ink kGold{212, 168, 99};
constexpr Ink kPaper{250, 240, 214};
constexpr Ink kButtonFace{86, 53, 27};

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// A desktop, where someone can close the window. Elsewhere, as with the drivers that tests use or on a bare console,
// the window would wait for ever.
bool HasDisplayDriver() {
    const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    return driver == "x11" || driver == "wayland";
}

void Fill(SDL_Surface& surface, const SDL_Rect& rect, Ink ink) {
    SDL_FillRect(&surface, &rect, SDL_MapRGB(surface.format, ink.r, ink.g, ink.b));
}

void Frame(SDL_Surface& surface, const SDL_Rect& rect, int thickness, Ink ink) {
    Fill(surface, {rect.x, rect.y, rect.w, thickness}, ink);
    Fill(surface, {rect.x, rect.y + rect.h - thickness, rect.w, thickness}, ink);
    Fill(surface, {rect.x, rect.y, thickness, rect.h}, ink);
    Fill(surface, {rect.x + rect.w - thickness, rect.y, thickness, rect.h}, ink);
}

// Lays the ink of each character over what is there, by its coverage. The surface is 32 bits a pixel.
void Write(SDL_Surface& surface, const Typeface& typeface, const TextLayout& layout, int left, int top, Ink ink) {
    auto* pixels = static_cast<std::uint32_t*>(surface.pixels);
    const auto stride = static_cast<std::size_t>(surface.pitch / 4);
    for (const PlacedCharacter& placed : layout.characters) {
        const float x = left + placed.pen.x;
        const GlyphImage glyph =
            typeface.Rasterise({placed.character, placed.size, placed.style, x - std::floor(x), true});
        const int originX = static_cast<int>(std::floor(x)) + glyph.box.left;
        const int baseline = top + static_cast<int>(std::round(placed.pen.y));
        const auto width = static_cast<std::size_t>(glyph.box.Width());
        for (int row = 0; row < glyph.box.Height(); ++row) {
            const int y = baseline - glyph.box.bottom - 1 - row;
            for (int column = 0; column < glyph.box.Width(); ++column) {
                const int share =
                    glyph.pixels[static_cast<std::size_t>(row) * width + static_cast<std::size_t>(column)];
                const int px = originX + column;
                if (share == 0 || y < 0 || y >= surface.h || px < 0 || px >= surface.w) {
                    continue;
                }
                std::uint32_t& pixel = pixels[static_cast<std::size_t>(y) * stride + static_cast<std::size_t>(px)];
                std::uint8_t r = 0, g = 0, b = 0;
                SDL_GetRGB(pixel, surface.format, &r, &g, &b);
                const auto mix = [&](std::uint8_t under, std::uint8_t over) {
                    return static_cast<std::uint8_t>((under * (255 - share) + over * share) / 255);
                };
                pixel = SDL_MapRGB(surface.format, mix(r, ink.r), mix(g, ink.g), mix(b, ink.b));
            }
        }
    }
}

TextLayout Lay(const Typeface& typeface, const std::string& text, int size, float width) {
    return TextLayout(typeface, text,
                      {.size = size, .alignment = TextAlignment::Center, .richText = false, .wrapWidth = width});
}

}  // namespace

// Without either, looking for a display would only add the system's own complaint to the one line of the caller.
bool HasDesktop() {
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

bool ShowMessage(const std::string& title, const std::string& text, const std::string& button,
                 const Typeface& typeface) {
    if (!HasDesktop()) {
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return false;
    }
    const ScopeExit quit([] { SDL_QuitSubSystem(SDL_INIT_VIDEO); });
    if (!HasDisplayDriver()) {
        return false;
    }
    const float textWidth = kWidth - 2.0f * kMargin;
    const TextLayout message = Lay(typeface, text, kTextSize, textWidth);
    const TextLayout label = Lay(typeface, button, kButtonTextSize, kButtonWidth);
    const int textHeight = static_cast<int>(std::ceil(message.size.y));
    const int height = kMargin + textHeight + kButtonGap + kButtonHeight + kMargin;
    const SDL_Rect buttonRect{(kWidth - kButtonWidth) / 2, height - kMargin - kButtonHeight, kButtonWidth,
                              kButtonHeight};

    const std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window(
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, height, 0),
        SDL_DestroyWindow);
    if (!window) {
        return false;
    }
    const Surface picture(SDL_CreateRGBSurfaceWithFormat(0, kWidth, height, 32, SDL_PIXELFORMAT_RGB888),
                          SDL_FreeSurface);
    if (!picture) {
        return false;
    }
    Fill(*picture, {0, 0, kWidth, height}, kStone);
    Frame(*picture, {0, 0, kWidth, height}, kFrame, kWood);
    Frame(*picture, {kFrame, kFrame, kWidth - 2 * kFrame, height - 2 * kFrame}, 1, kGold);
    // A block's lines are aligned within the block, which is as wide as its longest line.
    const auto centred = [](float room, const TextLayout& layout) {
        return static_cast<int>(std::round((room - layout.size.x) / 2));
    };
    Write(*picture, typeface, message, kMargin + centred(textWidth, message), kMargin, kPaper);
    Fill(*picture, buttonRect, kButtonFace);
    Frame(*picture, buttonRect, 2, kGold);
    const int labelTop = buttonRect.y + (kButtonHeight - static_cast<int>(std::round(label.size.y))) / 2;
    Write(*picture, typeface, label, buttonRect.x + centred(kButtonWidth, label), labelTop, kPaper);

    const auto show = [&] {
        if (SDL_Surface* screen = SDL_GetWindowSurface(window.get())) {
            SDL_BlitSurface(picture.get(), nullptr, screen, nullptr);
            SDL_UpdateWindowSurface(window.get());
        }
    };
    show();
    for (SDL_Event event; SDL_WaitEvent(&event) != 0;) {
        const SDL_Point at{event.button.x, event.button.y};
        const bool pressed = event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT &&
                             SDL_PointInRect(&at, &buttonRect);
        const SDL_Keycode key = event.type == SDL_KEYDOWN ? event.key.keysym.sym : SDLK_UNKNOWN;
        const bool typed = key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE || key == SDLK_SPACE;
        const bool closed =
            event.type == SDL_QUIT || (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE);
        if (pressed || typed || closed) {
            break;
        }
        if (event.type == SDL_WINDOWEVENT) {
            show();
        }
    }
    return true;
}

// A forked copy of this process would keep whatever locks its other threads held at the fork, such as the allocator's,
// and SDL or fontconfig in it could wait on them for ever. So the process is started afresh, by a spawn that runs
// only system calls in the child before it execs.
std::optional<int> StartApart(const std::string& program, const std::vector<std::string>& arguments) {
    posix_spawn_file_actions_t actions{};
    posix_spawn_file_actions_init(&actions);
    const ScopeExit dropActions([&] { posix_spawn_file_actions_destroy(&actions); });
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);

    posix_spawnattr_t attributes{};
    posix_spawnattr_init(&attributes);
    const ScopeExit dropAttributes([&] { posix_spawnattr_destroy(&attributes); });
    sigset_t none{};
    sigset_t all{};
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, program.c_str(), &actions, &attributes, argv.data(), environ) != 0) {
        return std::nullopt;
    }
    return child;
}

}  // namespace Engine
