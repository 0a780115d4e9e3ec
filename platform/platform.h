// Every operation the game asks of the platform, and the platform object that
// owns the window, the drawing resources, the controller and the sound engine.
// The game includes only this header (and draw.h and input.h beside it); two
// implementations are chosen at link time: platform/sdl (the shipping game) and
// platform/scripted (replays and tests, with a scripted clock and devices).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/game_state.h"

// The platform's objects. Each implementation defines these structures for
// itself; the game holds them only inside Platform.
struct PlatformWindow;
struct GraphicsDevice;
struct AtlasTexture;
struct TextFont;
struct JoystickDevice;
struct SoundEngine;
struct AssetPreload;
struct ResumeKeeper;  // the game's background writer of resume.dat (app/resume_keeper.h)
struct DropImporter;  // the game's background import of dropped files (app/drop_import.h)

// Releases one platform object. The SDL renderer code defines the operators of
// the three drawing objects, each platform those of its own other objects.
struct PlatformRelease {
    void operator()(PlatformWindow* window) const;
    void operator()(GraphicsDevice* device) const;
    void operator()(AtlasTexture* atlas) const;
    void operator()(TextFont* font) const;
    void operator()(JoystickDevice* joystick) const;
    void operator()(SoundEngine* sound) const;
    void operator()(AssetPreload* preload) const;
};

// The single owner of one platform object; null where it does not exist.
template <class T>
using PlatformHandle = std::unique_ptr<T, PlatformRelease>;

// What a frame is drawn with. Released font first, then atlas, then device.
struct Graphics {
    PlatformHandle<GraphicsDevice> device;  // the renderer and its target
    PlatformHandle<AtlasTexture> atlas;     // bitmap.png of the asset folder, white made transparent
    PlatformHandle<TextFont> font;          // the one text face, height 16, bold
};

// What a failed start-up step reports for its message: the file that was
// missing or unreadable, when a file was the cause, and the cause in the
// system's own words (SDL, FluidSynth), in English. Empty when it has nothing to say.
struct StartupFailureReport {
    std::string failedFile;
    std::string failureReason;
};

// Every platform object of the run, owned by main. Its handles are released in
// the reverse order of their declaration, which is Cleanup's order: what start-up
// read ahead, sound, controller, graphics, window.
struct Platform {
    std::string assetFolder = "game/";  // bitmap.png, icon.png, the songs and effects; set by main
    StartupFailureReport failure;       // filled by the start-up step that failed
    PlatformHandle<PlatformWindow> window;  // the game window
    Graphics graphics;
    PlatformHandle<JoystickDevice> joystick;  // the controller found at start-up, or null
    PlatformHandle<SoundEngine> sound;        // the mixer, the synthesizer and the eleven sounds
    PlatformHandle<AssetPreload> preload;     // assets being read ahead during start-up, or null
    // The writer of resume.dat, made by the game at its first write; it
    // finishes what was handed to it when released.
    std::shared_ptr<ResumeKeeper> resumeKeeper;
    // The import of files dropped on the window, made at the first drop; it
    // finishes the import under way when released.
    std::shared_ptr<DropImporter> dropImporter;
};

// ---- Clock ----

// Milliseconds since some fixed point; wraps at 2^32, and the game only ever
// takes differences in modular arithmetic.
uint32_t ClockMs();

// Sleeps at least ms milliseconds (the scripted clock advances its tick
// counter instead).
void SleepMs(uint32_t ms);

// In place of SleepMs while the scene waits for input
// (SceneWaitsForInput): sleeps at least ms, and beyond that until input or a
// window event comes, longestMs at the most. True when it slept longer than
// ms. Where no event can end the wait early (a controller is read by polling;
// the scripted clock) it is SleepMs(ms) and returns false.
bool WaitForInput(Platform& platform, uint32_t ms, uint32_t longestMs);

// ---- Window and its messages ----

// The window messages the game reacts to; the platform turns its own events
// into these, and the window procedure (app/window_procedure.cpp) handles them.
enum WindowMessage : int {
    MessageNone = 0,
    MessageActivate,     // the window became the active window
    MessageDeactivate,   // another window became active
    MessageKeyEscape,    // the Escape key went down
    MessageClose,        // close request: close box, Escape, the quit entry
    MessageEndLoop,      // the main loop ends: queued when the window is destroyed
};

// Starts loading the soundfont and the sounds of
// platform.assetFolder into platform.preload on a worker thread, so they are
// ready when InitSound needs them; without it InitSound loads them itself, and
// a failure is reported alike either way. Cleanup (or the end of StartUp)
// waits for the worker and frees what no step took.
void PreloadAssets(Platform& platform);

// Creates the window (not yet shown),
// full screen or not, into platform.window (its icon from platform.assetFolder):
// resizable, at the place, size and maximised state of placement when it is
// known and still on a display, else centred at the largest whole multiple of
// the picture that fits the desktop comfortably. False on failure, with its
// cause in platform.failure.
bool InitWindow(Platform& platform, bool fullscreen, const WindowPlacement& placement);

// Where the window stands now, to be kept for the next run: its place and
// size out of full screen and unmaximised, and whether it is maximised. Not
// known when there is no window.
WindowPlacement ReadWindowPlacement(const Platform& platform);

// Switches the window between full screen and a window at once.
void SetFullScreen(Platform& platform, bool fullscreen);

// The window's caption, in the player's language; nothing without a window.
void SetWindowCaption(Platform& platform, const char* caption);

// True while the window is full screen.
bool IsFullScreen(const Platform& platform);

// Shows the window in its normal
// state. True when the desktop activated it inside this call (the scripted
// platform); otherwise the activation arrives later as a message.
bool ShowGameWindow(Platform& platform);

// Removes one waiting message into message and returns true, or returns false
// when none is waiting.
bool TakeWindowMessage(Platform& platform, WindowMessage& message);

// Queues a message for a later pass of the main loop.
void QueueWindowMessage(Platform& platform, WindowMessage message);

// On a close request: the window leaves the
// screen (the platform keeps its resources until Cleanup).
void DestroyGameWindow(Platform& platform);

// A start-up failure, after it went to standard error: a modal box with one OK button that Enter and Escape also
// press. False when no box could be shown (no window system).
bool ShowMessageBox(const char* caption, const char* text);

// A failure the game reports without a box (a missing font at start-up, an
// effect that could not be played): the source file's name, the line and the
// message on standard error.
void TraceError(const char* file, int line, const char* message);

// ---- Graphics ----

// Once the window is shown: creates the renderer, loads the
// atlas bitmap.png of platform.assetFolder (opaque white made transparent) and
// the font into platform.graphics; false on failure, with its cause in
// platform.failure.
bool InitGraphics(Platform& platform);

// True while the device is usable (tested after every frame drawn).
bool TestDevice(const Graphics& graphics);

// When TestDevice fails: restores what a lost device lost.
void ResetDevice(Graphics& graphics);

// ---- Input ----

// Prepares the keyboard. False on failure.
bool InitInput(Platform& platform);

// Takes the first controller attached at start-up into platform.joystick. False when there is none (not a failure).
bool InitJoystick(Platform& platform);

// ---- Sound ----

// Opens the audio output and loads the
// eleven sounds of assetFolder into sound (those read ahead taken from preload,
// when given). False on failure, with its cause in failure.
bool InitSound(PlatformHandle<SoundEngine>& sound, const std::string& assetFolder, StartupFailureReport& failure,
               AssetPreload* preload = nullptr);

// Starts a sound the rules asked for. Songs (0, 1)
// replace each other and start from their start point; effects (2..10) play once
// over everything. Without an engine, or for a sound whose file failed to load,
// nothing plays.
void StartSound(SoundEngine* sound, int soundNumber);

// Stops every song and effect at once.
void StopAllSound(SoundEngine* sound);

// The player's volumes for the songs and the effects, 0 (silent) to 10 (as
// loud as the sounds are made), from the next sound block on.
void SetSoundVolumes(SoundEngine* sound, int musicLevel, int effectsLevel);

// ---- Cleanup, in the order Cleanup calls them ----
// Each releases its objects (if they exist) and leaves their handles null.
void CleanupSound(PlatformHandle<SoundEngine>& sound);
void CleanupInput(Platform& platform);
void CleanupGraphics(Platform& platform);
void CleanupWindow(Platform& platform);
