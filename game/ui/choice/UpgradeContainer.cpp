#include "game/ui/choice/UpgradeContainer.h"

#include "engine/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextMetrics.h"
#include "game/breath/BreathController.h"
#include "game/manager/RelicManager.h"
#include "game/manager/SpriteManager.h"
#include "game/save/Preferences.h"
#include "game/ui/CellList.h"
#include "game/ui/choice/OfferText.h"
#include "game/ui/choice/UpgradeChoosePanel.h"
#include "game/util/GameEngine.h"

namespace game {

GAME_REGISTER_COMPONENT(UpgradeContainer);

void UpgradeContainer::VisitFields(engine::FieldVisitor& v) {
    ContainerBase::VisitFields(v);
    v.Field("containerImage", containerImage);
    v.Field("icon", icon);
    v.Field("descText", descText);
    v.Field("upgradeDataSO", upgradeDataSO);
    v.Field("canChoose", canChoose);
    v.Field("pointPrefab", pointPrefab);
    v.Field("pointList", pointList);
    v.Field("levelMax", levelMax);
}

void UpgradeContainer::SetUpgradeData(const std::shared_ptr<const UpgradeDataSO>& record) {
    upgradeDataSO = record;
    ShowContainer();
}

// Elements are looked up by name, breaths by the record's address. A missing manager counts as
// level 0, so the card still shows, with its points black.
int32_t UpgradeContainer::LevelOf(const UpgradeDataSO& record) {
    if (record.thisUpgradeType == UpgradeType::Element) {
        const RelicManager* rm = RelicManager::instance.Get();
        return rm ? rm->GetElementLevel(record.name) : 0;
    }
    const BreathController* bc = BreathController::instance.Get();
    return bc ? bc->GetUpgradeLevel(&record) : 0;
}

void UpgradeContainer::ShowContainer() {
    if (!upgradeDataSO) return;
    if (engine::ui::Image* image = icon.Get()) {
        image->sprite = upgradeDataSO->upgradeIcon;
        GameEngine::FixImage(image, kIconLength);
    }
    if (engine::ui::Text* text = descText.Get()) {
        if (fontSizeCH_ == 0) fontSizeCH_ = text->fontSize;
        // An English name and description run about half again as long as the Chinese ones: a size
        // smaller keeps both inside the cell, above its level points. The Chinese one is a little
        // smaller than the template's too, so a new breath's name, two lines of description and its
        // numbers fit above the points.
        const int start =
            Preferences::Current().language == "en" ? fontSizeCH_ * 5 / 6 : fontSizeCH_ * 11 / 12;
        // What the pick gives, in numbers: the breath's next level or the element's next stack. A
        // line fits when the cell's own font sets it within the text's width; a text too tall for
        // the cell (a long description above a new breath's numbers) is set a size or two smaller
        // rather than run over the level points.
        const auto* rect = text->GetComponent<engine::ui::RectTransform>();
        const engine::Vector2 room = rect ? rect->Size() : engine::Vector2();
        for (int size = start;; size -= 2) {
            text->fontSize = size;
            OfferText::ForUpgrade(text->text, *upgradeDataSO, [room, size](std::string_view line) {
                return room.x <= 0 ? OfferText::Estimate(line)
                                   : engine::ui::MeasureText(line, size, 0).x <= room.x;
            });
            if (room.y <= 0 || size - 2 < kSmallestFontSize || text->PreferredSize(room.x).y <= room.y) break;
        }
    }

    const int32_t level = LevelOf(*upgradeDataSO);
    static std::vector<int32_t> points; // kept, so that showing a card allocates nothing
    points.clear();
    for (int32_t i = 0; i < levelMax; ++i)
        points.push_back(i);
    RebuildCells(pointList, pointPrefab.Get(), points, [level](engine::ui::Image& point, int32_t i) {
        point.color = PointLit(i, level) ? engine::Color::White() : engine::Color::Black();
    });
    if (engine::ui::Image* frame = containerImage.Get())
        if (const SpriteManager* sm = SpriteManager::instance.Get())
            frame->sprite = sm->GetBreathTypeContainerImageSprite(upgradeDataSO->thisBreathType);
}

void UpgradeContainer::Start() {
    StartCoroutine(EnableIE());
}

engine::Co UpgradeContainer::EnableIE() {
    // Real time, so the card becomes pressable even while game time stands still.
    co_await engine::WaitRealSeconds(kEnableSeconds);
    canChoose = true;
}

void UpgradeContainer::OnPointerDown() {
    ContainerBase::OnPointerDown();
    if (!canChoose) return;
    // The cell answers its own panel, not whichever panel is newest.
    if (UpgradeChoosePanel* panel = PanelOf<UpgradeChoosePanel>()) panel->ChooseUpgradeContainer(this);
}

} // namespace game
