// What a scene asks of the world outside it during its update: sounds, the
// window's close, a change of scene, a choice that other scenes read, a file
// written. Each request is appended to a list; the scene machine carries out
// the changes of scene and choice right after the update, and the application
// then the sounds and the files, in the order asked, so the sounds of a frame
// keep their order. A scene never writes another scene's state itself.
#pragma once

#include <cstdint>

#include "core/game_types.h"

enum RequestKind : int32_t {
    RequestPlaySound = 0,         // play a song or an effect: value is its sound number
    RequestStopAllSound = 1,      // every song and effect stops
    RequestCloseWindow = 2,       // the close request, as the close box sends it
    RequestFadeToScene = 3,       // fade out, then switch to the scene value
    RequestSwitchScene = 4,       // switch to the scene value at once (play and its sequences)
    RequestChooseCategory = 5,    // value is the category the player chose
    RequestChoosePuzzle = 6,      // value is the puzzle of the category the player chose
    RequestToggleDisplayMode = 7, // the other display mode from the next start, kept in window.dat
    RequestKeepClear = 8,         // the puzzle being played is cleared: mark it and keep it
    RequestSaveUserPuzzle = 9,    // write the editor's puzzle to its slot, unless the slot holds a puzzle;
                                  // the outcome goes back to the editor
    RequestReplaceUserPuzzle = 10, // the same, replacing the puzzle the slot holds: the player said yes
    RequestOpenUserPuzzle = 11,   // read the puzzle of slot value into the editor; the outcome goes back to it
    RequestToggleMute = 12,       // every sound off, or back at the options' volumes (for this run)
    RequestSetLanguage = 13,      // value is the Language of the texts from now on, kept in settings.txt
    RequestSetMusicVolume = 14,   // value is the songs' volume 0..10, kept in settings.txt
    RequestSetEffectsVolume = 15, // value is the effects' volume 0..10, kept in settings.txt
    RequestSetFullScreen = 16,    // value 1 full screen, 0 a window: at once and from the next start
    RequestNoteClear = 17,        // the puzzle being played is solved: its time, mistakes and hints
                                  // join its record, and play learns whether the time is a new best
    RequestContinuePuzzle = 18,   // the puzzle left unfinished is chosen: play starts where it stood
    RequestExportPuzzle = 19,     // write the editor's puzzle as a .non file into the documents folder;
                                  // the outcome goes back to the editor
    RequestChooseImported = 20,   // value is the library's entry the player chose to play
};

struct Request {
    RequestKind kind = RequestPlaySound;
    int32_t value = 0;  // what the kind says
};

// A frame asks for a handful at most (the pad configuration's capture, three
// sounds, is the most); the bound only keeps the record a plain array.
constexpr int MaxRequests = 32;

struct Requests {
    Request list[MaxRequests] = {};  // in the order asked
    int32_t count = 0;               // entries of list in use
};

inline void AddRequest(Requests& requests, RequestKind kind, int32_t value = 0) {
    if (requests.count >= MaxRequests) return;  // cannot happen in one frame
    requests.list[requests.count++] = Request{kind, value};
}

// Songs (0, 1) replace each other; effects (2..9) play once over everything.
inline void PlaySound(Requests& requests, int soundNumber) { AddRequest(requests, RequestPlaySound, soundNumber); }

// Every song and effect stops at once.
inline void StopSounds(Requests& requests) { AddRequest(requests, RequestStopAllSound); }

// The window closes as by its close box, and the main loop ends.
inline void RequestWindowClose(Requests& requests) { AddRequest(requests, RequestCloseWindow); }

// The one way a scene starts a faded change of scene: the fade-out runs, then
// the scene machine switches and the fade-in follows.
inline void FadeToScene(Requests& requests, Scene scene) { AddRequest(requests, RequestFadeToScene, scene); }

// Inside play only: the pause menu, the cleared and the failed sequences take
// over at once, without a fade.
inline void SwitchScene(Requests& requests, Scene scene) { AddRequest(requests, RequestSwitchScene, scene); }
