#pragma once
// The two looks of a monster: its normal material and the bright one of the hit flash.

#include "engine/Component.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class MatManager : public engine::ComponentT<MatManager> {
public:
    GAME_COMPONENT(MatManager)

    static engine::Ref<MatManager> instance;

    engine::SpriteMaterial monsterDefMat = engine::SpriteMaterial::Normal;
    engine::SpriteMaterial monsterHittedMat = engine::SpriteMaterial::HitFlash;

    void Awake() override { instance = this; }
    void VisitFields(engine::FieldVisitor& v) override;
};

} // namespace game
