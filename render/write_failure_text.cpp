// The reasons a write failed, in the player's language.
#include "render/write_failure_text.h"

#include "puzzle/texts.h"

// Each failure maps to its text through TextOf in the given language; any other value, WriteDone
// included, falls to an empty string.
const char* WriteFailureReason(int language, WriteFailure failure) {
    switch (failure) {
        case WriteProtected: return TextOf(language, TextWriteProtected);
        case WriteReadOnly: return TextOf(language, TextWriteReadOnly);
        case WriteNoSpace: return TextOf(language, TextWriteNoSpace);
        case WriteNoFolder: return TextOf(language, TextWriteNoFolder);
        case WriteFailed: return TextOf(language, TextWriteFailed);
        default: return "";
    }
}

// Builds the string as opening bracket, text, then closing bracket, with each bracket looked up
// for that language.
std::string Aside(int language, const char* text) {
    return std::string(TextOf(language, TextOpenAside)) + text + TextOf(language, TextCloseAside);
}
