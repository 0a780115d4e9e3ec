// One frame's drawing kept as a list (the clear colour, the sprites and texts in
// order, the size of the picture they go to) and the rule that decides whether
// a frame is drawn and presented at all: only when it differs from the last one
// shown, when the window asked for a new picture, or when a second has passed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/atlas_rect.h"

// One sprite, or one text when isText is set (its bytes are
// texts[textStart, textStart + textLength) of the list).
struct DrawItem {
    AtlasRect rect;
    float x = 0;
    float y = 0;
    uint8_t alpha = 0;
    bool isText = false;
    uint32_t textStart = 0;
    uint32_t textLength = 0;
};

struct DrawList {
    uint32_t clearColour = 0;
    int outputWidth = 0;   // the renderer's output in pixels: a new display mode
    int outputHeight = 0;  // or window size differs here
    std::vector<DrawItem> items;
    std::string texts;  // the bytes of every text, one after the other
};

// Empties the list for a new frame (keeping its memory) and sets its clear colour.
void StartDrawList(DrawList& list, uint32_t argb);
void AddSprite(DrawList& list, const AtlasRect& rect, float x, float y, uint8_t alpha);
void AddText(DrawList& list, const char* text, int x, int y);

// The same picture: same colour, output size, and the same items in the same
// order. Positions compare by their bits, so a position that is not a number
// still equals itself.
bool SameDrawing(const DrawList& a, const DrawList& b);

// The longest a picture stays on screen without being presented again.
constexpr uint32_t MaxPresentGapMs = 1000;

// What was last presented, and whether a present is owed whatever the frame.
struct PresentGate {
    DrawList shown;
    bool presentOwed = true;  // nothing shown yet, or the window asked for a picture
    uint32_t lastPresentMs = 0;
};

// True when the frame must be drawn and presented at time nowMs (milliseconds,
// modular): a present is owed, the frame differs from the one shown, or the
// last present is MaxPresentGapMs old.
bool PresentDue(const PresentGate& gate, const DrawList& frame, uint32_t nowMs);

// The window was exposed, resized or changed mode, or the renderer was reset:
// the next frame is presented whatever it holds.
void OwePresent(PresentGate& gate);

// The frame was presented at nowMs: it becomes the one shown (the two lists
// trade places, so the next frame reuses the old one's memory).
void NotePresented(PresentGate& gate, DrawList& frame, uint32_t nowMs);
