/*
 * Draws one node of the upgrade tree and sells its next level for feathers. ShowContainer reads
 * the bought level from the save and the feathers from the money manager, lets Draw turn them into
 * texts and colours, and keeps the price and flags that the next tap is judged by. A tap that
 * passes CanBuy spends the feathers, then Upgrade writes the level to the save, has the panel
 * redraw its nodes and hands out what the node unlocks. A node reads its root's level as last
 * drawn, so roots must be drawn before the nodes that grow from them.
 */
#include "game/ui/title/upgradeTree/UpgradeTreeContainer.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/data/CharacterDataSO.h"
#include "game/data/LevelDataSO.h"
#include "game/manager/MoneyManager.h"
#include "game/save/GameFileManager.h"
#include "game/ui/title/TitleCanvas.h"
#include "game/ui/title/TitleCells.h"
#include "game/ui/title/upgradeTree/UpgradeTreePanel.h"
#include "game/ui/title/upgradeTree/UpgradeTreePointsContainer.h"

namespace game {

GAME_REGISTER_COMPONENT(UpgradeTreeContainer);

namespace {
constexpr float kIconLength = 80; // the node's words take the room below it
constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr engine::Color kDark{0.1f, 0.1f, 0.1f, 1};
constexpr engine::Color kInk{0.118f, 0.106f, 0.094f, 1};
constexpr engine::Color kPaleText{0.62f, 0.6f, 0.56f, 1};
// Where the level points sit under the node's middle, in the node's own pixels.
constexpr engine::Vector3 kPointsPosition{0, -150, 0};
constexpr engine::Color kHintRed{0.92f, 0.3f, 0.22f, 1};
constexpr float kHintSeconds = 1.2f;
constexpr engine::Color kHintPlate{0.1f, 0.09f, 0.08f, 0.96f};
// Taken off the width and the height as a whole: a plate 300 wide leaves the centred words 210,
// which is 45 free on each side.
constexpr float kHintInset = 90; // the pulsing words' room inside the plate, both ways
} // namespace

// The level, price and flags are left out because ShowContainer works them out again at each draw.
void UpgradeTreeContainer::VisitFields(engine::FieldVisitor& v) {
    v.Field("upgradeTreeDataSO", upgradeTreeDataSO);
    v.Field("iconImage", iconImage);
    v.Field("contentText", contentText);
    v.Field("rootContainer", rootContainer);
}

// Works from its arguments alone and touches no node, so the caller has to store whatever it needs
// from the returned view.
UpgradeTreeNodeView UpgradeTreeContainer::Draw(const UpgradeTreeDataSO& record, int level, int featherCount,
                                               const int* rootLevel, OwnedUnlock owned) {
    UpgradeTreeNodeView view;
    // The price climbs by the base price with each level bought: at a base of 50 the levels cost
    // 50, 100, 150.
    view.price = (level + 1) * record.price;
    view.moneyEnough = featherCount >= view.price;
    const CharacterDataSO* character = record.unlockCharacterDataSO.get();
    const LevelDataSO* unlockLevel = record.unlockLevelDataSO.get();
    if (character || unlockLevel) {
        // A record that names both a character and a level shows the character's picture and name.
        view.iconSprite = character ? character->iconSprite : unlockLevel->levelIcon;
        const std::string& nameCH = character ? character->characterNameCH : unlockLevel->levelNameCH;
        const std::string& nameEN = character ? character->characterName : unlockLevel->levelName;
        if (owned == OwnedUnlock::NotOwned) {
            view.text = TitleCells::Say("解锁：" + nameCH, "Unlock: " + nameEN);
        } else {
            // Won on the road already: the node says so, and what buying it still opens.
            view.text = TitleCells::Say("已拥有：" + nameCH, nameEN + ": yours");
            if (owned == OwnedUnlock::OpensNext)
                view.text += TitleCells::Say("\n开启下一格", "\nopens the next");
        }
    } else if (!record.unlockBreathList.empty()) {
        // A node that teaches breaths names them by its own name (their family), beside its own icon.
        view.iconSprite = record.upgradeIcon;
        view.text = TitleCells::Say("解锁：" + record.upgradeNameCH, "Unlock: " + record.upgradeName);
    } else {
        view.iconSprite = record.upgradeIcon;
        // An English name beside its values wraps into the icon: the values get a line of their own.
        view.text = TitleCells::Say(record.upgradeNameCH, record.upgradeName) + TitleCells::Say(" : ", "\n") +
                    record.GetUpgradeDataString(level);
    }
    // A node at its top level, or one with nothing left to sell, gets no price line. With a base
    // price of 50, level 1 of 3 reads "100 feathers (1/3)".
    if (level < record.levelMax && owned != OwnedUnlock::NothingLeft)
        view.text += "\n<color=black>" + std::to_string(view.price) + TitleCells::Say("羽毛", " feathers") +
                     "</color>" + TitleCells::Say("(", " (") + std::to_string(level) + "/" +
                     std::to_string(record.levelMax) + ")";
    // A null root level means the node has no root and is open from the start; a root still at
    // level 0 keeps it locked.
    view.unlocked = !rootLevel || *rootLevel > 0;
    // Locking replaces the text built above and blackens the icon, but price and moneyEnough stay
    // filled in, so a caller must check unlocked as well.
    if (!view.unlocked) {
        view.background = kDark;
        view.icon = engine::Color::Black();
        view.text = kLockedText;
        view.textColor = kPaleText;
    } else {
        view.background = view.icon = view.moneyEnough ? engine::Color::White() : kGrey;
        view.textColor = kInk;
    }
    return view;
}

// Compares with the level member, so that must be read from the save before this is called.
OwnedUnlock UpgradeTreeContainer::OwnedState() const {
    const GameFileManager* save = GameFileManager::Live();
    const UpgradeTreeDataSO* record = upgradeTreeDataSO.get();
    // A bought node is drawn as bought; only one still on sale can sell what the player holds.
    if (!save || !record || level >= record->levelMax ||
        (!record->unlockCharacterDataSO && !record->unlockLevelDataSO))
        return OwnedUnlock::NotOwned;
    const GameFile& file = save->currentGameFile;
    // Each target the record names must be owned; when it names both, one missing is enough for
    // NotOwned and the node sells as usual.
    if (record->unlockCharacterDataSO &&
        !TitleCells::Contains(file.unlockedCharacterList, record->unlockCharacterDataSO->name))
        return OwnedUnlock::NotOwned;
    if (record->unlockLevelDataSO &&
        !TitleCells::Contains(file.unlockedLevelList, record->unlockLevelDataSO->name))
        return OwnedUnlock::NotOwned;
    // Nodes know their root but not their dependants, so the panel's list is searched for one
    // whose root is this node. With no panel, or none found, the answer is NothingLeft.
    if (const UpgradeTreePanel* panel = UpgradeTreePanel::instance.Get())
        for (const auto& node : panel->upgradeTreeContainerList)
            if (const UpgradeTreeContainer* n = node.Get(); n && n->rootContainer.Get() == this)
                return OwnedUnlock::OpensNext;
    return OwnedUnlock::NothingLeft;
}

void UpgradeTreeContainer::SetUpgradeTreeDataSO(std::shared_ptr<const UpgradeTreeDataSO> record) {
    upgradeTreeDataSO = std::move(record);
    ShowContainer();
}

void UpgradeTreeContainer::ShowContainer() {
    if (!upgradeTreeDataSO) return;
    const GameFileManager* save = GameFileManager::Live();
    const MoneyManager* money = MoneyManager::instance.Get();
    // Set before OwnedState and Draw, which both depend on it; without a save the node counts as
    // unbought.
    level = save ? save->GetUpgradeTreeBranchLevel(upgradeTreeDataSO->name) : 0;
    const UpgradeTreeContainer* root = rootContainer.Get();
    const OwnedUnlock owned = OwnedState();
    // Kept for OnPointerDown, which then ignores taps on this node.
    nothingLeftToBuy_ = owned == OwnedUnlock::NothingLeft;
    const UpgradeTreeNodeView view = Draw(*upgradeTreeDataSO, level, money ? money->featherCount : 0,
                                          root ? &root->level : nullptr, owned);
    price = view.price;
    moneyEnough = view.moneyEnough;
    unlocked = view.unlocked;
    if (engine::ui::Text* t = contentText.Get()) {
        t->text = view.text;
        t->color = view.textColor;
    }
    TitleCells::ShowIcon(iconImage.Get(), view.iconSprite, kIconLength, view.icon);
    containerImage = GetComponent<engine::ui::Image>();
    if (engine::ui::Image* background = containerImage.Get()) background->color = view.background;
    // The points row is made at the first draw and reused later; if making it failed, the next
    // draw tries again.
    if (!upgradeTreePointsContainer) {
        if (UpgradeTreePointsContainer* points =
                UpgradeTreePointsContainer::NewUpgradeTreePointsContainer()) {
            points->gameObject()->SetParent(gameObject(), false);
            points->gameObject()->SetLocalPosition(kPointsPosition);
            points->gameObject()->SetLocalScale({1, 1, 1});
            upgradeTreePointsContainer = points;
        }
    }
    if (UpgradeTreePointsContainer* points = upgradeTreePointsContainer.Get())
        points->ShowPoints(upgradeTreeDataSO->levelMax, level);
}

void UpgradeTreeContainer::OnPointerDown() {
    ContainerBase::OnPointerDown();
    MoneyManager* money = MoneyManager::instance.Get();
    if (!upgradeTreeDataSO || !money || nothingLeftToBuy_) return;
    // The price and lock are those last drawn, while the feathers are counted at the moment of the
    // tap.
    if (!CanBuy(unlocked, price, level, upgradeTreeDataSO->levelMax, money->featherCount)) {
        // With the node unlocked and below its top level, the price is the one test that can have
        // failed: 149 feathers against 150 gives the hint, a locked or finished node stays silent.
        if (unlocked && level < upgradeTreeDataSO->levelMax) SayTooFewFeathers();
        return;
    }
    // Paid before Upgrade, whose refresh redraws the nodes from the remaining feathers and
    // replaces price with that of the next level.
    money->SpentFeather(price);
    Upgrade();
}

void UpgradeTreeContainer::SayTooFewFeathers() {
    // The earlier hint goes first, so quick repeated taps do not stack plates over the node.
    if (TextSingle* old = hint_.Get()) engine::World::Current().Destroy(PlateOf(*old));
    UpgradeTreePanel* panel = UpgradeTreePanel::instance.Get();
    TextSingle* hint = TextSingle::NewTextSingle();
    if (!hint || !panel) return;
    hint_ = hint;
    // On a dark plate over the node, on the panel itself so it is drawn above the neighbouring
    // nodes: the words stay on the node and are read against the plate, not across the node's own.
    engine::World& world = engine::World::Current();
    engine::GameObject* plate = world.CreateGameObject("tooFewFeathers", panel->gameObject());
    auto* plateRect = plate->AddComponent<engine::ui::RectTransform>();
    const engine::ui::UiPlacement node = engine::ui::RectTransform::PlacementOf(*gameObject());
    // The plate hangs on the panel and not under the node, so the node's scale is multiplied in by
    // hand: 200 wide at scale 0.5 gives 100.
    plateRect->sizeDelta = {node.size.x * node.scale.x, node.size.y * node.scale.y};
    plateRect->SetCanvasPosition(node.CenterPoint());
    auto* backing = plate->AddComponent<engine::ui::Image>();
    backing->color = kHintPlate;
    backing->raycastTarget = false;
    hint->gameObject()->SetParent(plate, false);
    if (auto* rt = hint->GetComponent<engine::ui::RectTransform>()) {
        rt->anchorMin = rt->anchorMax = {0.5f, 0.5f};
        rt->anchoredPosition = {};
        rt->sizeDelta = {plateRect->sizeDelta.x - kHintInset, plateRect->sizeDelta.y - kHintInset};
    }
    if (hint->text) hint->text->wrap = true;
    hint->ShowText(TitleCells::Say(kTooFewFeathers, "Not enough feathers"));
    hint->SetColor(kHintRed);
    hint->SetSize(46);
    world.Destroy(plate, kHintSeconds);
}

// The plate is known by its object name, which must stay the same as the one given in
// SayTooFewFeathers.
engine::GameObject* UpgradeTreeContainer::PlateOf(TextSingle& hint) {
    engine::GameObject* go = hint.gameObject();
    return go->Parent() && go->Parent()->name == "tooFewFeathers" ? go->Parent() : go;
}

void UpgradeTreeContainer::Upgrade() {
    GameFileManager* save = GameFileManager::Live();
    if (!save || !upgradeTreeDataSO) return;
    // Hold the record: the refresh below may redraw this node from it.
    const std::shared_ptr<const UpgradeTreeDataSO> record = upgradeTreeDataSO;
    // Saved before the refresh, because ShowContainer reads the level back from the save.
    save->UpgradeTree(record->name);
    if (UpgradeTreePanel* panel = UpgradeTreePanel::instance.Get()) panel->RefreshPanel();
    if (record->unlockCharacterDataSO) save->UnlockNewCharacter(record->unlockCharacterDataSO->name);
    if (record->unlockLevelDataSO) save->UnlockNewLevel(record->unlockLevelDataSO->name);
    if (record->unlockBreathList.empty()) return;
    // Taught as training teaches: each breath waits as a training result until its announcement is
    // confirmed, so an announcement closed unread is offered again at the training house.
    for (const std::string& key : record->unlockBreathList)
        if (!TitleCells::Contains(save->currentGameFile.unlockedBreathList, key))
            save->AddTrainingResultString(key);
    if (TitleCanvas* canvas = TitleCanvas::instance.Get()) canvas->ShowTrainingResult();
}

} // namespace game
