#pragma once
// Everything the game remembers between launches, kept in one XML document in memory and written
// to "save.xml" in the data folder. Every change goes through a setter here, which updates the
// document and asks for a write; writes are coalesced to at most one per frame.
#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"

namespace pugi {
class xml_document;
class xml_node;
}  // namespace pugi

namespace vs {

// The statistics kept per day and for the whole installation, in the file's order.
enum class Stat {
    Distance,
    Death,
    DestroyObstacle,
    SpecialThing,
    BestDistance,
    Snail,
    CompetitionFirst,
    Sprint,
    Revive,
    MaxCombo,
    PlayTime,
    PlayNumber,
};
inline constexpr int kStatCount = 12;
enum class Period { Today, Total };

class GameSave : public eng::Behaviour {
public:
    static constexpr const char* TemplatePath = "Save/save";
    static constexpr const char* FileName = "save.xml";

    GameSave();
    ~GameSave() override;

    static GameSave* instance();

    // Loads (or creates) the save in the data folder, merging an older layout into the template.
    // Awake does this with the platform's data folder and the template resource.
    void Open(const std::filesystem::path& dataFolder, const std::string& templateText);
    const std::filesystem::path& path() const { return path_; }
    // Files written so far (one per frame at most).
    int writeCount() const { return writeCount_; }

    eng::Event<int> onCoinChanged;
    eng::Event<int> onDiamondChanged;
    eng::Event<int> onCurrentRoleChanged;
    eng::Event<int> onCurrentRopeChanged;

    bool firstEnter() const { return firstEnter_; }
    void SetFirstEnter(bool value);
    bool finishGuide() const { return finishGuide_; }
    void SetFinishGuide(bool value);
    bool snailGuide() const { return snailGuide_; }
    void SetSnailGuide(bool value);
    int login() const { return login_; }
    void SetLogin(int value);
    int continuousLogin() const { return continuousLogin_; }
    void SetContinuousLogin(int value);
    int coin() const { return coin_; }
    void SetCoin(int value);
    int diamond() const { return diamond_; }
    void SetDiamond(int value);
    const std::string& date() const { return date_; }
    void SetDate(const std::string& value);
    const std::string& playerName() const { return playerName_; }
    void SetPlayerName(const std::string& value);
    int currentRole() const { return currentRole_; }
    void SetCurrentRole(int value);
    int currentRope() const { return currentRope_; }
    void SetCurrentRope(int value);
    float bgmVolume() const { return bgmVolume_; }
    void SetBgmVolume(float value);
    float soundVolume() const { return soundVolume_; }
    void SetSoundVolume(float value);

    float stat(Period period, Stat stat) const { return stats_[Index(period)][static_cast<std::size_t>(stat)]; }
    void SetStat(Period period, Stat stat, float value);
    // Adds to the day's and the lifetime value.
    void AddStat(Stat stat, float amount);
    // Zeroes the day's statistics.
    void ClearTodayDate();

    bool GetRole(int id) const;
    void SetRole(int id, bool isTrue);
    bool GetRope(int id) const;
    void SetRope(int id, bool isTrue);
    int GetEverydayMissionId(int index) const;
    bool GetEverydayMissionReceive(int index) const;
    void SetEverydayMission(int index, int id, bool isReceive);
    void SetEverydayMission(int index, bool isReceive);
    bool GetProgressReward(int index) const;
    void SetProgressReward(int index, bool isReceive);
    float GetMapBestDistance(int mapIndex) const;
    void SetMapBestDistance(int mapIndex, float value);
    int GetMapPlayNumber(int mapIndex) const;
    void AddMapPlayNumber(int mapIndex, int number);
    bool GetMapCoinUnlock(int mapIndex) const;
    void SetMapCoinUnlock(int mapIndex, bool isUnlock);
    // True while the reward of the achievement is still to be collected.
    bool GetAchievementReward(int id) const;
    void SetAchievementReward(int id, bool isReceived);

    // Asks for a write at the next frame; several changes in one frame make one write.
    void SaveXML();

    // What the game controller reads and adds.
    int todayMaxCombo() const { return static_cast<int>(stat(Period::Today, Stat::MaxCombo)); }
    void SetTodayMaxCombo(int value) { SetStat(Period::Today, Stat::MaxCombo, static_cast<float>(value)); }
    int totalMaxCombo() const { return static_cast<int>(stat(Period::Total, Stat::MaxCombo)); }
    void SetTotalMaxCombo(int value) { SetStat(Period::Total, Stat::MaxCombo, static_cast<float>(value)); }
    float todayBestDistance() const { return stat(Period::Today, Stat::BestDistance); }
    void SetTodayBestDistance(float value) { SetStat(Period::Today, Stat::BestDistance, value); }
    float totalBestDistance() const { return stat(Period::Total, Stat::BestDistance); }
    void SetTotalBestDistance(float value) { SetStat(Period::Total, Stat::BestDistance, value); }
    void AddSprint() { AddStat(Stat::Sprint, 1); }
    void AddDeath() { AddStat(Stat::Death, 1); }
    void AddRevive() { AddStat(Stat::Revive, 1); }
    void AddCoin(int amount) { SetCoin(coin_ + amount); }
    void AddDistance(float distance) { AddStat(Stat::Distance, distance); }
    void AddDestroyObstacle(int count) { AddStat(Stat::DestroyObstacle, static_cast<float>(count)); }
    void AddSpecialThing(int count) { AddStat(Stat::SpecialThing, static_cast<float>(count)); }
    void AddSnail(int count) { AddStat(Stat::Snail, static_cast<float>(count)); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static std::size_t Index(Period p) { return p == Period::Today ? 0 : 1; }
    // Reads every cached value; with a fallback document, a value that is missing or does not
    // parse takes the fallback's value instead of failing.
    bool GetValue(const pugi::xml_document* fallback);
    void LoadXML(const std::string& templateText);
    void WriteNow();
    void SetLeaf(const char* path, const std::string& text);
    pugi::xml_node Child(const char* path) const;
    eng::Routine SaveRoutine();
    eng::Routine PlayTimeRoutine();

    std::unique_ptr<pugi::xml_document> xml_;
    std::filesystem::path path_;
    bool firstEnter_ = true, finishGuide_ = false, snailGuide_ = false;
    int login_ = 0, continuousLogin_ = 0, coin_ = 0, diamond_ = 0;
    std::string date_, playerName_;
    int currentRole_ = 0, currentRope_ = 0;
    std::array<std::array<float, kStatCount>, 2> stats_{};
    float bgmVolume_ = 1, soundVolume_ = 1;
    eng::RoutineHandle saveCorou_;
    int writeCount_ = 0;
};

}  // namespace vs
