#include "game/progress/player_name.h"

#include "engine/ui/utf8.h"

namespace vs {

// Mirrors the userName rule of server/src/game_api.cpp (UploadRank, through FieldReader::Text in
// server/src/field_reader.cpp). The server lets C1 control characters through; they are refused
// here too, so no name the player types can break a ranking row.
bool IsAcceptedPlayerName(std::string_view name) {
    return eng::IsPlainTextLine(name, kPlayerNameLength);
}

}  // namespace vs
