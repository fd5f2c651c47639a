#pragma once
// Loads, a little each frame while the logo shows, what the game scene will ask for: its
// templates, materials, animations, sounds, the font and above all the sprites, whose
// rasterising is most of start-up. It keeps them loaded for the rest of the run, so the game's
// frames neither read files nor rasterise, and unloading unused assets cannot drop them.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"

namespace eng {
class Resources;
}

namespace vs {

enum class PreloadKind { Sprite, Template, Material, AnimatorController, AudioClip };

struct PreloadJob {
    PreloadKind kind;
    std::string path;  // resource path, without extension
};

// The assets under the resource roots that the game loads, by folder, in a fixed order.
std::vector<PreloadJob> ListGameAssets(const eng::Resources& resources);

class AssetPreloader : public eng::Behaviour {
public:
    // Milliseconds of each frame given to loading (at least one asset a frame).
    static constexpr double kFrameBudgetMs = 6;

    void Awake() override;
    void Update() override;
    bool done() const { return next_ >= jobs_.size(); }

private:
    void Load(eng::Resources& resources, const PreloadJob& job);

    std::vector<PreloadJob> jobs_;
    std::size_t next_ = 0;
    bool fontLoaded_ = false;
    std::vector<std::shared_ptr<const void>> kept_;
};

}  // namespace vs
