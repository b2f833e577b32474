#pragma once
// Water 3's weaving stream: it steers, with a smoothed direction, through corner after corner of a
// zigzag that swings across the road while it climbs, and strikes around itself every fixed step.

#include "game/bullet/Bullet.h"

#include <vector>

namespace game {

class WaterThreeBullet : public Bullet {
public:
    GAME_COMPONENT(WaterThreeBullet)

    std::vector<engine::Vector3> points; // the four corner offsets of the path, appended on creation
    float moveSpeed = 4;                 // world units per scaled second
    engine::Vector3 moveDir;             // smoothed flight direction
    engine::Vector3 startPos;            // the path's anchor: the road's centre line at the start's height
    float verticalSpeed = 1;             // climb of the path per corner reached
    float size = 1;                      // scale of the corner offsets

    // The corner the path heads for after `reached` corners.
    static engine::Vector3 PathTarget(engine::Vector3 startPos, const std::vector<engine::Vector3>& points,
                                      int32_t reached, float size, float verticalSpeed);

    void Start() override;
    void FixedUpdate() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    int32_t pointIndex = 0; // path corners reached so far
};

} // namespace game
