#pragma once
// A relic's cell. In the library it shows one relic record: its icon and text once the relic has
// ever been picked, dark with "?????" until then.

#include "engine/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/RelicDataSO.h"

#include <memory>

namespace game {

class RelicDisplayContainer : public engine::Component {
public:
    GAME_COMPONENT(RelicDisplayContainer)

    static constexpr float kLibraryIconLength = 100;
    static constexpr const char* kLockedText = "?????";

    engine::Ref<engine::ui::Image> containerImage;
    engine::Ref<engine::ui::Image> iconImage;
    engine::Ref<engine::ui::Text> countText;        // held mode's stack count; may be absent
    std::shared_ptr<const RelicDataSO> relicDataSO; // library mode
    engine::Ref<engine::ui::Text> contentText;      // library mode
    bool picked = false;                            // library mode: the relic was ever taken

    void SetRelicDataSO(std::shared_ptr<const RelicDataSO> relic);
    void ShowContainer();

    void VisitFields(engine::FieldVisitor& v) override;
};

} // namespace game
