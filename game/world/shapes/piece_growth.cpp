/*
 * Resizes a piece's sprite and box collider together and reports the resulting sizes. Missing
 * components are skipped or read as zero.
 */
#include "game/world/shapes/piece_growth.h"

#include "engine/core/game_object.h"
#include "engine/physics/box_collider2d.h"
#include "engine/render/sprite_renderer.h"

namespace vs::PieceGrowth {

eng::Vec2 SpriteSize(const eng::GameObject& piece) {
    const auto* sprite = piece.GetComponent<eng::SpriteRenderer>();
    return sprite ? sprite->size() : eng::Vec2{};
}

void Scale(eng::GameObject& piece, eng::Vec2 factor) {
    if (auto* sprite = piece.GetComponent<eng::SpriteRenderer>()) {
        sprite->SetSize({sprite->size().x * factor.x, sprite->size().y * factor.y});
    }
    if (auto* box = piece.GetComponent<eng::BoxCollider2D>()) {
        box->SetSize({box->size().x * factor.x, box->size().y * factor.y});
        box->SetOffset({box->offset().x * factor.x, box->offset().y * factor.y});
    }
}

void GrowColliderHeight(eng::BoxCollider2D& collider, float e) {
    collider.SetSize(collider.size() + eng::Vec2{0, e});
    // The box is centred on its offset, so half the growth goes there: size 4 at offset 2 spans 0
    // to 4, and with e = 2 it becomes size 6 at offset 3, spanning 0 to 6.
    collider.SetOffset(collider.offset() + eng::Vec2{0, e / 2});
}

eng::Vec2 ScaledColliderSize(const eng::GameObject& piece) {
    const auto* box = piece.GetComponent<eng::BoxCollider2D>();
    if (!box) return {};
    // Only the local scale counts, which leaves the result in the parent's units.
    const eng::Vec3 scale = piece.transform().localScale();
    return {box->size().x * scale.x, box->size().y * scale.y};
}

}  // namespace vs::PieceGrowth
