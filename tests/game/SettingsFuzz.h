#pragma once
// Feeds the readers of the two texts beside the content, the settings and the save record, mutated
// copies of texts the game writes. Shared by the seeded fuzz test of the suite and the longer
// stand-alone run (tests/fuzz/settings_fuzz.cpp). Each reader must never throw; what it accepts
// must be within its rules (volumes 0 to 1, a language it knows, counts not below 0) and must
// write back to a text that reads the same.

#include "ContentFuzz.h"
#include "game/save/GameFile.h"
#include "game/save/Preferences.h"

#include <cmath>
#include <random>
#include <stdexcept>
#include <string>

namespace gametest {

class SettingsFuzzer {
public:
    explicit SettingsFuzzer(uint64_t seed) : rng_(seed) {}

    // One mutated text for each reader. Throws std::logic_error when a reader breaks a rule.
    void RunOnce() {
        game::Preferences p;
        p.soundVolume = static_cast<float>(rng_() % 101) / 100;
        p.language = rng_() % 2 ? "zh" : "en";
        p.screenShake = rng_() % 2;
        lastInput_ = MutateJson(p.ToJsonText(), rng_);
        std::string problems;
        if (auto read = game::Preferences::FromJsonText(lastInput_, problems)) {
            ++accepted_;
            for (float v : {read->soundVolume, read->musicVolume})
                if (!(v >= 0 && v <= 1)) throw std::logic_error("a volume outside 0 to 1");
            if (read->language != "zh" && read->language != "en")
                throw std::logic_error("an unknown language");
            std::string again;
            auto back = game::Preferences::FromJsonText(read->ToJsonText(), again);
            if (!back || back->ToJsonText() != read->ToJsonText())
                throw std::logic_error("accepted settings do not write back to themselves");
        }

        game::GameFile f;
        f.featherCount = static_cast<int32_t>(rng_() % 1000);
        f.upgradeTreeBranchList.push_back({"a1 life max", 2});
        f.remindStuffList.push_back("02 qi");
        lastInput_ = MutateJson(f.ToJsonText(), rng_);
        std::string error;
        if (auto read = game::GameFile::FromJsonText(lastInput_, error)) {
            ++accepted_;
            if (read->featherCount < 0 || read->roundIndex < 0 || read->goldCount < 0)
                throw std::logic_error("a negative count read from a save");
            for (const game::UpgradeTreeBranch& b : read->upgradeTreeBranchList)
                if (b.level < 0) throw std::logic_error("a negative tree level read from a save");
            std::string again;
            auto back = game::GameFile::FromJsonText(read->ToJsonText(), again);
            if (!back || back->ToJsonText() != read->ToJsonText())
                throw std::logic_error("an accepted save does not write back to itself");
        }
    }

    const std::string& LastInput() const { return lastInput_; }
    size_t Accepted() const { return accepted_; }

private:
    std::mt19937_64 rng_;
    std::string lastInput_;
    size_t accepted_ = 0;
};

} // namespace gametest
