#include "game/ui/username.h"

namespace vs::Username {
namespace {

// Playful online nicknames; each has an English row in the translation table.
constexpr const char* kChinese[] = {"风度翩翩",   "荡秋千的猴", "藤蔓小王子", "飞天小猪",   "跳跳糖", "云端漫步",
                                    "不会飞的鸟", "快乐小丸子", "追风少年",   "树梢上的猫", "甜甜圈", "小辣椒"};
constexpr const char* kEnglish[] = {"David", "Olivia", "James", "Emma",  "Liam", "Ava",  "Noah",  "Mia",
                                    "Lucas", "Chloe",  "Henry", "Grace", "Jack", "Ruby", "Oscar", "Lily"};
constexpr const char* kFrench[] = {"Astrid", "Axel",  "Camille", "Hugo", "Léa",
                                   "Louis",  "Manon", "Théo",    "Inès", "Jules"};
constexpr const char* kRussian[] = {"Авдей", "Алёна", "Борис", "Вера", "Глеб", "Дарья", "Егор", "Ирина", "Лев", "Мила"};
constexpr const char* kJapanese[] = {"Haruto", "Yui", "Sota", "Hina", "Ren", "Aoi", "Yuto", "Sakura", "Kaito", "Mio"};
constexpr const char* kKorean[] = {"양파", "민준", "서연", "지호", "하은", "도윤", "수아", "예준", "지우", "하준"};

}  // namespace

std::span<const char* const> chineseName() {
    return kChinese;
}
std::span<const char* const> englishName() {
    return kEnglish;
}
std::span<const char* const> frenchName() {
    return kFrench;
}
std::span<const char* const> russianName() {
    return kRussian;
}
std::span<const char* const> japaneseName() {
    return kJapanese;
}
std::span<const char* const> koreanName() {
    return kKorean;
}

}  // namespace vs::Username
