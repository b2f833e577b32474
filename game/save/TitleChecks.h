#pragma once
// The title scene's repairs of the save record before the title screens draw: finished training
// becomes pending breath results, and missing starting breaths of unlocked characters come back.

namespace engine {
class ContentStore;
}

namespace game {

class GameFileManager;

class TitleChecks {
public:
    // Each trained character yields its first training breath not yet unlocked; training then ends.
    static void CheckTrainingResult(GameFileManager& save, engine::ContentStore& store);
    // Unlocks every starting breath of an unlocked character that the record is missing.
    static void CheckLostBreath(GameFileManager& save, engine::ContentStore& store);
};

} // namespace game
