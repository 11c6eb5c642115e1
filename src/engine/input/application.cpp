/*
 * Keeps the program's name, version, flags and system services in one file-wide state. The host
 * fills it through Reset and then reports focus and pauses, while the game reads it and asks to
 * quit. What needs the operating system goes on to the services, if there are any; addresses are
 * checked first.
 */
#include "engine/input/application.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"

namespace Engine::Application {
namespace {

struct State {
    std::string name;
    std::string version;
    SystemServices* services = nullptr;
    bool quitRequested = false;
    bool focused = true;
    bool paused = false;
    bool runsInBackground = true;
};

State state;

// The system's opener would as readily start a local program, or take a leading dash for an option.
bool IsWebAddress(std::string_view address) {
    const bool plain = std::all_of(address.begin(), address.end(), [](unsigned char c) { return c > ' '; });
    return plain && (address.starts_with("https://") || address.starts_with("http://"));
}

}  // namespace

const std::string& Name() {
    return state.name;
}

const std::string& Version() {
    return state.version;
}

void Quit() {
    // Only raises a flag, which stays up until Reset.
    state.quitRequested = true;
}

bool QuitRequested() {
    return state.quitRequested;
}

bool Focused() {
    return state.focused;
}

bool Paused() {
    return state.paused;
}

bool RunsInBackground() {
    return state.runsInBackground;
}

void SetRunsInBackground(bool runs) {
    state.runsInBackground = runs;
}

void SetClipboard(const std::string& text) {
    if (state.services) {
        state.services->SetClipboard(text);
    }
}

bool OpenAddress(std::string_view address) {
    if (!IsWebAddress(address)) {
        Log::Warning("Only an http or https address can be opened.");
        return false;
    }
    return state.services && state.services->OpenAddress(std::string(address));
}

bool ComposeMail(std::string_view address) {
    const auto isPlain = [](unsigned char letter) {
        // std::isalnum needs a value in the range of unsigned char, hence the parameter's type.
        // The list leaves out '?' and '&', with which a mailto link adds further fields.
        return std::isalnum(letter) || std::string_view("@.+-_").find(static_cast<char>(letter)) != std::string::npos;
    };
    if (std::ranges::count(address, '@') != 1 || !std::ranges::all_of(address, isPlain)) {
        Log::Warning("Only a plain mail address can be written to.");
        return false;
    }
    return state.services && state.services->OpenAddress("mailto:" + std::string(address));
}

int MemoryMegabytes() {
    return state.services ? state.services->MemoryMegabytes() : 0;
}

bool HasTouchScreen() {
    return state.services && state.services->HasTouchScreen();
}

void Reset(std::string name, std::string version, SystemServices* services) {
    // The fields not named here return to their defaults: no quit requested, focused, not paused,
    // running in the background.
    state = {.name = std::move(name), .version = std::move(version), .services = services};
}

void ReportFocused(bool focused) {
    state.focused = focused;
}

void ReportPaused(bool paused) {
    state.paused = paused;
}

}  // namespace Engine::Application
