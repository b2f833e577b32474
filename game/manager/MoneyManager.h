#pragma once
// The currency counters of the current scene. In "game" the feather counter is the run's catch,
// banked once when the run ends; in "title" it mirrors the bank and purchases write through.

#include "engine/Component.h"

namespace game {

class MoneyManager : public engine::ComponentT<MoneyManager> {
public:
    GAME_COMPONENT(MoneyManager)

    static engine::Ref<MoneyManager> instance;

    int goldCount = 0;
    int featherCount = 0;

    void Awake() override;
    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;

    void GetFeather(int count);
    // Callers check the balance first; nothing here refuses a negative result.
    void SpentFeather(int value);
    void SpentGold(int value);
    // Adds the run's catch to the bank.
    void SaveFeather();

private:
    void ShowFeatherDisplay();
};

} // namespace game
