#pragma once
// The title scene's repairs of the save record before the title screens draw: finished training
// becomes pending breath results, missing starting breaths of unlocked characters come back, and a
// selected character or level that names nothing playable falls back to one that is.

#include <string>
#include <vector>

namespace engine {
class ContentStore;
}

namespace game {

class GameFileManager;
struct GameFile;

// The character and level a run would start with.
struct RunChoice {
    std::string character;          // empty: no character can be played
    std::string level;              // empty: no level can be played
    bool unlockedCharacter = false; // the character had to be unlocked again (the save unlocked none)
    bool unlockedLevel = false;

    bool Playable() const { return !character.empty() && !level.empty(); }
};

class TitleChecks {
public:
    // Each trained character yields its first training breath not yet unlocked; training then ends.
    static void CheckTrainingResult(GameFileManager& save, engine::ContentStore& store);
    // Unlocks every starting breath of an unlocked character that the record is missing.
    static void CheckLostBreath(GameFileManager& save, engine::ContentStore& store);

    // The selection kept when it names an existing, unlocked (for characters, not training) record;
    // otherwise the first unlocked key that is; otherwise, when no unlocked key names a record at
    // all, the first record of the store (not training), unlocked again as a fresh save has it;
    // otherwise nothing (every unlocked character trains). Record keys in store order;
    // `everythingUnlocked` (the designers' switch) counts every record as unlocked.
    static RunChoice ChooseRun(const GameFile& file, const std::vector<std::string>& characters,
                               const std::vector<std::string>& levels, bool everythingUnlocked = false);
    // Writes ChooseRun's answer into the save (saving only on a change); true when it is playable.
    static bool SettleRunChoice(GameFileManager& save, engine::ContentStore& store);
};

} // namespace game
