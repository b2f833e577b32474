#pragma once
// Announces newly earned characters, levels and breaths one at a time, each applied to the save only
// when the player confirms it. Modal: its backdrop takes every press behind it, so one panel exists
// at a time and further entries join the open one.

#include "engine/ui/Text.h"
#include "game/data/CharacterDataSO.h"
#include "game/data/LevelDataSO.h"
#include "game/data/UpgradeDataSO.h"
#include "game/ui/PanelBase.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

class NewStuffContainer;

class UnlockNewStuffPanel : public PanelBase {
public:
    GAME_COMPONENT(UnlockNewStuffPanel)

    static constexpr const char* kCharacterTitle = "解锁新人物";
    static constexpr const char* kLevelTitle = "解锁新关卡";
    static constexpr const char* kBreathTitle = "训练完成 解锁新呼吸法";

    // The open panel, if any (the most recent one, as everywhere else).
    static engine::Ref<UnlockNewStuffPanel> instance;

    std::vector<std::shared_ptr<const CharacterDataSO>> unlockCharacterDataSOList;
    std::vector<std::shared_ptr<const LevelDataSO>> unlockLevelDataSOList;
    std::vector<std::shared_ptr<const UpgradeDataSO>> unlockUpgradeDataSOList;
    engine::Ref<NewStuffContainer> newStuffContainerPrefab; // inside the panel; kept inactive
    engine::Ref<engine::ui::Text> titleText;

    // The open panel when there is one; otherwise a clone of "Prefab/UI/unlockNewStuffPanel" on the
    // scene's canvas (the title canvas or the battle canvas).
    static UnlockNewStuffPanel* NewUnlockNewStuffPanel();
    // An announcement panel is open and not yet on its way out.
    static bool IsOpen();

    void AddNewUnlockCharacter(std::shared_ptr<const CharacterDataSO> record);
    void AddNewUnlockLevel(std::shared_ptr<const LevelDataSO> record);
    void AddNewUpgradeDataSO(std::shared_ptr<const UpgradeDataSO> record);
    static std::shared_ptr<const UpgradeDataSO> GetUpgradeDataSOByString(const std::string& key);
    void CheckIfNewStuff();
    void NewStuffContainerConfirm(NewStuffContainer* newStuffContainer);
    void AllChecked();
    // The cell now shown, or nullptr.
    NewStuffContainer* CurrentContainer() const;

    void Awake() override;
    // The first entry shows on the panel's first frame, after the creator has added them all.
    void Start() override;
    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;

    GAME_OPERATIONS(GAME_OP(UnlockNewStuffPanel, AllChecked))

private:
    engine::Ref<NewStuffContainer> current_;
};

} // namespace game
