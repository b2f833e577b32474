#pragma once
// A text of the interface with an English twin: the text the template gives is the Chinese one;
// `textEN` is shown instead while the player's language is English. It follows the language each
// time it is shown, and Refresh() redraws every twin under an object after the language changed.

#include "engine/Component.h"

#include <string>

namespace game {

class TextTwin : public engine::Component {
public:
    GAME_COMPONENT(TextTwin)

    std::string textEN;
    // The size while English is shown, for a word much wider than its Chinese; 0: the same size.
    int fontSizeEN = 0;

    void Show();
    // Shows every twin in the subtree of `root`, inactive ones too.
    static void Refresh(engine::GameObject* root);

    void Awake() override;
    void OnEnable() override { Show(); }
    void VisitFields(engine::FieldVisitor& v) override;

private:
    std::string textCH_; // what the template said, read on creation
    int fontSizeCH_ = 0;
    bool read_ = false;
};

} // namespace game
