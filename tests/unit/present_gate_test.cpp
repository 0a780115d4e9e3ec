// The window's present rule: a frame equal to the one on screen is neither drawn
// nor presented, any difference in colour, size, sprite or text presents it, and
// so do a present owed to the window and a second without one.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/renderer/draw_list.h"

namespace {

constexpr AtlasRect Tile{0, 0, 32, 32};
constexpr AtlasRect Cursor{32, 0, 48, 16};

// A small frame like the menus draw: backdrop tiles, a cursor, two texts.
DrawList MenuFrame() {
    DrawList list;
    StartDrawList(list, 0xFF0000FF);
    list.outputWidth = 640;
    list.outputHeight = 480;
    AddSprite(list, Tile, 0, 0, 255);
    AddSprite(list, Tile, 32, 0, 255);
    AddSprite(list, Cursor, 100.5f, 200.25f, 128);
    AddText(list, "はじめる", 120, 200);
    AddText(list, "おわる", 120, 232);
    return list;
}

// A gate that has just shown MenuFrame at time 5000.
PresentGate ShowingMenuFrame() {
    PresentGate gate;
    DrawList shown = MenuFrame();
    NotePresented(gate, shown, 5000);
    return gate;
}

TEST(PresentGate, AnyDifferenceFromTheShownFramePresents) {
    struct Case {
        const char* change;
        std::function<void(DrawList&)> apply;
        bool due;
    } cases[] = {
        {"nothing", [](DrawList&) {}, false},
        {"recorded again", [](DrawList& l) { l = MenuFrame(); }, false},
        {"clear colour", [](DrawList& l) { l.clearColour = 0xFF000000; }, true},
        {"output width", [](DrawList& l) { l.outputWidth = 1280; }, true},
        {"output height", [](DrawList& l) { l.outputHeight = 960; }, true},
        {"sprite rectangle", [](DrawList& l) { l.items[2].rect = Tile; }, true},
        {"sprite x by a fraction", [](DrawList& l) { l.items[2].x = 100.75f; }, true},
        {"sprite y", [](DrawList& l) { l.items[2].y = 232.25f; }, true},
        {"sprite alpha", [](DrawList& l) { l.items[2].alpha = 127; }, true},
        {"text position", [](DrawList& l) { l.items[4].y = 233; }, true},
        {"one more sprite", [](DrawList& l) { AddSprite(l, Cursor, 0, 0, 255); }, true},
        {"one sprite fewer", [](DrawList& l) { l.items.erase(l.items.begin()); }, true},
        {"two sprites swapped", [](DrawList& l) { std::swap(l.items[0], l.items[1]); }, true},
        {"text bytes",
         [](DrawList& l) {
             StartDrawList(l, 0xFF0000FF);
             l.outputWidth = 640;
             l.outputHeight = 480;
             AddSprite(l, Tile, 0, 0, 255);
             AddSprite(l, Tile, 32, 0, 255);
             AddSprite(l, Cursor, 100.5f, 200.25f, 128);
             AddText(l, "はじめる", 120, 200);
             AddText(l, "おわり", 120, 232);
         },
         true},
        {"a sprite where a text stood",
         [](DrawList& l) {
             l.items[4].isText = false;
             l.items[4].textLength = 0;
             l.items[4].textStart = 0;
             l.texts.resize(l.items[3].textLength);
         },
         true},
    };
    for (const Case& c : cases) {
        PresentGate gate = ShowingMenuFrame();
        DrawList frame = MenuFrame();
        c.apply(frame);
        EXPECT_EQ(PresentDue(gate, frame, 5016), c.due) << c.change;
    }
}

// The same bytes split into other texts are other texts.
TEST(PresentGate, TextsCompareOneByOne) {
    DrawList a;
    AddText(a, "ab", 0, 0);
    AddText(a, "c", 0, 0);
    DrawList b;
    AddText(b, "a", 0, 0);
    AddText(b, "bc", 0, 0);
    EXPECT_FALSE(SameDrawing(a, b));
    // A position that is not a number still equals itself: such a frame is
    // not presented again and again.
    DrawList c;
    AddSprite(c, Tile, std::nanf(""), 0, 255);
    DrawList d = c;
    EXPECT_TRUE(SameDrawing(c, d));
}

TEST(PresentGate, AnUnchangedFrameIsPresentedOnceASecond) {
    struct Case {
        uint32_t shownAt;
        uint32_t now;
        bool due;
    } cases[] = {
        {5000, 5000, false},
        {5000, 5999, false},
        {5000, 6000, true},
        {5000, 60000, true},
        {0xFFFFFF00u, 0xFFFFFF00u + 999u, false},  // the tick counter wraps in between
        {0xFFFFFF00u, 0xFFFFFF00u + 1000u, true},
    };
    for (const Case& c : cases) {
        PresentGate gate;
        DrawList shown = MenuFrame();
        NotePresented(gate, shown, c.shownAt);
        EXPECT_EQ(PresentDue(gate, MenuFrame(), c.now), c.due) << c.shownAt << " -> " << c.now;
    }
}

// Nothing shown yet, and an expose, resize or renderer reset since: the next
// frame is presented even when it is the same, and only that one.
TEST(PresentGate, AnOwedPresentComesFirstAndOnlyOnce) {
    PresentGate gate;
    EXPECT_TRUE(PresentDue(gate, DrawList{}, 0)) << "the first frame of all";
    DrawList frame = MenuFrame();
    NotePresented(gate, frame, 100);
    EXPECT_FALSE(PresentDue(gate, MenuFrame(), 116));
    OwePresent(gate);
    EXPECT_TRUE(PresentDue(gate, MenuFrame(), 132));
    frame = MenuFrame();
    NotePresented(gate, frame, 132);
    EXPECT_FALSE(PresentDue(gate, MenuFrame(), 148));
}

}  // namespace
