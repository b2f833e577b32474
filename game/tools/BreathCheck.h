#pragma once
// The content check's rules for breaths and for the calls of buttons and switches: what it collects
// from every scene and template, and what it refuses once the records are loaded. A breath lives in
// three places that must agree: its class (record key and bullet template, GAME_BREATH), its
// family's table (BreathFamily.h) and the content (its record, its component in the breath holder,
// its bullet template); this check is where a disagreement is named.

#include "game/data/CharacterDataSO.h"
#include "game/data/UpgradeDataSO.h"
#include "game/data/UpgradeTreeDataSO.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class ContentStore;
class GameObject;
} // namespace engine

namespace game {

class BreathCheck {
public:
    // (kind, file, reason), as the content check prints them.
    using Report = std::function<void(const char*, const std::string&, const std::string&)>;

    struct Records {
        const std::vector<std::shared_ptr<const UpgradeDataSO>>& upgrades;
        const std::vector<std::shared_ptr<const CharacterDataSO>>& characters;
        const std::vector<std::shared_ptr<const UpgradeTreeDataSO>>& tree;
    };

    // Everything breaths and calls need from one scene or template (its objects not woken); `file`
    // is its key + ".json".
    void Collect(const std::string& file, const engine::GameObject* root);
    void Check(engine::ContentStore& store, const Records& records, const Report& report) const;

private:
    struct BreathUse {
        std::string file, path, typeName;
        std::string breathName;  // as the scene gives it
        std::string recordKey;   // the class's own key; empty for a breath of designer data
        std::string bulletKey;   // the class's bullet template, or Prefab/Bullet/ + bulletName
        std::string sceneRecord; // the record the scene names; empty when none
        bool normal = false;     // a BreathNormal
        bool inHolder = false;   // under a BreathController
    };
    struct CallUse {
        std::string file, path, component, operation;
        bool targetSet = false;
        std::vector<std::string> targetTypes; // the components on the target
        std::vector<std::vector<std::string>> targetOperations;
    };

    void CollectObject(const std::string& file, const engine::GameObject* go, const std::string& path,
                       bool inHolder);
    void CheckBreathUses(engine::ContentStore& store, const Records& records, const Report& report) const;
    void CheckFamilies(engine::ContentStore& store, const Records& records, const Report& report) const;
    void CheckUnlockPaths(const Records& records, const Report& report) const;
    void CheckCalls(const Report& report) const;

    std::vector<BreathUse> breaths_;
    std::vector<CallUse> calls_;
    struct BulletUse {
        std::string name;
        BreathType type;
    };
    std::map<std::string, std::vector<BulletUse>> templateBullets_; // by normalised template key
    bool holderSeen_ = false;
};

} // namespace game
