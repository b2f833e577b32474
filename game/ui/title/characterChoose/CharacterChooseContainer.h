#pragma once
// One character of the title's chooser: its portrait, bright when unlocked and a black silhouette
// when not, the "new" mark while it is newly unlocked, and a "训练中" label while it trains. Its
// caption names the character, or says how a locked one is unlocked.

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/CharacterDataSO.h"
#include "game/ui/ContainerBase.h"
#include "game/ui/TextSingle.h"

#include <memory>

namespace game {

class CharacterChooseContainer : public ContainerBase {
public:
    GAME_COMPONENT(CharacterChooseContainer)

    engine::Ref<engine::ui::Image> containerImage;
    engine::Ref<engine::ui::Image> characterIconImage;
    // The label over the portrait: above the eye's floor on a phone while it pulses (0.9 to 1.1).
    static constexpr int kTrainingLabelSize = 45;

    std::shared_ptr<const CharacterDataSO> characterDataSO;
    bool unlocked = false;
    bool training = false;
    engine::Ref<TextSingle> trainingText;
    engine::Ref<engine::ui::Text> captionText; // may be absent

    void SetCharacterDataSO(std::shared_ptr<const CharacterDataSO> record);
    void ShowContainer();
    void SetChoose(bool choosed);
    void OnPointerDown() override;

    void VisitFields(engine::FieldVisitor& v) override;
};

} // namespace game
