#include "game/ui/save_notice.h"

#include <optional>
#include <string>

#include "game/progress/game_save.h"
#include "game/progress/localization.h"
#include "game/ui/notice_ui.h"

namespace vs {
namespace {

// Two lines, each a key of the translation table.
struct NoticeLines {
    const char* what;
    const char* meaning;
};

NoticeLines LinesOf(SaveTrouble::Kind kind) {
    switch (kind) {
        case SaveTrouble::Kind::KeptAside:
            return {"存档无法读取，已另存为下面的文件。", "游戏从头开始。"};
        case SaveTrouble::Kind::LeftAlone:
            return {"存档无法读取，已原样留在下面的位置。", "本次游戏的进度不会保存。"};
        case SaveTrouble::Kind::NotWritten:
            return {"下面的存档文件无法写入。", "本次游戏的进度不会保存。"};
    }
    return {"", ""};
}

// What the notice says of a trouble, in the player's language; the file's path goes under it.
std::string MessageOf(SaveTrouble::Kind kind) {
    const NoticeLines lines = LinesOf(kind);
    return Translate(lines.what) + "\n" + Translate(lines.meaning);
}

}  // namespace

void SaveNotice::Start() {
    if (GameSave* save = GameSave::existing()) {
        found_ = save->onTrouble.Listen([this] { StartRoutine(TellNextFrame()); });
    }
    StartRoutine(TellNextFrame());
}

eng::Routine SaveNotice::TellNextFrame() {
    co_await eng::NextFrame{};
    GameSave* save = GameSave::existing();
    if (!save) co_return;
    while (const std::optional<SaveTrouble> trouble = save->TakeTrouble()) {
        NoticeUI::Show(MessageOf(trouble->kind), trouble->file.string());
    }
}

}  // namespace vs
