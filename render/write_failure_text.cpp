// The reasons a write failed, in the player's language.
#include "render/write_failure_text.h"

const char* WriteFailureReason(WriteFailure failure) {
    switch (failure) {
        case WriteProtected: return "ファイルが保護されています";
        case WriteReadOnly: return "書き込みが禁止されています";
        case WriteNoSpace: return "ディスクの空きがありません";
        case WriteNoFolder: return "保存先のフォルダがありません";
        case WriteFailed: return "書き込みに失敗しました";
        default: return "";
    }
}
