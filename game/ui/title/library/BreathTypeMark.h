#pragma once
// A breath type's mark in the library: its icon and name in the frame of its type. Pressing it
// lists that type's breaths.

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/BreathTypeDataSO.h"
#include "game/ui/ContainerBase.h"

#include <memory>

namespace game {

class BreathTypeMark : public ContainerBase {
public:
    GAME_COMPONENT(BreathTypeMark)

    static constexpr float kIconLength = 90;

    std::shared_ptr<const BreathTypeDataSO> breathTypeDataSO;
    engine::Ref<engine::ui::Image> containerImage; // the mark's own image, fetched when drawn
    engine::Ref<engine::ui::Image> iconImage;
    engine::Ref<engine::ui::Text> nameText;

    void SetBreathTypeDataSO(std::shared_ptr<const BreathTypeDataSO> record);
    void ShowContainer();
    // White for the type being listed, grey for the others.
    void SetShown(bool current);
    void OnPointerDown() override;

    void VisitFields(engine::FieldVisitor& v) override;
};

} // namespace game
