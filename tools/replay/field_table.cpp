// The one table of GameState fields that replays and tests can name. A field
// added to GameState gets one line here.
#include "tools/replay/field_table.h"

#include <charconv>
#include <cstdlib>
#include <functional>
#include <map>
#include <type_traits>

namespace {

struct FieldEntry {
    std::string name;
    FieldRef::Kind kind;
    std::vector<int> extents;  // array dimensions, empty for a scalar
    std::function<void*(GameState&)> base;
};

template <class T>
constexpr FieldRef::Kind KindOf() {
    using E = std::remove_all_extents_t<T>;
    if constexpr (std::is_same_v<E, bool>) return FieldRef::Bool;
    else if constexpr (std::is_same_v<E, double>) return FieldRef::Double;
    else if constexpr (std::is_same_v<E, float>) return FieldRef::Float;
    else if constexpr (std::is_same_v<E, uint32_t>) return FieldRef::UInt32;
    else return FieldRef::Int32;
}

template <class T>
FieldEntry Field(const char* name, T GameState::*member) {
    static_assert(std::is_arithmetic_v<std::remove_all_extents_t<T>>, "only plain values can be named");
    std::vector<int> extents;
    if constexpr (std::rank_v<T> >= 1) extents.push_back(static_cast<int>(std::extent_v<T, 0>));
    if constexpr (std::rank_v<T> >= 2) extents.push_back(static_cast<int>(std::extent_v<T, 1>));
    return FieldEntry{name, KindOf<T>(), extents, [member](GameState& s) -> void* { return &(s.*member); }};
}

size_t ElementSize(FieldRef::Kind kind) {
    switch (kind) {
        case FieldRef::Double: return sizeof(double);
        case FieldRef::Bool: return sizeof(bool);
        default: return 4;
    }
}

#define FIELD(name) Field(#name, &GameState::name)

const std::vector<FieldEntry>& Table() {
    static const std::vector<FieldEntry> table = {
        // Frame clock and display mode
        FIELD(lastTick), FIELD(dt), FIELD(blinkTimer), FIELD(frameCount), FIELD(fpsTimer), FIELD(fpsMeasured),
        FIELD(sleepMs), FIELD(fullscreenSetting), FIELD(fullscreenActive),
        // Scene machine and the shared choice
        FIELD(scene), FIELD(nextScene), FIELD(fadePhase), FIELD(fadeLevel), FIELD(category), FIELD(puzzleIndex),
        // Loaded puzzle and progress
        FIELD(sizeClass), FIELD(solution), FIELD(marks), FIELD(rowClues), FIELD(columnClues), FIELD(titleGlyphs),
        FIELD(setterIcon), FIELD(puzzleState),
        // Play
        FIELD(timeLeft), FIELD(mistakes), FIELD(introTimer), FIELD(playCycleTimer), FIELD(cursorX), FIELD(cursorY),
        FIELD(cursorXf), FIELD(cursorYf), FIELD(repeatDelay), FIELD(dragMode), FIELD(inputHold),
        // Mouse strokes and the undo history
        FIELD(strokeX), FIELD(strokeY), FIELD(strokeLine), FIELD(mouseStroke), FIELD(historyStrokeCount),
        FIELD(historyDone),
        // Sequences
        FIELD(pauseCursor), FIELD(clearTimer), FIELD(clearBannerTimer), FIELD(failTimer), FIELD(failBannerTimer),
        // Menus, pad configuration, editor
        FIELD(titleCursor), FIELD(titleStep), FIELD(categoryCursor), FIELD(selectColumn), FIELD(selectRow),
        FIELD(padCaptureLatch), FIELD(editorEditing), FIELD(editorRow), FIELD(editorColumn), FIELD(pickerX),
        FIELD(pickerY), FIELD(editorEntryHold), FIELD(editSlot), FIELD(editorVerdict),
        // Window
        FIELD(windowActive),
        // Input state
        FIELD(left), FIELD(right), FIELD(up), FIELD(down), FIELD(confirm), FIELD(cancel), FIELD(pause),
        FIELD(leftLatch), FIELD(rightLatch), FIELD(upLatch), FIELD(downLatch), FIELD(confirmLatch),
        FIELD(cancelLatch), FIELD(pauseLatch), FIELD(showSolution), FIELD(ButtonMap), FIELD(undo), FIELD(redo),
        FIELD(undoLatch), FIELD(redoLatch), FIELD(pendingInputs),
        // Mouse
        FIELD(pointerInside), FIELD(pointerX), FIELD(pointerY), FIELD(pointerMoved), FIELD(mouseLeft),
        FIELD(mouseRight), FIELD(mouseConfirm), FIELD(mouseCancel), FIELD(pointerShown),
    };
    return table;
}

#undef FIELD

const std::map<std::string, int>& Enumerators() {
    static const std::map<std::string, int> names = {
        {"SceneTitle", SceneTitle}, {"SceneCategory", SceneCategory}, {"ScenePuzzleSelect", ScenePuzzleSelect},
        {"ScenePlay", ScenePlay}, {"SceneEditor", SceneEditor}, {"ScenePause", ScenePause},
        {"SceneCleared", SceneCleared}, {"SceneFailed", SceneFailed},
        {"FadeNone", FadeNone}, {"FadeOut", FadeOut}, {"FadeIn", FadeIn},
        {"MarkEmpty", MarkEmpty}, {"MarkFilled", MarkFilled}, {"MarkCrossed", MarkCrossed},
        {"DragFill", DragFill}, {"DragCross", DragCross}, {"DragErase", DragErase},
        {"BlankGlyph", BlankGlyph}, {"MistakeLimit", MistakeLimit},
        {"TitleStepMenu", TitleStepMenu}, {"TitleStepCaptureConfirm", TitleStepCaptureConfirm},
        {"TitleStepCaptureCancel", TitleStepCaptureCancel}, {"TitleStepCapturePause", TitleStepCapturePause},
        {"TitleStepCaptureEnd", TitleStepCaptureEnd}, {"TitleStepNotice", TitleStepNotice},
        {"TitleItemStart", TitleItemStart}, {"TitleItemEditor", TitleItemEditor},
        {"TitleItemPadConfiguration", TitleItemPadConfiguration}, {"TitleItemDisplayMode", TitleItemDisplayMode},
        {"TitleItemQuit", TitleItemQuit},
        {"CategoryFirst", CategoryFirst}, {"CategorySecond", CategorySecond}, {"CategoryUser", CategoryUser},
        {"ProgressOpen", ProgressOpen}, {"ProgressCleared", ProgressCleared},
        {"ProgressFileMissing", ProgressFileMissing},
        {"StrokeLineNone", StrokeLineNone}, {"StrokeLineRow", StrokeLineRow},
        {"StrokeLineColumn", StrokeLineColumn},
        {"VerdictNone", VerdictNone}, {"VerdictLineSolvable", VerdictLineSolvable},
        {"VerdictNeedsGuessing", VerdictNeedsGuessing}, {"VerdictSeveralAnswers", VerdictSeveralAnswers},
        {"VerdictSearchBoundHit", VerdictSearchBoundHit},
        {"true", 1}, {"false", 0},
    };
    return names;
}

}  // namespace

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
        auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), index);
        if (ec != std::errc() || end != number.data() + number.size()) {
            error = "bad index in " + expression;
            return std::nullopt;
        }
        indexes.push_back(index);
        bracket = close + 1 < expression.size() ? close + 1 : std::string::npos;
        if (bracket != std::string::npos && expression[bracket] != '[') {
            error = "unexpected text after ] in " + expression;
            return std::nullopt;
        }
    }
    for (const FieldEntry& entry : Table()) {
        if (entry.name != name) continue;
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
            offset = offset * entry.extents[d] + indexes[d];
        }
        char* base = static_cast<char*>(entry.base(state));
        return FieldRef{entry.kind, base + offset * ElementSize(entry.kind)};
    }
    error = "unknown field " + name;
    return std::nullopt;
}

double ReadField(const FieldRef& field) {
    switch (field.kind) {
        case FieldRef::Int32: return *static_cast<int32_t*>(field.address);
        case FieldRef::UInt32: return *static_cast<uint32_t*>(field.address);
        case FieldRef::Double: return *static_cast<double*>(field.address);
        case FieldRef::Float: return *static_cast<float*>(field.address);
        case FieldRef::Bool: return *static_cast<bool*>(field.address) ? 1 : 0;
    }
    return 0;
}

void WriteField(const FieldRef& field, double value) {
    switch (field.kind) {
        case FieldRef::Int32: *static_cast<int32_t*>(field.address) = static_cast<int32_t>(value); break;
        case FieldRef::UInt32: *static_cast<uint32_t*>(field.address) = static_cast<uint32_t>(value); break;
        case FieldRef::Double: *static_cast<double*>(field.address) = value; break;
        case FieldRef::Float: *static_cast<float*>(field.address) = static_cast<float>(value); break;
        case FieldRef::Bool: *static_cast<bool*>(field.address) = value != 0; break;
    }
}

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

std::optional<double> ParseValue(const std::string& text) {
    auto named = Enumerators().find(text);
    if (named != Enumerators().end()) return named->second;
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

std::vector<std::string> FieldNames() {
    std::vector<std::string> names;
    for (const FieldEntry& entry : Table()) names.push_back(entry.name);
    return names;
}
