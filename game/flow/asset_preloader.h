#pragma once
// Loads, a little each frame while the logo shows, what the game scene will ask for: its
// templates, tuning, materials, animations, sounds, the font and above all the sprites, whose
// rasterising is most of start-up. A worker thread rasterises the sprites ahead of the frames that
// upload them. It keeps everything loaded for the rest of the run, so the game's frames neither
// read files nor rasterise, and unloading unused assets cannot drop them.
#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/behaviour.h"

namespace eng {
class Resources;
}

namespace vs {

enum class PreloadKind { Sprite, Template, Material, AnimatorController, AudioClip, Json };

struct PreloadJob {
    PreloadKind kind;
    std::string path;  // resource path, without extension
};

// The assets under the resource roots that the game loads, by folder, in a fixed order, sprites
// first.
std::vector<PreloadJob> ListGameAssets(const eng::Resources& resources);

class AssetPreloader : public eng::Behaviour {
public:
    // The worker's head start (the logo's fade-in), then the frames the uploads are spread over,
    // evenly and so on the same frames every run; all well inside the logo's time on screen.
    static constexpr int kLeadFrames = 30;
    static constexpr int kFrames = 150;

    void Awake() override;
    void Update() override;
    // Everything at once, for a game started without its logo that should still play as after it.
    void LoadAllNow();
    void OnDestroy() override;
    bool done() const { return next_ >= jobs_.size(); }

private:
    void StartRasterising(const eng::Resources& resources);
    // Returns once the worker has rasterised the job's sprite (at once for other jobs).
    void WaitForPixels(std::size_t job) const;
    void Load(eng::Resources& resources, const PreloadJob& job);
    void LoadFont();
    // Loads the jobs up to `due`; the last one ends the preloading.
    void LoadUpTo(eng::Resources& resources, std::size_t due);

    std::vector<PreloadJob> jobs_;
    std::size_t next_ = 0;
    int frame_ = 0;
    std::size_t spriteCount_ = 0;
    // Sprites the worker has finished, in job order; shared with it.
    std::shared_ptr<std::atomic<std::size_t>> rasterised_;
    std::jthread worker_;
    bool fontLoaded_ = false;
    std::vector<std::shared_ptr<const void>> kept_;
};

}  // namespace vs
