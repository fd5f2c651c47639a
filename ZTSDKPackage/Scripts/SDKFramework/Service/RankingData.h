#pragma once
// The ranking reply records: the rank calls hand the caller the whole reply text, which has the
// shape of RankingDataGrounp.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zt {

struct RankingData {
    std::string ztUdid;  // account id of the entry's player
    int rank = 0;
    int userHead = 0;
    std::string userName;
    float userScore = 0;
};

struct RankingDataGrounp {
    std::string code;
    std::vector<RankingData> content;  // in the order the list shows them
    std::string msg;
};

// Null when the text is not a JSON object. An entry of the wrong shape is skipped, a member of the
// wrong type or out of range keeps its default; the others stay.
std::optional<RankingDataGrounp> ParseRankingDataGrounp(std::string_view text);

}  // namespace zt
