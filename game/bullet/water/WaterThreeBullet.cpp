/*
 * Steers toward one target at a time. Start() fills the corner list and sets the anchor, and
 * PathTarget() turns the count of reached corners into a point. Each FixedUpdate() bends the
 * direction toward that point, moves, counts the corner if it is near enough and starts a strike
 * at the new position.
 */
#include "game/bullet/water/WaterThreeBullet.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace game {

GAME_REGISTER_COMPONENT(WaterThreeBullet);

void WaterThreeBullet::VisitFields(engine::FieldVisitor& v) {
    Bullet::VisitFields(v);
    v.Field("moveSpeed", moveSpeed);
    v.Field("verticalSpeed", verticalSpeed);
    v.Field("size", size);
}

void WaterThreeBullet::Start() {
    lastTime = 1;
    Bullet::Start();
    points.push_back({-2, 1, 0});
    points.push_back({2, -1, 0});
    points.push_back({2, 1, 0});
    points.push_back({-2, -1, 0});
    const engine::Vector3 p = gameObject()->Position();
    startPos = engine::Vector3(0, p.y, p.z);
    engine::World::Current().Destroy(gameObject(), 1);
}

// The corner index wraps round while the climb keeps growing. With the four corners, size 1 and
// verticalSpeed 1, reached = 5 picks corner 1, (2, -1, 0), and adds 5 of height: startPos + (2, 4,
// 0). An empty list leaves only the climb and avoids a modulo by zero.
engine::Vector3 WaterThreeBullet::PathTarget(engine::Vector3 startPos,
                                             const std::vector<engine::Vector3>& points, int32_t reached,
                                             float size, float verticalSpeed) {
    const engine::Vector3 p = points.empty() ? engine::Vector3::Zero() : points[reached % points.size()];
    return startPos + p * size + engine::Vector3(0, static_cast<float>(reached) * verticalSpeed, 0);
}

void WaterThreeBullet::FixedUpdate() {
    // No drift with the road: the path is anchored where the stream began.
    const float dt = engine::Time::DeltaTime();
    engine::GameObject* go = gameObject();
    const engine::Vector3 target = PathTarget(startPos, points, pointIndex, size, verticalSpeed);
    const engine::Vector3 to = target - go->Position();
    // Standing on the target gives no direction, so zero is used instead of normalizing a
    // vanishing vector.
    const engine::Vector3 d = to.Magnitude() <= 0.00001f ? engine::Vector3::Zero() : to.Normalized();
    // Closes 35% of the gap per step, so turns are curved: from zero toward a fixed direction the
    // length goes 0.35, then 0.5775.
    moveDir = moveDir + (d - moveDir) * 0.35f;
    const engine::Vector3 p = go->Position() + moveDir * (dt * moveSpeed);
    go->SetPosition(p);
    // Depth is left out of the distance, and at most one corner is counted per step.
    if (engine::Vector2(p.x - target.x, p.y - target.y).Magnitude() < 0.45f) ++pointIndex;
    StartCoroutine(CircleAttackIE(p));
}

} // namespace game
