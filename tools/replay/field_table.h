// Every GameState field by its own name (whatever group holds it), for replay scripts and tests: read a
// value, assign one, with indexes for arrays. Enumerator names as values.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/game_state.h"

// A resolved field: what it points at and how to read it.
struct FieldRef {
    enum Kind { Int32, UInt32, Double, Float, Bool, Bit } kind = Int32;
    void* address = nullptr;
    uint32_t mask = 0;  // a Bit: which bit of the uint32_t at address
};

// Resolves "scene", "marks[3][4]", "ButtonMap[0]" ... to a field of state.
// Returns nothing and sets error when the name or an index is wrong.
std::optional<FieldRef> FindField(GameState& state, const std::string& expression, std::string& error);

// The field's value as a double (exact for every kind the table holds).
double ReadField(const FieldRef& field);

// Assigns a value, converted to the field's kind.
void WriteField(const FieldRef& field, double value);

// The value as a script or a print shows it (shortest exact form).
std::string FormatField(const FieldRef& field);

// A number or an enumerator name (SceneTitle, FadeOut, MarkFilled, DragErase,
// BlankGlyph, ...). Nothing when the text is neither.
std::optional<double> ParseValue(const std::string& text);

// The names of every field, for error messages and tests.
std::vector<std::string> FieldNames();
