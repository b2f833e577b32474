#pragma once
// One node of the upgrade tree: its icon, its text with the next level's price, its level points,
// bright when it can be bought, grey when the feathers fall short, dark and unread until the node
// it grows from has a level. A tap buys one level.

#include "engine/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/UpgradeTreeDataSO.h"
#include "game/ui/ContainerBase.h"
#include "game/ui/TextSingle.h"

#include <memory>
#include <string>

namespace game {

class UpgradeTreePointsContainer;

// What an unbought unlock node still sells when the player already owns every character and level
// it names (won on the road): the way on to the nodes that grow from it, or nothing at all, which
// it then does not sell.
enum class OwnedUnlock { NotOwned, OpensNext, NothingLeft };

// How a node is drawn, from its record, its bought level, the feathers and its root.
struct UpgradeTreeNodeView {
    int price = 0;
    bool moneyEnough = false;
    bool unlocked = false;
    std::string iconSprite;
    std::string text;
    engine::Color background;
    engine::Color icon;
    engine::Color textColor; // pale on a locked node's dark card, ink otherwise
};

class UpgradeTreeContainer : public ContainerBase {
public:
    GAME_COMPONENT(UpgradeTreeContainer)

    static constexpr const char* kLockedText = "???\n?????";
    static constexpr const char* kTooFewFeathers = "羽毛不足";

    std::shared_ptr<const UpgradeTreeDataSO> upgradeTreeDataSO;
    engine::Ref<engine::ui::Image> containerImage;
    engine::Ref<engine::ui::Image> iconImage;
    engine::Ref<engine::ui::Text> contentText;
    int level = 0;
    int price = 0;
    engine::Ref<UpgradeTreeContainer> rootContainer; // none for a first node
    bool unlocked = false;
    bool moneyEnough = false;
    engine::Ref<UpgradeTreePointsContainer> upgradeTreePointsContainer;

    // `rootLevel` is the root's level as last drawn; nullptr for a node without a root.
    static UpgradeTreeNodeView Draw(const UpgradeTreeDataSO& record, int level, int featherCount,
                                    const int* rootLevel, OwnedUnlock owned = OwnedUnlock::NotOwned);
    // Whether the player owns every character and level the node unlocks, and what buying it
    // would still open; NotOwned for a node bought, unlocking nothing or something not yet owned.
    OwnedUnlock OwnedState() const;
    // A tap buys only an unlocked, affordable node below its top level.
    static bool CanBuy(bool unlocked, int price, int level, int levelMax, int featherCount) {
        return unlocked && price <= featherCount && level < levelMax;
    }

    void SetUpgradeTreeDataSO(std::shared_ptr<const UpgradeTreeDataSO> record);
    void ShowContainer();
    void OnPointerDown() override;
    void Upgrade();
    // The hint over a node that was tapped without the feathers for it; null when none shows.
    TextSingle* TooFewFeathersHint() const { return hint_.Get(); }

    void VisitFields(engine::FieldVisitor& v) override;

private:
    bool nothingLeftToBuy_ = false; // an unlock node whose targets are owned and that opens nothing
    // Says so over the node for a moment: a tap that buys nothing must not look ignored.
    void SayTooFewFeathers();
    // The hint's plate, or the hint itself when it has none.
    static engine::GameObject* PlateOf(TextSingle& hint);
    engine::Ref<TextSingle> hint_;
};

} // namespace game
