// The frame's draw list and the present rule built on comparing two of them.
#include "platform/renderer/draw_list.h"

#include <bit>
#include <cstring>
#include <utility>

namespace {

// Positions compare by their bits, so 0.0 and -0.0 differ. Text is compared by start and length
// only, because SameDrawing compares the texts string as a whole.
bool SameItem(const DrawItem& a, const DrawItem& b) {
    return a.isText == b.isText && a.rect == b.rect && std::bit_cast<uint32_t>(a.x) == std::bit_cast<uint32_t>(b.x) &&
           std::bit_cast<uint32_t>(a.y) == std::bit_cast<uint32_t>(b.y) && a.alpha == b.alpha &&
           a.textStart == b.textStart && a.textLength == b.textLength;
}

}  // namespace

// outputWidth and outputHeight are left as they were.
void StartDrawList(DrawList& list, uint32_t argb) {
    list.clearColour = argb;
    list.items.clear();
    list.texts.clear();
}

void AddSprite(DrawList& list, const AtlasRect& rect, float x, float y, uint8_t alpha) {
    DrawItem item;
    item.rect = rect;
    item.x = x;
    item.y = y;
    item.alpha = alpha;
    list.items.push_back(item);
}

// A null text adds no item. textStart is where the text's bytes begin in texts, and the text is
// taken only up to its first NUL.
void AddText(DrawList& list, const char* text, int x, int y) {
    if (text == nullptr) return;
    DrawItem item;
    item.x = static_cast<float>(x);
    item.y = static_cast<float>(y);
    item.alpha = 255;
    item.isText = true;
    item.textStart = static_cast<uint32_t>(list.texts.size());
    item.textLength = static_cast<uint32_t>(std::strlen(text));
    list.texts.append(text, item.textLength);
    list.items.push_back(item);
}

bool SameDrawing(const DrawList& a, const DrawList& b) {
    // The cheap comparisons come before the item-by-item walk.
    if (a.clearColour != b.clearColour || a.outputWidth != b.outputWidth || a.outputHeight != b.outputHeight) return false;
    if (a.items.size() != b.items.size() || a.texts != b.texts) return false;
    for (size_t i = 0; i < a.items.size(); ++i) {
        if (!SameItem(a.items[i], b.items[i])) return false;
    }
    return true;
}

bool PresentDue(const PresentGate& gate, const DrawList& frame, uint32_t nowMs) {
    if (gate.presentOwed) return true;
    // The unsigned subtraction holds across the wrap of nowMs: with the last present at 4294967000
    // and now at 500, the gap is 796.
    if (nowMs - gate.lastPresentMs >= MaxPresentGapMs) return true;
    return !SameDrawing(gate.shown, frame);
}

void OwePresent(PresentGate& gate) { gate.presentOwed = true; }

void NotePresented(PresentGate& gate, DrawList& frame, uint32_t nowMs) {
    // After the swap, frame holds the previously shown list, which StartDrawList empties before
    // the next frame.
    std::swap(gate.shown, frame);
    gate.presentOwed = false;
    gate.lastPresentMs = nowMs;
}
