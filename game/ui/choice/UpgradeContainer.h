#pragma once
// One cell of the level-up offer: the record's icon in its breath type's frame, its text, and
// eight level points (white up to the breath's level or the element's stack count, black beyond).
// It accepts a press 0.5 real seconds after it appears, so a tap meant for the game cannot pick.

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/UpgradeDataSO.h"
#include "game/ui/ContainerBase.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace game {

class UpgradeContainer : public ContainerBase {
public:
    GAME_COMPONENT(UpgradeContainer)

    static constexpr float kEnableSeconds = 0.5f;
    static constexpr float kIconLength = 200;
    // The smallest size a cell's text is set at to keep it inside the cell.
    static constexpr int kSmallestFontSize = 32;

    engine::Ref<engine::ui::Image> containerImage; // the frame, by breath type
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Text> descText;
    std::shared_ptr<const UpgradeDataSO> upgradeDataSO;
    bool canChoose = false;
    engine::Ref<engine::ui::Image> pointPrefab; // hidden; clones go under its parent
    std::vector<engine::Ref<engine::ui::Image>> pointList;
    int32_t levelMax = 8;

    void SetUpgradeData(const std::shared_ptr<const UpgradeDataSO>& record);
    void ShowContainer();
    // The level a record shows: a breath's level in the breath holder, an element's stack count.
    static int32_t LevelOf(const UpgradeDataSO& record);
    // Point i is lit below the level; a level above the point count lights them all.
    static bool PointLit(int32_t i, int32_t level) { return i < level; }

    void Start() override;
    void OnPointerDown() override;
    bool AcceptsPress() const override { return canChoose; }
    void VisitFields(engine::FieldVisitor& v) override;

private:
    int fontSizeCH_ = 0; // the template's size, for the Chinese texts
    engine::Co EnableIE();
};

} // namespace game
