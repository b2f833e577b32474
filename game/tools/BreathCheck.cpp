/*
 * Gathers how breaths, bullets and designer-set calls are wired in the scenes and templates handed
 * to it, then judges them against the loaded records and the family tables. Collect has to run for
 * all files before Check, because the rules compare across files: a breath in a scene, say, with
 * the bullets of a template. Collect keeps copies of names, types and flags and no object
 * pointers, so the objects may go once it returns. Check changes none of this and passes each
 * disagreement to the Report callback.
 */
#include "game/tools/BreathCheck.h"

#include "engine/ContentStore.h"
#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "game/breath/BreathController.h"
#include "game/breath/BreathFamily.h"
#include "game/breath/BreathNormal.h"
#include "game/bullet/Bullet.h"
#include "game/save/GameFile.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <set>

namespace game {

namespace {

std::string TypeText(BreathType t) {
    return std::to_string(static_cast<int>(t));
}

// Picks the designer-set calls ({target, component, operation}) out of any component's field table,
// so every button, switch and slider is checked without naming them.
struct CallVisitor : engine::FieldVisitor {
    // Lives only as long as one component's visit: CollectObject reads the target at once and
    // copies out the names it needs.
    struct Call {
        const engine::GameObject* target = nullptr;
        bool targetSet = false;
        std::string component, operation;
    };
    std::vector<Call> calls;
    // The call being read. It is open, with inCall true, from its target field until its operation
    // field.
    Call pending;
    bool inCall = false;

    // A reference named "target" that asks for no component cast opens a call; other references
    // are passed over. Opening one drops an earlier call that never reached its operation.
    void RefField(const char* name, engine::RefBase& ref, engine::ComponentCast cast) override {
        if (std::strcmp(name, "target") != 0 || cast != nullptr) return;
        pending = {};
        inCall = true;
        // Kept apart from the pointer: an id that is set but finds no object is reported
        // differently from a target left blank.
        pending.targetSet = !ref.Id().IsNull();
        pending.target = dynamic_cast<const engine::GameObject*>(ref.GetObject());
    }
    // Relies on the visit order target, component, operation. The operation closes the call, so a
    // component name arriving after it would be ignored, as is any text field met while no call is
    // open.
    void Field(const char* name, std::string& text) override {
        if (!inCall) return;
        if (std::strcmp(name, "component") == 0) pending.component = text;
        if (std::strcmp(name, "operation") == 0) {
            pending.operation = text;
            calls.push_back(pending);
            inCall = false;
        }
    }
    using engine::FieldVisitor::Field;
};

} // namespace

void BreathCheck::Collect(const std::string& file, const engine::GameObject* root) {
    CollectObject(file, root, root->name, false);
    // The bullets a template carries, for the breaths that clone it.
    std::vector<Bullet*> bullets;
    root->GetComponentsInChildren(bullets, true);
    if (bullets.empty()) return;
    // The suffix is cut off by length, so `file` must end in ".json": "Prefab/Bullet/x.json" gives
    // "Prefab/Bullet/x". CheckBreathUses looks the list up by the normalised key, so both sides
    // have to normalise alike.
    const std::string key = file.substr(0, file.size() - std::strlen(".json"));
    auto& list = templateBullets_[engine::ContentStore::NormaliseKey(key).value_or(key)];
    for (const Bullet* b : bullets)
        list.push_back({b->gameObject()->name, b->thisBreathType});
}

// Walks the tree depth first and builds paths such as "root/child". inHolder is passed by value,
// so it covers the controller's object and all below it but does not spread to siblings.
void BreathCheck::CollectObject(const std::string& file, const engine::GameObject* go,
                                const std::string& path, bool inHolder) {
    // A pass of its own, ahead of the breaths, so that a breath listed before the controller on
    // the same object still counts as held.
    for (const auto& c : go->Components())
        if (dynamic_cast<const BreathController*>(c.get())) {
            inHolder = true;
            // Stays set across files: one holder anywhere is enough for CheckBreathUses to judge
            // the records.
            holderSeen_ = true;
        }
    for (const auto& c : go->Components()) {
        if (const auto* b = dynamic_cast<const BreathBase*>(c.get())) {
            const auto* n = dynamic_cast<const BreathNormal*>(b);
            BreathUse use{file,
                          path,
                          b->TypeName(),
                          b->breathName,
                          std::string(b->RecordKey()),
                          std::string(b->BulletKey()),
                          b->upgradeDataSO ? b->upgradeDataSO->name : "",
                          n != nullptr,
                          inHolder};
            // A BreathNormal names its bullet in data, which replaces the key taken from its
            // class. Even an empty bulletName leaves a key that is not empty, so the template
            // check below is not skipped for it.
            if (n) use.bulletKey = "Prefab/Bullet/" + n->bulletName;
            breaths_.push_back(std::move(use));
        }
        CallVisitor calls;
        // VisitFields is not const because a visitor may write to the fields. CallVisitor only
        // reads them, so the cast changes nothing in the content.
        const_cast<engine::Component*>(c.get())->VisitFields(calls);
        for (const CallVisitor::Call& call : calls.calls) {
            CallUse use{file, path, call.component, call.operation, call.targetSet, {}, {}};
            if (call.target)
                for (const auto& tc : call.target->Components()) {
                    use.targetTypes.push_back(tc->TypeName());
                    std::vector<std::string> ops;
                    if (const auto* list = tc->Operations())
                        for (const engine::NamedOperation& op : *list)
                            ops.push_back(op.name);
                    // Pushed even when the component has no operations, so that index i means the
                    // same component in both lists.
                    use.targetOperations.push_back(std::move(ops));
                }
            calls_.push_back(std::move(use));
        }
    }
    for (const engine::GameObject* child : go->Children())
        CollectObject(file, child, path + "/" + child->name, inHolder);
}

// The four passes do not depend on each other; their order only sets the order of the reports.
void BreathCheck::Check(engine::ContentStore& store, const Records& records, const Report& report) const {
    CheckFamilies(store, records, report);
    CheckBreathUses(store, records, report);
    CheckUnlockPaths(records, report);
    CheckCalls(report);
}

namespace {

// Compares the record's name exactly and returns null when there is none.
std::shared_ptr<const UpgradeDataSO> FindRecord(const BreathCheck::Records& records, const std::string& key) {
    for (const auto& r : records.upgrades)
        if (r->name == key) return r;
    return nullptr;
}

// Accepts null, so the result of FindRecord can be passed straight in.
bool IsBreathRecord(const UpgradeDataSO* r) {
    return r && r->thisUpgradeType == UpgradeType::Breath;
}

} // namespace

// Works in both directions: each table entry needs a breath record of the family's type, and each
// type found on a breath record needs a family.
void BreathCheck::CheckFamilies(engine::ContentStore& store, const Records& records,
                                const Report& report) const {
    const std::string upgrades = UpgradeDataSO::kFolder;
    std::map<std::string_view, std::string_view> classOfKey;
    for (const BreathFamily* f : BreathFamilies()) {
        const std::string table = "the " + f->name + " family's table";
        if (f->frameSprite.empty() || !store.FindFile(f->frameSprite, {"svg", "png"}))
            report("sprite", table, "no frame sprite '" + f->frameSprite + "'");
        for (const BreathEntry& e : f->breaths) {
            // emplace keeps the first class under a key. If three classes share one, the second
            // and third are each reported, and both reports name the first.
            if (auto [it, fresh] = classOfKey.emplace(e.key, e.typeName); !fresh)
                report("rule", table,
                       std::string(e.typeName) + " answers to '" + std::string(e.key) + "', as " +
                           std::string(it->second) + " does: one of them kept a copied key");
            auto r = FindRecord(records, std::string(e.key));
            if (!r) {
                report("rule", upgrades + "/" + std::string(e.key) + ".json",
                       "missing: a breath with code of its own (" + std::string(e.typeName) + ")");
                continue;
            }
            if (r->thisUpgradeType != UpgradeType::Breath || r->thisBreathType != f->type)
                report("rule", r->key + ".json", "must be a breath record of type " + TypeText(f->type));
        }
    }
    // Every type a breath record carries needs a family: its frame, its ink and its place in the lists.
    std::set<int> reported;
    // The insert stands last in the condition, so only types without a family are remembered, and
    // only the first record of such a type is reported. Five records of one unknown type give one
    // line.
    for (const auto& r : records.upgrades)
        if (IsBreathRecord(r.get()) && !FamilyOf(r->thisBreathType) &&
            reported.insert(static_cast<int>(r->thisBreathType)).second)
            report("rule", r->key + ".json",
                   "breath type " + TypeText(r->thisBreathType) +
                       " has no family table (game/breath/BreathFamily.cpp), so no frame of its own");
}

// Judges each collected breath on its own, noting the valid keys found in the holder, and then
// asks the reverse: which breath records no held breath answers to.
void BreathCheck::CheckBreathUses(engine::ContentStore& store, const Records& records,
                                  const Report& report) const {
    std::set<std::string> held; // the keys the breath holders answer to
    for (const BreathUse& b : breaths_) {
        const std::string where = "breath '" + b.path + "'";
        const bool keyed = !b.recordKey.empty();
        // The class's own key wins. A breath of designer data has only the breathName from the
        // scene.
        const std::string key = keyed ? b.recordKey : b.breathName;
        if (keyed) {
            // For a breath with a key of its own, the scene may leave breathName and upgradeDataSO
            // empty; they are compared only when given.
            if (!b.breathName.empty() && b.breathName != b.recordKey)
                report("rule", b.file,
                       where + ": breathName '" + b.breathName + "', but " + b.typeName + " answers to '" +
                           b.recordKey + "'");
            if (!b.sceneRecord.empty() && b.sceneRecord != b.recordKey)
                report("rule", b.file,
                       where + ": " + b.typeName + " answers to '" + b.recordKey +
                           "' but its upgradeDataSO is '" + b.sceneRecord + "', another breath's record");
            // The table lists each key with its class: a class that answers to a key the table gives
            // another class was copied and kept the old key.
            const BreathFamily* family = nullptr;
            // A match by class name replaces an earlier match by key, since the key test applies
            // only while this is empty. If class B was copied from A and kept A's key, this ends
            // as B when B has an entry anywhere, and as A when it has none; the latter is the copy
            // reported below.
            std::string_view listed;
            for (const BreathFamily* f : BreathFamilies())
                for (const BreathEntry& e : f->breaths)
                    if (e.typeName == b.typeName || (listed.empty() && e.key == b.recordKey)) {
                        family = f;
                        listed = e.typeName;
                    }
            if (!family)
                report("rule", b.file,
                       where + ": " + b.typeName + " is in no family's table, so no list shows it");
            else if (listed != b.typeName)
                report("rule", b.file,
                       where + ": " + b.typeName + " answers to '" + b.recordKey + "', which the " +
                           family->name + " family's table gives to " + std::string(listed) +
                           ", and is in no table itself: a copied class that kept its key");
        } else if (b.sceneRecord.empty()) {
            report("rule", b.file, where + " has no upgradeDataSO, which picks its run modifiers");
        }
        // The record whose type picks the breath's modifiers.
        const auto record = FindRecord(records, keyed || b.sceneRecord.empty() ? key : b.sceneRecord);
        if (!IsBreathRecord(FindRecord(records, key).get()))
            report("rule", b.file,
                   where + ": breathName '" + key + "' is not the key of a breath in UpgradeDataSOs");
        else if (b.inHolder)
            held.insert(key);
        // No key means there is no template to compare.
        if (b.bulletKey.empty()) continue;
        if (!store.FindFile(b.bulletKey, {"json"})) {
            report("rule", b.file, where + ": no bullet template '" + b.bulletKey + "'");
            continue;
        }
        // Collect stores nothing for a template without bullets, so a missing entry leaves nothing
        // to compare.
        auto bullets = templateBullets_.find(engine::ContentStore::NormaliseKey(b.bulletKey).value_or(""));
        if (!record || bullets == templateBullets_.end()) continue;
        // Every bullet the template carries (its children too) takes the damage bonus of its breath's type.
        for (const BulletUse& bullet : bullets->second)
            if (bullet.type != record->thisBreathType)
                report("rule", b.bulletKey + ".json",
                       "bullet '" + bullet.name + "' is of breath type " + TypeText(bullet.type) +
                           " but its breath '" + key + "' is of type " + TypeText(record->thisBreathType));
    }
    // Without a holder every breath record would fail the loop below, so the one cause is reported
    // instead.
    if (!holderSeen_) {
        report("rule", "Scenes", "no breath holder (an object with a BreathController) in any scene");
        return;
    }
    // Banned records are not exempt here, although CheckUnlockPaths passes over them.
    for (const auto& r : records.upgrades)
        if (IsBreathRecord(r.get()) && !held.count(r->name))
            report("rule", r->key + ".json",
                   "no breath in the breath holder answers to this record, so it never fires");
}

void BreathCheck::CheckUnlockPaths(const Records& records, const Report& report) const {
    // A breath is learned from the first save's list, a character's starting list or its training,
    // or from a tree node that teaches it.
    std::set<std::string> reachable;
    // A default-constructed GameFile is the first save, so the rule follows its starting list when
    // that changes.
    for (const std::string& key : GameFile{}.unlockedBreathList)
        reachable.insert(key);
    for (const auto& c : records.characters) {
        reachable.insert(c->baseUnlockBreathList.begin(), c->baseUnlockBreathList.end());
        reachable.insert(c->trainingUnlockBreathList.begin(), c->trainingUnlockBreathList.end());
    }
    for (const auto& n : records.tree)
        reachable.insert(n->unlockBreathList.begin(), n->unlockBreathList.end());
    // A breath counts as reachable wherever it is listed. Whether the listing character can itself
    // be earned is a rule of ContentCheck.
    for (const auto& r : records.upgrades)
        if (IsBreathRecord(r.get()) && !r->ban && !reachable.count(r->name))
            report("rule", r->key + ".json",
                   "no path unlocks this breath: not in the first save, nor in any character's starting or "
                   "training list, nor taught by a tree node");
}

void BreathCheck::CheckCalls(const Report& report) const {
    for (const CallUse& c : calls_) {
        const std::string where = "'" + c.path + "' calls '" + c.operation + "'";
        // CollectObject leaves this list empty when it could read no components from a target;
        // targetSet then picks the message.
        if (c.targetTypes.empty()) {
            if (c.targetSet)
                report("rule", c.file, where + " on a target that is not there");
            else
                report("rule", c.file, where + " without a target");
            continue;
        }
        // An empty component name matches every component on the target, so any of them may offer
        // the operation. A given name is tried on all components of that type, since an object may
        // carry several. The two flags tell a missing component from a missing operation.
        bool componentFound = false, found = false;
        for (size_t i = 0; i < c.targetTypes.size(); ++i) {
            if (!c.component.empty() && c.component != c.targetTypes[i]) continue;
            componentFound = true;
            const auto& ops = c.targetOperations[i];
            found = found || std::find(ops.begin(), ops.end(), c.operation) != ops.end();
        }
        if (!componentFound)
            report("rule", c.file, where + " of " + c.component + ", which its target does not carry");
        else if (!found)
            report("rule", c.file,
                   where + (c.component.empty() ? "" : " of " + c.component) +
                       ", an operation that does not exist");
    }
}

} // namespace game
