// Which character each glyph code of the atlas's glyph strip shows. Titles are
// written in the source as readable text and turned into codes here, at compile
// time: a title with a character outside the table does not compile. The atlas
// tool paints the glyph strips from the same table.
#pragma once

#include <array>
#include <string_view>

#include "core/game_state.h"

// 16 codes a row, 14 rows. An empty string is a code without a glyph; code 22
// (BlankGlyph) is the blank that pads short titles.
inline constexpr std::array<std::string_view, GlyphCount> GlyphTable = {
    // 0..15
    "あ", "い", "う", "え", "お", "か", "き", "く", "け", "こ", "さ", "し", "す", "せ", "そ", "た",
    // 16..31 (22 is the blank)
    "ち", "つ", "て", "と", "な", "に", "", "ぬ", "ね", "の", "は", "ひ", "ふ", "へ", "ほ", "ま",
    // 32..47
    "み", "む", "め", "も", "や", "ゆ", "よ", "ら", "り", "る", "れ", "ろ", "わ", "を", "ん", "ー",
    // 48..63
    "が", "ぎ", "ぐ", "げ", "ご", "ざ", "じ", "ず", "ぜ", "ぞ", "だ", "ぢ", "づ", "で", "ど", "ば",
    // 64..79
    "び", "ぶ", "べ", "ぼ", "ぱ", "ぴ", "ぷ", "ぺ", "ぽ", "ぁ", "ぃ", "ぅ", "ぇ", "ぉ", "っ", "ゃ",
    // 80..95
    "ゅ", "ょ", "ゎ", "・", "、", "。", "「", "」", "〜", "♥", "○", "×", "△", "□", "☆", "◆",
    // 96..111
    "ア", "イ", "ウ", "エ", "オ", "カ", "キ", "ク", "ケ", "コ", "サ", "シ", "ス", "セ", "ソ", "タ",
    // 112..127
    "チ", "ツ", "テ", "ト", "ナ", "ニ", "ヌ", "ネ", "ノ", "ハ", "ヒ", "フ", "ヘ", "ホ", "マ", "ミ",
    // 128..143
    "ム", "メ", "モ", "ヤ", "ユ", "ヨ", "ラ", "リ", "ル", "レ", "ロ", "ワ", "ヲ", "ン", "ヴ", "ッ",
    // 144..159
    "ガ", "ギ", "グ", "ゲ", "ゴ", "ザ", "ジ", "ズ", "ゼ", "ゾ", "ダ", "ヂ", "ヅ", "デ", "ド", "バ",
    // 160..175
    "ビ", "ブ", "ベ", "ボ", "パ", "ピ", "プ", "ペ", "ポ", "ァ", "ィ", "ゥ", "ェ", "ォ", "ャ", "ュ",
    // 176..191
    "ョ", "ヮ", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "-", "+", "'", "&",
    // 192..207
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P",
    // 208..223 (223 has no glyph)
    "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z", "!", "?", ".", "♪", "★", "",
};

// Length in bytes of the UTF-8 character that starts with byte b.
constexpr int Utf8Length(unsigned char b) {
    return b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : 4;
}

// The code of one character, or -1 when the table has no such glyph. A space
// (ASCII or full-width) is the blank.
constexpr int GlyphCode(std::string_view ch) {
    if (ch == " " || ch == "\u3000") return BlankGlyph;
    for (int c = 0; c < GlyphCount; ++c) {
        if (!GlyphTable[c].empty() && GlyphTable[c] == ch) return c;
    }
    return -1;
}

// A title as ten glyph codes, padded with BlankGlyph. Used in constant
// expressions: an unknown character or more than ten glyphs stops the build.
consteval std::array<int, TitleLength> Title(std::string_view text) {
    std::array<int, TitleLength> codes{};
    codes.fill(BlankGlyph);
    int count = 0;
    for (size_t i = 0; i < text.size();) {
        int len = Utf8Length(static_cast<unsigned char>(text[i]));
        int code = GlyphCode(text.substr(i, len));
        if (code < 0) throw "title uses a character that has no glyph";
        if (count >= TitleLength) throw "title longer than ten glyphs";
        codes[count++] = code;
        i += len;
    }
    return codes;
}
