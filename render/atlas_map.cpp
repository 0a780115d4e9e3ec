// The list of every atlas entry, families expanded, for the atlas tool and tests.
#include "render/atlas_map.h"

#include <utility>

#include "core/game_state.h"

namespace {

// Appends count entries named "name[i]" for i from first to first + count - 1, each with entry(i).
// Example: MistakeMarks with count 3 and first 1 gives MistakeMarks[1], [2] and [3]. So first
// makes the names carry the same argument the screens pass.
void AddFamily(std::vector<AtlasEntry>& out, const char* name, int count, AtlasRect (*entry)(int), int first = 0) {
    for (int i = first; i < first + count; ++i) {
        out.push_back({std::string(name) + "[" + std::to_string(i) + "]", entry(i)});
    }
}

}  // namespace

// Lists every rectangle at its Japanese place, unmoved by InLanguage, in the order pushed, each
// family expanded into one entry per index.
std::vector<AtlasEntry> JapaneseAtlasEntries() {
    std::vector<AtlasEntry> e;
    e.push_back({"MenuBackdropTile", MenuBackdropTile});
    e.push_back({"EditorBackdropTile", EditorBackdropTile});
    e.push_back({"BandTile", BandTile});
    e.push_back({"DimTile", DimTile});
    e.push_back({"MenuCursor", MenuCursor});
    e.push_back({"EditorMenuCursor", EditorMenuCursor});
    // Drag modes 0 fill, 1 cross, 2 erase.
    AddFamily(e, "CellPointer", 3, CellPointer);
    e.push_back({"FilledCell", FilledCell});
    e.push_back({"CrossedCell", CrossedCell});
    e.push_back({"EmptyCell", EmptyCell});
    e.push_back({"PreviewDot", PreviewDot});
    e.push_back({"EditorPreviewDot", EditorPreviewDot});
    // 21 entries for clue values 0..20, 0 being the empty clue place; the dimmed set has the same
    // count.
    AddFamily(e, "ClueNumbers", 21, ClueNumbers);
    AddFamily(e, "DimmedClueNumbers", 21, DimmedClueNumbers);
    AddFamily(e, "SmallClueDigits", 10, SmallClueDigits);
    AddFamily(e, "DimmedSmallClueDigits", 10, DimmedSmallClueDigits);
    AddFamily(e, "MediumClueDigits", 10, MediumClueDigits);
    AddFamily(e, "DimmedMediumClueDigits", 10, DimmedMediumClueDigits);
    AddFamily(e, "PadDigits", 10, PadDigits);
    AddFamily(e, "PuzzleNumbers", 20, PuzzleNumbers);
    AddFamily(e, "IntroDigits", 10, IntroDigits);
    AddFamily(e, "ClockDigits", 10, ClockDigits);
    e.push_back({"ClockColon", ClockColon});
    AddFamily(e, "WarningClockDigits", 10, WarningClockDigits);
    e.push_back({"WarningClockColon", WarningClockColon});
    // Counts 1..3 only; no mark is drawn for zero mistakes.
    AddFamily(e, "MistakeMarks", 3, MistakeMarks, 1);
    AddFamily(e, "LargeGlyphs", GlyphCount, LargeGlyphs);
    AddFamily(e, "SmallGlyphs", GlyphCount, SmallGlyphs);
    e.push_back({"GlyphPalette", GlyphPalette});
    e.push_back({"HeadingBackingWide", HeadingBackingWide});
    e.push_back({"HeadingBackingNarrow", HeadingBackingNarrow});
    e.push_back({"TitleLogo", TitleLogo});
    e.push_back({"SelectHeading", SelectHeading});
    e.push_back({"SideIllustration", SideIllustration});
    e.push_back({"SideIllustrationWords", SideIllustrationWords});
    e.push_back({"TitleMenuImage", TitleMenuImage});
    e.push_back({"CategoryMenuImage", CategoryMenuImage});
    e.push_back({"CategoryLibraryItem", CategoryLibraryItem});
    e.push_back({"PadCaptions", PadCaptions});
    AddFamily(e, "PuzzleCards", 3, PuzzleCards);
    AddFamily(e, "PlayBoards", 4, PlayBoards);
    AddFamily(e, "RowHighlight", 4, RowHighlight);
    AddFamily(e, "ColumnHighlight", 4, ColumnHighlight);
    e.push_back({"IntroBanner", IntroBanner});
    e.push_back({"StartBanner", StartBanner});
    e.push_back({"InfoFrame", InfoFrame});
    e.push_back({"SetterCaption", SetterCaption});
    e.push_back({"TimeCaption", TimeCaption});
    // Icons 0..14 only; a larger value read from a file reaches the formula but is not listed
    // here.
    AddFamily(e, "SetterIcons", 15, SetterIcons);
    e.push_back({"ClearedBanner", ClearedBanner});
    e.push_back({"TimeUpBanner", TimeUpBanner});
    e.push_back({"MistakesBanner", MistakesBanner});
    // Glyph counts 1..10; k = 0 is an empty rectangle and is left out.
    AddFamily(e, "TitleBacking", 10, TitleBacking, 1);
    e.push_back({"CornerPanel", CornerPanel});
    // Frames 0..7 of the animation plus frame 8 of the cleared screen.
    AddFamily(e, "MascotFrames", 9, MascotFrames);
    e.push_back({"PauseHeading", PauseHeading});
    e.push_back({"PauseMenuImage", PauseMenuImage});
    e.push_back({"EditorHeading", EditorHeading});
    AddFamily(e, "EditorRowHeadings", 5, EditorRowHeadings);
    e.push_back({"EditorSizeChoices", EditorSizeChoices});
    e.push_back({"EditorLeaveChoices", EditorLeaveChoices});
    AddFamily(e, "EditorPreviewBacking", 4, EditorPreviewBacking);
    AddFamily(e, "EditorGrids", 4, EditorGrids);
    e.push_back({"BoardPaper", BoardPaper});
    // Slots 0..19, each showing its number v + 1.
    AddFamily(e, "SlotIcons", 20, SlotIcons);
    // Both verdict families start at VerdictLineSolvable, so each name carries its PuzzleVerdict
    // value, 1..4 as the header gives.
    AddFamily(e, "VerdictBadges", 4, VerdictBadges, VerdictLineSolvable);
    AddFamily(e, "LibraryVerdictMarks", 4, LibraryVerdictMarks, VerdictLineSolvable);
    e.push_back({"SetterPalette", SetterPalette});
    e.push_back({"SlotPalette", SlotPalette});
    return e;
}
