/*
 * Brings the local resource folder up to the server's version list and serves resources from it.
 * The steps follow one another: read the local list, fetch the server's list, compare, download
 * the differing files one at a time, store the new list. File and network work runs on worker
 * threads with copies of what it needs, and results come back through the main-thread queue, where
 * the object's state is changed. phase_ admits one run per object. The new list is stored last, so
 * an update broken off midway still has the old list to compare with.
 */
#include "ZTSDKPackage/Scripts/SDKFramework/Bundle/SDKBundleUpdate.h"

#include <algorithm>
#include <system_error>
#include <unordered_map>
#include <unordered_set>

#include "ZTSDKPackage/Scripts/SDKFramework/Bundle/BundlePath.h"
#include "ZTSDKPackage/Scripts/SDKFramework/Service/HttpTransport.h"
#include "ZTSDKPackage/Scripts/SDKFramework/Service/HttpUtils.h"
#include "ZTSDKPackage/Scripts/SDKFramework/Service/ParamsDefine.h"
#include "ZTSDKPackage/Scripts/SDKFramework/Thread/UFThreadLoom.h"
#include "engine/core/guarded.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/platform/atomic_file.h"
#include "engine/platform/platform.h"
#include "engine/resources/resources.h"
#include "engine/resources/text_assets.h"

namespace zt {

namespace {

using Json = nlohmann::json;

// Gives versions one textual form for comparing: the string "3" and the number 3 both become 3.
// Invalid UTF-8 is replaced in the dump, which would otherwise throw.
std::string ValueText(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Parses a version list into a sorted object, whose lookups stay fast however many members a list
// holds (an order-keeping object finds each key by a linear search), and notes the names of the
// "resource" members in the order the text gives them.
Json ParseNotingResourceOrder(std::string_view text, std::vector<std::string>& order) {
    std::string topKey;
    // At a key event, depth 1 is a key of the outer object and depth 2 a key one level further in.
    // The last outer key therefore tells whether an inner one belongs to "resource". For
    // {"version":1,"resource":{"b":1,"a":2}} the order is b, a. Returning true keeps the parsed
    // value. A repeated name is noted twice, which ParseVersionFile evens out.
    const Json::parser_callback_t note = [&topKey, &order](int depth, Json::parse_event_t event, Json& parsed) {
        if (event != Json::parse_event_t::key) return true;
        if (depth == 1) {
            topKey = parsed.get<std::string>();
        } else if (depth == 2 && topKey == "resource") {
            order.push_back(parsed.get<std::string>());
        }
        return true;
    };
    return Json::parse(text, note);
}

HttpExchange Download(std::string url, std::size_t maxBytes) {
    HttpExchange exchange;
    exchange.url = std::move(url);
    exchange.maxReplyBytes = maxBytes;
    return exchange;
}

// True when path, with every symbolic link of its existing part resolved, lies inside folder.
bool StaysInside(const std::filesystem::path& folder, const std::filesystem::path& path) {
    std::error_code error;
    const std::filesystem::path base = std::filesystem::weakly_canonical(folder, error);
    if (error) return false;
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(path, error);
    if (error) return false;
    const auto [baseEnd, unused] = std::mismatch(base.begin(), base.end(), resolved.begin(), resolved.end());
    // Whole path components are compared, not characters: for the folder /data/res, the path
    // /data/res2/a fails at "res2", although its text begins alike. A path that cannot be resolved
    // counts as outside.
    return baseEnd == base.end();
}

}  // namespace

SDKBundleUpdate* SDKBundleUpdate::existing() { return eng::Scene::ActivePart<SDKBundleUpdate>(); }

// Sets the server address and local folder before Start uses them. Either may stay unset, which
// startLoadBoundle tests for. An object with a parent is not marked to survive scene loads, since
// its lifetime follows the parent's.
void SDKBundleUpdate::Awake() {
    scene().Claim<SDKBundleUpdate>(*this);
    if (!transform().parent()) scene().DontDestroyOnLoad(gameObject());
    const eng::Platform* platform = scene().Service<eng::Platform>();
    if (const auto urls = ParamsDefine::ConfiguredServer(platform)) SERVER_RES_URL = urls->SERVER_RES_URL;
    if (platform) LOCAL_RES_PATH = platform->dataFolder() / "res";
}

void SDKBundleUpdate::Start() {
    // Passes no callback, so one given earlier stays in place. If another caller has already begun
    // the run, this call changes nothing.
    startLoadBoundle(nullptr);
}

std::filesystem::path SDKBundleUpdate::LocalListPath() const {
    return LOCAL_RES_PATH / VERSION_FILE;
}

// Starts the update and returns at once with the version known at that moment; on the first call
// the stored list has not been read yet. A call made while phase_ is not Idle starts nothing, and
// no step here sets it back to Idle.
std::string SDKBundleUpdate::startLoadBoundle(FinishCallback callback) {
    if (callback) finishAction_ = std::move(callback);
    if (phase_ != Phase::Idle) return currentVersion_;
    if (SERVER_RES_URL.empty()) {
        Finish(false, std::string(ParamsDefine::kOfflineText));
        return currentVersion_;
    }
    if (LOCAL_RES_PATH.empty()) {
        eng::Log::Error("SDKBundleUpdate: no data folder, nothing to update");
        phase_ = Phase::Finished;
        return currentVersion_;
    }
    phase_ = Phase::ReadingLocal;
    auto onRead = eng::Guarded(Life(), [this](std::optional<std::string> text) { HandleLocalList(std::move(text)); });
    UFThreadLoom::RunAsync([path = LocalListPath(), onRead = std::move(onRead)]() mutable {
        // The file is read while the capture is initialised, which still happens on the worker
        // thread. The main thread receives the finished text. The path was copied for the same
        // reason: the worker must not touch this object.
        UFThreadLoom::QueueOnMainThread(
            [onRead = std::move(onRead), text = eng::ReadFile(path)]() mutable { onRead(std::move(text)); });
    });
    return currentVersion_;
}

void SDKBundleUpdate::HandleLocalList(std::optional<std::string> text) {
    // With no stored list, the one built into the game is the starting point. If that is missing
    // as well, the local list stays empty and every server entry counts as new.
    if (!text) {
        eng::Resources* resources = scene().Service<eng::Resources>();
        const auto builtIn = resources ? resources->Load<eng::TextAsset>(VERSION_FILE) : nullptr;
        if (builtIn) text = builtIn->text;
    }
    if (text) ParseVersionFile(*text, LocalBundleVersion, 0);
    RequestServerList();
}

void SDKBundleUpdate::RequestServerList() {
    phase_ = Phase::ListRequested;
    // The address is joined without a separator, so SERVER_RES_URL has to end with its own slash.
    // The same holds for the file addresses in DownLoadRes.
    std::string url = SERVER_RES_URL + std::string(VERSION_FILE) + ".json";
    auto onList = eng::Guarded(Life(), [this](bool ok, const std::string& textOrError, const std::string& address) {
        HandleServerList(ok, textOrError, address);
    });
    UFThreadLoom::RunAsync([url = std::move(url), onList = std::move(onList)]() mutable {
        HttpReply reply = PerformExchange(Download(url, kMaxListBytes));
        UFThreadLoom::QueueOnMainThread([onList = std::move(onList), reply = std::move(reply), url]() mutable {
            // One text parameter carries either the list or the error, and the flag tells
            // HandleServerList which of the two it is.
            onList(reply.ok, reply.ok ? reply.body : reply.error, url);
        });
    });
}

// A failed request ends the run before a local file has been changed. Otherwise the order matters:
// the comparison needs the parsed list, and the download needs the names that the comparison
// collects.
void SDKBundleUpdate::HandleServerList(bool ok, const std::string& textOrError, const std::string& url) {
    if (!ok) {
        eng::Log::Error("www.url is " + url + ". error:" + textOrError);
        Finish(false, textOrError);
        return;
    }
    ParseVersionFile(textOrError, ServerBundleVersion, 1);
    CompareVersion();
    DownLoadRes();
}

// Flag 0 stands for the local list and 1 for the server's. The whole document is kept beside the
// name and version pairs, because the server's is later written out as the new local list. Text
// that does not parse is logged and leaves both the document and the pairs unchanged.
void SDKBundleUpdate::ParseVersionFile(std::string_view text, VersionList& dictionary, int flag) {
    if (text.empty()) return;
    Json value;
    std::vector<std::string> order;
    try {
        value = ParseNotingResourceOrder(text, order);
    } catch (const Json::exception& error) {
        eng::Log::Error(error.what());
        return;
    }
    if (flag == 1) {
        jdServerFile_ = value;
    } else if (flag == 0) {
        jdLocalFile_ = value;
        if (value.is_object() && value.contains("version")) currentVersion_ = ValueText(value["version"]);
    } else {
        return;
    }
    if (!value.is_object() || !value.contains("resource")) return;
    const Json& resource = value["resource"];
    if (!resource.is_object()) return;
    // The views point at the keys inside value, which outlives the set. They let a name through
    // once: for {"a":1,"a":2} the order holds a twice, but one pair is added, with the last value,
    // 2.
    std::unordered_set<std::string_view> added;
    for (const std::string& name : order) {
        const auto member = resource.find(name);
        if (member != resource.end() && added.insert(member.key()).second) {
            dictionary.emplace_back(name, ValueText(*member));
        }
    }
}

// Collects names that are new or whose version text differs, in server order. With a=1, b=1 here
// and a=1, b=2, c=1 on the server, b and c are fetched and the count is 2. Versions are tested for
// equality, not for size, so a lower server version is fetched too. Names that exist only locally
// are left alone.
void SDKBundleUpdate::CompareVersion() {
    std::unordered_map<std::string_view, std::string_view> local;
    for (const auto& entry : LocalBundleVersion) local.emplace(entry.first, entry.second);
    needDownFiles_.clear();
    for (const auto& entry : ServerBundleVersion) {
        auto it = local.find(entry.first);
        if (it == local.end() || it->second != entry.second) needDownFiles_.push_back(entry.first);
    }
    totalUpdateFileCount_ = static_cast<int>(needDownFiles_.size());
    eng::Log::Info("本次更新文件数：" + std::to_string(totalUpdateFileCount_));
    needUpdateLocalVersionFile_ = totalUpdateFileCount_ > 0;
}

// Handles one file per call. The result handler calls it again from the main-thread queue, so
// downloads do not overlap and the stack does not grow with their number. When no usable name is
// left, it goes on to storing the list.
void SDKBundleUpdate::DownLoadRes() {
    // Refused names are skipped in one pass, not one call each: a list full of them must not
    // exhaust the stack.
    auto next = needDownFiles_.begin();
    for (; next != needDownFiles_.end() && !BundleMemberPath(LOCAL_RES_PATH, *next); ++next) {
        eng::Log::Error("e is a name that leaves the bundle folder");
        eng::Log::Error("file is " + *next);
    }
    if (next == needDownFiles_.end()) {
        needDownFiles_.clear();
        UpdateLocalVersionFile();
        return;
    }
    phase_ = Phase::Downloading;
    // The name is moved out before the erase invalidates the iterator. The erase also removes the
    // refused names in front of it: two refused names followed by a usable one means three
    // removed.
    std::string name = std::move(*next);
    needDownFiles_.erase(needDownFiles_.begin(), next + 1);
    std::string url = SERVER_RES_URL + HttpUtils::EncodePath(name);
    auto onFile = eng::Guarded(Life(), [this](const HttpReply& reply, const std::optional<std::string>& writeProblem,
                                              const std::string& fileName, const std::string& address) {
        // A failed download ends the run with the local list untouched. The next run compares with
        // that old list, so it fetches the files still missing and also those already replaced in
        // this run.
        if (!reply.ok) {
            eng::Log::Error("www.url is " + address + ". error:" + reply.error);
            Finish(false, reply.error);
            return;
        }
        if (writeProblem) {
            eng::Log::Error("e is " + *writeProblem);
            eng::Log::Error("file is " + fileName);
        }
        DownLoadRes();
    });
    UFThreadLoom::RunAsync(
        [folder = LOCAL_RES_PATH, name = std::move(name), url = std::move(url), onFile = std::move(onFile)]() mutable {
            HttpReply reply = PerformExchange(Download(url, kMaxFileBytes));
            std::optional<std::string> problem;
            if (reply.ok) problem = ReplaceLocalRes(folder, name, reply.body);
            // The bytes have been written by now, and the handler reads the status and error but
            // not the body.
            reply.body.clear();
            UFThreadLoom::QueueOnMainThread([onFile = std::move(onFile), reply = std::move(reply),
                                             problem = std::move(problem), name = std::move(name),
                                             url = std::move(url)]() mutable { onFile(reply, problem, name, url); });
        });
}

// Runs on a worker thread, so it takes the folder as an argument and uses no member. The result is
// empty on success and otherwise says what went wrong. The name is checked first as text and then
// with links resolved; the second check has to precede the creation of folders, which would itself
// follow a link out of the bundle folder.
std::optional<std::string> SDKBundleUpdate::ReplaceLocalRes(const std::filesystem::path& folder, std::string_view name,
                                                            std::string_view bytes) {
    const std::optional<std::filesystem::path> target = BundleMemberPath(folder, name);
    if (!target || !StaysInside(folder, *target)) return "a name that leaves the bundle folder";
    std::error_code error;
    std::filesystem::create_directories(target->parent_path(), error);
    if (error) return "cannot create " + target->parent_path().string() + ": " + error.message();
    // A link planted among the new folders must not lead the write outside either.
    if (!StaysInside(folder, *target)) return "a name that leaves the bundle folder";
    return eng::TryWriteFileAtomically(*target, bytes);
}

void SDKBundleUpdate::UpdateLocalVersionFile() {
    if (!needUpdateLocalVersionFile_) {
        phase_ = Phase::Finished;
        return;
    }
    if (jdServerFile_.is_object() && jdServerFile_.contains("version")) {
        currentVersion_ = ValueText(jdServerFile_["version"]);
    }
    // The list is written after the downloads, because it is what the next run compares with. The
    // document is turned into text here on the main thread, so the worker gets a copy and does not
    // read jdServerFile_.
    phase_ = Phase::StoringList;
    auto onStored = eng::Guarded(Life(), [this](const std::optional<std::string>& problem) {
        if (problem) {
            eng::Log::Error("SDKBundleUpdate: the version list was not stored: " + *problem);
            Finish(false, *problem);
        } else {
            Finish(true, currentVersion_);
        }
    });
    UFThreadLoom::RunAsync([folder = LOCAL_RES_PATH, path = LocalListPath(),
                            text = jdServerFile_.dump(-1, ' ', false, Json::error_handler_t::replace),
                            onStored = std::move(onStored)]() mutable {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        // The write is tried only once the folder exists; otherwise the folder's error becomes the
        // problem reported to the main thread.
        std::optional<std::string> problem =
            error ? std::optional<std::string>("cannot create " + folder.string() + ": " + error.message())
                  : eng::TryWriteFileAtomically(path, text);
        UFThreadLoom::QueueOnMainThread(
            [onStored = std::move(onStored), problem = std::move(problem)]() mutable { onStored(problem); });
    });
}

// The phase is set first, so a callback that calls startLoadBoundle again gets the version text
// and starts no second run. The callback is moved to a local variable, so storing a new one
// meanwhile does not replace the function that is running.
void SDKBundleUpdate::Finish(bool ok, const std::string& text) {
    phase_ = Phase::Finished;
    if (FinishCallback callback = std::move(finishAction_)) callback(ok, text);
}

// A downloaded file takes precedence over the built-in one of the same name. A name refused by
// BundleMemberPath, such as the version list itself, is looked up among the built-in resources
// alone. An empty result may mean that nothing was found or that the resource is empty. The file
// is read on the calling thread.
std::string SDKBundleUpdate::LoadRes(std::string_view relativePath) const {
    const std::optional<std::filesystem::path> local =
        LOCAL_RES_PATH.empty() ? std::nullopt : BundleMemberPath(LOCAL_RES_PATH, relativePath);
    if (local) {
        if (std::optional<std::string> text = eng::ReadFile(*local)) return std::move(*text);
    }
    eng::Resources* resources = scene().Service<eng::Resources>();
    const auto builtIn = resources ? resources->Load<eng::TextAsset>(relativePath) : nullptr;
    return builtIn ? builtIn->text : std::string();
}

}  // namespace zt
