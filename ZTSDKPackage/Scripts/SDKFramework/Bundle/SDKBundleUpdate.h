#pragma once
// Keeps a local folder of downloadable resource files in step with the bundle server: compares the
// local version list ("bundle_list") with the server's, downloads every file whose version differs,
// one after another in server-list order, then stores the server's list as the local one. An
// interrupted update leaves the local list as it was, so the next start compares again. Without a
// server address (an empty SERVER_RES_URL) it fetches nothing and stops at once, quietly.
//
// The state lives on the main thread; every download and file write runs on a worker and reports
// back through UFThreadLoom, so no frame waits for the network or the disk.
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/behaviour.h"

namespace zt {

class SDKBundleUpdate : public eng::Behaviour {
public:
    static constexpr std::string_view VERSION_FILE = "bundle_list";
    // Longest reply accepted for the list and for one file.
    static constexpr std::size_t kMaxListBytes = 1 << 20;
    static constexpr std::size_t kMaxFileBytes = 64 << 20;

    using FinishCallback = std::function<void(bool, const std::string&)>;
    // File name (a path relative to the base, may hold '/') → version text, in list order.
    using VersionList = std::vector<std::pair<std::string, std::string>>;

    // The updater of the active scene, if whoever wants the bundle updated created one.
    static SDKBundleUpdate* existing();

    void Awake() override;
    // Starts the update with no callback.
    void Start() override;

    // Starts the update (once per process: later calls only replace a non-empty callback) and
    // answers the local list's version as known now. The callback hears (true, version) once the
    // new list is stored, (false, error) when the update stopped; nothing when all was current.
    std::string startLoadBoundle(FinishCallback callback);
    // The text of the downloaded file when it exists, else of the built-in resource of that path.
    // Reads the disk on the calling thread.
    std::string LoadRes(std::string_view relativePath) const;

    // Reads a version list (flag 0: the local one, 1: the server's) into dictionary.
    void ParseVersionFile(std::string_view text, VersionList& dictionary, int flag);
    // Fills NeedDownFiles with every server file whose version text differs from the local one.
    void CompareVersion();
    // Downloads the next file, or stores the list once none is left.
    void DownLoadRes();
    // Writes one downloaded file under folder, creating its folders; the problem when it could not
    // (a name that would leave the folder is refused). Worker threads.
    static std::optional<std::string> ReplaceLocalRes(const std::filesystem::path& folder, std::string_view name,
                                                      std::string_view bytes);
    // Stores the server's list as the local list when anything differed, then reports completion.
    void UpdateLocalVersionFile();

    std::string SERVER_RES_URL;
    std::filesystem::path LOCAL_RES_PATH;
    VersionList LocalBundleVersion;   // from the local list
    VersionList ServerBundleVersion;  // from the server's list

    const std::string& currentVersion() const { return currentVersion_; }
    const std::vector<std::string>& NeedDownFiles() const { return needDownFiles_; }
    int totalUpdateFileCount() const { return totalUpdateFileCount_; }
    bool NeedUpdateLocalVersionFile() const { return needUpdateLocalVersionFile_; }
    // True from startLoadBoundle until the update has stored its list or stopped.
    bool updating() const { return phase_ != Phase::Idle && phase_ != Phase::Finished; }

private:
    enum class Phase { Idle, ReadingLocal, ListRequested, Downloading, StoringList, Finished };
    void RequestServerList();
    void HandleServerList(bool ok, const std::string& textOrError, const std::string& url);
    void HandleLocalList(std::optional<std::string> text);
    void Finish(bool ok, const std::string& text);
    std::filesystem::path LocalListPath() const;

    FinishCallback finishAction_;
    std::string currentVersion_;
    nlohmann::json jdLocalFile_;
    nlohmann::json jdServerFile_;
    std::vector<std::string> needDownFiles_;
    bool needUpdateLocalVersionFile_ = false;
    int totalUpdateFileCount_ = 0;
    Phase phase_ = Phase::Idle;
    bool localListRead_ = false;
};

}  // namespace zt
