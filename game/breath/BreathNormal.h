#pragma once
// A breath made of designer data: per-level numbers from the *Fix fields and one bullet template
// under "Prefab/Bullet/", placed `offset` ahead of the breath (toward its target when it needs one).

#include "engine/GameObject.h"
#include "game/breath/BreathBase.h"

#include <string>

namespace game {

class BreathNormal : public BreathBase {
public:
    GAME_COMPONENT(BreathNormal)

    // How `offset` follows from the scaled numbers.
    enum class OffsetType : int32_t { Radius = 0, HalfLength = 1, Zero = 2 };

    std::string bulletName; // template name under "Prefab/Bullet/"
    int32_t dmgFix = 1;     // damage per level step
    float speedFix = 0.3f;  // numbers at level 1
    float radiusFix = 0.2f;
    float widthFix = 0.2f;
    float lengthFix = 0.3f;
    int32_t workTimeFix = 1;
    float offset = 0; // derived by InitData()
    int32_t targetCountFix = 1;
    OffsetType thisOffsetType = OffsetType::Radius;

    void InitData() override;
    void Work() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    engine::Ref<engine::GameObject> bulletTemplate_;
};

} // namespace game
