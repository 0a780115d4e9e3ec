// The one table of GameState fields that replays and tests can name. A field
// added to GameState gets one line here.
#include "tools/replay/field_table.h"

#include "game/scene_machine.h"

#include <charconv>
#include <cstdlib>
#include <functional>
#include <map>
#include <type_traits>
#include <utility>

namespace {

// One name that scripts can use. base gives the address of the first element in a given state, and
// the element type, array shape and bit mask say how to reach and read the value.
struct FieldEntry {
    std::string name;
    FieldRef::Kind kind;
    // At most two dimensions, outermost first; for example, int[20][20] gives {20, 20}.
    std::vector<int> extents;  // array dimensions, empty for a scalar
    // A function rather than a fixed offset, so BOARD and MADE entries can pick the editor's or
    // the play copy of a field each time.
    std::function<void*(GameState&)> base;
    // Used only by Bit entries; ReadField and WriteField test or change only these bits.
    uint32_t mask = 0;         // for a Bit: the bit of the uint32_t at base
};

// Array extents are stripped, so an array gets the kind of its elements. Every type not matched
// here, enums and int included, is treated as Int32.
template <class T>
constexpr FieldRef::Kind KindOf() {
    using E = std::remove_all_extents_t<T>;
    if constexpr (std::is_same_v<E, bool>) return FieldRef::Bool;
    else if constexpr (std::is_same_v<E, double>) return FieldRef::Double;
    else if constexpr (std::is_same_v<E, float>) return FieldRef::Float;
    else if constexpr (std::is_same_v<E, uint32_t>) return FieldRef::UInt32;
    else return FieldRef::Int32;
}

// For example, T = int[20][20] gives kind Int32 with extents {20, 20}, and T = double gives Double
// with no extents.
template <class T>
FieldEntry Field(const char* name, std::function<void*(GameState&)> base) {
    using E = std::remove_all_extents_t<T>;
    static_assert(std::is_arithmetic_v<E> || std::is_enum_v<E>, "only plain values can be named");
    // One byte admits bool, and eight bytes admits double.
    static_assert(sizeof(E) == 4 || sizeof(E) == 8 || sizeof(E) == 1, "a field is a bool or a 32- or 64-bit value");
    std::vector<int> extents;
    if constexpr (std::rank_v<T> >= 1) extents.push_back(static_cast<int>(std::extent_v<T, 0>));
    if constexpr (std::rank_v<T> >= 2) extents.push_back(static_cast<int>(std::extent_v<T, 1>));
    return FieldEntry{name, KindOf<T>(), extents, std::move(base)};
}

// No extents, so it is named without an index. base points at the InputFrame word, and the mask
// picks the bit.
FieldEntry Bit(const char* name, uint32_t InputFrame::*word, uint32_t mask) {
    return FieldEntry{name, FieldRef::Bit, {}, [word](GameState& s) -> void* { return &(s.input.*word); }, mask};
}

// The stride between array elements. Every kind other than Double and Bool is 4 bytes, matching
// Int32, UInt32 and Float. Bit entries never get here, because FindField returns them before using
// an offset.
size_t ElementSize(FieldRef::Kind kind) {
    switch (kind) {
        case FieldRef::Double: return sizeof(double);
        case FieldRef::Bool: return sizeof(bool);
        default: return 4;
    }
}

// The board and the puzzle a script means: the editor's canvas while the
// editor is on screen or being faded to, the play board otherwise.
bool InEditor(const GameState& s) { return EditorOnScreen(s.machine); }

// A field by its own name at a path of the state.
#define AT(name, path) \
    Field<decltype(std::declval<GameState&>().path)>(#name, [](GameState& s) -> void* { return &(s.path); })
// The script name is the member name alone, without its group; for example, IN(clock, dt) is named
// "dt" and lives at s.clock.dt.
#define IN(group, name) AT(name, group.name)
// A field of the board or the puzzle on screen.
#define BOARD(name)                                                                          \
    Field<decltype(std::declval<GameState&>().play.board.name)>(#name, [](GameState& s) -> void* { \
        return InEditor(s) ? static_cast<void*>(&s.editor.board.name) : &s.play.board.name;     \
    })
// The type, and so the kind and extents, comes from play's member. The editor's member of the same
// name is read with that same layout.
#define MADE(name)                                                                         \
    Field<decltype(std::declval<GameState&>().play.name)>(#name, [](GameState& s) -> void* { \
        return InEditor(s) ? static_cast<void*>(&s.editor.name) : &s.play.name;               \
    })

// Built on the first call and kept for the life of the process. FindField scans it in order and
// uses the first entry with a matching name, so each name must be unique.
const std::vector<FieldEntry>& Table() {
    static const std::vector<FieldEntry> table = {
        // Frame clock and display mode
        IN(clock, lastTick), IN(clock, dt), IN(clock, blinkTimer), IN(clock, frameCount), IN(clock, fpsTimer),
        IN(clock, fpsMeasured), IN(clock, sleepMs), IN(settings, fullscreenSetting), IN(settings, fullscreenActive),
        // Options
        IN(settings, language), IN(settings, musicVolume), IN(settings, effectsVolume), IN(settings, muted),
        // Scene machine and the shared choice
        IN(machine, scene), IN(machine, nextScene), IN(machine, fadePhase), IN(machine, fadeLevel),
        IN(machine, category), IN(machine, puzzleIndex),
        // Loaded puzzle (or the editor's) and progress
        MADE(sizeClass), IN(play, solution), BOARD(marks), IN(play, rowClues), IN(play, columnClues),
        MADE(titleGlyphs), MADE(setterIcon), IN(progress, puzzleState),
        // Play
        IN(play, timeLeft), IN(play, mistakes), IN(play, introTimer), IN(play, playCycleTimer), BOARD(cursorX),
        BOARD(cursorY), BOARD(cursorXf), BOARD(cursorYf), BOARD(repeatDelay), BOARD(dragMode), IN(play, inputHold),
        IN(play, untimed), IN(play, timePlayed), IN(play, viewX), IN(play, viewY), IN(play, rowClueCount),
        IN(play, columnClueCount), BOARD(width), BOARD(height),
        // Mouse strokes and the undo history
        BOARD(strokeX), BOARD(strokeY), BOARD(strokeLine), BOARD(mouseStroke), BOARD(historyStrokeCount),
        BOARD(historyDone),
        // Sequences
        IN(play, pauseCursor), IN(play, clearTimer), IN(play, clearBannerTimer), IN(play, failTimer),
        IN(play, failBannerTimer), IN(play, clearNewBest), IN(play, clearMs),
        // Hints
        IN(play, hints), AT(hintKind, play.hint.kind), AT(hintColumn, play.hint.column),
        AT(hintIndex, play.hint.index), AT(hintFixed, play.hint.fixed), AT(hintTimer, play.hint.timer),
        // Menus, pad configuration, editor
        IN(title, titleCursor), IN(title, titleStep), IN(options, optionsCursor), IN(categoryMenu, categoryCursor),
        IN(categoryMenu, libraryShown), IN(library, libraryCursor), IN(library, chosenInLibrary),
        IN(library, libraryCleared),
        IN(select, selectColumn), IN(select, selectRow), IN(title, padCaptureLatch), IN(editor, editorEditing),
        IN(editor, editorRow),
        IN(editor, editorColumn), IN(editor, pickerX), IN(editor, pickerY), IN(editor, editorEntryHold),
        IN(editor, editSlot), IN(editor, editorVerdict), IN(editor, slotHeld), IN(editor, replaceAsked),
        IN(editor, replaceAnswer), IN(editor, saveFailure), IN(editor, openedSlot), IN(editor, openFailed),
        IN(editor, exportShown), IN(editor, exportFailure),
        // Files dropped on the window
        IN(transfer, dropBusy), IN(transfer, dropImported), IN(transfer, dropAlready), IN(transfer, dropRefused),
        IN(transfer, dropNoticeLeft),
        // Files that could not be written
        IN(progress, progressUnsaved), IN(select, keepFailure), IN(title, displayModeFailure), IN(title, noControllerNotice),
        // The unfinished puzzle
        IN(title, continueOffered), IN(resume, continuing), IN(resume, live), IN(resume, writes),
        // Window
        IN(devices, windowActive),
        // Input frame: each logical input held, and its press taken (its latch)
        Bit("left", &InputFrame::held, InputLeft), Bit("right", &InputFrame::held, InputRight),
        Bit("up", &InputFrame::held, InputUp), Bit("down", &InputFrame::held, InputDown),
        Bit("confirm", &InputFrame::held, InputConfirm), Bit("cancel", &InputFrame::held, InputCancel),
        Bit("pause", &InputFrame::held, InputPause), Bit("undo", &InputFrame::held, InputUndo),
        Bit("redo", &InputFrame::held, InputRedo), Bit("hint", &InputFrame::held, InputHint),
        Bit("leftLatch", &InputFrame::taken, InputLeft), Bit("rightLatch", &InputFrame::taken, InputRight),
        Bit("upLatch", &InputFrame::taken, InputUp), Bit("downLatch", &InputFrame::taken, InputDown),
        Bit("confirmLatch", &InputFrame::taken, InputConfirm), Bit("cancelLatch", &InputFrame::taken, InputCancel),
        Bit("pauseLatch", &InputFrame::taken, InputPause), Bit("undoLatch", &InputFrame::taken, InputUndo),
        Bit("redoLatch", &InputFrame::taken, InputRedo), Bit("hintLatch", &InputFrame::taken, InputHint),
        IN(input, showSolution), IN(settings, ButtonMap), IN(settings, hintButton), IN(input, pendingInputs),
        // Mouse
        IN(input, pointerInside), IN(input, pointerX), IN(input, pointerY), IN(input, pointerMoved),
        IN(input, mouseLeft), IN(input, mouseRight), IN(input, mouseConfirm), IN(input, mouseCancel),
        IN(input, pointerShown),
    };
    // The same vector object on every call.
    return table;
}

#undef MADE
#undef BOARD
#undef IN
#undef AT

// Names that a value may be written as in a script. The match is exact and case-sensitive. "true"
// and "false" stand for 1 and 0.
const std::map<std::string, int>& Enumerators() {
    static const std::map<std::string, int> names = {
        {"SceneTitle", SceneTitle}, {"SceneCategory", SceneCategory}, {"ScenePuzzleSelect", ScenePuzzleSelect},
        {"ScenePlay", ScenePlay}, {"SceneEditor", SceneEditor}, {"ScenePause", ScenePause},
        {"SceneCleared", SceneCleared}, {"SceneFailed", SceneFailed},
        {"SceneOptions", SceneOptions}, {"SceneLibrary", SceneLibrary},
        {"FadeNone", FadeNone}, {"FadeOut", FadeOut}, {"FadeIn", FadeIn},
        {"MarkEmpty", MarkEmpty}, {"MarkFilled", MarkFilled}, {"MarkCrossed", MarkCrossed},
        {"DragFill", DragFill}, {"DragCross", DragCross}, {"DragErase", DragErase},
        {"BlankGlyph", BlankGlyph}, {"MistakeLimit", MistakeLimit},
        {"TitleStepMenu", TitleStepMenu}, {"TitleStepCaptureConfirm", TitleStepCaptureConfirm},
        {"TitleStepCaptureCancel", TitleStepCaptureCancel}, {"TitleStepCapturePause", TitleStepCapturePause},
        {"TitleStepCaptureEnd", TitleStepCaptureEnd}, {"TitleStepNotice", TitleStepNotice},
        {"TitleItemStart", TitleItemStart}, {"TitleItemEditor", TitleItemEditor},
        {"TitleItemPadConfiguration", TitleItemPadConfiguration}, {"TitleItemDisplayMode", TitleItemDisplayMode},
        {"TitleItemQuit", TitleItemQuit}, {"TitleItemContinue", TitleItemContinue},
        {"CategoryFirst", CategoryFirst}, {"CategorySecond", CategorySecond}, {"CategoryUser", CategoryUser},
        {"CategoryImported", CategoryImported},
        {"ProgressOpen", ProgressOpen}, {"ProgressCleared", ProgressCleared},
        {"ProgressFileMissing", ProgressFileMissing},
        {"StrokeLineNone", StrokeLineNone}, {"StrokeLineRow", StrokeLineRow},
        {"StrokeLineColumn", StrokeLineColumn},
        {"VerdictNone", VerdictNone}, {"VerdictLineSolvable", VerdictLineSolvable},
        {"VerdictNeedsGuessing", VerdictNeedsGuessing}, {"VerdictSeveralAnswers", VerdictSeveralAnswers},
        {"VerdictSearchBoundHit", VerdictSearchBoundHit},
        {"ReplaceYes", ReplaceYes}, {"ReplaceNo", ReplaceNo},
        {"WriteDone", WriteDone}, {"WriteProtected", WriteProtected}, {"WriteReadOnly", WriteReadOnly},
        {"WriteNoSpace", WriteNoSpace}, {"WriteNoFolder", WriteNoFolder}, {"WriteSlotHeld", WriteSlotHeld},
        {"WriteFailed", WriteFailed},
        {"HintNone", HintNone}, {"HintFixes", HintFixes}, {"HintWrongMark", HintWrongMark},
        {"HintGuess", HintGuess},
        {"true", 1}, {"false", 0},
    };
    return names;
}

}  // namespace

// Parses "name" or "name[i]" or "name[i][j]", for example "marks[3][4]". Without a '[' the whole
// expression is the name.
std::optional<FieldRef> FindField(GameState& state, const std::string& expression, std::string& error) {
    size_t bracket = expression.find('[');
    std::string name = expression.substr(0, bracket);
    std::vector<int> indexes;
    while (bracket != std::string::npos) {
        size_t close = expression.find(']', bracket);
        if (close == std::string::npos) {
            error = "missing ] in " + expression;
            return std::nullopt;
        }
        std::string number = expression.substr(bracket + 1, close - bracket - 1);
        int index = 0;
        // from_chars accepts neither spaces nor a leading '+'. A negative index parses here and is
        // refused by the range check below. An empty "[]" is a bad index.
        auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), index);
        if (ec != std::errc() || end != number.data() + number.size()) {
            error = "bad index in " + expression;
            return std::nullopt;
        }
        indexes.push_back(index);
        // After ']' only another '[' or the end may follow; for example, "marks[1]x" is refused.
        bracket = close + 1 < expression.size() ? close + 1 : std::string::npos;
        if (bracket != std::string::npos && expression[bracket] != '[') {
            error = "unexpected text after ] in " + expression;
            return std::nullopt;
        }
    }
    for (const FieldEntry& entry : Table()) {
        if (entry.name != name) continue;
        // A scalar takes no index, and an array needs one index per dimension.
        if (indexes.size() != entry.extents.size()) {
            error = expression + ": " + name + " takes " + std::to_string(entry.extents.size()) + " index(es)";
            return std::nullopt;
        }
        size_t offset = 0;
        for (size_t d = 0; d < indexes.size(); ++d) {
            if (indexes[d] < 0 || indexes[d] >= entry.extents[d]) {
                error = expression + ": index out of range";
                return std::nullopt;
            }
            // Row-major: marks[3][4] with extents {20, 20} gives 3 * 20 + 4 = 64, which is 256
            // bytes from base for a 4-byte element.
            offset = offset * entry.extents[d] + indexes[d];
        }
        // The address is fixed at lookup. A BOARD or MADE reference taken while the editor is on
        // screen keeps pointing at the editor's copy after the scene changes.
        char* base = static_cast<char*>(entry.base(state));
        if (entry.kind == FieldRef::Bit) return FieldRef{entry.kind, base, entry.mask};
        return FieldRef{entry.kind, base + offset * ElementSize(entry.kind)};
    }
    error = "unknown field " + name;
    return std::nullopt;
}

// Every kind comes back as a double; 32-bit integers convert exactly. Bool and Bit give 0 or 1.
double ReadField(const FieldRef& field) {
    switch (field.kind) {
        case FieldRef::Int32: return *static_cast<int32_t*>(field.address);
        case FieldRef::UInt32: return *static_cast<uint32_t*>(field.address);
        case FieldRef::Double: return *static_cast<double*>(field.address);
        case FieldRef::Float: return *static_cast<float*>(field.address);
        case FieldRef::Bool: return *static_cast<bool*>(field.address) ? 1 : 0;
        case FieldRef::Bit: return (*static_cast<uint32_t*>(field.address) & field.mask) != 0 ? 1 : 0;
    }
    // Reached only for a kind that none of the cases list.
    return 0;
}

// Integer kinds drop the fraction, rounding toward zero: 2.9 gives 2 and -2.9 gives -2. Bool and
// Bit treat any nonzero value as true. Bit changes only the bits in its mask.
void WriteField(const FieldRef& field, double value) {
    switch (field.kind) {
        case FieldRef::Int32: *static_cast<int32_t*>(field.address) = static_cast<int32_t>(value); break;
        case FieldRef::UInt32: *static_cast<uint32_t*>(field.address) = static_cast<uint32_t>(value); break;
        case FieldRef::Double: *static_cast<double*>(field.address) = value; break;
        case FieldRef::Float: *static_cast<float*>(field.address) = static_cast<float>(value); break;
        case FieldRef::Bool: *static_cast<bool*>(field.address) = value != 0; break;
        case FieldRef::Bit: {
            uint32_t& word = *static_cast<uint32_t*>(field.address);
            word = value != 0 ? (word | field.mask) : (word & ~field.mask);
            break;
        }
    }
}

// A float is formatted as a float, so 0.1f prints as "0.1" rather than the digits of its widened
// double. Other kinds go through ReadField, and whole numbers print without a decimal point, for
// example "3".
std::string FormatField(const FieldRef& field) {
    char buffer[64];
    std::to_chars_result r{};
    if (field.kind == FieldRef::Float) {
        r = std::to_chars(buffer, buffer + sizeof buffer, *static_cast<float*>(field.address));
    } else {
        r = std::to_chars(buffer, buffer + sizeof buffer, ReadField(field));
    }
    return std::string(buffer, r.ptr);
}

// Enumerator names are tried first, then a number. from_chars also accepts forms such as "1e3" and
// "-0.5", but not a leading '+' or spaces.
std::optional<double> ParseValue(const std::string& text) {
    auto named = Enumerators().find(text);
    if (named != Enumerators().end()) return named->second;
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// In table order.
std::vector<std::string> FieldNames() {
    std::vector<std::string> names;
    for (const FieldEntry& entry : Table()) names.push_back(entry.name);
    return names;
}
