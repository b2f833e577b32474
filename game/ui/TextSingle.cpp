/*
 * Clones a label from its template, lets callers set its text, colour and font size, and pulses
 * its scale with the run timer on each fixed step.
 */
#include "game/ui/TextSingle.h"

#include "engine/GameObject.h"
#include "game/manager/GameManager.h"
#include "game/util/Prefabs.h"

#include <cmath>

namespace game {

namespace {
Prefab prefab{"Prefab/UI/textSingle"};
} // namespace

GAME_REGISTER_COMPONENT(TextSingle);

void TextSingle::VisitFields(engine::FieldVisitor& v) {
    v.Field("text", text);
}

TextSingle* TextSingle::NewTextSingle() {
    return prefab.Clone<TextSingle>();
}

void TextSingle::ShowText(const std::string& _text) {
    if (engine::ui::Text* t = text.Get()) t->text = _text;
}

void TextSingle::SetColor(engine::Color color) {
    if (engine::ui::Text* t = text.Get()) t->color = color;
}

void TextSingle::SetSize(int fontSize) {
    if (engine::ui::Text* t = text.Get()) t->fontSize = fontSize;
}

void TextSingle::FixedUpdate() {
    const GameManager* gm = GameManager::instance.Get();
    // Stays between 0.9 and 1.1. Without a game manager the timer counts as 0, so the label holds
    // at 1.1.
    const float s = 1 + 0.1f * std::cos(gm ? gm->gameTimer : 0.0f);
    // Replaces the whole local scale on each step, so a scale set elsewhere does not last; use
    // SetSize.
    gameObject()->SetLocalScale({s, s, s});
}

} // namespace game
