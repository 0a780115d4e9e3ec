// Xvfb and openbox for the bench, the programs it starts on them, their
// windows and pictures through Xlib, and key presses through xdotool.
#include "tools/bench/virtual_display.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

namespace {

// A window can go away between two requests; Xlib's default handler would end
// the bench for that. The failed request is noted instead.
bool xRequestFailed = false;

// Installed process-wide by StartVirtualDisplay in place of Xlib's default handler. Callers clear
// xRequestFailed, make their requests, call XSync and then read the flag. Returning 0 lets Xlib
// carry on after the failed request.
int NoteXError(Display*, XErrorEvent*) {
    xRequestFailed = true;
    return 0;
}

// The header keeps the connection as a void*, and every function here reaches the Display through
// this cast. It is null before StartVirtualDisplay connects and after StopVirtualDisplay.
Display* Connection(const VirtualDisplay& display) { return static_cast<Display*>(display.connection); }

// fork and exec with the display and the extra environment; the child dies
// with the bench, so nothing is left behind if the bench itself is killed.
// keepFd stays open in the child (Xvfb's -displayfd); every other descriptor
// above standard error is closed.
pid_t Spawn(const std::vector<std::string>& argv, const std::string& displayName,
            const std::vector<std::string>& environment, const std::string& workingDir, const std::string& logPath,
            int keepFd = -1) {
    // The pointers point into argv's own strings, so argv must outlive execv. The list is built
    // before the fork and ends with the null that execv requires.
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    // Taken before the fork so the child can tell whether the bench died before prctl took effect.
    // If so, getppid no longer matches and the child exits at once.
    pid_t parent = getpid();
    pid_t pid = fork();
    // The parent gets the child's pid, or -1 when fork failed. Only the child goes on past here.
    if (pid != 0) return pid;
    // The kernel sends SIGKILL to the child when the thread that forked it ends.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) _exit(127);
    // An empty name leaves DISPLAY as the bench's own; Xvfb is spawned that way.
    if (!displayName.empty()) setenv("DISPLAY", displayName.c_str(), 1);
    // putenv keeps the pointer itself, and the strings stay alive until exec. Each entry adds to
    // the bench's environment or overrides a variable already in it.
    for (const std::string& entry : environment) putenv(const_cast<char*>(entry.c_str()));
    if (!workingDir.empty() && chdir(workingDir.c_str()) != 0) _exit(127);
    // With no log path, output goes to /dev/null. A log file is truncated on every launch. A
    // failed open or chdir ends the child with 127, which the parent sees as its exit status.
    int log = open(logPath.empty() ? "/dev/null" : logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int nothing = open("/dev/null", O_RDONLY);
    if (log < 0 || nothing < 0) _exit(127);
    dup2(nothing, 0);
    dup2(log, 1);
    dup2(log, 2);
    // Closes descriptors 3 to 1023, such as the bench's X connection and pipe ends, so the program
    // does not inherit them. keepFd defaults to -1, which matches none of them.
    for (int fd = 3; fd < 1024; ++fd) {
        if (fd != keepFd) close(fd);
    }
    // execv does no PATH search, so argv[0] must be a full path. Standard error is already the log
    // here, so the message below lands in the log file.
    execv(args[0], args.data());
    std::fprintf(stderr, "cannot run %s: %s\n", args[0], std::strerror(errno));
    _exit(127);
}

// Polls every 10 ms until the deadline, then checks once more. ProgramRunning reaps the process as
// soon as it has ended.
bool WaitForExit(pid_t pid, double seconds) {
    auto deadline = BenchClock::now() + std::chrono::duration<double>(seconds);
    while (BenchClock::now() < deadline) {
        if (!ProgramRunning(pid)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return !ProgramRunning(pid);
}

// Xvfb writes the display number it took to this pipe once it accepts clients.
int ReadDisplayNumber(int fd, double seconds) {
    // Collects the bytes until a newline arrives, the pipe reports end of file, or the deadline
    // passes.
    std::string text;
    auto deadline = BenchClock::now() + std::chrono::duration<double>(seconds);
    // Non-blocking, so read returns at once while Xvfb has written nothing yet, and the deadline
    // can apply.
    fcntl(fd, F_SETFL, O_NONBLOCK);
    while (BenchClock::now() < deadline) {
        char buffer[32];
        ssize_t got = read(fd, buffer, sizeof buffer);
        if (got > 0) text.append(buffer, static_cast<size_t>(got));
        // got == 0 means every write end is closed, that is, Xvfb has gone without writing a full
        // line.
        if (got == 0 || text.find('\n') != std::string::npos) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Text without a newline is incomplete and counts as failure. atoi reads the leading digits,
    // for example "7\n" gives 7.
    if (text.empty() || text.find('\n') == std::string::npos) return -1;
    return std::atoi(text.c_str());
}

// True once the root window's _NET_SUPPORTING_WM_CHECK property holds exactly one window.
// XInternAtom with False creates the atom if it does not exist yet.
bool WindowManagerRuns(Display* x) {
    Atom check = XInternAtom(x, "_NET_SUPPORTING_WM_CHECK", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    int status = XGetWindowProperty(x, DefaultRootWindow(x), check, 0, 1, False, XA_WINDOW, &type, &format, &count,
                                    &after, &data);
    bool runs = status == Success && type == XA_WINDOW && count == 1;
    if (data != nullptr) XFree(data);
    return runs;
}

// Returns -1 unless the window has a single 32-bit CARDINAL _NET_WM_PID.
long WindowPid(Display* x, Window window, Atom pidAtom) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(x, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data) ==
            Success &&
        type == XA_CARDINAL && format == 32 && count == 1) {
        // Xlib hands back format-32 property items as longs, so the value is read as an unsigned
        // long, not as a 32-bit integer.
        pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
    }
    if (data != nullptr) XFree(data);
    return pid;
}

// Top-level windows sit in the window manager's frames, two or three levels
// below the root.
void CollectWindowsOf(Display* x, Window parent, long pid, Atom pidAtom, int depth, std::vector<Window>& found) {
    // Called with the root at depth 0. Windows one to four levels below the root are checked: a
    // call at depth 3 still checks its children but does not descend further.
    Window root = 0;
    Window parentOut = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    // A window that has vanished ends this branch quietly.
    if (XQueryTree(x, parent, &root, &parentOut, &children, &count) == 0) return;
    for (unsigned int i = 0; i < count; ++i) {
        // The subtree below a window that matches is not searched.
        if (WindowPid(x, children[i], pidAtom) == pid) found.push_back(children[i]);
        else if (depth < 3) CollectWindowsOf(x, children[i], pid, pidAtom, depth + 1, found);
    }
    if (children != nullptr) XFree(children);
}

// Lets unique_ptr free an XImage with XDestroyImage, which also frees the pixel data.
struct ImageDeleter {
    void operator()(XImage* image) const { XDestroyImage(image); }
};
using ImagePointer = std::unique_ptr<XImage, ImageDeleter>;

// The window's pixels when it is mapped; null otherwise.
ImagePointer GrabWindow(Display* x, Window window) {
    // Cleared here so only errors raised by this grab count.
    xRequestFailed = false;
    XWindowAttributes attributes{};
    // Windows that are gone or not viewable return before XGetImage is tried.
    if (XGetWindowAttributes(x, window, &attributes) == 0 || attributes.map_state != IsViewable) return nullptr;
    XImage* image = XGetImage(x, window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    // XSync waits until the server has answered, so any error from the requests above has reached
    // NoteXError before the flag is read.
    XSync(x, False);
    if (image == nullptr || xRequestFailed) {
        if (image != nullptr) XDestroyImage(image);
        return nullptr;
    }
    return ImagePointer(image);
}

}  // namespace

bool StartVirtualDisplay(VirtualDisplay& display, std::string& error) {
    // Set before the first connection is opened, so no X error can end the bench.
    XSetErrorHandler(NoteXError);
    // 1. Xvfb, on the first free display number it finds.
    int pipeFds[2];
    // Xvfb writes its display number into the write end of this pipe.
    if (pipe(pipeFds) != 0) {
        error = "no pipe for Xvfb";
        return false;
    }
    // -displayfd makes Xvfb pick a free display number itself. keepFd keeps the pipe's write end
    // open in the child.
    display.server = Spawn({"/usr/bin/Xvfb", "-displayfd", std::to_string(pipeFds[1]), "-screen", "0",
                            "1280x1024x24", "-nolisten", "tcp", "-br", "-noreset"},
                           "", {}, "", "", pipeFds[1]);
    // The bench closes its own write end, so a read reports end of file if Xvfb exits without
    // writing.
    close(pipeFds[1]);
    // Spawn returns -1 when fork failed; in that case nothing is read.
    int number = display.server > 0 ? ReadDisplayNumber(pipeFds[0], 20) : -1;
    close(pipeFds[0]);
    if (number < 0) {
        error = "Xvfb did not start (is /usr/bin/Xvfb installed? Debian package xvfb)";
        // StopVirtualDisplay skips fields still at -1 or null, so only what was started is
        // stopped.
        StopVirtualDisplay(display);
        return false;
    }
    // For example, number 5 gives ":5".
    display.name = ":" + std::to_string(number);
    Display* x = XOpenDisplay(display.name.c_str());
    if (x == nullptr) {
        error = "cannot connect to Xvfb on " + display.name;
        StopVirtualDisplay(display);
        return false;
    }
    display.connection = x;
    // 2. openbox, ready once it has announced itself on the root window.
    display.windowManager = Spawn({"/usr/bin/openbox", "--sm-disable"}, display.name, {}, "", "");
    auto deadline = BenchClock::now() + std::chrono::seconds(20);
    // Polls every 20 ms. It gives up after 20 seconds, or at once if openbox has already exited.
    while (!WindowManagerRuns(x)) {
        if (BenchClock::now() > deadline || !ProgramRunning(display.windowManager)) {
            error = "openbox did not start (is /usr/bin/openbox installed? Debian package openbox)";
            StopVirtualDisplay(display);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// The Xlib connection is closed first, then openbox is stopped, then Xvfb, each with 5 seconds'
// grace. The fields are reset, so a second call does nothing.
void StopVirtualDisplay(VirtualDisplay& display) {
    if (display.connection != nullptr) XCloseDisplay(Connection(display));
    display.connection = nullptr;
    if (display.windowManager > 0) StopProgram(display.windowManager, 5);
    if (display.server > 0) StopProgram(display.server, 5);
    display.windowManager = -1;
    display.server = -1;
}

// A program that fails to exec still yields a pid; that child exits with 127. Only a failed fork
// yields -1.
pid_t StartProgram(const VirtualDisplay& display, const Launch& launch, BenchClock::time_point& started) {
    started = BenchClock::now();
    return Spawn(launch.argv, display.name, launch.environment, launch.workingDir, launch.logPath);
}

// WNOHANG: a result of 0 means still running. The pid itself means the process has ended and is
// now reaped. -1 means it is not a child, for example one already reaped, and that also reads as
// not running.
bool ProgramRunning(pid_t pid) {
    int status = 0;
    pid_t result = waitpid(pid, &status, WNOHANG);
    return result == 0;
}

// Returns at once if the process has already ended.
void StopProgram(pid_t pid, double graceSeconds) {
    if (!ProgramRunning(pid)) return;
    kill(pid, SIGTERM);
    if (WaitForExit(pid, graceSeconds)) return;
    kill(pid, SIGKILL);
    // A blocking wait reaps the process after SIGKILL.
    waitpid(pid, nullptr, 0);
}

unsigned long FindProgramWindow(const VirtualDisplay& display, pid_t pid) {
    Display* x = Connection(display);
    Atom pidAtom = XInternAtom(x, "_NET_WM_PID", False);
    // Cleared so errors from windows vanishing during the search are caught at the XSync below.
    xRequestFailed = false;
    std::vector<Window> windows;
    CollectWindowsOf(x, DefaultRootWindow(x), pid, pidAtom, 0, windows);
    Window best = 0;
    long bestArea = 0;
    for (Window window : windows) {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(x, window, &attributes) == 0 || attributes.map_state != IsViewable) continue;
        // Windows under 64 pixels on either side are skipped.
        if (attributes.width < 64 || attributes.height < 64) continue;
        long area = static_cast<long>(attributes.width) * attributes.height;
        // For example, a 1280 by 720 window (area 921600) wins over a 200 by 200 one (40000). A
        // later window of equal area does not replace the first.
        if (area > bestArea) {
            best = window;
            bestArea = area;
        }
    }
    // If any request failed, the window list may be out of date, so the result is dropped and 0 is
    // returned for the caller to try again.
    XSync(x, False);
    return xRequestFailed ? 0 : best;
}

bool WindowShowsContent(const VirtualDisplay& display, unsigned long window) {
    ImagePointer image = GrabWindow(Connection(display), window);
    if (!image) return false;
    // Only the colour bits are compared, so padding bits cannot make a uniform picture look
    // varied.
    unsigned long colourBits = image->red_mask | image->green_mask | image->blue_mask;
    // Every pixel is compared with the top-left one.
    unsigned long first = XGetPixel(image.get(), 0, 0) & colourBits;
    // Rows are compared in whole when the layout is the usual 32 bits a pixel;
    // other layouts go pixel by pixel.
    if (image->bits_per_pixel == 32) {
        uint32_t mask = static_cast<uint32_t>(colourBits);
        for (int y = 0; y < image->height; ++y) {
            // bytes_per_line is used because rows may be padded beyond width times 4 bytes.
            const auto* row = reinterpret_cast<const uint32_t*>(image->data + y * image->bytes_per_line);
            for (int x = 0; x < image->width; ++x) {
                if ((row[x] & mask) != first) return true;
            }
        }
        return false;
    }
    // Other pixel layouts are read through XGetPixel.
    for (int y = 0; y < image->height; ++y) {
        for (int x = 0; x < image->width; ++x) {
            if ((XGetPixel(image.get(), x, y) & colourBits) != first) return true;
        }
    }
    return false;
}

void FocusWindow(const VirtualDisplay& display, unsigned long window) {
    Display* x = Connection(display);
    Window focus = 0;
    int revert = 0;
    // The loop below climbs from the focused window up toward the root, looking for this window.
    XGetInputFocus(x, &focus, &revert);
    // The focus may sit on the window or on a window inside it.
    for (Window w = focus; w != 0 && w != DefaultRootWindow(x);) {
        // The window already has the focus, so xdotool is not run.
        if (w == window) return;
        Window root = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        // A failed query ends the climb, and the window is activated anyway.
        if (XQueryTree(x, w, &root, &parent, &children, &count) == 0) break;
        if (children != nullptr) XFree(children);
        w = parent;
    }
    // --sync makes xdotool wait until the window is active. The result is not checked.
    RunXdotool(display, {"windowactivate", "--sync", std::to_string(window)});
}

bool RunXdotool(const VirtualDisplay& display, const std::vector<std::string>& arguments) {
    std::vector<std::string> argv{"/usr/bin/xdotool"};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    pid_t pid = Spawn(argv, display.name, {}, "", "");
    // Spawn returns -1 only when fork failed.
    if (pid < 0) return false;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return false;
    // True only for a normal exit with status 0. A missing xdotool exits with 127.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool SaveWindowPicture(const VirtualDisplay& display, unsigned long window, const std::string& path) {
    ImagePointer image = GrabWindow(Connection(display), window);
    if (!image) return false;
    // The file is truncated before the picture is known to be written in full.
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    // The binary PPM header: width, height and a largest value of 255, followed by 3 bytes per
    // pixel, row by row from the top.
    std::fprintf(file, "P6\n%d %d\n255\n", image->width, image->height);
    // The masks say where each colour sits; each is shifted down to 8 bits.
    auto channel = [](unsigned long pixel, unsigned long mask) {
        // Shifts the mask down to its lowest set bit. The pixel is then shifted by the same amount
        // and scaled from the mask's range to 0 to 255.
        int shift = 0;
        while (mask != 0 && (mask & 1) == 0) {
            mask >>= 1;
            ++shift;
        }
        unsigned long value = (pixel >> shift) & mask;
        // For example, with mask 0xF800 the shift is 11 and the mask becomes 0x1F, so a value of
        // 31 gives 255 and 16 gives 16 * 255 / 31 = 131. With mask 0xFF0000 the 8-bit values are
        // unchanged.
        return static_cast<unsigned char>(mask == 0 ? 0 : value * 255 / mask);
    };
    // One row buffer is reused for every row.
    std::vector<unsigned char> row(static_cast<size_t>(image->width) * 3);
    for (int y = 0; y < image->height; ++y) {
        for (int x = 0; x < image->width; ++x) {
            unsigned long pixel = XGetPixel(image.get(), x, y);
            row[x * 3] = channel(pixel, image->red_mask);
            row[x * 3 + 1] = channel(pixel, image->green_mask);
            row[x * 3 + 2] = channel(pixel, image->blue_mask);
        }
        std::fwrite(row.data(), 1, row.size(), file);
    }
    // The result is fclose's, which writes out whatever rows are still buffered.
    return std::fclose(file) == 0;
}
