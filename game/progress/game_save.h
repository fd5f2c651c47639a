#pragma once
// Everything the game remembers between launches, kept in one XML document in memory and written
// to "save.xml" in the data folder. Every change goes through a setter here, which updates the
// document and asks for a write; writes are coalesced to at most one per frame. The frame only
// takes the snapshot (the document as text); a worker thread puts it on disk.
//
// A save that exists but cannot be read, or a broken one that cannot be kept aside, is never
// overwritten: the game plays on from the template and saving stays off for the session. What
// went wrong is kept for the player, whom a window above tells.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/platform/atomic_file.h"
#include "game/progress/stat_table.h"

namespace eng {
class BackgroundWriter;
}

namespace pugi {
class xml_document;
class xml_node;
}  // namespace pugi

namespace vs {

// The file operations the save makes before its first write; tests put in faults that a root
// user cannot cause on a real disk.
struct SaveFileAccess {
    std::function<eng::FileContent(const std::filesystem::path&)> read = eng::ReadFileContent;
    std::function<std::error_code(const std::filesystem::path& from, const std::filesystem::path& to)> rename =
        [](const std::filesystem::path& from, const std::filesystem::path& to) {
            std::error_code error;
            std::filesystem::rename(from, to, error);
            return error;
        };
};

// Something the player must hear about the save file.
struct SaveTrouble {
    enum class Kind {
        KeptAside,   // the save could not be read: it was moved aside and the game starts afresh
        LeftAlone,   // the save could not be read, nor moved aside: it stays, and nothing is saved
        NotWritten,  // the save cannot be written: this play's progress is not kept
    };
    Kind kind = Kind::KeptAside;
    std::filesystem::path file;  // the kept copy, or the save left alone or not written
    bool operator==(const SaveTrouble&) const = default;
};

class GameSave : public eng::Behaviour {
public:
    static constexpr const char* TemplatePath = "Save/save";
    static constexpr const char* FileName = "save.xml";

    GameSave();
    ~GameSave() override;

    // The open save game of the active scene, if it has one; never creates it. The first save to
    // wake keeps the place; a later one (a scene layout's own) destroys itself.
    static GameSave* existing();

    // Loads (or creates) the save in the data folder, merging an older layout into the template.
    // Awake does this with the platform's data folder and the template resource.
    void Open(const std::filesystem::path& dataFolder, const std::string& templateText, SaveFileAccess access = {});
    const std::filesystem::path& path() const { return path_; }
    // Snapshots handed to the writer so far (one per frame at most).
    int writeCount() const { return writeCount_; }
    // Waits until the last snapshot is on disk. Destruction flushes too.
    void Flush();
    // True when the file on disk must not be replaced (see the top); the reason is for the player.
    bool savingDisabled() const { return !savingDisabledReason_.empty(); }
    const std::string& savingDisabledReason() const { return savingDisabledReason_; }
    // A trouble the player has not been told of yet, oldest first; each is given out once a
    // launch. The first failed write is one (found at the next write or flush).
    std::optional<SaveTrouble> TakeTrouble();
    // Raised as a trouble is found, for whoever tells the player after the save opened.
    eng::Event<> onTrouble;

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

    // Statistics follow kStatTable: counts are whole 64-bit numbers that saturate instead of
    // wrapping; a report that does not keep a statistic reads 0 for it and ignores a change.
    double stat(Period period, Stat stat) const;
    void SetStat(Period period, Stat stat, double value);
    // Adds to the value of each report that keeps the statistic.
    void AddStat(Stat stat, double amount);
    // The day change: zeroes the day's value of each statistic the table clears.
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
    int todayMaxCombo() const { return CountAsInt(Period::Today, Stat::MaxCombo); }
    void SetTodayMaxCombo(int value) { SetStat(Period::Today, Stat::MaxCombo, value); }
    int totalMaxCombo() const { return CountAsInt(Period::Total, Stat::MaxCombo); }
    void SetTotalMaxCombo(int value) { SetStat(Period::Total, Stat::MaxCombo, value); }
    float todayBestDistance() const { return static_cast<float>(stat(Period::Today, Stat::BestDistance)); }
    void SetTodayBestDistance(float value) { SetStat(Period::Today, Stat::BestDistance, value); }
    float totalBestDistance() const { return static_cast<float>(stat(Period::Total, Stat::BestDistance)); }
    void SetTotalBestDistance(float value) { SetStat(Period::Total, Stat::BestDistance, value); }
    void AddCoin(int amount);
    void AddDiamond(int amount);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static std::size_t Index(Period p) { return p == Period::Today ? 0 : 1; }
    // Reads every cached value, each in its range or else the template's (defaults); false when
    // a value is missing or does not parse, unless repairUnreadable gives it the template's too.
    bool GetValue(const pugi::xml_document& defaults, bool repairUnreadable);
    int CountAsInt(Period period, Stat stat) const;
    void SetAmount(Period period, Stat stat, float value);
    void SetCount(Period period, Stat stat, std::int64_t value);
    void LoadXML(const pugi::xml_document& defaults, const SaveFileAccess& access);
    // Keeps the unparsable file for a human to look at; saving goes off when it cannot be moved.
    void KeepAside(const std::string& why, const SaveFileAccess& access);
    void DisableSaving(const std::string& reason);
    void Found(SaveTrouble trouble);
    // The first failed write becomes a trouble.
    void CheckWrites();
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
    // Per period; a statistic lives in one of the two, by its type in the table.
    std::array<std::array<float, kStatCount>, 2> amounts_{};
    std::array<std::array<std::int64_t, kStatCount>, 2> counts_{};
    float bgmVolume_ = 1, soundVolume_ = 1;
    eng::RoutineHandle saveCorou_;
    bool unsaved_ = false;  // a change not yet in a snapshot
    int writeCount_ = 0;
    std::string savingDisabledReason_;
    std::vector<SaveTrouble> untold_;
    bool writeFailed_ = false;
    std::unique_ptr<eng::BackgroundWriter> writer_;
};

}  // namespace vs
