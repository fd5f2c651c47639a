/*
 * Keeps fixed pools of player names, one per language, and hands each out as a read-only view.
 * There is no shared state and no order of calls to respect. Each view takes its length from its
 * array, so adding or removing a name needs no count changed elsewhere. The shop's random-name
 * button picks an index within the English or the Chinese pool and copies the name it finds there.
 */
#include "game/ui/username.h"

namespace vs::Username {
namespace {

// Playful online nicknames; each has an English row in the translation table.
constexpr const char* kChinese[] = {
    "风度翩翩",     "荡秋千的猴", "藤蔓小王子",     "飞天小猪",   "跳跳糖",         "云端漫步",     "不会飞的鸟",
    "快乐小丸子",   "追风少年",   "树梢上的猫",     "甜甜圈",     "小辣椒",         "爱吃香蕉的熊", "丛林小飞侠",
    "摇摆小企鹅",   "会跳舞的树", "月亮上的兔",     "奶茶三分甜", "一只小考拉",     "抓不住的风",   "天天向上",
    "闪电小蜗牛",   "橘子汽水",   "夜空中的星",     "勇敢的小草", "飞呀飞",         "绳子不够长",   "晃晃悠悠",
    "懒洋洋的猫",   "蹦蹦跳跳",   "小小探险家",     "恐龙别追我", "荡到天边",       "西瓜味的夏天", "咕噜咕噜",
    "棉花糖",       "小熊软糖",   "布丁小姐",       "芒果冰沙",   "晴天娃娃",       "彩虹糖",       "森林守护者",
    "树上的松鼠",   "长颈鹿先生", "打盹的狮子",     "慢吞吞",     "白白胖胖",       "奔跑的蜗牛",   "风一样的男子",
    "一路向前",     "不怕高",     "空中飞人",       "小象飞飞",   "叶子上的露珠",   "蓝莓果酱",     "柠檬不酸",
    "今天也要加油", "吃饱了再荡", "猴子请来的救兵", "秋千上的风", "快乐的藤蔓",     "小树苗",       "爬树高手",
    "云朵棉花",     "数星星的人", "豆沙包",         "肉包子",     "小笼包",         "芝麻汤圆",     "糖葫芦",
    "一颗大白菜",   "土豆泥",     "番茄炒蛋",       "可乐加冰",   "吹泡泡",         "飞檐走壁",     "轻功水上漂",
    "大侠请留步",   "江湖小虾米", "无敌小旋风",     "笑哈哈",     "嘻嘻哈哈",       "呆萌小鹿",     "迷路的企鹅",
    "小火车",       "纸飞机",     "风筝线",         "竹蜻蜓",     "捉迷藏",         "荡漾的心",     "半山腰",
    "山顶见",       "向着太阳",   "雨后彩虹",       "摘星星",     "月光下的猫头鹰", "小仓鼠",       "熊猫滚滚",
    "胖头鱼",       "嗷呜",       "树懒不懒",       "啄木鸟",     "小刺猬",         "松果收藏家"};
// Given names as players of each country write them; the Japanese ones in Latin letters.
constexpr const char* kEnglish[] = {
    "David",  "Olivia",  "James",     "Emma",    "Liam",     "Ava",      "Noah",     "Mia",      "Lucas",     "Chloe",
    "Henry",  "Grace",   "Jack",      "Ruby",    "Oscar",    "Lily",     "Sophia",   "Isabella", "Charlotte", "Amelia",
    "Harper", "Evelyn",  "Abigail",   "Emily",   "Ella",     "Scarlett", "Victoria", "Hannah",   "Zoe",       "Nora",
    "Hazel",  "Aria",    "Layla",     "Stella",  "Lucy",     "Alice",    "Sophie",   "Ivy",      "Violet",    "Isla",
    "Freya",  "Poppy",   "Daisy",     "Evie",    "Florence", "Matilda",  "Rosie",    "Phoebe",   "Sienna",    "Esme",
    "Willow", "Maya",    "Anna",      "Sarah",   "Kate",     "Megan",    "William",  "Benjamin", "Elijah",    "Oliver",
    "Mason",  "Ethan",   "Alexander", "Michael", "Daniel",   "Matthew",  "Samuel",   "Joseph",   "Leo",       "Owen",
    "Wyatt",  "Caleb",   "Nathan",    "Ryan",    "Isaac",    "Thomas",   "George",   "Harry",    "Charlie",   "Alfie",
    "Archie", "Freddie", "Theo",      "Arthur",  "Max",      "Finn",     "Ben",      "Sam",      "Tom",       "Adam",
    "Luke",   "Dylan",   "Logan",     "Aiden",   "Connor",   "Jacob",    "Joshua",   "Andrew",   "Peter",     "Edward"};
// Some names also stand in the English pool, such as Emma, Alice and Anna, so a name alone does
// not tell which pool it came from. Accented letters take more than one byte in UTF-8: "Léa" has
// three letters but four bytes.
constexpr const char* kFrench[] = {
    "Astrid",    "Axel",    "Camille",  "Hugo",   "Léa",    "Louis",    "Manon",    "Théo",   "Inès",     "Jules",
    "Gabriel",   "Raphaël", "Maël",     "Paul",   "Gabin",  "Noé",      "Sacha",    "Martin", "Baptiste", "Mathis",
    "Clément",   "Antoine", "Étienne",  "Mathéo", "Nolan",  "Timothée", "Valentin", "Romain", "Julien",   "Maxime",
    "Alexandre", "Victor",  "Léon",     "Éloi",   "Chloé",  "Emma",     "Jade",     "Louise", "Alice",    "Lina",
    "Rose",      "Ambre",   "Juliette", "Zoé",    "Anna",   "Margaux",  "Clara",    "Élise",  "Héloïse",  "Mathilde",
    "Capucine",  "Agathe",  "Lou",      "Romane", "Léonie", "Océane",   "Pauline",  "Solène", "Amandine"};
// Cyrillic letters take two bytes each in UTF-8, so "Лев" is six bytes long and "Александр"
// eighteen. A length limit on names has to be clear about whether it counts letters or bytes.
constexpr const char* kRussian[] = {
    "Авдей",   "Алёна",     "Борис",     "Вера",    "Глеб",    "Дарья",     "Егор",     "Ирина",     "Лев",
    "Мила",    "Александр", "Дмитрий",   "Максим",  "Иван",    "Артём",     "Михаил",   "Никита",    "Матвей",
    "Андрей",  "Кирилл",    "Илья",      "Сергей",  "Тимофей", "Фёдор",     "Владимир", "Николай",   "Павел",
    "Роман",   "Степан",    "Ярослав",   "Алексей", "Денис",   "Олег",      "Юрий",     "Анастасия", "Мария",
    "Анна",    "Виктория",  "Екатерина", "Софья",   "Полина",  "Елизавета", "Ксения",   "Татьяна",   "Ольга",
    "Наталья", "Светлана",  "Юлия",      "Варвара", "Алиса",   "Ульяна",    "Валерия",  "Таисия",    "Вероника",
    "Милана",  "Есения",    "Злата",     "Надежда", "Людмила"};
// These are plain ASCII, so the byte length of each name equals its number of letters.
constexpr const char* kJapanese[] = {
    "Haruto", "Yui",    "Sota",   "Hina",    "Ren",     "Aoi",     "Yuto",   "Sakura",  "Kaito", "Mio",
    "Riku",   "Haruki", "Yamato", "Minato",  "Sora",    "Itsuki",  "Takumi", "Daiki",   "Kenta", "Shota",
    "Ryota",  "Yuki",   "Hayato", "Kota",    "Takeshi", "Hiroshi", "Kenji",  "Daisuke", "Asahi", "Kazuki",
    "Yuna",   "Akari",  "Rin",    "Mei",     "Himari",  "Koharu",  "Yua",    "Sana",    "Emi",   "Nanami",
    "Ayaka",  "Misaki", "Haruka", "Natsuki", "Kanon",   "Riko",    "Miyu",   "Chihiro", "Hana",  "Tsubasa"};
// Each name is two Hangul syllables, and a composed syllable takes three bytes in UTF-8, which
// makes six bytes a name.
constexpr const char* kKorean[] = {"양파", "민준", "서연", "지호", "하은", "도윤", "수아", "예준", "지우", "하준",
                                   "시우", "주원", "유준", "은우", "건우", "현우", "선우", "우진", "연우", "서준",
                                   "지훈", "민재", "태윤", "승민", "준서", "정우", "동현", "성민", "지아", "서윤",
                                   "하린", "지유", "윤서", "채원", "수빈", "다은", "예린", "소율", "민서", "아린",
                                   "유나", "나연", "혜원", "지민", "은서", "서아"};

}  // namespace

// The array turns into a span that carries its own length, and nothing is copied. The array and
// its strings live as long as the program, so the view can be kept. A name added to this pool must
// pass IsAcceptedPlayerName, or the shop would show it in the field without saving it.
std::span<const char* const> chineseName() {
    return kChinese;
}
// Used by the shop only when the language is English. The same rule holds as for the Chinese pool:
// the shop saves a drawn name only if IsAcceptedPlayerName takes it.
std::span<const char* const> englishName() {
    return kEnglish;
}
// The view is const at both levels: a caller can change neither the characters nor which string an
// entry points to.
std::span<const char* const> frenchName() {
    return kFrench;
}
// Entries are null-terminated strings without a stored length, so a caller that needs the size in
// bytes has to measure it.
std::span<const char* const> russianName() {
    return kRussian;
}
// A valid index runs from 0 to size() - 1, and the span's operator[] is not required to check it.
std::span<const char* const> japaneseName() {
    return kJapanese;
}
// Returning a span costs a pointer and a length, so it can be called for each draw instead of
// being cached.
std::span<const char* const> koreanName() {
    return kKorean;
}

}  // namespace vs::Username
