// The library screen.
#include "scenes/library/library_draw.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/draw.h"
#include "puzzle/texts.h"
#include "render/clock_text.h"
#include "render/menu_kit.h"
#include "rules/puzzle_records.h"
#include "scenes/library/library_scene.h"

namespace {

// Left edges of the row's columns, in screen pixels: star, title, size, verdict mark and best
// time.
constexpr int StarX = 34;
constexpr int TitleX = 54;
constexpr int TitleWidth = 262;
constexpr int SizeX = 324;
constexpr int VerdictX = 392;
constexpr int VerdictWordsX = VerdictX + 20;  // the words beside the verdict's mark
constexpr int TimeX = 560;
constexpr int ColumnGap = 8;

// Maps a verdict to its words. Any verdict other than the two named, including the search-bound
// one, reads as needing guessing.
TextId VerdictText(PuzzleVerdict verdict) {
    switch (verdict) {
    case VerdictLineSolvable: return TextVerdictLineSolvable;
    case VerdictSeveralAnswers: return TextVerdictSeveralAnswers;
    default: return TextVerdictNeedsGuessing;
    }
}

// The title cut at a character's start to fit width, ".." marking the cut.
std::string FittedTitle(const Graphics& gfx, const std::string& title, int width) {
    // A title that already fits comes back whole, with no ".." added.
    if (ScreenTextWidth(gfx, title.c_str()) <= width) return title;
    std::string text = title;
    while (!text.empty()) {
        // UTF-8 trimming: bytes are popped while the last one left is a continuation byte
        // (10xxxxxx). A lead byte left behind is popped too, so no character is cut in half. For
        // "ab★", the bytes E2 98 85 all go and "ab" remains.
        do {
            text.pop_back();
        } while (!text.empty() && (static_cast<uint8_t>(text.back()) & 0xC0) == 0x80);
        if (!text.empty() && (static_cast<uint8_t>(text.back()) & 0x80) != 0) text.pop_back();
        // The width is measured with ".." added, so the mark fits as well. If no prefix fits, the
        // text empties and ".." alone is returned.
        if (ScreenTextWidth(gfx, (text + "..").c_str()) <= width) break;
    }
    return text + "..";
}

}  // namespace

void DrawLibraryScreen(const LibraryState& library, const SceneView& view, Graphics& gfx) {
    const int language = view.language;
    const int fade = FadeAlpha(view);
    // Bands behind the heading, the list and the page line.
    DrawBandRow(gfx, 0, 4, 20);
    // Twelve bands, one every 32 pixels from y 40 to 392.
    for (int y = 40; y < 424; y += 32) DrawBandRow(gfx, 0, y, 20);
    DrawBandRow(gfx, 0, 424, 20);
    const int page = LibraryPage(library);
    const int pages = LibraryPages(library);
    const int count = static_cast<int>(library.entries.size());
    // The first entry on the page, and how many this page shows. With 45 entries on page 2, first
    // is 40 and rows is 5. An empty library gives 0 rows.
    const int first = page * LibraryPageSize;
    const int rows = std::clamp(count - first, 0, LibraryPageSize);
    if (rows > 0) {
        // The cursor is drawn only when it falls on this page, 7 pixels above its row.
        const int cursorRow = library.libraryCursor - first;
        if (cursorRow >= 0 && cursorRow < rows) DrawAtlas(gfx, MenuCursor, 0, LibraryRowRect(cursorRow).top - 7, fade);
    }
    DrawScreenText(gfx, TextOf(language, TextCategoryLibrary), 24, 12);
    char pageLine[64];
    // The page is shown counting from one: index 0 of 3 pages prints 1 and 3.
    std::snprintf(pageLine, sizeof pageLine, TextOf(language, TextLibraryPage), page + 1, pages);
    // Right-aligned so the line ends at x 616.
    DrawScreenText(gfx, pageLine, 616 - ScreenTextWidth(gfx, pageLine), 12);
    for (int row = 0; row < rows; ++row) {
        const LibraryEntry& entry = library.entries[static_cast<size_t>(first + row)];
        const int y = LibraryRowRect(row).top + 1;
        // The star and best time appear only when progress is known and holds a record for this
        // entry's clue hash.
        const PuzzleRecord* record =
            view.progress != nullptr ? FindPuzzleRecord(*view.progress, entry.clueHash) : nullptr;
        if (record != nullptr) DrawScreenText(gfx, "★", StarX, y);
        const std::string title = entry.title.empty() ? TextOf(language, TextLibraryUntitled) : entry.title;
        DrawScreenText(gfx, FittedTitle(gfx, title, TitleWidth).c_str(), TitleX, y);
        const std::string size = std::to_string(entry.width) + "×" + std::to_string(entry.height);
        DrawScreenText(gfx, size.c_str(), SizeX, y);
        // The verdict's mark, and its words where they fit before the time.
        if (entry.verdict >= VerdictLineSolvable && entry.verdict <= VerdictSearchBoundHit) {
            DrawAtlas(gfx, LibraryVerdictMarks(entry.verdict), VerdictX, LibraryRowRect(row).top + 2, fade);
        }
        const char* verdict = TextOf(language, VerdictText(entry.verdict));
        // The words are drawn only if they end by x 552, which leaves 140 pixels after x 412.
        if (VerdictWordsX + ScreenTextWidth(gfx, verdict) <= TimeX - ColumnGap) DrawScreenText(gfx, verdict, VerdictWordsX, y);
        if (record != nullptr) DrawScreenText(gfx, ClockText(record->bestMs).c_str(), TimeX, y);
    }
    // Each arrow is drawn only where a page lies that way, as LibraryPointerItem tests.
    if (page > 0) DrawScreenText(gfx, TextOf(language, TextLibraryPrevious), LibraryPreviousRect.left + 8, 434);
    if (page + 1 < pages) {
        const char* next = TextOf(language, TextLibraryNext);
        DrawScreenText(gfx, next, LibraryNextRect.right - 8 - ScreenTextWidth(gfx, next), 434);
    }
}
