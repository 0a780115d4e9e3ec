// Start-up, the main loop, UpdateFrame, the platform requests and Cleanup.
#include "app/main_loop.h"

#include <algorithm>
#include <cstdio>

#include "app/drop_import.h"
#include "app/puzzle_export.h"
#include "app/resume_keeper.h"
#include "app/session_recorder.h"
#include "app/startup_failure.h"
#include "app/window_procedure.h"
#include "platform/input.h"
#include "game/input_frame.h"
#include "game/scene_machine.h"
#include "puzzle/display_mode_file.h"
#include "puzzle/progress_file.h"
#include "puzzle/settings_file.h"
#include "puzzle/texts.h"
#include "puzzle/resume_file.h"
#include "puzzle/user_puzzle_file.h"
#include "game/frame_renderer.h"

namespace {

constexpr int TargetFps = 60;
constexpr uint32_t MinSleepMs = 5;
constexpr uint32_t MaxSleepMs = 50;
// While the scene waits for input, a frame still runs this often: the window
// is shown again at least once a second, and a stop signal is seen.
constexpr uint32_t InputWaitMs = 500;

// The failure on standard error first, so that a terminal shows it while the
// box waits for the player.
bool Fail(const GameState& state, const Platform& platform, const StartupStep& step) {
    std::fputs(StartupFailureConsoleText(state, platform, step).c_str(), stderr);
    std::fflush(stderr);
    ShowMessageBox(StartupFailureCaption(state), StartupFailureBoxText(state, platform, step).c_str());
    return false;
}

// A file that could not be written, on standard error: what it was for, the
// file, and why.
void SayWriteFailure(const char* what, const WriteOutcome& outcome) {
    std::fprintf(stderr, "tesseram: could not keep %s in %s: %s\n", what, outcome.path.c_str(),
                 WriteOutcomeText(outcome).c_str());
}

// progress.dat written with every clear this copy holds (and those another
// copy wrote meanwhile). A failure is said on standard error and to the puzzle
// grid, and the clears stay in memory to be written at the next clear or at
// the end of the game.
void KeepProgress(GameState& state) {
    const WriteOutcome outcome = WriteProgress(state);
    state.progress.progressUnsaved = !outcome;
    if (!outcome) SayWriteFailure("the cleared puzzles", outcome);
    ReportKeepOutcome(state, outcome.failure);
}

// The options' volumes at the mixer, or silence while muted.
void ApplySoundVolumes(const GameState& state, Platform& platform) {
    const Settings& s = state.settings;
    SetSoundVolumes(platform.sound.get(), s.muted ? 0 : s.musicVolume, s.muted ? 0 : s.effectsVolume);
}

// An option changed: settings.txt keeps it (a failure is said on standard
// error; the option holds for this run regardless).
void KeepOptions(const GameState& state) {
    const WriteOutcome outcome = WriteSettingsFile(state);
    if (!outcome) SayWriteFailure("the options", outcome);
}

int ClampedLevel(int value) { return value < 0 ? 0 : (value > 10 ? 10 : value); }

// On the way out: where the window stands, for the next run to open there,
// written only when it moved, was resized or maximised or made normal.
void KeepWindowPlacement(GameState& state, const Platform& platform) {
    const WindowPlacement now = ReadWindowPlacement(platform);
    const WindowPlacement& kept = state.settings.placement;
    if (!now.known || (kept.known && now.x == kept.x && now.y == kept.y && now.width == kept.width &&
                       now.height == kept.height && now.maximised == kept.maximised)) {
        return;
    }
    state.settings.placement = now;
    const WriteOutcome outcome = WriteSettingsFile(state);
    if (!outcome) SayWriteFailure("the window's place", outcome);
}

// Whether the puzzle in play is one to keep in resume.dat: on the board or
// its pause menu, and not being left for the grid.
bool PuzzleInHand(const GameState& state) {
    const SceneMachine& machine = state.machine;
    if (machine.scene != ScenePlay && machine.scene != ScenePause) return false;
    // resume.dat holds built-in and user puzzles only.
    if (machine.category == CategoryImported) return false;
    return !(machine.fadePhase == FadeOut && machine.nextScene != ScenePlay);
}

ResumeKeeper& KeeperOf(Platform& platform) {
    if (!platform.resumeKeeper) platform.resumeKeeper = std::make_shared<ResumeKeeper>();
    return *platform.resumeKeeper;
}

// resume.dat after every stroke: written when what a stroke changes (marks,
// history, mistakes, hints, cursor) differs from the last write, and at the
// end of the game with the time as it stands (ending). Cleared, lost or given
// up, the puzzle is no longer in hand and the file goes. The writes and the
// removal are the keeper's, on its own thread: the frame does not wait for the
// disk. A failed write is said once on standard error, until one succeeds.
void KeepResume(GameState& state, Platform& platform, bool ending) {
    ResumeState& resume = state.resume;
    if (!PuzzleInHand(state)) {
        if (resume.live) HandResumeRemoval(KeeperOf(platform), ResumePath(state));
        resume.live = false;
        resume.written.clear();
        return;
    }
    const PlayState& play = state.play;
    const bool begun = play.board.historyStrokeCount > 0 || play.hints > 0 || play.mistakes > 0;
    if (!begun && !resume.live) return;
    std::vector<uint8_t> bytes = EncodeResume(state);
    const bool same = bytes.size() == resume.written.size() &&
                      std::equal(bytes.begin(), bytes.end() - ResumeTimeBytes, resume.written.begin());
    if (same && !ending) return;
    HandResumeWrite(KeeperOf(platform), ResumePath(state), !state.settings.settingsInAssetFolder, bytes);
    resume.writes += 1;
    resume.live = true;
    resume.written = std::move(bytes);
    // The file now holds this puzzle: an older one is no longer offered.
    resume.snapshot.clear();
    state.title.continueOffered = false;
}

DropImporter& DropImporterOf(Platform& platform) {
    if (!platform.dropImporter) platform.dropImporter = std::make_shared<DropImporter>();
    return *platform.dropImporter;
}

// How long the tally of a drop stays on screen.
constexpr double DropNoticeSeconds = 6.0;

// Files dropped on the window go to the importer's thread; once it has
// imported every drop, its tally is shown over the scene for a few seconds.
void FollowDrops(GameState& state, Platform& platform, const InputSample& sample) {
    PuzzleTransfer& transfer = state.transfer;
    if (transfer.dropNoticeLeft > 0) transfer.dropNoticeLeft = std::max(0.0, transfer.dropNoticeLeft - state.clock.dt);
    if (platform.dropImporter) {
        DropTally tally;
        if (TakeDropTally(*platform.dropImporter, tally)) {
            transfer.dropImported = tally.imported;
            transfer.dropAlready = tally.already;
            transfer.dropRefused = tally.refused;
            transfer.dropNoticeLeft = DropNoticeSeconds;
        }
        transfer.dropBusy = DropImportBusy(*platform.dropImporter);
    }
    // A new drop is handed over last: its tally comes in a later frame, however
    // fast the import.
    if (!sample.droppedPaths.empty()) {
        HandDrop(DropImporterOf(platform), sample.droppedPaths, transfer.importFolder);
        transfer.dropBusy = true;
    }
}

// Once a second: one millisecond more sleep above 60 frames, one less below.
void AdaptPacing(GameState& state) {
    state.clock.fpsTimer -= 1.0;
    state.clock.fpsMeasured = state.clock.frameCount;
    state.clock.frameCount = 0;
    if (state.clock.fpsMeasured > TargetFps) {
        state.clock.sleepMs += 1;
        if (state.clock.sleepMs > MaxSleepMs) state.clock.sleepMs = MaxSleepMs;
    } else if (state.clock.fpsMeasured < TargetFps) {
        state.clock.sleepMs -= 1;
        if (state.clock.sleepMs < MinSleepMs) state.clock.sleepMs = MinSleepMs;
    }
}

}  // namespace

bool StartUp(GameState& state, Platform& platform) {
    // The soundfont and the sounds start loading on a worker thread while
    // the window, the renderer and the atlas come up; InitSound takes them.
    PreloadAssets(platform);
    // The display mode, the options and the cleared puzzles kept from earlier runs.
    ReadDisplayMode(state);
    ReadSettingsFile(state);
    ReadProgress(state);
    ReadResume(state);
    // The window, shown before any device exists.
    if (!InitWindow(platform, state.settings.fullscreenSetting != 0, state.settings.placement)) {
        return Fail(state, platform, WindowStep);
    }
    SetWindowCaption(platform, TextOf(state.settings.language, TextWindowCaption));
    if (ShowGameWindow(platform)) WindowProcedure(state, platform, MessageActivate);
    // Graphics.
    if (!InitGraphics(platform)) return Fail(state, platform, GraphicsStep);
    // Keyboard, then the controller, whose absence is no failure.
    if (!InitInput(platform)) return Fail(state, platform, InputStep);
    state.devices.controllerPresent = InitJoystick(platform);
    // Sound.
    if (!InitSound(platform.sound, platform.assetFolder, platform.failure, platform.preload.get())) {
        return Fail(state, platform, MusicStep);
    }
    platform.preload.reset();
    ApplySoundVolumes(state, platform);
    // The frame clock starts here.
    state.clock.lastTick = ClockMs();
    // The title, with its song.
    ResetToTitle(state);
    // Started with puzzle files: straight into play on the first one kept.
    if (!state.machine.importedFile.empty()) PlayImportedPuzzle(state);
    RunPlatformRequests(state, platform);
    return true;
}

LoopPass RunLoopPass(GameState& state, Platform& platform, int& exitCode, SessionRecorder* recorder) {
    WindowMessage message = MessageNone;
    if (TakeWindowMessage(platform, message)) {
        if (message == MessageEndLoop) {
            exitCode = 0;
            return PassQuit;
        }
        if (recorder != nullptr) recorder->Message(message);
        WindowProcedure(state, platform, message);
        return PassMessage;
    }
    RunFrame(state, platform, recorder);
    return PassFrame;
}

void RunFrame(GameState& state, Platform& platform, SessionRecorder* recorder) {
    // Nothing can change on screen before the player acts: wait for that
    // rather than sleep, run and draw the same frame sixty times a second.
    FrameStart start = FrameSlept;
    const uint32_t sleepMs = state.clock.sleepMs;
    // Play at rest changes only a few times a second (the corner figure, the
    // clock): wait for input until the next change, and pass the time waited
    // as the frames in it would have. A session being recorded runs every
    // frame, so that its script replays the same steps.
    const uint32_t restMs = recorder == nullptr ? SceneRestMs(state) : 0;
    if (SceneWaitsForInput(state)) {
        if (WaitForInput(platform, sleepMs, InputWaitMs)) start = FrameWaitedForInput;
    } else if (restMs > sleepMs) {
        if (WaitForInput(platform, sleepMs, restMs)) {
            const int32_t waitedMs = static_cast<int32_t>(ClockMs() - state.clock.lastTick);
            if (waitedMs > static_cast<int32_t>(sleepMs)) {
                PassQuietTime(state, static_cast<uint32_t>(waitedMs) - sleepMs, restMs);
            }
            start = FrameRested;
        }
    } else {
        SleepMs(sleepMs);
    }
    const InputSample sample = ReadInput(state, platform);
    state.devices.fullscreenNow = IsFullScreen(platform);
    UpdateFrame(state, start);
    FollowDrops(state, platform, sample);
    if (recorder != nullptr) recorder->Frame(state, sample);
    RunPlatformRequests(state, platform);
    KeepResume(state, platform, false);
    RenderFrame(state, platform.graphics);
    if (!TestDevice(platform.graphics)) ResetDevice(platform.graphics);
}

InputSample ReadInput(GameState& state, Platform& platform) {
    const InputSample sample = SampleInput(platform, state.devices.windowActive);
    ApplyInput(state, sample);
    ShowSystemPointer(platform, state.input.pointerShown);
    return sample;
}

void UpdateFrame(GameState& state, FrameStart start) {
    const bool afterInputWait = start != FrameSlept;
    // The frame clock, in 32-bit modular arithmetic so a wrap stays small.
    uint32_t now = ClockMs();
    int32_t elapsedMs = static_cast<int32_t>(now - state.clock.lastTick);
    // A frame that waited for input counts as one that slept its sleep:
    // nothing on screen lived through the wait, and the input that ended
    // it is acted on in this very frame, as after a plain sleep. After a
    // rest the quiet time has passed already, and the rest is this frame's.
    if (start == FrameWaitedForInput && elapsedMs > static_cast<int32_t>(state.clock.sleepMs)) {
        elapsedMs = static_cast<int32_t>(state.clock.sleepMs);
    }
    state.clock.dt = elapsedMs * 0.001;
    state.clock.lastTick = now;
    // The blink timer.
    state.clock.blinkTimer += state.clock.dt;
    if (state.clock.blinkTimer > 1.0) state.clock.blinkTimer = 0;
    // In the background nothing below runs.
    if (!state.devices.windowActive) return;
    // Fades and the scene's update.
    SceneStep(state);
    // Frame counting and pacing, for frames that only slept: a frame that
    // waited for input says nothing about the frame rate.
    if (afterInputWait) return;
    state.clock.frameCount += 1;
    state.clock.fpsTimer += state.clock.dt;
    if (state.clock.fpsTimer >= 1.0) AdaptPacing(state);
}

void RunPlatformRequests(GameState& state, Platform& platform) {
    // A request carried out may add more (the outcome of a save): they are
    // carried out in the same pass, after the ones before them.
    for (int i = 0; i < state.requests.count; ++i) {
        const Request request = state.requests.list[i];
        switch (request.kind) {
            case RequestPlaySound: StartSound(platform.sound.get(), request.value); break;
            case RequestStopAllSound: StopAllSound(platform.sound.get()); break;
            case RequestCloseWindow: QueueWindowMessage(platform, MessageClose); break;
            case RequestToggleDisplayMode: {
                ApplySceneRequest(state, request);
                // The title's notice says whether the switch was kept.
                const WriteOutcome outcome = WriteDisplayMode(state);
                if (!outcome) SayWriteFailure("the display mode", outcome);
                ReportDisplayModeOutcome(state, outcome.failure);
                break;
            }
            case RequestToggleMute:
                state.settings.muted = !state.settings.muted;
                ApplySoundVolumes(state, platform);
                break;
            case RequestSetMusicVolume:
            case RequestSetEffectsVolume:
                (request.kind == RequestSetMusicVolume ? state.settings.musicVolume : state.settings.effectsVolume) =
                    ClampedLevel(request.value);
                ApplySoundVolumes(state, platform);
                KeepOptions(state);
                break;
            case RequestSetLanguage:
                if (request.value >= 0 && request.value < LanguageCount) state.settings.language = request.value;
                SetWindowCaption(platform, TextOf(state.settings.language, TextWindowCaption));
                KeepOptions(state);
                break;
            case RequestSetFullScreen: {
                SetFullScreen(platform, request.value != 0);
                // The next start opens the same way; window.dat keeps it as
                // the title's display mode does.
                state.settings.fullscreenSetting = request.value != 0 ? 1 : 0;
                const WriteOutcome outcome = WriteDisplayMode(state);
                if (!outcome) SayWriteFailure("the display mode", outcome);
                break;
            }
            case RequestKeepClear:
                ApplySceneRequest(state, request);
                // The puzzle stays cleared in later runs, with its record (a
                // user puzzle by its record alone). A failed write keeps the
                // old file and is tried again with the next clear; the mark
                // holds for this run regardless.
                KeepProgress(state);
                break;
            case RequestSaveUserPuzzle:
            case RequestReplaceUserPuzzle: {
                const WriteOutcome outcome =
                    WriteUserPuzzle(state, request.value, request.kind == RequestReplaceUserPuzzle);
                // A slot that holds a puzzle is a question for the player, not a failure.
                if (!outcome && outcome.failure != WriteSlotHeld) SayWriteFailure("the puzzle", outcome);
                ReportSaveOutcome(state, outcome.failure, outcome.path);
                break;
            }
            case RequestOpenUserPuzzle: {
                // The editor asks only for a slot it marked as held; the
                // file may have gone or turned unreadable since.
                UserPuzzle file;
                const bool slot = request.value >= 0 && request.value < PuzzlesPerCategory;
                const std::string path = slot ? UserPuzzlePath(state, request.value) : std::string();
                const bool read = slot && ReadUserPuzzleFile(path, file);
                if (!read) std::fprintf(stderr, "tesseram: could not read the puzzle %s\n", path.c_str());
                ReportOpenOutcome(state, request.value, read ? &file : nullptr);
                break;
            }
            case RequestExportPuzzle: {
                const WriteOutcome outcome = ExportEditorPuzzle(state.editor, state.transfer.documentsFolder);
                if (!outcome) SayWriteFailure("the exported puzzle", outcome);
                ReportExportOutcome(state, outcome.failure, outcome.path);
                break;
            }
            default: ApplySceneRequest(state, request); break;
        }
    }
    state.requests.count = 0;
}

void Cleanup(Platform& platform) {
    // The unfinished puzzle's last write reaches the disk first; an import
    // of dropped files finishes the drop under way.
    platform.resumeKeeper.reset();
    platform.dropImporter.reset();
    // What start-up read ahead and no step took (after a failed start-up).
    platform.preload.reset();
    CleanupSound(platform.sound);
    CleanupInput(platform);
    CleanupGraphics(platform);
    CleanupWindow(platform);
}

int GameMain(GameState& state, Platform& platform, SessionRecorder* recorder) {
    if (!StartUp(state, platform)) {
        // Release whatever the steps before the failure created.
        Cleanup(platform);
        return StartupFailureExitCode;
    }
    if (recorder != nullptr) recorder->Begin(state, platform);
    int exitCode = 0;
    while (RunLoopPass(state, platform, exitCode, recorder) != PassQuit) {
    }
    // Clears progress.dat could not keep are tried once more on the way out,
    // and the puzzle in hand is kept with its time as it stands.
    if (state.progress.progressUnsaved) KeepProgress(state);
    KeepWindowPlacement(state, platform);
    KeepResume(state, platform, true);
    if (platform.resumeKeeper) FinishResumeJobs(*platform.resumeKeeper);
    if (recorder != nullptr) recorder->End(state);
    Cleanup(platform);
    return exitCode;
}
