#pragma once
// A plain row of hookable trees at a fixed spacing: the world the swing is tried in before the
// generated world exists, and a predictable course for tests.
#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "game/flow/ports.h"

namespace eng {
class Template;
}

namespace vs {

class FixedRowMap : public eng::Behaviour, public MapPort {
public:
    std::shared_ptr<eng::Template> building;
    float firstX = 6;
    float gap = 7;
    int count = 400;

    void InitializationCreate() override { Recreate(); }
    void Recreate() override;
    void DestroyBullet() override {}
    void CreateTombstone(float) override {}
    void SetPlayer(eng::Transform*) override {}
    float NextBuildingAfter(float x) const override;

    void Awake() override;
    void OnDestroy() override;

private:
    eng::Ref<eng::GameObject> root_;
};

}  // namespace vs
