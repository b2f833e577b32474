/*
 * Swaps a text between the wording and size it was created with and its English ones. Awake stores
 * the originals, Show writes whichever Preferences::Text picks, and Refresh runs Show over a
 * subtree.
 */
#include "game/ui/TextTwin.h"

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "game/save/Preferences.h"

#include <vector>

namespace game {

GAME_REGISTER_COMPONENT(TextTwin);

void TextTwin::VisitFields(engine::FieldVisitor& v) {
    v.Field("textEN", textEN);
    v.Field("fontSizeEN", fontSizeEN);
}

void TextTwin::Awake() {
    if (auto* text = GetComponent<engine::ui::Text>(); text && !read_) {
        textCH_ = text->text;
        fontSizeCH_ = text->fontSize;
        read_ = true;
    }
}

void TextTwin::Show() {
    // Refresh can reach a twin that has not woken yet, so the originals are captured first; read_
    // stops later calls from capturing an already swapped text.
    Awake();
    if (auto* text = GetComponent<engine::ui::Text>()) {
        const std::string& shown = Preferences::Text(textCH_, textEN);
        text->text = shown;
        // Comparing addresses tells which string was picked even when both wordings are equal.
        text->fontSize = &shown == &textEN && fontSizeEN > 0 ? fontSizeEN : fontSizeCH_; // the twin is shown
    }
}

void TextTwin::Refresh(engine::GameObject* root) {
    if (!root) return;
    std::vector<TextTwin*> twins;
    root->GetComponentsInChildren(twins, true);
    for (TextTwin* twin : twins)
        twin->Show();
}

} // namespace game
