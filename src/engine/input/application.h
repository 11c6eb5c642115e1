#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// What only the operating system can do. The host has the real one, and a test one that takes notes.
class SystemServices {
public:
    virtual ~SystemServices() = default;

    virtual void SetClipboard(const std::string& text) = 0;
    virtual bool OpenAddress(const std::string& address) = 0;
    virtual int MemoryMegabytes() const = 0;
    virtual bool HasTouchScreen() const = 0;
};

/// The running program, as the game sees it. Main thread only.
namespace Application {

/// The name and the version that the program gave itself, such as "1.0.0".
const std::string& Name();
const std::string& Version();

/// The program ends in good order once this frame is over.
void Quit();
bool QuitRequested();

/// Components are also told when these two change. No frames run during a pause.
bool Focused();
bool Paused();

/// When this is off, losing the focus also pauses the program.
bool RunsInBackground();
void SetRunsInBackground(bool runs);

void SetClipboard(const std::string& text);

/// Opens an http or https address in the player's browser. Anything else is refused, with a warning.
bool OpenAddress(std::string_view address);

/// Opens a new mail to a plain address, such as "name@example.com". Anything else is refused, with a warning.
bool ComposeMail(std::string_view address);

/// The machine's memory; 0 when it is not known.
int MemoryMegabytes();

/// Whether the machine has a touch screen, whatever the game is played with.
bool HasTouchScreen();

/// For the host. `services` may be null, and must otherwise outlive its use.
void Reset(std::string name, std::string version, SystemServices* services);
void ReportFocused(bool focused);
void ReportPaused(bool paused);

}  // namespace Application

}  // namespace Engine
