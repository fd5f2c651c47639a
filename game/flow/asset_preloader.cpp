/*
 * Lists the files the game scene loads from and loads them in batches spread over frames, keeping
 * a reference to each asset. Awake builds the job list and starts a worker thread that rasterises
 * the sprites into the renderer's cache. Update loads the font first, then works through the jobs
 * in order, while LoadAllNow does whatever is left in one call. Both threads meet in a shared
 * counter that WaitForPixels checks before a job is loaded. This works only because sprites lead
 * the list, so a sprite job's index is also its index in the worker's files.
 */
#include "game/flow/asset_preloader.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/anim/animator_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/resources/resources.h"
#include "engine/resources/template.h"
#include "engine/resources/text_assets.h"

namespace vs {

namespace {

struct Folder {
    const char* path;
    PreloadKind kind;
    bool recursive;
    const char* onlyName;  // only files with this stem; null for all
};

// Where the game scene and what it spawns load from.
constexpr Folder kGameFolders[] = {
    {"Sprites", PreloadKind::Sprite, true, nullptr},
    {"Scenes", PreloadKind::Template, false, "Game"},
    {"Role", PreloadKind::Template, false, nullptr},
    {"Animals", PreloadKind::Template, false, nullptr},
    {"Other", PreloadKind::Template, false, nullptr},
    {"AI", PreloadKind::Template, false, nullptr},
    {"Pickups", PreloadKind::Template, false, nullptr},
    {"Backgrounds", PreloadKind::Template, false, nullptr},
    {"Forest", PreloadKind::Template, false, nullptr},
    {"Forest/Parts", PreloadKind::Template, false, nullptr},
    {"Desert", PreloadKind::Template, false, nullptr},
    {"Cavern", PreloadKind::Template, false, nullptr},
    {"Forest/Decor", PreloadKind::Template, false, nullptr},
    {"Desert/Decor", PreloadKind::Template, false, nullptr},
    {"Cavern/Decor", PreloadKind::Template, false, nullptr},
    {"Sky", PreloadKind::Template, false, nullptr},
    {"UI/Ads", PreloadKind::Template, false, nullptr},
    // Windows open in the middle of a run (pause, revive, result): no file is read then.
    {"UI/Windows", PreloadKind::Template, false, nullptr},
    // What the achievement window builds its cards from.
    {"UI/Achievement", PreloadKind::Template, false, nullptr},
    {"UI/Achievement/Icons", PreloadKind::Template, false, nullptr},
    {"UI/Achievement/Materials", PreloadKind::Material, false, nullptr},
    // The shop's role and rope entries.
    {"UI/Shop", PreloadKind::Template, false, nullptr},
    {"Rope", PreloadKind::Material, false, nullptr},
    {"Forest/Materials", PreloadKind::Material, false, nullptr},
    {"Desert/Materials", PreloadKind::Material, false, nullptr},
    {"Config", PreloadKind::Json, false, nullptr},
    {"Anim", PreloadKind::AnimatorController, true, "Controller"},
    {"Sound", PreloadKind::AudioClip, false, nullptr},
};

// Extensions are compared with case, so "a.PNG" is not picked up.
bool IsAssetFile(const std::filesystem::path& file, PreloadKind kind) {
    const std::filesystem::path ext = file.extension();
    if (kind == PreloadKind::Sprite) return ext == ".svg" || ext == ".png";
    if (kind == PreloadKind::AudioClip) return ext == ".wav" || ext == ".ogg";
    return ext == ".json" && file.stem().extension().empty();  // not "x.sprite.json"
}

template <class Iterator>
void Collect(Iterator it, const std::filesystem::path& root, const Folder& folder, std::set<std::string>& seen,
             std::vector<PreloadJob>& out) {
    // Errors go into this code instead of being thrown. A failed increment turns the iterator into
    // the end iterator, so the listing stops there and keeps what it has found.
    std::error_code error;
    for (; it != Iterator(); it.increment(error)) {
        const std::filesystem::path& file = it->path();
        if (!it->is_regular_file(error) || !IsAssetFile(file, folder.kind)) continue;
        if (folder.onlyName && file.stem() != folder.onlyName) continue;
        // The resource path is relative to the root and has no extension:
        // "<root>/Forest/Decor/x.json" becomes "Forest/Decor/x".
        const std::string path = (file.parent_path().lexically_relative(root) / file.stem()).generic_string();
        // The set is shared by all roots and folders, so a path present in two roots, or as both
        // .svg and .png, yields one job.
        if (seen.insert(path).second) out.push_back({folder.kind, path});
    }
}

}  // namespace

std::vector<PreloadJob> ListGameAssets(const eng::Resources& resources) {
    std::vector<PreloadJob> jobs;
    std::set<std::string> seen;
    for (const Folder& folder : kGameFolders) {
        // Each folder is sorted by itself rather than the whole list, which keeps the table's
        // order and so keeps the sprites in front.
        std::vector<PreloadJob> found;
        for (const std::filesystem::path& root : resources.roots()) {
            std::error_code error;
            const std::filesystem::path dir = root / folder.path;
            // A root need not have every folder; a missing or unreadable one is skipped.
            if (!std::filesystem::is_directory(dir, error)) continue;
            if (folder.recursive) {
                Collect(std::filesystem::recursive_directory_iterator(dir, error), root, folder, seen, found);
            } else {
                Collect(std::filesystem::directory_iterator(dir, error), root, folder, seen, found);
            }
        }
        // Directory order depends on the file system; keep the work the same from run to run.
        std::sort(found.begin(), found.end(), [](const PreloadJob& a, const PreloadJob& b) { return a.path < b.path; });
        jobs.insert(jobs.end(), found.begin(), found.end());
    }
    return jobs;
}

void AssetPreloader::Awake() {
    const eng::Resources* resources = scene().Service<eng::Resources>();
    if (!resources) return;
    jobs_ = ListGameAssets(*resources);
    StartRasterising(*resources);
}

void AssetPreloader::StartRasterising(const eng::Resources& resources) {
    const eng::Renderer* renderer = scene().Service<eng::Renderer>();
    if (!renderer) return;
    std::vector<std::filesystem::path> files;
    for (const PreloadJob& job : jobs_) {
        // Sprites are the first entry of the table, so the first job of another kind ends them.
        if (job.kind != PreloadKind::Sprite) break;
        files.push_back(resources.Find(job.path, {".svg", ".png"}));
    }
    spriteCount_ = files.size();
    // Shared with the worker, so the counter stays alive for as long as either side uses it.
    rasterised_ = std::make_shared<std::atomic<std::size_t>>(0);
    // The worker owns all it touches, so it may outlive this component until it is joined.
    worker_ = std::jthread([cache = renderer->rasterCache(), files = std::move(files),
                            rasterised = rasterised_](const std::stop_token& stop) {
        for (const std::filesystem::path& file : files) {
            if (stop.stop_requested()) return;
            // A sprite without a file still counts as finished below; otherwise the main thread
            // would wait for it forever.
            if (!file.empty()) cache->Prepare(file);
            // Raised only after Prepare returns, so a count of n means the first n files have been
            // dealt with.
            rasterised->fetch_add(1);
            rasterised->notify_all();
        }
    });
}

void AssetPreloader::WaitForPixels(std::size_t job) const {
    if (job >= spriteCount_ || !rasterised_) return;
    // Job n needs a count of at least n + 1: job 0 waits while the count is 0. The wait returns
    // once the value differs from the one just read, and the loop then checks whether it is high
    // enough.
    for (std::size_t ready = rasterised_->load(); ready <= job; ready = rasterised_->load()) rasterised_->wait(ready);
}

void AssetPreloader::OnDestroy() {
    // Only asks the worker to stop, without blocking here. The worker looks at the request between
    // files, so it still finishes the one in hand.
    worker_.request_stop();
}

void AssetPreloader::Update() {
    // The font gets an update of its own; the job frames start counting with the next one.
    if (!fontLoaded_) return LoadFont();
    eng::Resources* resources = scene().Service<eng::Resources>();
    if (!resources || done()) return;
    // Stays at zero for the first kLeadFrames counted frames, so no job is due while the worker
    // gets ahead.
    const auto spread = static_cast<std::size_t>(std::max(0, ++frame_ - kLeadFrames));
    // Rounds up, so the last job is due at spread kFrames and not later. With 10 jobs and a
    // kFrames of 4, the targets would be 3, 5, 8 and 10. The min holds the target at the list's
    // end afterwards.
    LoadUpTo(*resources, std::min(jobs_.size(), (jobs_.size() * spread + kFrames - 1) / kFrames));
}

// Blocks until everything is loaded, including any wait for sprites the worker has not reached.
void AssetPreloader::LoadAllNow() {
    if (!fontLoaded_) LoadFont();
    if (eng::Resources* resources = scene().Service<eng::Resources>(); resources && !done()) {
        LoadUpTo(*resources, jobs_.size());
    }
}

void AssetPreloader::LoadFont() {
    // Set before the renderer is looked up, so the font is tried once even when there is no
    // renderer.
    fontLoaded_ = true;
    if (eng::Renderer* renderer = scene().Service<eng::Renderer>()) renderer->font();
}

void AssetPreloader::LoadUpTo(eng::Resources& resources, std::size_t due) {
    // The target is a running total, not a batch size; next_ remembers the position between calls.
    for (; next_ < due; ++next_) {
        WaitForPixels(next_);
        Load(resources, jobs_[next_]);
    }
    if (!done()) return;
    // Joined before the cache is cleared, so the worker cannot add pixels afterwards. Without a
    // renderer no worker was started, hence the check.
    if (worker_.joinable()) worker_.join();
    // Pixels of sprites something else loaded first were not needed.
    if (eng::Renderer* renderer = scene().Service<eng::Renderer>()) renderer->rasterCache()->Clear();
    eng::Log::Info("preloaded " + std::to_string(kept_.size()) + " assets for the game");
}

void AssetPreloader::Load(eng::Resources& resources, const PreloadJob& job) {
    std::shared_ptr<const void> asset;
    switch (job.kind) {
        case PreloadKind::Sprite: asset = resources.Load<eng::Sprite>(job.path); break;
        case PreloadKind::Template: asset = resources.Load<eng::Template>(job.path); break;
        case PreloadKind::Material: asset = resources.Load<eng::Material>(job.path); break;
        case PreloadKind::AnimatorController: asset = resources.Load<eng::AnimatorController>(job.path); break;
        case PreloadKind::AudioClip: asset = resources.Load<eng::AudioClip>(job.path); break;
        case PreloadKind::Json: asset = resources.Load<eng::JsonAsset>(job.path); break;
    }
    // Holding the pointer keeps the asset alive whatever its type. A load that gives null is left
    // out, so the logged number can be lower than the number of jobs.
    if (asset) kept_.push_back(std::move(asset));
}

}  // namespace vs
