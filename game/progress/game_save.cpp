/*
 * Keeps the player's progress as an XML document with typed copies of the frequently read values
 * beside it. Open loads the file or falls back to the template, and GetValue then fills the copies
 * from the document. A setter changes the copy, where there is one, and the document, then calls
 * SaveXML, which starts a routine that hands one snapshot to the background writer on the next
 * frame. Lists such as roles, missions and maps have no copies and are read from the document on
 * each call. Trouble with the file is queued for TakeTrouble, and a reason stored by DisableSaving
 * stops further writes.
 */
#include "game/progress/game_save.h"

#include <pugixml.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/platform/atomic_file.h"
#include "engine/platform/background_writer.h"
#include "engine/platform/platform.h"
#include "engine/resources/resources.h"
#include "engine/resources/text_assets.h"
#include "game/progress/player_name.h"
#include "game/progress/save_merge.h"
#include "game/progress/save_reader.h"
#include "game/progress/save_text.h"
#include "game/progress/stat_report.h"

namespace vs {
namespace {


// Builds the element names of the lists: "role_" and 3 give "role_3".
std::string Numbered(const char* prefix, int n) { return prefix + std::to_string(n); }

// A counted statistic from any amount: NaN counts nothing, the rest stops at the 64-bit limits.
std::int64_t SaturatedCount(double value) {
    // 2^63 is exact as a double, while the largest 64-bit integer is not. The upper test is >=
    // because 2^63 itself does not fit; the lower one is < because -2^63 does.
    constexpr double kLimit = 9223372036854775808.0;  // 2^63
    if (std::isnan(value)) return 0;
    if (value >= kLimit) return std::numeric_limits<std::int64_t>::max();
    if (value < -kLimit) return std::numeric_limits<std::int64_t>::min();
    // In range by now, so the cast is defined; it drops the fraction, 2.9 becoming 2.
    return static_cast<std::int64_t>(value);
}

std::int64_t SaturatedSum(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    // A sum overflows only when both numbers have the same sign, so the sign of b tells which
    // limit was passed.
    return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

int SaturatedInt(std::int64_t value) {
    // Clamped while still 64 bits wide; narrowing first would already have changed the value.
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The nearest float; a non-finite amount is none.
float SaturatedAmount(double value) {
    if (!std::isfinite(value)) return 0;
    constexpr double kMax = std::numeric_limits<float>::max();
    // Clamped before the cast, since converting a double beyond float's range is undefined.
    return static_cast<float>(std::clamp(value, -kMax, kMax));
}

// The template leaves the reports to the statistics table.
void LoadTemplate(pugi::xml_document& doc, const std::string& text) {
    doc.load_string(text.c_str());
    AddMissingStatistics(doc.child("root"));
}

bool LooksLikeASave(const pugi::xml_document& doc) {
    // Well-formed XML is not enough: a document without the role and rope lists is treated as
    // broken and moved aside rather than merged.
    const pugi::xml_node root = doc.child("root");
    return root && root.child("role") && root.child("rope");
}

// Appends to a buffer that keeps its memory from one save to the next.
class StringWriter : public pugi::xml_writer {
public:
    explicit StringWriter(std::string& out) : out_(out) {}
    // pugixml hands over the text in pieces, so each is appended; Serialize empties the buffer
    // beforehand.
    void write(const void* data, std::size_t size) override { out_.append(static_cast<const char*>(data), size); }

private:
    std::string& out_;
};

// The buffer comes in by value and goes out by move, so WriteNow can pass the writer's spare one
// through here and submit it again without a copy.
std::string Serialize(const pugi::xml_document& doc, std::string buffer) {
    buffer.clear();
    StringWriter writer(buffer);
    doc.save(writer, "  ", pugi::format_default, pugi::encoding_utf8);
    return buffer;
}

// The catalogues' roles and ropes are the entries of the template's lists (a test holds them equal).
bool InCatalogue(const pugi::xml_document& defaults, const std::string& list, int id) {
    // A missing list or entry gives pugixml's null node, which passes through the further lookups
    // and ends as false.
    return defaults.child("root").child(list.c_str()).child((list + "_" + std::to_string(id)).c_str());
}

}  // namespace

// The document exists from the start, empty, so lookups before Open find null nodes rather than a
// null pointer.
GameSave::GameSave() : xml_(std::make_unique<pugi::xml_document>()) {}
// The writer's destruction flushes the last snapshot.
GameSave::~GameSave() = default;

GameSave* GameSave::existing() { return eng::Scene::ActivePart<GameSave>(); }

void GameSave::Awake() {
    // A second save leaves before Open, so it never touches the file; with no writer and nothing
    // unsaved, its OnDestroy does nothing either.
    if (!scene().Claim<GameSave>(*this)) {
        scene().Destroy(&gameObject());
        return;
    }
    // The save outlives scene changes, which keeps its copies, pending write and play-time routine
    // in one place.
    scene().DontDestroyOnLoad(gameObject());
    const eng::Platform* platform = scene().Service<eng::Platform>();
    eng::Resources* resources = scene().Service<eng::Resources>();
    auto templateText = resources ? resources->Load<eng::TextAsset>(TemplatePath) : nullptr;
    if (!platform || !templateText) {
        // path_ stays empty on this way out, and SaveXML takes that as the sign that there is
        // nowhere to write.
        eng::Log::Error("save: no data folder or no template \"Save/save\"; progress is not kept");
        return;
    }
    Open(platform->dataFolder(), templateText->text);
}

void GameSave::Start() { StartRoutine(PlayTimeRoutine()); }

void GameSave::OnDestroy() {
    // A change of the last frame must not be lost when the game closes; the scene may have
    // stopped the pending write's routine already.
    if (unsaved_) WriteNow();
    // Waits for the worker, so the snapshot just submitted is dealt with before the object goes.
    Flush();
}

void GameSave::Flush() {
    // There is no writer until Open has run.
    if (!writer_) return;
    writer_->Flush();
    // Checked after the wait, when the result of the last snapshot is known.
    CheckWrites();
}

void GameSave::Open(const std::filesystem::path& dataFolder, const std::string& templateText, SaveFileAccess access) {
    path_ = dataFolder / FileName;
    // Created before LoadXML, which writes a fresh save at once; WriteNow does nothing without a
    // writer.
    writer_ = std::make_unique<eng::BackgroundWriter>(path_);
    pugi::xml_document defaults;
    LoadTemplate(defaults, templateText);
    LoadXML(defaults, access);
    // The first pass is strict: a missing or unparsable value means an older or damaged layout,
    // and the merge below follows.
    if (GetValue(defaults, false)) return;
    eng::Log::Warning("xml重新创建");
    auto merged = std::make_unique<pugi::xml_document>();
    // Starts from a full copy of the template, so that elements the old save lacks are present
    // after its values are laid over it.
    merged->reset(defaults);
    CoverXML(*xml_, *merged);
    // GetValue reads xml_, so the merged document has to be in place before the next pass. That
    // pass also sets the copies again, replacing what the failed one left.
    xml_ = std::move(merged);
    if (GetValue(defaults, false)) return;
    // Merged once; whatever still does not read takes the template's value.
    GetValue(defaults, true);
}

// Ends with a document in xml_ in each case. A good save is kept and returns early. A missing
// file, a broken one and an unreadable one all go on to the template at the end, where the write
// is skipped if saving was turned off on the way.
void GameSave::LoadXML(const pugi::xml_document& defaults, const SaveFileAccess& access) {
    xml_->reset();
    eng::RemoveStaleTemporaryFiles(path_);
    const eng::FileContent file = access.read(path_);
    if (file.status == eng::FileContent::Status::Unreadable) {
        // The file exists but its content is unknown, so it must not be replaced by the template.
        DisableSaving("cannot read \"" + path_.string() + "\" (" + file.problem + ")");
    } else if (file.status == eng::FileContent::Status::Read) {
        const pugi::xml_parse_result parsed = xml_->load_buffer(file.bytes.data(), file.bytes.size());
        if (parsed && LooksLikeASave(*xml_)) {
            // A save from before a statistic existed.
            if (const std::string added = AddMissingStatistics(xml_->child("root")); !added.empty())
                eng::Log::Warning("save: \"" + path_.string() + "\" has no " + added + "; read as 0");
            return;
        }
        xml_->reset();
        // Comes before the template is written: the broken file has to be out of the way by then,
        // or saving has to be off.
        KeepAside(parsed ? std::string("no root, role or rope") : std::string(parsed.description()), access);
    }
    xml_->reset(defaults);
    // A fresh save is on disk before the first frame (unless saving is off).
    WriteNow();
    // Waiting here also brings a folder that cannot be written to light during Open, as a
    // NotWritten trouble.
    Flush();
}

void GameSave::KeepAside(const std::string& why, const SaveFileAccess& access) {
    std::filesystem::path aside = path_;
    // The clock's tick count makes the name differ from one broken save to the next, so an earlier
    // kept copy is not replaced.
    aside += ".broken-" + std::to_string(std::chrono::system_clock::now().time_since_epoch().count());
    std::string problem = "\"";
    problem += path_.string();
    problem += "\" is not a readable save (";
    problem += why;
    problem += ')';
    if (const std::error_code error = access.rename(path_, aside)) {
        // With saving off, the template write that follows in LoadXML is skipped and the broken
        // file stays where it is.
        return DisableSaving(problem + " and could not be moved aside to \"" + aside.filename().string() + "\" (" +
                             error.message() + ")");
    }
    eng::Log::Error("save: " + problem + "; kept as \"" + aside.filename().string() + "\", starting from the template");
    Found({SaveTrouble::Kind::KeptAside, aside});
}

void GameSave::DisableSaving(const std::string& reason) {
    // A non-empty reason is itself the off switch that savingDisabled tests, so callers must pass
    // some text. Nothing here clears it again.
    savingDisabledReason_ = reason;
    eng::Log::Error("save: " + reason + "; playing on from the template without saving, so the file stays as it is");
    Found({SaveTrouble::Kind::LeftAlone, path_});
}

void GameSave::Found(SaveTrouble trouble) {
    // Queued before the event, so a listener can call TakeTrouble at once. A trouble found during
    // Open, before anyone listens, waits in the queue.
    untold_.push_back(std::move(trouble));
    onTrouble.Raise();
}

std::optional<SaveTrouble> GameSave::TakeTrouble() {
    if (untold_.empty()) return std::nullopt;
    SaveTrouble oldest = std::move(untold_.front());
    // Removing it from the queue is what gives each trouble out once.
    untold_.erase(untold_.begin());
    return oldest;
}

void GameSave::CheckWrites() {
    // writeFailed_ stays set, so a disk that keeps failing is reported once rather than at each
    // write. Both callers have made sure that writer_ exists.
    if (writeFailed_ || writer_->failedCount() == 0) return;
    writeFailed_ = true;
    Found({SaveTrouble::Kind::NotWritten, path_});
}

bool GameSave::GetValue(const pugi::xml_document& defaults, bool repairUnreadable) {
    const pugi::xml_node root = xml_->child("root");
    if (!root) return false;
    // Runs before the leaves are read, because the checks of current_role and current_rope below
    // look into these lists.
    RepairListEntries(root, defaults);
    // One reader serves all the values and gathers failures, so a bad value does not stop the rest
    // from being read; ok() gives the verdict at the end.
    LeafReader read(root, defaults, repairUnreadable);
    coin_ = read.Int("coin", kNeverNegative);
    diamond_ = read.Int("diamond", kNeverNegative);
    date_ = read.Text("date");
    firstEnter_ = read.Flag("first_enter");
    finishGuide_ = read.Flag("finish_guide");
    snailGuide_ = read.Flag("snail_guide");
    playerName_ = read.Text("player_name", IsAcceptedPlayerName);
    login_ = read.Int("login", kNeverNegative);
    continuousLogin_ = read.Int("continuous_login", kNeverNegative);
    // The selection is an owned entry of its catalogue.
    currentRole_ = read.Int("current_role", [&](int id) { return InCatalogue(defaults, "role", id) && GetRole(id); });
    currentRope_ = read.Int("current_rope", [&](int id) { return InCatalogue(defaults, "rope", id) && GetRope(id); });
    for (Period period : {Period::Today, Period::Total}) {
        for (const StatRow& row : kStatTable) {
            // A report without this statistic has no element to read, so its slot keeps the
            // initial 0.
            if (!KeptIn(row, period)) continue;
            const std::size_t p = Index(period), s = static_cast<std::size_t>(row.stat);
            const std::string& path = ReportPath(period, row.stat);
            if (row.type == StatType::Amount)
                amounts_[p][s] = read.Float(path, kNeverNegative);
            else
                counts_[p][s] = read.Count(path, kNeverNegative);
        }
    }
    bgmVolume_ = read.Float("setting/bgm_volume", kVolume);
    soundVolume_ = read.Float("setting/sound_volume", kVolume);
    return read.ok();
}

// The path is relative to root and split at slashes: "setting/bgm_volume" finds bgm_volume inside
// setting. The result is a null node when a part is missing.
pugi::xml_node GameSave::Child(const char* path) const { return xml_->child("root").first_element_by_path(path); }

// Changes the document and asks for a write, but not the typed copy; the setter has to update that
// itself, or getters would go on returning the old value until the next load.
void GameSave::SetLeaf(const char* path, const std::string& text) {
    pugi::xml_node node = Child(path);
    // An element the document lacks is created instead of losing the value.
    if (!node) node = EnsureElement(xml_->child("root"), path);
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
// Added in 64 bits and then limited: 2147483600 coins plus 100 give 2147483647 instead of wrapping
// to a negative number. A negative amount takes coins away.
void GameSave::AddCoin(int amount) { SetCoin(SaturatedInt(std::int64_t{coin_} + amount)); }
void GameSave::AddDiamond(int amount) { SetDiamond(SaturatedInt(std::int64_t{diamond_} + amount)); }
void GameSave::SetCoin(int value) {
    coin_ = value;
    SetLeaf("coin", SaveText::FromInt(value));
    // Raised last, when both the copy and the document hold the new value, so a listener that
    // reads coin() sees it. Setting the same value again raises it too.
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
    // Choosing the current role again causes neither a write nor an event, unlike the currency
    // setters.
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
    // The clamped value goes to both places: 1.5 is kept and saved as 1.
    bgmVolume_ = std::clamp(value, 0.0f, 1.0f);
    SetLeaf("setting/bgm_volume", SaveText::FromFloat(bgmVolume_));
}
void GameSave::SetSoundVolume(float value) {
    soundVolume_ = std::clamp(value, 0.0f, 1.0f);
    SetLeaf("setting/sound_volume", SaveText::FromFloat(soundVolume_));
}

double GameSave::stat(Period period, Stat stat) const {
    const std::size_t p = Index(period), s = static_cast<std::size_t>(stat);
    // A count above 2^53 may be rounded in the double, which is why AddStat and CountAsInt go to
    // counts_ directly.
    return RowOf(stat).type == StatType::Amount ? amounts_[p][s] : static_cast<double>(counts_[p][s]);
}

int GameSave::CountAsInt(Period period, Stat stat) const {
    // Meant for counted statistics: an Amount is kept in amounts_, so its slot here would read 0.
    return SaturatedInt(counts_[Index(period)][static_cast<std::size_t>(stat)]);
}

void GameSave::SetStat(Period period, Stat stat, double value) {
    // The one check for an unkept statistic on this path; SetAmount and SetCount rely on their
    // callers for it.
    if (!KeptIn(RowOf(stat), period)) return;
    if (RowOf(stat).type == StatType::Amount)
        SetAmount(period, stat, SaturatedAmount(value));
    else
        SetCount(period, stat, SaturatedCount(value));
}

// One call feeds both the day's and the overall report. For a count the fraction is dropped on
// each call, so adding 0.6 twice adds nothing, while an Amount keeps it.
void GameSave::AddStat(Stat s, double amount) {
    for (Period period : {Period::Today, Period::Total}) {
        if (!KeptIn(RowOf(s), period)) continue;
        if (RowOf(s).type == StatType::Amount) {
            // The sum is made in double and then brought into float's range, so a very large total
            // stops at the largest float rather than turning infinite.
            SetAmount(period, s, SaturatedAmount(stat(period, s) + amount));
        } else {
            // In whole numbers: a double cannot hold every count near the limit.
            SetCount(period, s, SaturatedSum(counts_[Index(period)][static_cast<std::size_t>(s)], SaturatedCount(amount)));
        }
    }
}

void GameSave::SetAmount(Period period, Stat stat, float value) {
    const std::size_t p = Index(period), s = static_cast<std::size_t>(stat);
    amounts_[p][s] = value;
    // Amounts and counts differ in their text form, which must match what GetValue reads back for
    // the type in the table.
    SetLeaf(ReportPath(period, stat).c_str(), SaveText::FromFloat(value));
}

void GameSave::SetCount(Period period, Stat stat, std::int64_t value) {
    const std::size_t p = Index(period), s = static_cast<std::size_t>(stat);
    counts_[p][s] = value;
    SetLeaf(ReportPath(period, stat).c_str(), SaveText::FromInt(value));
}

void GameSave::ClearTodayDate() {
    for (const StatRow& row : kStatTable) {
        // Going through SetStat clears the copy and the document together. Rows with another
        // day-change rule keep their value for today.
        if (row.dayChange == DayChange::Clears) SetStat(Period::Today, row.stat, 0);
    }
}

namespace {
bool ReadFlagChild(const pugi::xml_node& list, const std::string& name) {
    const pugi::xml_node node = list.child(name.c_str());
    // A missing list or entry reads as false, so a role the save has never heard of is not owned.
    return node && SaveText::ToFlag(node.text().get());
}
void WriteFlagChild(pugi::xml_node list, const std::string& name, bool value) {
    pugi::xml_node node = list.child(name.c_str());
    // Adds the entry on first use. The list is passed by value, but a pugixml node is a handle, so
    // the document itself changes.
    if (!node) node = list.append_child(name.c_str());
    node.text().set(SaveText::FromFlag(value).c_str());
}
}  // namespace

// Read from the document each time; GetValue relies on this when it checks the selected role
// before loading has finished.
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
    // The stored flag means received, so it is inverted here: an achievement with no entry yet
    // gives true, still to be collected. SetAchievementReward stores its argument as it is.
    return !ReadFlagChild(Child("achievement"), Numbered("achievement_", id));
}
void GameSave::SetAchievementReward(int id, bool isReceived) {
    WriteFlagChild(Child("achievement"), Numbered("achievement_", id), isReceived);
    SaveXML();
}

namespace {
pugi::xml_attribute Attribute(const pugi::xml_node& list, const std::string& element, const char* name) {
    // A missing element or attribute gives pugixml's null attribute, on which set_value does
    // nothing. The setters below therefore change entries the document already has and, unlike
    // WriteFlagChild, add none.
    return list.child(element.c_str()).attribute(name);
}
}  // namespace

int GameSave::GetEverydayMissionId(int index) const {
    // An id that does not parse counts as 0, which names the first catalogue entry.
    return SaveText::ToInt(Attribute(Child("everyday_mission"), Numbered("mission_", index), "id").value()).value_or(0);
}
bool GameSave::GetEverydayMissionReceive(int index) const {
    return SaveText::ToFlag(Attribute(Child("everyday_mission"), Numbered("mission_", index), "alreadyReceive").value());
}
void GameSave::SetEverydayMission(int index, int id, bool isReceive) {
    Attribute(Child("everyday_mission"), Numbered("mission_", index), "id").set_value(SaveText::FromInt(id).c_str());
    // The shorter overload writes the flag and asks for the write, so the id has to be set before
    // it.
    SetEverydayMission(index, isReceive);
}
void GameSave::SetEverydayMission(int index, bool isReceive) {
    // Leaves the slot's id alone, which is what collecting a reward needs.
    Attribute(Child("everyday_mission"), Numbered("mission_", index), "alreadyReceive")
        .set_value(SaveText::FromFlag(isReceive).c_str());
    SaveXML();
}
bool GameSave::GetProgressReward(int index) const {
    // The chests sit in the same list as the missions, under their own element prefix.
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
    // Stores what it is given; comparing with the old best is up to the caller.
    Attribute(Child("map"), Numbered("map_", mapIndex), "best_distance").set_value(SaveText::FromFloat(value).c_str());
    SaveXML();
}
int GameSave::GetMapPlayNumber(int mapIndex) const {
    return SaveText::ToInt(Attribute(Child("map"), Numbered("map_", mapIndex), "play_number").value()).value_or(0);
}
void GameSave::AddMapPlayNumber(int mapIndex, int number) {
    // There is no copy to add to, so the old number is parsed from the document, added in 64 bits
    // and limited to int before it is written back.
    Attribute(Child("map"), Numbered("map_", mapIndex), "play_number")
        .set_value(SaveText::FromInt(SaturatedInt(std::int64_t{GetMapPlayNumber(mapIndex)} + number)).c_str());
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
    if (path_.empty() || savingDisabled()) return;
    // Set before the routine starts, so OnDestroy still writes the change if the scene stops that
    // routine first.
    unsaved_ = true;
    // A write is already waiting, and since it takes its snapshot when it runs, it will include
    // this change.
    if (saveCorou_) return;
    saveCorou_ = StartRoutine(SaveRoutine());
    // Not running (no frames yet, or inactive): write at once rather than lose the change.
    if (!saveCorou_) WriteNow();
}

eng::Routine GameSave::SaveRoutine() {
    // The wait is what gathers the changes: a new day sets dozens of values, and they go out in
    // one snapshot.
    co_await eng::NextFrame{};
    WriteNow();
    // Cleared so that the next change can start a new routine; left set, it would make SaveXML
    // return early each time.
    saveCorou_.Reset();
}

void GameSave::WriteNow() {
    if (!writer_ || savingDisabled()) return;
    // Looks at the results of earlier snapshots; a failure of the one submitted below shows up at
    // the next write or flush.
    CheckWrites();
    writer_->Submit(Serialize(*xml_, writer_->TakeSpareBuffer()));
    ++writeCount_;
    // Cleared once the snapshot is handed over, which is not yet on disk; Flush is what waits for
    // that.
    unsaved_ = false;
}

eng::Routine GameSave::PlayTimeRoutine() {
    for (;;) {
        // Counts whole minutes of real time, adding 1 after each 60 seconds. A minute cut short by
        // closing the game is not counted.
        co_await eng::RealSeconds{60};
        AddStat(Stat::PlayTime, 1);
    }
}

}  // namespace vs
