#include "game/progress/game_save.h"

#include <pugixml.hpp>

#include <algorithm>
#include <chrono>
#include <sstream>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/platform/atomic_file.h"
#include "engine/platform/platform.h"
#include "engine/resources/resources.h"
#include "engine/resources/text_assets.h"
#include "game/progress/save_merge.h"
#include "game/progress/save_text.h"

namespace vs {
namespace {

eng::Ref<GameSave> g_instance;

constexpr const char* kStatElements[kStatCount] = {"distance",          "death",  "destroy_obstacle", "special_thing",
                                                   "best_distance",     "snail",  "competition_first", "sprint",
                                                   "revive",            "max_combo", "play_time",      "play_number"};
constexpr bool kStatIsFloat[kStatCount] = {true, false, false, false, true, false, false, false, false, false, true, false};
constexpr const char* kReports[2] = {"today_report", "total_report"};

std::string ReportPath(std::size_t period, std::size_t stat) {
    return std::string(kReports[period]) + "/" + kStatElements[stat];
}

std::string Numbered(const char* prefix, int n) { return prefix + std::to_string(n); }

bool LooksLikeASave(const pugi::xml_document& doc) {
    const pugi::xml_node root = doc.child("root");
    return root && root.child("role") && root.child("rope");
}

std::string Serialize(const pugi::xml_document& doc) {
    std::ostringstream out;
    doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

// Reads leaves under root; a miss or a parse failure marks the whole read as failed, unless a
// fallback document supplies a value for that leaf.
class LeafReader {
public:
    LeafReader(pugi::xml_node root, const pugi::xml_document* fallback) : root_(root), fallback_(fallback) {}
    bool ok() const { return ok_; }

    std::string Text(const std::string& path) {
        pugi::xml_node node = root_.first_element_by_path(path.c_str());
        if (node) return node.text().get();
        return Repair(path, [](const char*) { return true; });
    }
    int Int(const std::string& path) { return Parse(path, SaveText::ToInt); }
    float Float(const std::string& path) { return Parse(path, SaveText::ToFloat); }
    bool Flag(const std::string& path) { return SaveText::ToFlag(Text(path)); }

private:
    template <class Parser>
    auto Parse(const std::string& path, Parser parse) -> typename decltype(parse(""))::value_type {
        pugi::xml_node node = root_.first_element_by_path(path.c_str());
        if (node) {
            if (auto value = parse(node.text().get())) return *value;
        }
        const std::string text = Repair(path, [&](const char* t) { return parse(t).has_value(); });
        return parse(text).value_or(0);
    }
    // The fallback's text for the leaf, written into the document; "" and a failed read without it.
    template <class Valid>
    std::string Repair(const std::string& path, Valid valid) {
        const pugi::xml_node source = fallback_ ? fallback_->child("root").first_element_by_path(path.c_str()) : pugi::xml_node();
        if (!source || !valid(source.text().get())) {
            ok_ = false;
            return {};
        }
        pugi::xml_node target = EnsurePath(path);
        target.text().set(source.text().get());
        eng::Log::Warning("save: \"" + path + "\" was unreadable; using the template's value");
        return source.text().get();
    }
    pugi::xml_node EnsurePath(const std::string& path) {
        pugi::xml_node node = root_;
        std::size_t start = 0;
        while (start <= path.size()) {
            const std::size_t slash = path.find('/', start);
            const std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
            pugi::xml_node next = node.child(part.c_str());
            node = next ? next : node.append_child(part.c_str());
            if (slash == std::string::npos) break;
            start = slash + 1;
        }
        return node;
    }

    pugi::xml_node root_;
    const pugi::xml_document* fallback_;
    bool ok_ = true;
};

}  // namespace

GameSave::GameSave() : xml_(std::make_unique<pugi::xml_document>()) {}
GameSave::~GameSave() = default;

GameSave* GameSave::instance() { return g_instance.get(); }

void GameSave::Awake() {
    if (GameSave* existing = g_instance.get(); existing && existing != this) {
        scene().Destroy(&gameObject());
        return;
    }
    g_instance = this;
    scene().DontDestroyOnLoad(gameObject());
    const eng::Platform* platform = scene().Service<eng::Platform>();
    eng::Resources* resources = scene().Service<eng::Resources>();
    auto templateText = resources ? resources->Load<eng::TextAsset>(TemplatePath) : nullptr;
    if (!platform || !templateText) {
        eng::Log::Error("save: no data folder or no template \"Save/save\"; progress is not kept");
        return;
    }
    Open(platform->dataFolder(), templateText->text);
}

void GameSave::Start() { StartRoutine(PlayTimeRoutine()); }

void GameSave::OnDestroy() {
    // A change of the last frame must not be lost when the game closes.
    if (saveCorou_) WriteNow();
    if (g_instance == this) g_instance.Reset();
}

void GameSave::Open(const std::filesystem::path& dataFolder, const std::string& templateText) {
    path_ = dataFolder / FileName;
    LoadXML(templateText);
    if (GetValue(nullptr)) return;
    eng::Log::Warning("xml重新创建");
    auto merged = std::make_unique<pugi::xml_document>();
    merged->load_string(templateText.c_str());
    CoverXML(*xml_, *merged);
    xml_ = std::move(merged);
    if (GetValue(nullptr)) return;
    // Merged once; whatever still does not read takes the template's value.
    pugi::xml_document fallback;
    fallback.load_string(templateText.c_str());
    GetValue(&fallback);
}

void GameSave::LoadXML(const std::string& templateText) {
    xml_->reset();
    const auto text = std::filesystem::exists(path_) ? eng::ReadFile(path_) : std::nullopt;
    if (text) {
        const pugi::xml_parse_result parsed = xml_->load_buffer(text->data(), text->size());
        if (parsed && LooksLikeASave(*xml_)) return;
        // Keep the unreadable file for a human to look at, then start afresh.
        std::filesystem::path aside = path_;
        aside += ".broken-" + std::to_string(std::chrono::system_clock::now().time_since_epoch().count());
        std::error_code error;
        std::filesystem::rename(path_, aside, error);
        eng::Log::Error("save: \"" + path_.string() + "\" is not a readable save (" +
                        (parsed ? std::string("no root, role or rope") : std::string(parsed.description())) +
                        "); kept as \"" + aside.filename().string() + "\", starting from the template");
        xml_->reset();
    }
    xml_->load_string(templateText.c_str());
    WriteNow();
}

bool GameSave::GetValue(const pugi::xml_document* fallback) {
    const pugi::xml_node root = xml_->child("root");
    if (!root) return false;
    LeafReader read(root, fallback);
    coin_ = read.Int("coin");
    diamond_ = read.Int("diamond");
    date_ = read.Text("date");
    firstEnter_ = read.Flag("first_enter");
    finishGuide_ = read.Flag("finish_guide");
    snailGuide_ = read.Flag("snail_guide");
    playerName_ = read.Text("player_name");
    login_ = read.Int("login");
    continuousLogin_ = read.Int("continuous_login");
    currentRole_ = read.Int("current_role");
    if (!GetRole(currentRole_)) currentRole_ = 0;
    currentRope_ = read.Int("current_rope");
    if (!GetRope(currentRope_)) currentRope_ = 0;
    for (std::size_t period = 0; period < 2; ++period) {
        for (std::size_t s = 0; s < kStatCount; ++s) {
            const std::string path = ReportPath(period, s);
            stats_[period][s] = kStatIsFloat[s] ? read.Float(path) : static_cast<float>(read.Int(path));
        }
    }
    bgmVolume_ = read.Float("setting/bgm_volume");
    soundVolume_ = read.Float("setting/sound_volume");
    return read.ok();
}

pugi::xml_node GameSave::Child(const char* path) const { return xml_->child("root").first_element_by_path(path); }

void GameSave::SetLeaf(const char* path, const std::string& text) {
    pugi::xml_node node = Child(path);
    if (!node) node = xml_->child("root").append_child(path);
    node.text().set(text.c_str());
    SaveXML();
}

void GameSave::SetFirstEnter(bool value) {
    firstEnter_ = value;
    SetLeaf("first_enter", SaveText::FromFlag(value));
}
void GameSave::SetFinishGuide(bool value) {
    finishGuide_ = value;
    SetLeaf("finish_guide", SaveText::FromFlag(value));
}
void GameSave::SetSnailGuide(bool value) {
    snailGuide_ = value;
    SetLeaf("snail_guide", SaveText::FromFlag(value));
}
void GameSave::SetLogin(int value) {
    login_ = value;
    SetLeaf("login", SaveText::FromInt(value));
}
void GameSave::SetContinuousLogin(int value) {
    continuousLogin_ = value;
    SetLeaf("continuous_login", SaveText::FromInt(value));
}
void GameSave::SetCoin(int value) {
    coin_ = value;
    SetLeaf("coin", SaveText::FromInt(value));
    onCoinChanged.Raise(value);
}
void GameSave::SetDiamond(int value) {
    diamond_ = value;
    SetLeaf("diamond", SaveText::FromInt(value));
    onDiamondChanged.Raise(value);
}
void GameSave::SetDate(const std::string& value) {
    date_ = value;
    SetLeaf("date", value);
}
void GameSave::SetPlayerName(const std::string& value) {
    playerName_ = value;
    SetLeaf("player_name", value);
}
void GameSave::SetCurrentRole(int value) {
    if (value == currentRole_) return;
    currentRole_ = value;
    SetLeaf("current_role", SaveText::FromInt(value));
    onCurrentRoleChanged.Raise(value);
}
void GameSave::SetCurrentRope(int value) {
    if (value == currentRope_) return;
    currentRope_ = value;
    SetLeaf("current_rope", SaveText::FromInt(value));
    onCurrentRopeChanged.Raise(value);
}
void GameSave::SetBgmVolume(float value) {
    bgmVolume_ = std::clamp(value, 0.0f, 1.0f);
    SetLeaf("setting/bgm_volume", SaveText::FromFloat(bgmVolume_));
}
void GameSave::SetSoundVolume(float value) {
    soundVolume_ = std::clamp(value, 0.0f, 1.0f);
    SetLeaf("setting/sound_volume", SaveText::FromFloat(soundVolume_));
}

void GameSave::SetStat(Period period, Stat stat, float value) {
    const std::size_t p = Index(period), s = static_cast<std::size_t>(stat);
    if (!kStatIsFloat[s]) value = static_cast<float>(static_cast<int>(value));
    stats_[p][s] = value;
    const std::string text = kStatIsFloat[s] ? SaveText::FromFloat(value) : SaveText::FromInt(static_cast<int>(value));
    SetLeaf(ReportPath(p, s).c_str(), text);
}

void GameSave::AddStat(Stat s, float amount) {
    SetStat(Period::Today, s, stat(Period::Today, s) + amount);
    SetStat(Period::Total, s, stat(Period::Total, s) + amount);
}

void GameSave::ClearTodayDate() {
    for (Stat s : {Stat::BestDistance, Stat::Death, Stat::CompetitionFirst, Stat::DestroyObstacle, Stat::Distance,
                   Stat::MaxCombo, Stat::PlayNumber, Stat::PlayTime, Stat::Revive, Stat::Snail, Stat::SpecialThing,
                   Stat::Sprint}) {
        SetStat(Period::Today, s, 0);
    }
}

namespace {
bool ReadFlagChild(const pugi::xml_node& list, const std::string& name) {
    const pugi::xml_node node = list.child(name.c_str());
    return node && SaveText::ToFlag(node.text().get());
}
void WriteFlagChild(pugi::xml_node list, const std::string& name, bool value) {
    pugi::xml_node node = list.child(name.c_str());
    if (!node) node = list.append_child(name.c_str());
    node.text().set(SaveText::FromFlag(value).c_str());
}
}  // namespace

bool GameSave::GetRole(int id) const { return ReadFlagChild(Child("role"), Numbered("role_", id)); }
void GameSave::SetRole(int id, bool isTrue) {
    WriteFlagChild(Child("role"), Numbered("role_", id), isTrue);
    SaveXML();
}
bool GameSave::GetRope(int id) const { return ReadFlagChild(Child("rope"), Numbered("rope_", id)); }
void GameSave::SetRope(int id, bool isTrue) {
    WriteFlagChild(Child("rope"), Numbered("rope_", id), isTrue);
    SaveXML();
}
bool GameSave::GetAchievementReward(int id) const {
    return !ReadFlagChild(Child("achievement"), Numbered("achievement_", id));
}
void GameSave::SetAchievementReward(int id, bool isReceived) {
    WriteFlagChild(Child("achievement"), Numbered("achievement_", id), isReceived);
    SaveXML();
}

namespace {
pugi::xml_attribute Attribute(const pugi::xml_node& list, const std::string& element, const char* name) {
    return list.child(element.c_str()).attribute(name);
}
}  // namespace

int GameSave::GetEverydayMissionId(int index) const {
    return SaveText::ToInt(Attribute(Child("everyday_mission"), Numbered("mission_", index), "id").value()).value_or(0);
}
bool GameSave::GetEverydayMissionReceive(int index) const {
    return SaveText::ToFlag(Attribute(Child("everyday_mission"), Numbered("mission_", index), "alreadyReceive").value());
}
void GameSave::SetEverydayMission(int index, int id, bool isReceive) {
    Attribute(Child("everyday_mission"), Numbered("mission_", index), "id").set_value(SaveText::FromInt(id).c_str());
    SetEverydayMission(index, isReceive);
}
void GameSave::SetEverydayMission(int index, bool isReceive) {
    Attribute(Child("everyday_mission"), Numbered("mission_", index), "alreadyReceive")
        .set_value(SaveText::FromFlag(isReceive).c_str());
    SaveXML();
}
bool GameSave::GetProgressReward(int index) const {
    return SaveText::ToFlag(
        Attribute(Child("everyday_mission"), Numbered("progress_reward_", index), "alreadyReceive").value());
}
void GameSave::SetProgressReward(int index, bool isReceive) {
    Attribute(Child("everyday_mission"), Numbered("progress_reward_", index), "alreadyReceive")
        .set_value(SaveText::FromFlag(isReceive).c_str());
    SaveXML();
}
float GameSave::GetMapBestDistance(int mapIndex) const {
    return SaveText::ToFloat(Attribute(Child("map"), Numbered("map_", mapIndex), "best_distance").value()).value_or(0);
}
void GameSave::SetMapBestDistance(int mapIndex, float value) {
    Attribute(Child("map"), Numbered("map_", mapIndex), "best_distance").set_value(SaveText::FromFloat(value).c_str());
    SaveXML();
}
int GameSave::GetMapPlayNumber(int mapIndex) const {
    return SaveText::ToInt(Attribute(Child("map"), Numbered("map_", mapIndex), "play_number").value()).value_or(0);
}
void GameSave::AddMapPlayNumber(int mapIndex, int number) {
    Attribute(Child("map"), Numbered("map_", mapIndex), "play_number")
        .set_value(SaveText::FromInt(GetMapPlayNumber(mapIndex) + number).c_str());
    SaveXML();
}
bool GameSave::GetMapCoinUnlock(int mapIndex) const {
    return SaveText::ToFlag(Attribute(Child("map"), Numbered("map_", mapIndex), "coin_unlock").value());
}
void GameSave::SetMapCoinUnlock(int mapIndex, bool isUnlock) {
    Attribute(Child("map"), Numbered("map_", mapIndex), "coin_unlock").set_value(SaveText::FromFlag(isUnlock).c_str());
    SaveXML();
}

void GameSave::SaveXML() {
    if (saveCorou_ || path_.empty()) return;
    saveCorou_ = StartRoutine(SaveRoutine());
    // Not running (no frames yet, or inactive): write at once rather than lose the change.
    if (!saveCorou_) WriteNow();
}

eng::Routine GameSave::SaveRoutine() {
    co_await eng::NextFrame{};
    WriteNow();
    saveCorou_.Reset();
}

void GameSave::WriteNow() {
    if (path_.empty()) return;
    std::error_code error;
    std::filesystem::create_directories(path_.parent_path(), error);
    if (eng::WriteFileAtomically(path_, Serialize(*xml_))) ++writeCount_;
}

eng::Routine GameSave::PlayTimeRoutine() {
    for (;;) {
        co_await eng::RealSeconds{60};
        AddStat(Stat::PlayTime, 1);
    }
}

}  // namespace vs
