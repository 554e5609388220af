// Starts a program on the X display and times how long it takes to show its first picture: a
// window of its own, mapped, whose pixels are not all one colour. Any game can be timed this
// way, ours or another, with no help from it. Prints the median, the fastest and the slowest
// run in milliseconds, then ends the program.
//
//   first_frame_watch RUNS COMMAND [ARGS...]

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>
#include <thread>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kPollInterval = std::chrono::microseconds(500);
constexpr auto kGiveUp = std::chrono::seconds(30);
constexpr auto kEndGrace = std::chrono::seconds(3);
constexpr int kSmallestWindow = 64; // pixels; tooltips and helper windows are smaller
constexpr int kPixelStride = 3;     // every third pixel of every third row is enough

int IgnoreErrors(Display*, XErrorEvent*) {
    return 0; // a window may go away between the query and the read
}

std::set<Window> TopLevels(Display* display) {
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    std::set<Window> found;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
        found.insert(children, children + count);
        XFree(children);
    }
    return found;
}

// Whether the window is mapped, big enough, and shows more than one colour.
bool ShowsAPicture(Display* display, Window window) {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable ||
        attributes.width < kSmallestWindow || attributes.height < kSmallestWindow) {
        return false;
    }
    XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (image == nullptr) {
        return false;
    }
    const unsigned long first = XGetPixel(image, 0, 0);
    bool varied = false;
    for (int y = 0; y < image->height && !varied; y += kPixelStride) {
        for (int x = 0; x < image->width && !varied; x += kPixelStride) {
            varied = XGetPixel(image, x, y) != first;
        }
    }
    XDestroyImage(image);
    return varied;
}

void End(pid_t child) {
    kill(child, SIGTERM);
    const auto deadline = Clock::now() + kEndGrace;
    while (Clock::now() < deadline) {
        if (waitpid(child, nullptr, WNOHANG) == child) {
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

// One run: milliseconds to the first picture, none when it never comes.
std::optional<double> TimeOneRun(Display* display, char** command) {
    const std::set<Window> before = TopLevels(display);
    const auto start = Clock::now();
    pid_t child = 0;
    if (posix_spawnp(&child, command[0], nullptr, nullptr, command, environ) != 0) {
        std::perror(command[0]);
        return std::nullopt;
    }
    std::optional<double> shown;
    while (!shown && Clock::now() - start < kGiveUp) {
        for (Window window : TopLevels(display)) {
            if (!before.contains(window) && ShowsAPicture(display, window)) {
                shown = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                break;
            }
        }
        if (!shown && waitpid(child, nullptr, WNOHANG) == child) {
            return std::nullopt; // it ended without showing anything
        }
        std::this_thread::sleep_for(kPollInterval);
    }
    End(child);
    return shown;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3 || std::atoi(argv[1]) <= 0) {
        std::fprintf(stderr, "usage: first_frame_watch RUNS COMMAND [ARGS...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "first_frame_watch: no X display\n");
        return 1;
    }
    XSetErrorHandler(IgnoreErrors);
    std::vector<double> times;
    for (int run = 0; run < std::atoi(argv[1]); ++run) {
        const std::optional<double> ms = TimeOneRun(display, argv + 2);
        if (!ms) {
            std::fprintf(stderr, "first_frame_watch: %s showed no picture\n", argv[2]);
            return 1;
        }
        times.push_back(*ms);
    }
    XCloseDisplay(display);
    std::sort(times.begin(), times.end());
    std::printf("%.1f %.1f %.1f\n", times[times.size() / 2], times.front(), times.back());
    return 0;
}
