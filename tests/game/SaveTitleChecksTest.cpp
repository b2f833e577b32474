/*
 * Runs the TitleChecks steps on a live manager with the game's own content folder, so the expected
 * breaths depend on the character data there. Each test edits the record through a reference, runs
 * a check and reads the result through the same reference.
 */
#include "SaveTestSupport.h"

#include "engine/ContentStore.h"
#include "game/save/TitleChecks.h"

using game::GameFileManager;
using game::TitleChecks;

namespace {
struct TitleChecksTest : gametest::SaveFixture {
    engine::ContentStore store{std::string(GAME_SOURCE_DIR) + "/content"};
};
} // namespace

TEST_F(TitleChecksTest, FinishedTrainingYieldsTheFirstBreathNotYetKnown) {
    GameFileManager* m = NewManager();
    auto& f = m->currentGameFile;
    f.unlockedCharacterList = {"01 tan", "02 qi"};
    f.unlockedBreathList.push_back("water 6"); // tan's first training breath is known already
    f.unlockedBreathList.insert(f.unlockedBreathList.end(),
                                {"lightning 3", "lightning 4", "lightning 5", "wind 3", "wind 4", "wind 5"});
    f.trainingCharacterList = {"01 tan", "02 qi"};
    TitleChecks::CheckTrainingResult(*m, store);
    // water 6 is known, so tan gets water 7.
    EXPECT_EQ(f.trainingResultList, std::vector<std::string>{"water 7"}); // qi has nothing left to learn
    EXPECT_TRUE(f.trainingCharacterList.empty());
    EXPECT_NE(Stored().find(R"("trainingCharacterList":[])"), std::string::npos);
}

TEST_F(TitleChecksTest, LostStartingBreathsComeBackAndACompleteRecordIsNotSaved) {
    GameFileManager* m = NewManager();
    auto& f = m->currentGameFile;
    TitleChecks::CheckLostBreath(*m, store); // tan's starting breaths are among the five defaults
    EXPECT_EQ(m->saveCount, 0);
    f.unlockedCharacterList = {"01 tan", "02 qi", "no such character"};
    f.unlockedBreathList = {"water 2"};
    TitleChecks::CheckLostBreath(*m, store);
    // Missing breaths are appended after water 2, which is not doubled. The unknown character adds
    // nothing, and water 4 and 5 stay away because they are not starting breaths.
    EXPECT_EQ(f.unlockedBreathList,
              (std::vector<std::string>{"water 2", "water 1", "water 3", "lightning 1", "lightning 2"}));
}
