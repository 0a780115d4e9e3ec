// The virtual display tesseram-game-bench runs programs on: an Xvfb server of
// its own with openbox managing its windows, the programs started on it, their
// windows found and looked at, and key presses sent to them through xdotool.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

using BenchClock = std::chrono::steady_clock;

struct VirtualDisplay {
    pid_t server = -1;         // Xvfb
    pid_t windowManager = -1;  // openbox
    std::string name;          // ":N", for DISPLAY
    void* connection = nullptr;  // the bench's own Xlib connection (Display*)
};

// Starts Xvfb on a free display number (1280 by 1024, 24 bits, black root)
// and openbox, and waits until openbox manages the screen. On failure says why
// in error and leaves nothing running.
bool StartVirtualDisplay(VirtualDisplay& display, std::string& error);
void StopVirtualDisplay(VirtualDisplay& display);

struct Launch {
    std::vector<std::string> argv;        // argv[0] is the program's path
    std::vector<std::string> environment;  // NAME=value, added to the bench's own
    std::string workingDir;
    std::string logPath;                   // standard output and error go here
};

// Starts the program on the display; started is taken just before the fork.
// -1 when it could not be started.
pid_t StartProgram(const VirtualDisplay& display, const Launch& launch, BenchClock::time_point& started);

// False once the process has ended (and reaps it).
bool ProgramRunning(pid_t pid);

// SIGTERM, then SIGKILL if it has not ended within graceSeconds; reaps it.
void StopProgram(pid_t pid, double graceSeconds);

// The program's main window: the largest mapped window of at least 64 by 64
// pixels whose _NET_WM_PID is pid. 0 when there is none yet.
unsigned long FindProgramWindow(const VirtualDisplay& display, pid_t pid);

// True when the window is mapped and its pixels are not all one colour: a
// window shows a uniform background (or the black root) until the program
// presents its first frame.
bool WindowShowsContent(const VirtualDisplay& display, unsigned long window);

// Gives the window the keyboard focus through the window manager unless it,
// or a window inside it, has it already.
void FocusWindow(const VirtualDisplay& display, unsigned long window);

// Runs xdotool with these arguments on the display and waits for it. False
// when it could not run or failed.
bool RunXdotool(const VirtualDisplay& display, const std::vector<std::string>& arguments);

// Writes the window's picture as a binary PPM file. False on failure.
bool SaveWindowPicture(const VirtualDisplay& display, unsigned long window, const std::string& path);
