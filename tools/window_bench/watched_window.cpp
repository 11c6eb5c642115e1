/*
 * Watches and steers another process's window through Xlib. Pump drives the watching: it finds the
 * window by its process id, records damage as pictures, matches ping answers and sends the next
 * ping. Events are stamped with the `now` given to Pump and not with a time from the display, so
 * the figures are only as fine as the calls are frequent. Click and MiddleBrightness need the
 * window to have been found first.
 */
#include "window_bench/watched_window.h"

#include <algorithm>
#include <stdexcept>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>

namespace Tools {
namespace {

// A desktop pings a window about this often when it wants to know whether the window still answers.
constexpr double kPingSeconds = 0.05;

// The pieces of one picture reach the display together; two pictures are never this close.
constexpr double kOnePictureSeconds = 0.003;

// Gives nothing when the property is missing or is not a single 32-bit cardinal.
std::optional<long> Cardinal(Display* display, Window window, Atom property) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, property, 0, 1, False, XA_CARDINAL, &type, &format, &count, &left, &data) !=
        Success) {
        return std::nullopt;
    }
    std::optional<long> value;
    if (data && count == 1 && format == 32) {
        // Xlib hands over 32-bit properties as an array of long, even where long has 64 bits, so
        // the value is read as a long.
        value = *reinterpret_cast<long*>(data);
    }
    XFree(data);
    return value;
}

// A window may go between the moment it is listed and the moment it is asked about, as the last game's does while the
// next one starts. Such a question simply finds nothing.
int IgnoreError(Display*, XErrorEvent*) {
    return 0;
}

}  // namespace

WatchedWindow::WatchedWindow() : display(XOpenDisplay(nullptr)) {
    if (!display) {
        throw std::runtime_error("There is no X display to watch the game on.");
    }
    // Xlib's default handler ends the process on an error. The handler set here holds for the
    // whole process, not just for this connection.
    XSetErrorHandler(IgnoreError);
    int error = 0;
    int major = 0;
    int minor = 0;
    int event = 0;
    if (!XDamageQueryExtension(display, &damageEventBase, &error) ||
        !XTestQueryExtension(display, &event, &error, &major, &minor)) {
        throw std::runtime_error("The X display has no damage or test extension.");
    }
    root = DefaultRootWindow(display);
    protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    pingAtom = XInternAtom(display, "_NET_WM_PING", False);
    pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    // The answers to pings come back to the root window, as a window manager would receive them.
    XSelectInput(display, root, SubstructureNotifyMask);
    Flush();
}

WatchedWindow::~WatchedWindow() {
    // Closing the connection also frees the damage object on the server.
    XCloseDisplay(display);
}

int WatchedWindow::Descriptor() const {
    return ConnectionNumber(display);
}

void WatchedWindow::Pump(int owner, double now) {
    if (!window) {
        Find(owner);
    }
    Handle(now);
    // A new ping goes out even while earlier ones wait, so a long stall leaves several open and
    // the oldest of them shows its full length. After a ping at 1.00, a call at 1.03 sends none
    // and one at 1.06 does.
    if (window && (pings.empty() || now - pings.back().sent >= kPingSeconds)) {
        SendPing(now);
    }
    Flush();
}

void WatchedWindow::Find(int owner) {
    Window parent = 0;
    Window top = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    XQueryTree(display, root, &top, &parent, &children, &count);
    for (unsigned int i = 0; i < count && !window; ++i) {
        XWindowAttributes attributes{};
        // Only direct children of the root are looked at. A window not yet viewable is passed
        // over, and the next Pump tries again.
        if (Cardinal(display, children[i], pidAtom) == owner &&
            XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable) {
            window = children[i];
            // The size is taken once, here; Click and MiddleBrightness go by it from then on.
            width = attributes.width;
            height = attributes.height;
        }
    }
    XFree(children);
    if (window) {
        // Raw rectangles report each piece of damage as it comes, so the damage need not be
        // subtracted to keep events flowing.
        damage = XDamageCreate(display, window, XDamageReportRawRectangles);
    }
}

void WatchedWindow::Handle(double now) {
    // XNextEvent blocks on an empty queue, so it is called only while something is pending.
    while (XPending(display) > 0) {
        XEvent event{};
        XNextEvent(display, &event);
        if (event.type == damageEventBase + XDamageNotify) {
            // The gap is measured from the first piece of the last picture: pieces at 1.000 and
            // 1.002 are one picture, and one at 1.004 begins the next.
            if (pictures.empty() || now - pictures.back() > kOnePictureSeconds) {
                pictures.push_back(now);
            }
        } else if (event.type == ClientMessage && static_cast<Atom>(event.xclient.data.l[0]) == pingAtom) {
            const auto serial = static_cast<std::size_t>(event.xclient.data.l[1]);
            // The number must belong to a ping that was sent, and only the first answer to it
            // counts.
            if (serial < pings.size() && !pings[serial].answered) {
                pings[serial].answered = now;
            }
        }
    }
}

void WatchedWindow::SendPing(double now) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = protocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(pingAtom);
    // Where a desktop sends its time, the ping carries its own number, so that each answer is matched to its ping.
    event.xclient.data.l[1] = static_cast<long>(pings.size());
    event.xclient.data.l[2] = static_cast<long>(window);
    // With no event mask, the event goes to the client that created the window. The ping is stored
    // only afterwards, so the number it carries is its index in `pings`.
    XSendEvent(display, window, False, NoEventMask, &event);
    pings.push_back({now});
}

double WatchedWindow::LongestUnanswered(double now) const {
    double longest = 0;
    for (const Ping& ping : pings) {
        // A ping sent at 1.05 and still open at 1.30 counts as 0.25. With no pings the result is
        // 0.
        longest = std::max(longest, ping.answered.value_or(now) - ping.sent);
    }
    return longest;
}

float WatchedWindow::MiddleBrightness() const {
    XImage* line = XGetImage(display, window, 0, height / 2, width, 1, AllPlanes, ZPixmap);
    // An unreadable line gives 0, the same as a black one.
    if (!line) {
        return 0;
    }
    double sum = 0;
    for (int x = 0; x < width; ++x) {
        const unsigned long pixel = XGetPixel(line, x, 0);
        // Each channel is taken as 8 bits in the low 24 of the pixel: 0x804000 gives (128 + 64 +
        // 0) / 765, about 0.25.
        sum += static_cast<double>((pixel >> 16 & 0xff) + (pixel >> 8 & 0xff) + (pixel & 0xff)) / (3 * 255.0);
    }
    XDestroyImage(line);
    return static_cast<float>(sum / std::max(width, 1));
}

void WatchedWindow::Click() {
    int x = 0;
    int y = 0;
    Window child = 0;
    // The test extension moves the pointer in root coordinates, so the window's middle is
    // translated first.
    XTranslateCoordinates(display, window, root, width / 2, height / 2, &x, &y, &child);
    XTestFakeMotionEvent(display, -1, x, y, 0);
    XTestFakeButtonEvent(display, 1, True, 0);
    XTestFakeButtonEvent(display, 1, False, 0);
    Flush();
}

void WatchedWindow::Tap(unsigned long keySymbol) {
    Hold(keySymbol, true);
    Hold(keySymbol, false);
}

void WatchedWindow::Hold(unsigned long keySymbol, bool down) {
    // Only the key itself is pressed, without Shift or other modifiers, and it stays down until a
    // call with `down` false.
    XTestFakeKeyEvent(display, XKeysymToKeycode(display, keySymbol), down ? True : False, 0);
    Flush();
}

void WatchedWindow::MoveBy(int dx, int dy) {
    XTestFakeRelativeMotionEvent(display, dx, dy, 0);
    Flush();
}

void WatchedWindow::Flush() const {
    XFlush(display);
}

}  // namespace Tools
