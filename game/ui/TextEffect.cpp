#include "game/ui/TextEffect.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "game/player/Player.h"
#include "game/util/Prefabs.h"

namespace game {

namespace {
Prefab prefab{"Prefab/textEffect"};
} // namespace

GAME_REGISTER_COMPONENT(TextEffect);

void TextEffect::VisitFields(engine::FieldVisitor& v) {
    v.Field("textMesh", textMesh);
}

TextEffect* TextEffect::NewTextEffect(engine::Vector3 position) {
    TextEffect* effect = prefab.Clone<TextEffect>();
    if (effect) effect->gameObject()->SetPosition(position);
    return effect;
}

void TextEffect::ShowString(const std::string& text) {
    if (engine::TextMesh* mesh = textMesh.Get()) mesh->text = text;
}

void TextEffect::SetColor(engine::Color color) {
    if (engine::TextMesh* mesh = textMesh.Get()) mesh->color = color;
}

void TextEffect::SetSize(float size) {
    if (engine::TextMesh* mesh = textMesh.Get())
        mesh->gameObject()->SetLocalScale(gameObject()->LocalScale() * size);
}

void TextEffect::Start() {
    engine::World::Current().Destroy(gameObject(), 1);
    if (engine::TextMesh* mesh = textMesh.Get()) mesh->sortingOrder = 100;
}

void TextEffect::FixedUpdate() {
    const Player* player = Player::instance.Get();
    const float speed = player ? player->scrollSpeed : 1;
    engine::GameObject* go = gameObject();
    engine::Vector3 p = go->LocalPosition();
    p.y += engine::Time::DeltaTime() * speed;
    go->SetLocalPosition(p);
}

} // namespace game
