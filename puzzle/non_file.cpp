// The .non reader and writer. The text is checked to be UTF-8 first, then cut
// into puzzles at "====" lines; each puzzle's lines are read into a draft
// (sizes, clue lines with their line numbers, goal, strings), and the draft is
// judged whole, so keys may come in any order.
#include "puzzle/non_file.h"

#include <algorithm>
#include <cstdio>

#include "puzzle/puzzle_model.h"

namespace {

constexpr int MaxRunValue = 1000;         // larger runs are read as this: they fit no line anyway
constexpr size_t MaxStringBytes = 400;    // a longer title or name is cut at a character

struct TextLine {
    std::string_view text;
    int number = 0;
};

// Where the first byte that is not UTF-8 lies (a NUL byte counts), or npos.
size_t FirstNonText(const uint8_t* bytes, size_t size) {
    // Walks the bytes one character at a time: an ASCII byte advances by one, a lead byte's high
    // bits choose a length of 2, 3 or 4 and keep its payload bits, and each continuation byte must
    // look like 10xxxxxx and adds six bits. For example C3 A9 gives 0x03, then (0x03 << 6) | 0x29
    // = 0xE9, which is at least 0x80 and is accepted.
    size_t i = 0;
    while (i < size) {
        const uint8_t b = bytes[i];
        if (b == 0) return i;
        if (b < 0x80) {
            ++i;
            continue;
        }
        int length = 0;
        uint32_t code = 0;
        if ((b & 0xE0) == 0xC0) {
            length = 2;
            code = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            length = 3;
            code = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            length = 4;
            code = b & 0x07;
        } else {
            return i;
        }
        // A sequence cut off by the end of the buffer fails at its lead byte, so the position
        // returned is always the start of a character.
        if (i + static_cast<size_t>(length) > size) return i;
        for (int k = 1; k < length; ++k) {
            const uint8_t c = bytes[i + static_cast<size_t>(k)];
            if ((c & 0xC0) != 0x80) return i;
            code = (code << 6) | (c & 0x3F);
        }
        // The smallest code each length may carry; a smaller one is an overlong form, such as E0
        // 80 80 decoding to 0, which is under 0x800.
        const uint32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return i;
        i += static_cast<size_t>(length);
    }
    return std::string_view::npos;
}

std::string_view Trim(std::string_view text) {
    // Newlines are not blanks here because the text is already split on them; only ASCII blanks
    // are taken off, so a no-break space stays.
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool IsSeparatorLine(std::string_view line) {
    line = Trim(line);
    // Four or more '=' with only blanks around them; "===" or "== ==" is an ordinary line.
    return line.size() >= 4 && line.find_first_not_of('=') == std::string_view::npos;
}

// Encodes one code point in 1 to 4 bytes; StringValue passes it only codes that EscapeCode has
// kept at or below 0x10FFFF and outside the surrogates.
void AppendUtf8(std::string& out, uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The code point an escape's name stands for ("amp", "#233", "#xE9"), or 0.
uint32_t EscapeCode(std::string_view name) {
    // Named escapes match only in lower case. Numeric ones are "#" with decimal digits or
    // "#x"/"#X" with hex digits. Zero means no escape, so "&#0;" stays as plain text.
    if (name == "amp") return '&';
    if (name == "lt") return '<';
    if (name == "gt") return '>';
    if (name == "quot") return '"';
    if (name == "apos") return '\'';
    if (name == "nbsp") return 0xA0;
    if (name.size() < 2 || name[0] != '#') return 0;
    const bool hex = name[1] == 'x' || name[1] == 'X';
    std::string_view digits = name.substr(hex ? 2 : 1);
    // At most seven digits, so the value stays far inside 32 bits before the range check: seven
    // hex digits reach at most 0xFFFFFFF.
    if (digits.empty() || digits.size() > 7) return 0;
    uint32_t code = 0;
    for (char c : digits) {
        int value = IsDigit(c) ? c - '0' : hex && Lower(c) >= 'a' && Lower(c) <= 'f' ? Lower(c) - 'a' + 10 : -1;
        if (value < 0) return 0;
        code = code * (hex ? 16 : 10) + static_cast<uint32_t>(value);
    }
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return code;
}

// A string value: the quotes taken off, the escapes decoded, control
// characters dropped, cut to MaxStringBytes at a character's start.
std::string StringValue(std::string_view value) {
    value = Trim(value);
    // When the value opens with a quote, everything up to the last quote is kept, so inner quotes
    // survive and text after the closing quote is dropped; a lone opening quote has no partner
    // (close is 0) and stays as text.
    if (value.size() >= 2 && value.front() == '"') {
        const size_t close = value.rfind('"');
        if (close > 0) value = value.substr(1, close - 1);
    }
    std::string out;
    for (size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '&') {
            const size_t end = value.find(';', i + 1);
            // The escape name may run to nine characters, as in "&#x10FFFF;". An escape whose code
            // is a control character, such as "&#10;", is left undecoded, and its characters are
            // copied as text.
            if (end != std::string_view::npos && end - i <= 10) {
                if (uint32_t code = EscapeCode(value.substr(i + 1, end - i - 1)); code >= 0x20 && code != 0x7F) {
                    AppendUtf8(out, code);
                    i = end;
                    continue;
                }
            }
        }
        const auto c = static_cast<unsigned char>(value[i]);
        // Raw control bytes, tab included, are dropped. Bytes of 0x80 and above are copied
        // unchanged, because the whole file was checked as UTF-8 before parsing.
        if (c < 0x20 || c == 0x7F) continue;
        out += value[i];
    }
    if (out.size() > MaxStringBytes) {
        // Steps back while out[cut] is a continuation byte, so the kept prefix ends on a whole
        // character: with a two-byte character at bytes 399 and 400, cut becomes 399.
        size_t cut = MaxStringBytes;
        while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80) --cut;
        out.resize(cut);
    }
    return out;
}

struct ClueLineDraft {
    std::vector<int> runs;  // zeros left out
    // The file line of this clue, used in fault messages.
    int line = 0;
};

// What the lines of one puzzle said, before it is judged.
struct Draft {
    int width = 0;
    int height = 0;
    // Stays false when a size line was refused, but that refusal is already the recorded fault, so
    // Judge reports it rather than a missing size.
    bool widthGiven = false;
    bool heightGiven = false;
    std::vector<ClueLineDraft> rows;
    std::vector<ClueLineDraft> columns;
    int rowsLine = 0;      // the line of the rows key; 0 when there is none
    int columnsLine = 0;
    std::string goal;      // one of '0', '1' or a colour letter per cell
    int goalLine = 0;      // 0 when there is no goal
    std::string colours;   // the colour letters used, each once
    // Nonzero once a second distinct colour letter is seen; Judge reports this ahead of every
    // other fault.
    int secondColourLine = 0;
    NonRefusal fault;      // the first fault met while reading the lines
    NonPuzzle puzzle;
};

void Fail(Draft& draft, NonFault fault, int line, std::string detail) {
    // The first fault wins and later calls are ignored, so the fault reported is the first met in
    // reading order.
    if (draft.fault.fault != NonFault::None) return;
    draft.fault = NonRefusal{fault, line, std::move(detail)};
}

void NoteColour(Draft& draft, char letter, int line) {
    // Letters are folded to lower case, so 'R' and 'r' are one colour; a single letter throughout
    // still counts as one colour and is accepted.
    letter = Lower(letter);
    if (draft.colours.find(letter) != std::string::npos) return;
    draft.colours += letter;
    if (draft.colours.size() == 2) draft.secondColourLine = line;
}

// A size line's value: a number of 1..MaxSide, else a fault.
void ReadSize(Draft& draft, std::string_view key, std::string_view value, int line, int& side, bool& given) {
    value = Trim(value);
    // More than nine digits are refused before std::stoi, so the number always fits an int.
    // Leading zeros are allowed ("007" is 7), and a later valid size line replaces an earlier one.
    if (value.empty() || value.size() > 9 || !std::all_of(value.begin(), value.end(), IsDigit)) {
        Fail(draft, NonFault::NoSize, line, std::string(key) + " is not a number");
        return;
    }
    const int cells = std::stoi(std::string(value));
    if (!ValidSide(cells)) {
        Fail(draft, NonFault::SizeOutOfRange, line,
             std::string(key) + " " + std::to_string(cells) + (cells < 1 ? " is under 1" : " is over 99"));
        return;
    }
    side = cells;
    given = true;
}

// A clue line: runs separated by commas or blanks, each a number, a colour
// letter after it when the puzzle has colours.
void ReadClueLine(Draft& draft, std::string_view text, int line, std::vector<ClueLineDraft>& into) {
    ClueLineDraft clue;
    clue.line = line;
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        // Commas and blanks only separate runs. A line that starts some other way, or a run
        // followed by two letters as in "3ab", is refused, and up to 40 of its characters are
        // quoted.
        if (c == ',' || c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        if (!IsDigit(c)) {
            Fail(draft, NonFault::BadClue, line, "\"" + std::string(Trim(text)).substr(0, 40) + "\" is not runs separated by commas");
            return;
        }
        int value = 0;
        while (i < text.size() && IsDigit(text[i])) {
            // The value is held at MaxRunValue while reading, so value * 10 stays at most 10009
            // however many digits follow.
            value = std::min(MaxRunValue, value * 10 + (text[i] - '0'));
            ++i;
        }
        if (i < text.size() && IsLetter(text[i])) {
            NoteColour(draft, text[i], line);
            ++i;
        }
        // Zero runs are dropped, so "0" gives an empty clue. The line is still pushed below, which
        // keeps the count of clue lines equal to the count of lines in the file.
        if (value > 0) clue.runs.push_back(value);
    }
    into.push_back(std::move(clue));
}

// The cells of a goal value; false when something else is in it.
bool ReadGoalCells(Draft& draft, std::string_view value, int line) {
    value = Trim(value);
    if (!value.empty() && value.front() == '"') value.remove_prefix(1);
    if (!value.empty() && value.back() == '"') value.remove_suffix(1);
    for (char c : value) {
        // '.' and '#' mean the same as '0' and '1', a letter fills its cell and notes a colour,
        // and blanks are skipped, so "1 0 1" is three cells.
        if (c == '0' || c == '.') {
            draft.goal += '0';
        } else if (c == '1' || c == '#') {
            draft.goal += '1';
        } else if (IsLetter(c)) {
            draft.goal += '1';
            NoteColour(draft, c, line);
        } else if (c != ' ' && c != '\t') {
            Fail(draft, NonFault::BadGoal, line, std::string("the goal holds '") + c + "'");
            return false;
        }
    }
    return true;
}

bool IsGoalContinuation(std::string_view line) {
    line = Trim(line);
    // A continuation line may hold only '0' and '1', so a row written with '.', '#' or blanks ends
    // the goal and is read as an ordinary line.
    return !line.empty() && line.find_first_not_of("01") == std::string_view::npos;
}

std::string RunsText(const std::vector<int>& runs) {
    std::string text;
    for (int run : runs) text += (text.empty() ? "" : ",") + std::to_string(run);
    // An empty clue shows as "0", the way the writer puts it in a file.
    return text.empty() ? "0" : text;
}

// The clue lines of one direction against the other side: their count, and
// each one's fit.
bool JudgeClueLines(Draft& draft, const std::vector<ClueLineDraft>& lines, int keyLine, int wanted, int length,
                    const char* kind, LineClue* out) {
    const int given = static_cast<int>(lines.size());
    // The count is checked first: too few lines are reported at the key's line (or at the puzzle's
    // first line when there is no key), and too many at the first extra line.
    if (given < wanted) {
        Fail(draft, NonFault::TooFewClueLines, keyLine != 0 ? keyLine : draft.puzzle.line,
             std::to_string(given) + " " + kind + " clues for " + std::to_string(wanted) + " " + kind + "s");
        return false;
    }
    if (given > wanted) {
        Fail(draft, NonFault::TooManyClueLines, lines[static_cast<size_t>(wanted)].line,
             std::to_string(given) + " " + kind + " clues for " + std::to_string(wanted) + " " + kind + "s");
        return false;
    }
    for (int i = 0; i < given; ++i) {
        const ClueLineDraft& clue = lines[static_cast<size_t>(i)];
        int needed = 0;
        // Runs plus one empty cell between each pair: {3,1} needs 3, then 3 + 1 + 1 = 5 cells.
        for (int run : clue.runs) needed += run + (needed > 0 ? 1 : 0);
        if (needed > length) {
            Fail(draft, NonFault::ClueTooLong, clue.line,
                 std::string(kind) + " " + std::to_string(i + 1) + ": " + RunsText(clue.runs) + " needs " +
                     std::to_string(needed) + " cells, the " + kind + " has " + std::to_string(length));
            return false;
        }
        out[i] = LineClue{};
        out[i].count = static_cast<int>(clue.runs.size());
        for (size_t k = 0; k < clue.runs.size(); ++k) out[i].runs[k] = static_cast<uint8_t>(clue.runs[k]);
    }
    return true;
}

// The total of all runs; the rows and columns of one picture must total the same number of cells,
// which is checked here before any solving.
int CellsOf(const std::vector<ClueLineDraft>& lines) {
    int cells = 0;
    for (const ClueLineDraft& line : lines) {
        for (int run : line.runs) cells += run;
    }
    return cells;
}

bool SameClue(const LineClue& a, const LineClue& b) {
    // Only the first count runs are compared, so slots past count never matter.
    if (a.count != b.count) return false;
    for (int k = 0; k < a.count; ++k) {
        if (a.runs[k] != b.runs[k]) return false;
    }
    return true;
}

// The draft judged whole: the first fault in the order a reader would look.
NonEntry Judge(Draft& draft) {
    // Written over any fault met while reading, so a puzzle with several colours is reported as
    // such even when other lines were also wrong.
    if (draft.secondColourLine != 0) {
        draft.fault = NonRefusal{NonFault::Colours, draft.secondColourLine,
                                 std::to_string(draft.colours.size()) + " colours"};
    }
    // Sizes are checked before clues because judging the clues needs both the width and the
    // height.
    if (draft.fault.fault == NonFault::None && (!draft.widthGiven || !draft.heightGiven)) {
        Fail(draft, NonFault::NoSize, draft.puzzle.line, !draft.widthGiven ? "no width" : "no height");
    }
    NonEntry entry;
    Puzzle& puzzle = draft.puzzle.puzzle;
    if (draft.fault.fault == NonFault::None) {
        puzzle = EmptyPuzzle(draft.width, draft.height, CategoryUser);
        // Rows are judged against the width, the length of a row, and columns against the height.
        // The columns are judged only when the rows passed.
        if (JudgeClueLines(draft, draft.rows, draft.rowsLine, draft.height, draft.width, "row", puzzle.rowClues) &&
            JudgeClueLines(draft, draft.columns, draft.columnsLine, draft.width, draft.height, "column",
                           puzzle.columnClues)) {
            const int rowCells = CellsOf(draft.rows);
            const int columnCells = CellsOf(draft.columns);
            // Reached only when both directions passed their counts and lengths.
            if (rowCells != columnCells) {
                Fail(draft, NonFault::CellCountsDiffer,
                     draft.columnsLine != 0 ? draft.columnsLine : draft.puzzle.line,
                     "the rows fill " + std::to_string(rowCells) + " cells, the columns " +
                         std::to_string(columnCells));
            }
        }
    }
    if (draft.fault.fault == NonFault::None && draft.goalLine != 0) {
        const size_t cells = static_cast<size_t>(draft.width) * static_cast<size_t>(draft.height);
        if (draft.goal.size() != cells) {
            Fail(draft, NonFault::BadGoal, draft.goalLine,
                 "the goal has " + std::to_string(draft.goal.size()) + " cells, the board " + std::to_string(cells));
        } else {
            // The goal is laid out row by row (cell index y * width + x), its clues are recomputed
            // and compared with the given ones, rows first and then columns, and the first line
            // that differs is named, counting from 1. Only on agreement does the goal's picture
            // replace the puzzle.
            Puzzle answer = puzzle;
            for (int y = 0; y < draft.height; ++y) {
                for (int x = 0; x < draft.width; ++x) {
                    SetFilled(answer, x, y, draft.goal[static_cast<size_t>(y * draft.width + x)] == '1');
                }
            }
            ComputeClues(answer);
            std::string differs;
            for (int y = 0; y < draft.height && differs.empty(); ++y) {
                if (!SameClue(answer.rowClues[y], puzzle.rowClues[y])) differs = "row " + std::to_string(y + 1);
            }
            for (int x = 0; x < draft.width && differs.empty(); ++x) {
                if (!SameClue(answer.columnClues[x], puzzle.columnClues[x])) differs = "column " + std::to_string(x + 1);
            }
            if (!differs.empty()) {
                Fail(draft, NonFault::GoalMismatch, draft.goalLine, differs + " of the goal has other runs");
            } else {
                puzzle = answer;
                draft.puzzle.hasGoal = true;
            }
        }
    }
    entry.refusal = draft.fault;
    // The puzzle is moved into the entry only when entry.Read() holds for the refusal just set.
    if (entry.Read()) entry.puzzle = std::move(draft.puzzle);
    return entry;
}

// Which clue list the bare number lines feed; any keyed line ends the block.
enum class Block : uint8_t { None, Rows, Columns };

// One puzzle from its lines.
NonEntry ParsePuzzle(const std::vector<TextLine>& lines) {
    Draft draft;
    draft.puzzle.line = lines.front().number;
    // Walks backward so that the last write is the earliest non-blank line. The list is never
    // empty, because ParseNonText always passes at least one line.
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
        if (!Trim(it->text).empty()) draft.puzzle.line = it->number;  // the first line that says something
    }
    Block block = Block::None;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string_view text = Trim(lines[i].text);
        const int number = lines[i].number;
        if (text.empty()) continue;
        // A clue line is any line that starts with a digit, since no key does.
        if (IsDigit(text.front())) {
            if (block == Block::Rows) ReadClueLine(draft, text, number, draft.rows);
            if (block == Block::Columns) ReadClueLine(draft, text, number, draft.columns);
            continue;  // numbers outside a block are an unknown line
        }
        block = Block::None;
        // The key is the text before the first blank, folded to lower case, and the value is the
        // rest. Unknown keys are passed over, and a repeated "rows" or "columns" key resumes the
        // same list while its line stays at the first key.
        const size_t space = text.find_first_of(" \t");
        std::string key(text.substr(0, space));
        std::transform(key.begin(), key.end(), key.begin(), Lower);
        const std::string_view value = space == std::string_view::npos ? std::string_view{} : text.substr(space + 1);
        if (key == "width") {
            ReadSize(draft, key, value, number, draft.width, draft.widthGiven);
        } else if (key == "height") {
            ReadSize(draft, key, value, number, draft.height, draft.heightGiven);
        } else if (key == "rows") {
            block = Block::Rows;
            if (draft.rowsLine == 0) draft.rowsLine = number;
        } else if (key == "columns") {
            block = Block::Columns;
            if (draft.columnsLine == 0) draft.columnsLine = number;
        } else if (key == "goal") {
            // A later goal key replaces an earlier goal's cells, but colour letters already noted
            // remain.
            draft.goal.clear();
            draft.goalLine = number;
            // Continuation lines are read only when the key's own line holds no cells, and none
            // are read when the first part was refused.
            const bool onItsLine = !Trim(value).empty();
            if (!ReadGoalCells(draft, value, number)) continue;
            // A goal may also be given on the lines after its key, a row a line.
            while (!onItsLine && i + 1 < lines.size() && IsGoalContinuation(lines[i + 1].text)) {
                // Advancing i here keeps the consumed rows from being read again as ordinary
                // lines.
                ++i;
                ReadGoalCells(draft, lines[i].text, lines[i].number);
            }
        } else if (key == "title") {
            draft.puzzle.title = StringValue(value);
        } else if (key == "by" || key == "author") {
            draft.puzzle.by = StringValue(value);
        } else if (key == "copyright") {
            draft.puzzle.copyright = StringValue(value);
        } else if (key == "license") {
            draft.puzzle.license = StringValue(value);
        } else if (key == "catalogue" || key == "catalog") {
            draft.puzzle.catalogue = StringValue(value);
        }
    }
    return Judge(draft);
}

bool HasContent(const std::vector<TextLine>& lines) {
    // Groups of blank lines between separators make no entry.
    return std::any_of(lines.begin(), lines.end(), [](const TextLine& l) { return !Trim(l.text).empty(); });
}

// A string for the writer: quoted, with the characters that would end or
// confuse it escaped.
std::string Quoted(const std::string& text) {
    // Escapes only what EscapeCode reads back. A newline or carriage return becomes a space,
    // because a value must stay on its key's line.
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '"': out += "&quot;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '\n':
        case '\r': out += ' '; break;
        default: out += c;
        }
    }
    return out + "\"";
}

void AppendClue(std::string& out, const LineClue& clue) {
    // An empty clue is written as "0", which ReadClueLine reads back as an empty clue.
    if (clue.count == 0) out += '0';
    for (int k = 0; k < clue.count && k < MaxLineRuns; ++k) {
        if (k > 0) out += ',';
        out += std::to_string(clue.runs[k]);
    }
    out += '\n';
}

}  // namespace

const char* NonFaultText(NonFault fault) {
    switch (fault) {
    case NonFault::None: return "read";
    case NonFault::Unreadable: return "cannot be read";
    case NonFault::TooBig: return "the file is over 1 MiB";
    case NonFault::NotText: return "not text";
    case NonFault::NoSize: return "no size";
    case NonFault::SizeOutOfRange: return "a size outside 1 to 99";
    case NonFault::BadClue: return "a clue that is not numbers";
    case NonFault::TooFewClueLines: return "too few clue lines";
    case NonFault::TooManyClueLines: return "too many clue lines";
    case NonFault::ClueTooLong: return "a clue does not fit its line";
    case NonFault::CellCountsDiffer: return "rows and columns fill different numbers of cells";
    case NonFault::Colours: return "a puzzle of two or more colours";
    case NonFault::BadGoal: return "a goal that is not one 0 or 1 a cell";
    case NonFault::GoalMismatch: return "the goal does not match the clues";
    case NonFault::NoAnswer: return "the clues have no answer";
    case NonFault::AnswerNotFound: return "no answer found within the search bound";
    }
    return "refused";
}

std::string NonRefusalText(const NonRefusal& refusal) {
    std::string text = refusal.line > 0 ? "line " + std::to_string(refusal.line) + ": " : "";
    text += NonFaultText(refusal.fault);
    if (!refusal.detail.empty()) text += " (" + refusal.detail + ")";
    return text;
}

std::vector<NonEntry> ParseNonText(const uint8_t* bytes, size_t size) {
    std::vector<NonEntry> entries;
    if (const size_t bad = FirstNonText(bytes, size); bad != std::string_view::npos) {
        NonEntry entry;
        // The line is one more than the newlines before the bad byte, and the byte is counted from
        // 1; the whole file is refused as a single entry.
        const int line = 1 + static_cast<int>(std::count(bytes, bytes + bad, '\n'));
        entry.refusal = NonRefusal{NonFault::NotText, line, "byte " + std::to_string(bad + 1)};
        entries.push_back(std::move(entry));
        return entries;
    }
    std::string_view text(reinterpret_cast<const char*>(bytes), size);
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    std::vector<TextLine> puzzleLines;
    int number = 0;
    size_t start = 0;
    // Using <= visits a last line that has no newline, and also the empty line after a final
    // newline: "a\n" gives the lines "a" (1) and "" (2). After the last line, start passes the
    // end.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        ++number;
        // A separator line closes the current puzzle and is not kept in any puzzle.
        if (IsSeparatorLine(line)) {
            if (HasContent(puzzleLines)) entries.push_back(ParsePuzzle(puzzleLines));
            puzzleLines.clear();
        } else {
            puzzleLines.push_back(TextLine{line, number});
        }
        start = end + 1;
    }
    // Lines after the last separator form a puzzle. A file that gave no entry at all still gets
    // one parsed, so that it reports a fault (no size). A blank line with the last line number
    // stands in when nothing is left, because ParsePuzzle reads the first line's number.
    if (HasContent(puzzleLines) || entries.empty()) {
        if (puzzleLines.empty()) puzzleLines.push_back(TextLine{{}, number});
        entries.push_back(ParsePuzzle(puzzleLines));
    }
    return entries;
}

std::vector<NonEntry> ReadNonFile(const std::string& path) {
    std::vector<uint8_t> bytes;
    const FileOutcome outcome = ReadFileBytes(path, MaxNonFileBytes, LongFile::Refuse, bytes);
    if (outcome == FileOutcome::Read) return ParseNonText(bytes.data(), bytes.size());
    NonEntry entry;
    // A file over MaxNonFileBytes is refused as TooBig with no detail, since that fault's text
    // already states the limit. Every other outcome is Unreadable, with the reader's text as its
    // detail; neither has a line.
    entry.refusal.fault = outcome == FileOutcome::TooBig ? NonFault::TooBig : NonFault::Unreadable;
    if (outcome != FileOutcome::TooBig) entry.refusal.detail = FileOutcomeText(outcome);
    return {entry};
}

std::string EncodeNon(const NonPuzzle& non) {
    const Puzzle& puzzle = non.puzzle;
    std::string out;
    // Optional strings are written only when set, in a fixed order, followed by the sizes, the row
    // clues and the column clues, each block after a blank line. The goal goes as one quoted
    // row-major string of 0 and 1 on its key's line, which ReadGoalCells reads back.
    if (!non.catalogue.empty()) out += "catalogue " + Quoted(non.catalogue) + "\n";
    if (!non.title.empty()) out += "title " + Quoted(non.title) + "\n";
    if (!non.by.empty()) out += "by " + Quoted(non.by) + "\n";
    if (!non.copyright.empty()) out += "copyright " + Quoted(non.copyright) + "\n";
    if (!non.license.empty()) out += "license " + Quoted(non.license) + "\n";
    out += "width " + std::to_string(puzzle.width) + "\nheight " + std::to_string(puzzle.height) + "\n\nrows\n";
    for (int y = 0; y < puzzle.height && y < MaxSide; ++y) AppendClue(out, puzzle.rowClues[y]);
    out += "\ncolumns\n";
    for (int x = 0; x < puzzle.width && x < MaxSide; ++x) AppendClue(out, puzzle.columnClues[x]);
    if (!non.hasGoal) return out;
    out += "\ngoal \"";
    for (int y = 0; y < puzzle.height && y < MaxSide; ++y) {
        for (int x = 0; x < puzzle.width && x < MaxSide; ++x) out += Filled(puzzle, x, y) ? '1' : '0';
    }
    out += "\"\n";
    return out;
}
