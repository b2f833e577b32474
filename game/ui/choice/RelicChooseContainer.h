#pragma once
// One cell of the relic offer: the relic's icon and text, and a yellow "新物品" label when the save
// has never seen it taken. It accepts a press 0.5 real seconds after it appears.

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/RelicDataSO.h"
#include "game/ui/ContainerBase.h"
#include "game/ui/TextSingle.h"

#include <memory>

namespace game {

class RelicChooseContainer : public ContainerBase {
public:
    GAME_COMPONENT(RelicChooseContainer)

    static constexpr float kEnableSeconds = 0.5f;
    static constexpr const char* kNewLabel = "新物品";
    static constexpr const char* kNewLabelEN = "New";

    engine::Ref<engine::ui::Image> iconImage;
    engine::Ref<engine::ui::Text> contentText;
    std::shared_ptr<const RelicDataSO> relicDataSO;
    bool canChoose = false;
    bool picked = false; // the save's picked relics hold this relic

    void SetRelicDataSO(const std::shared_ptr<const RelicDataSO>& relic);
    void ShowContainer();
    // The save record's picked relics hold `key`; false without a save owner.
    static bool PickedBefore(const std::string& key);

    void Start() override;
    void OnPointerDown() override;
    bool AcceptsPress() const override { return canChoose; }
    void VisitFields(engine::FieldVisitor& v) override;

private:
    engine::Co EnableIE();

    engine::Ref<TextSingle> newLabel_; // the "新物品" label of the relic shown, if any
};

} // namespace game
