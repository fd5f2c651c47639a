/*
 * Keeps a fixed pool of ghosts and reuses them to show earlier poses of the figure. Prepare builds
 * the pool with one piece per sprite, in the same order as figure_, and Capture relies on that
 * pairing. Update first ages the living ghosts through Fade, then captures a new one when the
 * interval has passed.
 */
#include "game/swing/body/ghost_trail.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"

namespace vs {

void GhostTrail::Prepare() {
    if (prepared_) return;
    prepared_ = true;
    std::vector<eng::SpriteRenderer*> sprites;
    gameObject().GetComponentsInChildren(sprites, true);
    figure_.assign(sprites.begin(), sprites.end());
    const float interval = std::max(intervalTime, MinInterval);
    const float life = std::clamp(lifeTime, 0.0f, MaxSeconds);
    // The defaults give 0.4 / 0.06, rounded up to 7, plus one spare: 8 ghosts. The extra one also
    // keeps the pool from being empty when lifeTime is 0.
    const auto count = static_cast<std::size_t>(std::ceil(life / interval)) + 1;
    // Created without the figure as parent, so the ghosts do not move along with it.
    eng::GameObject& pool = scene().CreateObject(gameObject().name() + " Afterimage");
    pool_ = &pool;
    ghosts_.resize(count);
    for (Ghost& ghost : ghosts_) {
        eng::GameObject& root = scene().CreateObject("Ghost", &pool.transform());
        root.SetActive(false);
        ghost.root = &root;
        for (const eng::SpriteRenderer* source : sprites) {
            auto& piece = scene().CreateObject(source->gameObject().name(), &root.transform()).AddComponent<eng::SpriteRenderer>();
            // Sprite, layer and order are taken only here; Capture copies just visibility and
            // pose.
            piece.SetSprite(source->sprite());
            piece.SetSortingLayerName(source->sortingLayerName());
            piece.sortingOrder = source->sortingOrder + SortingBehindFigure;
            ghost.pieces.emplace_back(piece);
        }
    }
}

// Prefers a ghost that is not in use, otherwise gives up the one with the greatest age. Null only
// for an empty pool.
GhostTrail::Ghost* GhostTrail::Oldest() {
    Ghost* oldest = nullptr;
    for (Ghost& ghost : ghosts_) {
        if (!ghost.alive) return &ghost;
        if (!oldest || ghost.age > oldest->age) oldest = &ghost;
    }
    return oldest;
}

void GhostTrail::Capture(Ghost& ghost) {
    for (std::size_t i = 0; i < ghost.pieces.size(); ++i) {
        eng::SpriteRenderer* piece = ghost.pieces[i].get();
        const eng::SpriteRenderer* source = figure_[i].get();
        if (!piece) continue;
        const bool shown = source && source->isActiveAndEnabled();
        piece->gameObject().SetActive(shown);
        if (!shown) continue;
        const eng::Transform& from = source->transform();
        eng::Transform& to = piece->transform();
        to.SetPosition(from.position());
        to.SetRotation(from.rotation());
        // World scale serves as local scale because the pool and the ghost roots are never scaled
        // here.
        const eng::Vec2 scale = from.lossyScale();
        to.SetLocalScale({scale.x, scale.y, 1});
    }
    ghost.age = 0;
    ghost.alive = true;
    if (eng::GameObject* root = ghost.root.get()) root->SetActive(true);
    // Ageing by zero sets the fresh tint, replacing the faded one left from the ghost's last use.
    Fade(ghost, 0);
}

void GhostTrail::Fade(Ghost& ghost, float seconds) {
    ghost.age += seconds;
    if (ghost.age >= lifeTime) {
        ghost.alive = false;
        if (eng::GameObject* root = ghost.root.get()) root->SetActive(false);
        return;
    }
    const float left = lifeTime - ghost.age;
    // With the defaults, an age of 0.25 leaves 0.15 of 0.3 seconds: opacity 0.5, so an alpha of
    // 0.6 becomes 0.3.
    const float opacity = fadeTime > 0 ? std::min(1.0f, left / fadeTime) : 1.0f;
    eng::Color tint = ghostMaterial;
    tint.a *= opacity;
    for (const eng::Ref<eng::SpriteRenderer>& piece : ghost.pieces) {
        if (eng::SpriteRenderer* p = piece.get()) p->color = tint;
    }
}

void GhostTrail::Update() {
    const float dt = scene().time().deltaTime();
    for (Ghost& ghost : ghosts_) {
        if (ghost.alive) Fade(ghost, dt);
    }
    if (!openGhostTrail) {
        // Counts the interval as already over, so switching the trail on captures in that same
        // frame.
        sinceCapture_ = intervalTime;
        return;
    }
    sinceCapture_ += dt;
    if (sinceCapture_ < intervalTime) return;
    // Time beyond the interval is dropped, so a long frame yields one ghost, not several.
    sinceCapture_ = 0;
    if (Ghost* ghost = Oldest()) Capture(*ghost);
}

void GhostTrail::OnDestroy() {
    // The pool is not a child of the figure and has to be destroyed separately.
    if (eng::GameObject* pool = pool_.get()) scene().Destroy(pool);
}

}  // namespace vs
