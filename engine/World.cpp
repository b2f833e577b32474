#include "engine/World.h"

#include "engine/Context.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr double kClockEpsilon = 1e-6;
World*& currentWorld() {
    return TheContext().world;
}
} // namespace

double ScaledClock() {
    return currentWorld() ? currentWorld()->time.time : 0;
}
double RealClock() {
    return currentWorld() ? currentWorld()->time.unscaledTime : 0;
}
uint64_t FrameClock() {
    return currentWorld() ? currentWorld()->time.frameCount : 0;
}

World::World() : previous_(currentWorld()) {
    static uint64_t worlds = 0;
    serial_ = ++worlds;
    table_.slots.emplace_back(); // index 0 is the null id
    owned_.emplace_back();
    currentWorld() = this;
    TheContext().objects = &table_;
}

World::~World() {
    // Components are told nothing on teardown: the whole world goes at once.
    for (auto& t : tasks_)
        if (t.handle) t.handle.destroy();
    tasks_.clear();
    tweens.KillAll();
    for (auto& o : owned_)
        o.reset();
    graveyard_.clear();
    retiring_.clear();
    pools_.clear();
    currentWorld() = previous_;
    TheContext().objects = previous_ ? &previous_->table_ : nullptr;
}

void World::NoWorld() {
    GAME_ASSERT(false, "no world exists: game code runs inside a world; create an engine::World "
                       "(or an engine::Session, or a game::Scenario in tests) first");
    std::abort();
}

void World::Register(Object* o) {
    uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<uint32_t>(table_.slots.size());
        table_.slots.emplace_back();
        owned_.emplace_back();
        // Generations start at a value of this world's own, so that an id kept from an earlier
        // world never matches an object of this one.
        table_.slots.back().generation = static_cast<uint32_t>(serial_ << 16) | 1u;
        // The lists that destroying fills can hold every object there is: they get their room while
        // the world grows, not when a crowd bigger than ever dies at once in a steady fight.
        const size_t room = table_.slots.capacity();
        if (freeSlots_.capacity() < room) {
            freeSlots_.reserve(room);
            graveyard_.reserve(room);
            retiring_.reserve(room);
            endOfStepDestroys_.reserve(room);
            parentsWithDeadChildren_.reserve(room);
            objectsWithDeadComponents_.reserve(room);
        }
    }
    table_.slots[index].object = o;
    o->id_ = {index, table_.slots[index].generation};
    o->alive_ = true;
}

void World::Unregister(Object* o) {
    ObjectSlot& s = table_.slots[o->id_.index];
    s.object = nullptr;
    needsSweep_ = true;
    if (++s.generation == 0) s.generation = 1;
    freeSlots_.push_back(o->id_.index);
    o->alive_ = false;
}

GameObject* World::NewObject(std::string name, GameObject* parent, bool asTemplate) {
    auto owned = std::make_unique<GameObject>(std::move(name));
    GameObject* go = owned.get();
    Register(go);
    owned_[go->id_.index] = std::move(owned);
    go->isTemplate_ = asTemplate;
    if (!asTemplate) ++liveObjects_;
    if (parent) {
        go->parent_ = parent;
        parent->children_.push_back(go);
    } else if (!asTemplate) {
        roots_.push_back(go);
    }
    return go;
}

GameObject* World::CreateGameObject(std::string name, GameObject* parent) {
    GameObject* go = NewObject(std::move(name), parent, false);
    go->activeInHierarchy_ = parent ? parent->activeInHierarchy_ : true;
    return go;
}

GameObject* World::CreateTemplate(std::string name) {
    return CreateTemplateObject(std::move(name), nullptr);
}

GameObject* World::CreateTemplateObject(std::string name, GameObject* parent) {
    return NewObject(std::move(name), parent, true);
}

void World::RegisterTemplateComponent(Component* c) {
    Register(c);
}

GameObject* World::CreateDormantObject(std::string name, GameObject* parent) {
    GameObject* go = NewObject(std::move(name), parent, false);
    go->activeInHierarchy_ = false;
    return go;
}

void World::RegisterDormantComponent(Component* c) {
    Place(c);
}

void World::WakeDormant(const std::vector<GameObject*>& roots) {
    for (GameObject* root : roots)
        if (root->IsAlive()) RefreshActive(root, root->parent_ ? root->parent_->activeInHierarchy_ : true);
}

void World::Place(Component* c) {
    Register(c);
    c->placedOrder_ = ++placedCount_;
    List(c, kAllList);
    const uint8_t hooks = c->Hooks();
    if (hooks & kFixedUpdateHook) List(c, kFixedUpdateList);
    if (hooks & kUpdateHook) List(c, kUpdateList);
    if (hooks & kLateUpdateHook) List(c, kLateUpdateList);
}

void World::List(Component* c, uint32_t list) {
    std::vector<Component*>& items = lists_[list].items;
    c->listSlots_[list] = static_cast<uint32_t>(items.size());
    items.push_back(c);
}

void World::Unlist(Component* c) {
    for (uint32_t list = 0; list < kListCount; ++list) {
        uint32_t& slot = c->listSlots_[list];
        if (slot == Component::kNotListed) continue;
        lists_[list].items[slot] = nullptr;
        ++lists_[list].gaps;
        slot = Component::kNotListed;
    }
}

// Closing a list's gaps moves every component after the first one, and each moved component is
// told its new place: a pass over memory all over the heap, worth it only once the gaps are many.
void World::CloseListGaps() {
    for (uint32_t list = 0; list < kListCount; ++list) {
        ComponentList& l = lists_[list];
        if (l.gaps == 0 || l.gaps * 4 < l.items.size()) continue;
        size_t to = 0;
        for (size_t from = 0; from < l.items.size(); ++from)
            if (Component* c = l.items[from]) {
                if (to != from) {
                    c->listSlots_[list] = static_cast<uint32_t>(to);
                    l.items[to] = c;
                }
                ++to;
            }
        l.items.resize(to);
        l.gaps = 0;
    }
}

void World::CallOnEnable(Component* c) {
    c->enabledCalled_ = true;
    const uint32_t type = c->TypeIndex();
    if (type >= enabled_.size()) enabled_.resize(type + 1);
    EnabledList& list = enabled_[type];
    c->enabledSlot_ = static_cast<uint32_t>(list.items.size());
    list.items.push_back(c);
    ++list.count;
    c->OnEnable();
}

void World::CallOnDisable(Component* c) {
    c->enabledCalled_ = false;
    EnabledList& list = enabled_[c->TypeIndex()];
    if (list.items.size() == list.count) listsWithGaps_.push_back(c->TypeIndex());
    list.items[c->enabledSlot_] = nullptr;
    --list.count;
    c->OnDisable();
}

void World::CloseEnabledGaps() {
    // As with the lists of placed components (CloseListGaps): readers skip gaps, so a list is
    // closed up only once its gaps are a quarter of it; until then it stays listed here.
    size_t keep = 0;
    for (uint32_t type : listsWithGaps_) {
        EnabledList& list = enabled_[type];
        std::vector<Component*>& items = list.items;
        if ((items.size() - list.count) * 4 < items.size()) {
            listsWithGaps_[keep++] = type;
            continue;
        }
        size_t to = 0;
        for (size_t from = 0; from < items.size(); ++from)
            if (Component* c = items[from]) {
                if (to != from) {
                    c->enabledSlot_ = static_cast<uint32_t>(to);
                    items[to] = c;
                }
                ++to;
            }
        items.resize(to);
    }
    listsWithGaps_.resize(keep);
}

void World::OnComponentAdded(GameObject* go, Component* c) {
    if (go->isTemplate_) {
        Register(c);
        return;
    }
    // A recycled clone is reset from its template, which has no such component: it is dropped when
    // the clone is parked.
    if (go->cloneRoot_) go->cloneRoot_->grown_ = true;
    Place(c);
    if (go->activeInHierarchy_) {
        c->awoken_ = true;
        c->Awake();
        if (c->IsAlive() && c->enabled_ && go->activeInHierarchy_) {
            CallOnEnable(c);
            pendingStarts_.push_back(c);
        }
    }
}

// Brings the flags of a subtree up to date and runs the hooks of what changed.
void World::RefreshActive(GameObject* go, bool parentActive) {
    bool now = parentActive && go->activeSelf_;
    // Unchanged here means unchanged below: children follow their parent.
    if (now == go->activeInHierarchy_) return;
    go->activeInHierarchy_ = now;
    if (now) {
        Activate(go);
    } else {
        for (size_t i = 0; i < go->components_.size(); ++i) {
            Component* c = go->components_[i].get();
            ++c->coroutineEpoch_; // deactivation ends the object's timed sequences
            if (c->IsAlive() && c->enabledCalled_) CallOnDisable(c);
        }
    }
    for (size_t i = 0; i < go->children_.size(); ++i)
        if (go->children_[i]->IsAlive()) RefreshActive(go->children_[i], now);
}

void World::Activate(GameObject* go) {
    for (size_t i = 0; i < go->components_.size() && go->activeInHierarchy_; ++i) {
        Component* c = go->components_[i].get();
        if (!c->IsAlive()) continue;
        if (!c->awoken_) {
            c->awoken_ = true;
            c->Awake();
        }
        if (c->IsAlive() && c->enabled_ && !c->enabledCalled_ && go->activeInHierarchy_) {
            CallOnEnable(c);
            if (!c->started_) pendingStarts_.push_back(c);
        }
    }
}

void World::OnActiveChanged(GameObject* go) {
    if (go->isTemplate_ || !go->IsAlive()) return;
    bool parentActive = go->parent_ ? go->parent_->activeInHierarchy_ : true;
    RefreshActive(go, parentActive);
}

void World::OnEnabledChanged(Component* c) {
    GameObject* go = c->gameObject_;
    if (!go || go->isTemplate_ || !go->activeInHierarchy_ || !c->awoken_) return;
    if (c->enabled_ && !c->enabledCalled_) {
        CallOnEnable(c);
        if (!c->started_) pendingStarts_.push_back(c);
    } else if (!c->enabled_ && c->enabledCalled_) {
        CallOnDisable(c);
    }
}

void World::OnParentChanged(GameObject* go) {
    if (go->isTemplate_) return;
    // An object that leaves its clone's tree takes its part of the tree with it: the clone can no
    // longer be rebuilt from its template.
    if (go->cloneRoot_ && go->cloneRoot_ != go) Spoil(go);
    // A root that gains a parent leaves the root list, and the reverse.
    std::erase(roots_, go);
    if (!go->parent_) roots_.push_back(go);
    OnActiveChanged(go);
}

// What a clone copies of each object besides its name, children and components; it starts asleep.
void World::CopyObjectState(GameObject* go, const GameObject* src) {
    go->tag = src->tag;
    go->localPosition_ = src->localPosition_;
    go->localRotation_ = src->localRotation_;
    go->localScale_ = src->localScale_;
    go->activeSelf_ = src->activeSelf_;
    go->activeInHierarchy_ = false;
    go->dontDestroyOnLoad_ = false;
}

GameObject* World::CloneTree(const GameObject* src, GameObject* parent, bool recyclable, GameObject* root,
                             CloneMap& map) {
    // The new root joins its parent only once the whole tree is copied: a parent inside the source's
    // own tree would otherwise see the copy among the children being copied, and copy it again
    // without end.
    const bool top = root == nullptr;
    GameObject* go = NewObject(src->name, top ? nullptr : parent, false);
    if (recyclable) {
        // What the source was made from (it has the same shape: see MatchesShape).
        go->templateOf_ = src->isTemplate_ ? src : src->templateOf_;
        go->cloneRoot_ = root ? root : go;
    }
    CopyObjectState(go, src);
    map.emplace_back(src->Id(), go);
    for (auto& c : src->components_) {
        if (!c->IsAlive()) continue;
        std::unique_ptr<Component> copy = c->CloneComponent();
        Component* raw = copy.get();
        raw->gameObject_ = go;
        go->components_.push_back(std::move(copy));
        Place(raw);
        map.emplace_back(c->Id(), raw);
    }
    for (GameObject* child : src->children_)
        if (child->IsAlive()) CloneTree(child, go, recyclable, go->cloneRoot_ ? go->cloneRoot_ : go, map);
    if (top && parent) {
        // NewObject has just put the root last in the root list, and nothing since has added a root.
        roots_.pop_back();
        go->parent_ = parent;
        parent->children_.push_back(go);
    }
    return go;
}

namespace {
// Points every reference that targets the original tree at the matching copy.
class RemapVisitor final : public FieldVisitor {
public:
    explicit RemapVisitor(const std::vector<std::pair<ObjectId, Object*>>& map) : map_(map) {}

    void RefField(const char*, RefBase& ref, ComponentCast) override { Remap(ref); }
    void RefListField(const char*, std::vector<RefBase>& refs, ComponentCast) override {
        for (auto& r : refs)
            Remap(r);
    }

private:
    void Remap(RefBase& ref) {
        if (ref.Id().IsNull()) return;
        for (auto& [from, to] : map_)
            if (from == ref.Id()) {
                ref.SetId(to->Id());
                return;
            }
    }
    const std::vector<std::pair<ObjectId, Object*>>& map_;
};
} // namespace

GameObject* World::InstantiateDormant(const GameObject* original, GameObject* parent) {
    if (!original || !original->IsAlive()) return nullptr;
    // Nothing below runs a hook, so one map serves every clone.
    cloneMap_.clear();
    // A template, or a live object made from one and still of its shape, has clones that can be
    // recycled: they are reset from `original` itself, so a live original's own values are copied
    // exactly as a new clone would copy them.
    const GameObject* shapeOf = original->isTemplate_ ? original : original->templateOf_;
    // An object made from no template (such as a hidden cell of a list in a scene) keeps a pool of
    // its own while it lives. A clone of one is not: its clones are built anew.
    if (!shapeOf && !original->cloneRoot_) shapeOf = original;
    ClonePool* pool = shapeOf ? &PoolOf(shapeOf) : nullptr;
    if (pool && !MatchesShape(*pool, original)) pool = nullptr;
    GameObject* root = pool ? Recycle(*pool, parent) : nullptr;
    if (!root) {
        root = CloneTree(original, parent, pool != nullptr, nullptr, cloneMap_);
        if (pool) {
            root->pool_ = shapeOf->pool_;
            // Room for its parts once it is destroyed, so that parking it later allocates nothing.
            root->parked_.reserve(pool->shape.size() - 1);
            ++freshClones_;
        }
    }
    if (pool) {
        pool->highWater = std::max(pool->highWater, ++pool->live);
        // Room to park them all, taken while the pool grows rather than when they die.
        if (pool->free.capacity() < pool->highWater)
            pool->free.reserve(std::max(pool->highWater, 2 * pool->free.capacity()));
    }
    RemapVisitor remap(cloneMap_);
    for (auto& [from, to] : cloneMap_)
        if (auto* c = dynamic_cast<Component*>(to)) c->VisitFields(remap);
    return root;
}

size_t World::CloneHighWaterTotal() const {
    size_t total = retiredHighWater_;
    for (const ClonePool& pool : pools_)
        total += pool.highWater;
    return total;
}

World::ClonePool& World::PoolOf(const GameObject* shapeOf) {
    if (shapeOf->pool_ == 0) {
        // The pool of an object destroyed earlier is taken again once none of its clones is left.
        size_t slot = 0;
        while (slot < pools_.size() && !(pools_[slot].retired && pools_[slot].live == 0))
            ++slot;
        if (slot == pools_.size()) pools_.emplace_back();
        ClonePool& pool = pools_[slot];
        if (pool.retired) {
            retiredHighWater_ += pool.highWater;
            pool.shape.clear();
            pool.parentOf.clear();
            pool.childCount.clear();
            pool.componentCount.clear();
            pool.componentTypes.clear();
            pool.highWater = 0;
            pool.retired = false;
        }
        // Pre-order, the order in which CloneTree builds (and DestroyGameObject meets) the objects;
        // only what lives, as CloneTree copies only that.
        auto walk = [&pool](auto& self, const GameObject* go, uint32_t parent) -> void {
            const auto index = static_cast<uint32_t>(pool.shape.size());
            pool.shape.push_back(go);
            pool.parentOf.push_back(parent);
            uint32_t children = 0, components = 0;
            for (const GameObject* child : go->children_)
                children += child->IsAlive();
            pool.childCount.push_back(children);
            for (const auto& c : go->components_)
                if (c->IsAlive()) {
                    ++components;
                    pool.componentTypes.push_back(c->TypeIndex());
                }
            pool.componentCount.push_back(components);
            for (const GameObject* child : go->children_)
                if (child->IsAlive()) self(self, child, index);
        };
        walk(walk, shapeOf, 0);
        const_cast<GameObject*>(shapeOf)->pool_ = static_cast<uint32_t>(slot + 1);
    }
    return pools_[shapeOf->pool_ - 1];
}

// True when what CloneTree would copy of `original` (its live objects and components) has the
// pool's shape; sourceParts_ then holds those objects in pre-order.
bool World::MatchesShape(const ClonePool& pool, const GameObject* original) {
    sourceParts_.clear();
    size_t type = 0;
    auto walk = [&](auto& self, const GameObject* go) -> bool {
        const size_t i = sourceParts_.size();
        if (i >= pool.shape.size()) return false;
        sourceParts_.push_back(go);
        uint32_t components = 0;
        for (const auto& c : go->components_) {
            if (!c->IsAlive()) continue;
            if (components++ == pool.componentCount[i] || c->TypeIndex() != pool.componentTypes[type++])
                return false;
        }
        if (components != pool.componentCount[i]) return false;
        uint32_t children = 0;
        for (const GameObject* child : go->children_) {
            if (!child->IsAlive()) continue;
            if (++children > pool.childCount[i] || !self(self, child)) return false;
        }
        return children == pool.childCount[i];
    };
    return walk(walk, original) && sourceParts_.size() == pool.shape.size();
}

// Takes a parked clone of the pool's shape and makes it a clone of the objects in sourceParts_, in
// the order and with the values CloneTree would give a new one.
namespace {
void PrefetchLines(const void* p, size_t bytes) {
    const auto* c = static_cast<const char*>(p);
    for (size_t at = 0; at < bytes; at += 64)
        __builtin_prefetch(c + at);
}
} // namespace

GameObject* World::Recycle(ClonePool& pool, GameObject* parent) {
    if (pool.free.empty()) return nullptr;
    std::unique_ptr<GameObject> rootOwned = std::move(pool.free.back());
    pool.free.pop_back();
    {
        // A parked clone's memory has not been touched since it was parked, and a burst of clones
        // (the deaths of a whole crowd in one step) would wait on it object after object. The
        // clones that come next are asked for ahead, one level of pointers each, so their misses
        // overlap this one's work: the fifth next's root, the fourth next's lists, the third next's
        // parts and root components, the second next's parts' lists, the next one's components.
        const size_t n = pool.free.size();
        auto lines = [](const auto& list) {
            if (!list.empty()) PrefetchLines(list.data(), list.size() * sizeof(list[0]));
        };
        if (n >= 5) PrefetchLines(pool.free[n - 5].get(), sizeof(GameObject));
        if (n >= 4) {
            lines(pool.free[n - 4]->parked_);
            lines(pool.free[n - 4]->components_);
        }
        if (n >= 3) {
            for (const auto& part : pool.free[n - 3]->parked_)
                PrefetchLines(part.get(), sizeof(GameObject));
            for (const auto& c : pool.free[n - 3]->components_)
                __builtin_prefetch(c.get());
        }
        if (n >= 2)
            for (const auto& part : pool.free[n - 2]->parked_)
                lines(part->components_);
        if (n >= 1)
            for (const auto& part : pool.free[n - 1]->parked_)
                for (const auto& c : part->components_)
                    __builtin_prefetch(c.get());
    }
    GameObject* root = rootOwned.get();
    recycledParts_.clear();
    recycledParts_.push_back(root);
    for (auto& part : root->parked_)
        recycledParts_.push_back(part.get());
    for (size_t i = 0; i < recycledParts_.size(); ++i) {
        GameObject* go = recycledParts_[i];
        const GameObject* src = sourceParts_[i];
        Register(go);
        owned_[go->id_.index] = i == 0 ? std::move(rootOwned) : std::move(root->parked_[i - 1]);
        ++liveObjects_;
        go->children_.clear();
        go->deadChildren_ = 0;
        go->parent_ = i == 0 ? parent : recycledParts_[pool.parentOf[i]];
        if (go->parent_)
            go->parent_->children_.push_back(go);
        else
            roots_.push_back(go);
        go->name = src->name;
        CopyObjectState(go, src);
        go->templateOf_ = src->isTemplate_ ? src : src->templateOf_; // as CloneTree sets it
        cloneMap_.emplace_back(src->Id(), go);
        size_t j = 0;
        for (const auto& from : src->components_) {
            if (!from->IsAlive()) continue;
            Component* c = go->components_[j++].get();
            c->AssignFrom(*from);
            c->awoken_ = false;
            c->started_ = false;
            c->enabledCalled_ = false;
            Place(c);
            cloneMap_.emplace_back(from->Id(), c);
        }
    }
    root->parked_.clear();
    return root;
}

// `part` (not its clone's root) leaves its clone: the clone is spoiled, and `part` with what hangs
// under it from that clone is no longer a part of it.
void World::Spoil(GameObject* part) {
    GameObject* root = part->cloneRoot_;
    root->spoiled_ = true;
    auto detach = [root](auto& self, GameObject* go) -> void {
        if (go->cloneRoot_ != root) return;
        go->cloneRoot_ = nullptr;
        for (GameObject* child : go->children_)
            self(self, child);
    };
    detach(detach, part);
}

// At the end of the frame, when no list holds them any more, the clones destroyed whole wait in
// their template's pool.
void World::ParkRetired() {
    for (ClonePool& pool : pools_)
        pool.reserving = 0;
    for (auto& owned : retiring_) {
        GameObject* root = owned.get();
        root->retiring_ = false;
        ClonePool& pool = pools_[root->pool_ - 1];
        --pool.live;
        if (!root->spoiled_ && !pool.retired && root->parked_.size() + 1 == pool.shape.size() &&
            pool.free.size() < pool.highWater) {
            if (root->grown_) {
                // What was added to its objects comes after their own components: it goes.
                for (size_t i = 0; i < pool.shape.size(); ++i) {
                    auto& components = (i == 0 ? root : root->parked_[i - 1].get())->components_;
                    if (components.size() > pool.componentCount[i])
                        components.erase(components.begin() + pool.componentCount[i], components.end());
                }
                root->grown_ = false;
            }
            pool.free.push_back(std::move(owned));
        } else {
            owned.reset();
        }
    }
    retiring_.clear();
}

GameObject* World::Instantiate(const GameObject* original, GameObject* parent) {
    GameObject* root = InstantiateDormant(original, parent);
    if (root) RefreshActive(root, parent ? parent->activeInHierarchy_ : true);
    return root;
}

GameObject* World::Instantiate(const GameObject* original, Vector3 position, float rotation,
                               GameObject* parent) {
    // Placed before its hooks run, as if it had been made there.
    GameObject* root = InstantiateDormant(original, parent);
    if (!root) return nullptr;
    root->SetPosition(position);
    root->SetRotation(rotation);
    RefreshActive(root, parent ? parent->activeInHierarchy_ : true);
    return root;
}

size_t World::Reserve(const GameObject* original, size_t count) {
    if (!original || !original->IsAlive() || !original->isTemplate_) return 0;
    ClonePool& pool = PoolOf(original);
    if (pool.retired) return 0;
    const size_t waiting = pool.free.size() + pool.reserving;
    if (waiting >= count) return 0;
    const size_t build = count - waiting;
    std::vector<GameObject*> built;
    built.reserve(build);
    // New ones: the waiting clones step aside, or the first of them would be taken and parked again.
    std::vector<std::unique_ptr<GameObject>> waitingNow;
    waitingNow.swap(pool.free);
    for (size_t i = 0; i < build; ++i)
        built.push_back(InstantiateDormant(original, nullptr));
    waitingNow.swap(pool.free);
    for (GameObject* go : built)
        DestroyNow(go); // asleep: neither OnDisable nor OnDestroy runs
    pool.reserving += build;
    // Room in the lists of enabled components that the clones join when they come.
    const std::vector<uint32_t>& types = pool.componentTypes;
    for (size_t i = 0; i < types.size(); ++i) {
        if (std::find(types.begin(), types.begin() + static_cast<std::ptrdiff_t>(i), types[i]) !=
            types.begin() + static_cast<std::ptrdiff_t>(i))
            continue; // counted with its first
        const auto perClone = static_cast<size_t>(std::count(types.begin(), types.end(), types[i]));
        if (types[i] >= enabled_.size()) enabled_.resize(types[i] + 1);
        std::vector<Component*>& items = enabled_[types[i]].items;
        items.reserve(items.size() + perClone * count);
    }
    // A pool parks no more clones than it had at once: those waiting count as had.
    pool.highWater = std::max(pool.highWater, pool.free.size() + pool.live);
    if (pool.free.capacity() < pool.highWater) pool.free.reserve(pool.highWater);
    return build;
}

Component* World::InstantiateComponent(const Component* c, GameObject* parent) {
    if (!c || !c->IsAlive() || !c->gameObject_) return nullptr;
    // The copy's component sits at the same place in the same object.
    const GameObject* go = c->gameObject_;
    size_t index = 0;
    for (size_t i = 0; i < go->components_.size(); ++i)
        if (go->components_[i].get() == c) index = i;
    GameObject* copy = Instantiate(go, parent);
    if (!copy || index >= copy->components_.size()) return nullptr;
    Component* result = copy->components_[index].get();
    return result->IsAlive() ? result : nullptr;
}

void World::Destroy(Object* object) {
    if (object && object->IsAlive()) DestroyNow(object);
}

void World::Destroy(Object* object, float delay) {
    if (!object || !object->IsAlive()) return;
    if (delay > 0)
        timers_.push_back({object->Id(), time.time + delay, {}});
    else
        endOfStepDestroys_.push_back(object->Id());
}

void World::RunEndOfStepDestroys() {
    // Destroying may ask for more (an OnDestroy that ends another object): those go in this pass.
    for (size_t i = 0; i < endOfStepDestroys_.size(); ++i)
        if (Object* o = Resolve(endOfStepDestroys_[i])) DestroyNow(o);
    endOfStepDestroys_.clear();
}

void World::DestroyNow(Object* object) {
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        if (go->isTemplate_) return; // templates belong to the content store
        if (go->cloneRoot_ && go->cloneRoot_ != go) Spoil(go);
        if (go->parent_) {
            // The parent's list drops it on its next read or at the end of the frame.
            if (go->parent_->deadChildren_++ == 0) parentsWithDeadChildren_.push_back(go->parent_);
            go->parent_ = nullptr;
            go->TransformChanged(); // what reads it while it goes sees it as a root, as it now is
        }
        // A destroyed root stays listed (reading as not alive) until the end-of-frame sweep, so
        // destroying many objects in one frame costs one pass over the roots, not one each.
        DestroyGameObject(go);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (c->gameObject_ && c->gameObject_->isTemplate_) return;
        if (c->gameObject_ && c->gameObject_->cloneRoot_) c->gameObject_->cloneRoot_->spoiled_ = true;
        DestroyComponent(c, false);
    }
}

void World::DestroyGameObject(GameObject* go) {
    uint32_t index = go->Id().index;
    // Taken at once, in tree order, so that a recycled clone's objects line up with its template's.
    GameObject* cloneRoot = go->cloneRoot_;
    if (cloneRoot == go && go->pool_) {
        // Counted as alive until the end of the frame, when its memory is freed or parked.
        go->retiring_ = true;
        retiring_.push_back(std::move(owned_[index]));
    } else if (cloneRoot && cloneRoot->retiring_) {
        cloneRoot->parked_.push_back(std::move(owned_[index]));
    } else if (!cloneRoot && go->pool_) {
        // An object that keeps its own pool: no clone is made of it again, so its waiting clones
        // are freed, and so are the others once they are destroyed.
        ClonePool& pool = pools_[go->pool_ - 1];
        pool.retired = true;
        pool.free.clear();
    }
    if (owned_[index]) graveyard_.push_back(std::move(owned_[index]));
    bool wasActive = go->activeInHierarchy_;
    go->activeInHierarchy_ = false;
    for (size_t i = 0; i < go->components_.size(); ++i) {
        Component* c = go->components_[i].get();
        if (!c->IsAlive()) continue;
        if (wasActive && c->enabledCalled_) CallOnDisable(c);
    }
    for (size_t i = 0; i < go->components_.size(); ++i)
        if (go->components_[i]->IsAlive()) DestroyComponent(go->components_[i].get(), true);
    // Children go with their parent. The list is swapped for a spare one, so that what their hooks
    // do to this object's children cannot disturb the walk, and no list loses its capacity.
    if (!go->children_.empty()) {
        std::vector<GameObject*> children;
        if (!childBuffers_.empty()) {
            children = std::move(childBuffers_.back());
            childBuffers_.pop_back();
        }
        children.swap(go->children_);
        go->deadChildren_ = 0;
        for (GameObject* child : children) {
            if (!child->IsAlive()) continue; // destroyed earlier, not yet dropped from the list
            child->parent_ = nullptr;
            DestroyGameObject(child);
        }
        // The object gets its own list's room back, for when its clone is recycled, unless the
        // hooks put something under it meanwhile.
        children.clear();
        if (go->children_.empty()) children.swap(go->children_);
        childBuffers_.push_back(std::move(children));
    }
    // Tweens of a destroyed target stop at their next step: they test their target first.
    --liveObjects_;
    Unregister(go);
}

void World::DestroyComponent(Component* c, bool fromObject) {
    if (!fromObject && c->enabledCalled_) CallOnDisable(c);
    ++c->coroutineEpoch_;
    if (c->awoken_) c->OnDestroy();
    Unlist(c);
    Unregister(c);
    if (!fromObject && c->gameObject_) objectsWithDeadComponents_.push_back(c->gameObject_);
}

void World::DontDestroyOnLoad(GameObject* go) {
    if (!go) return;
    // Only a whole tree can survive: the mark goes on its root.
    go->Root()->dontDestroyOnLoad_ = true;
}

std::vector<GameObject*> World::RootObjects() const {
    std::vector<GameObject*> out;
    for (GameObject* r : roots_)
        if (r->IsAlive()) out.push_back(r);
    return out;
}

namespace {
GameObject* FindIn(GameObject* go, std::string_view name) {
    if (!go->IsAlive() || !go->ActiveInHierarchy()) return nullptr;
    if (go->name == name) return go;
    for (GameObject* c : go->Children())
        if (auto* f = FindIn(c, name)) return f;
    return nullptr;
}
} // namespace

GameObject* World::Find(std::string_view name) const {
    for (GameObject* r : roots_)
        if (auto* f = FindIn(r, name)) return f;
    return nullptr;
}

void World::LoadScene(std::string name) {
    pendingScene_ = std::move(name);
    hasPendingScene_ = true;
}

void World::UnloadScene() {
    idleWhenUntimed = false;
    std::vector<GameObject*> roots = roots_;
    for (GameObject* r : roots)
        if (r->IsAlive() && !r->dontDestroyOnLoad_) DestroyNow(r);
}

bool World::LoadSceneNow(const std::string& name) {
    UnloadScene();
    sceneName_ = name;
    sceneLoadFailed_ = true;
    if (!sceneLoader) {
        LogError("no scene loader is set; cannot load scene '" + name + "'");
        return false;
    }
    sceneLoadFailed_ = !sceneLoader(*this, name);
    return !sceneLoadFailed_;
}

CoroutineId World::StartCoroutine(Component* owner, Co co) {
    Co::Handle h = co.Release();
    if (!h || !owner || !owner->IsAlive()) {
        if (h) h.destroy();
        return {};
    }
    CoroutineId id{nextCoroutine_++};
    h.promise().leaf = h;
    // The first part runs at once, as the caller expects.
    h.resume();
    if (h.promise().done) {
        h.destroy();
        return id;
    }
    const Co::promise_type& p = h.promise();
    tasks_.push_back({owner->Id(), owner->coroutineEpoch_, h, id, false, p.wait, p.wakeAt, p.suspendedFrame});
    return id;
}

void World::StopCoroutine(CoroutineId id) {
    for (auto& t : tasks_)
        if (t.id == id) t.cancelled = true;
}

void World::InvokeLater(Component* owner, std::function<void(Component*)> call, float delay) {
    if (!owner || !owner->IsAlive()) return;
    timers_.push_back({owner->Id(), time.time + delay, std::move(call)});
}

void World::CancelInvokes(Component* owner) {
    for (auto& t : timers_)
        if (t.target == owner->Id() && t.call) t.target = {};
}

void World::RunPendingStarts() {
    // Start may create objects whose starts join the queue; they run in the same pass.
    for (size_t i = 0; i < pendingStarts_.size(); ++i) {
        Component* c = pendingStarts_[i];
        if (!c->IsAlive() || c->started_ || !c->IsActiveAndEnabled()) continue;
        c->started_ = true;
        c->Start();
    }
    pendingStarts_.clear();
    ++time.startPasses;
}

void World::RunTimers() {
    // Due timers fire in the order they were made; a timer made now waits for the next frame.
    size_t count = timers_.size();
    for (size_t i = 0; i < count; ++i) {
        if (timers_[i].target.IsNull() || timers_[i].at > time.time + kClockEpsilon) continue;
        Timer t = std::move(timers_[i]);
        timers_[i].target = {};
        Object* target = Resolve(t.target);
        if (!target) continue;
        if (t.call)
            t.call(static_cast<Component*>(target));
        else
            DestroyNow(target);
    }
    std::erase_if(timers_, [](const Timer& t) { return t.target.IsNull(); });
}

bool World::PausedAndStill() const {
    if (time.timeScale != 0 || hasPendingScene_ || !pendingStarts_.empty() || tweens.AnyOnRealTime())
        return false;
    for (const Task& t : tasks_) {
        if (t.cancelled || !t.handle) continue;
        if (t.wait != WaitKind::Scaled) return false;
    }
    return true;
}

bool World::Still() const {
    if (PausedAndStill()) return true;
    if (!idleWhenUntimed || hasPendingScene_ || !pendingStarts_.empty() || tweens.Count() != 0 ||
        !timers_.empty() || awakeFrame_ == time.frameCount)
        return false;
    for (const Task& t : tasks_)
        if (!t.cancelled && t.handle) return false;
    return true;
}

void World::RunCoroutines() {
    size_t count = tasks_.size();
    for (size_t i = 0; i < count; ++i) {
        Task& t = tasks_[i];
        auto* owner = static_cast<Component*>(Resolve(t.owner));
        if (!owner || t.cancelled || owner->coroutineEpoch_ != t.epoch) {
            t.handle.destroy();
            t.handle = {};
            continue;
        }
        bool ready = false;
        switch (t.wait) {
        case WaitKind::Scaled:
            ready = time.time + kClockEpsilon >= t.wakeAt;
            break;
        case WaitKind::Real:
            ready = time.unscaledTime + kClockEpsilon >= t.wakeAt;
            break;
        case WaitKind::NextFrame:
        case WaitKind::None:
            ready = true;
            break;
        }
        // A sequence never resumes in the frame in which it began to wait.
        if (!ready || t.suspendedFrame >= time.frameCount) continue;
        Co::promise_type& root = t.handle.promise();
        root.wait = WaitKind::None;
        Co::Handle leaf = root.leaf;
        leaf.resume(); // may start sequences: tasks_ can grow, so re-read by index
        Task& after = tasks_[i];
        const Co::promise_type& now = after.handle.promise();
        if (now.done) {
            after.handle.destroy();
            after.handle = {};
        } else {
            after.wait = now.wait;
            after.wakeAt = now.wakeAt;
            after.suspendedFrame = now.suspendedFrame;
        }
    }
    std::erase_if(tasks_, [](const Task& t) { return !t.handle; });
}

void World::FreeDestroyed() {
    CloseEnabledGaps();
    if (!needsSweep_) return;
    needsSweep_ = false;
    for (GameObject* parent : parentsWithDeadChildren_)
        if (parent->deadChildren_) parent->DropDeadChildren();
    parentsWithDeadChildren_.clear();
    CloseListGaps();
    // Before freeing: it asks each component whether it is alive, so a component destroyed on its
    // own must still exist then; freeing it from its object comes after.
    std::erase_if(pendingStarts_, [](Component* c) { return !c->IsAlive(); });
    for (GameObject* go : objectsWithDeadComponents_)
        if (go->IsAlive()) std::erase_if(go->components_, [](auto& c) { return !c->IsAlive(); });
    objectsWithDeadComponents_.clear();
    std::erase_if(roots_, [](GameObject* go) { return !go->IsAlive(); });
    graveyard_.clear();
    ParkRetired();
}

void World::EndOfFrame() {
    RunEndOfStepDestroys();
    FreeDestroyed();
    if (hasPendingScene_) {
        hasPendingScene_ = false;
        std::string name = std::move(pendingScene_);
        LoadSceneNow(name);
        FreeDestroyed(); // what the unload destroyed is freed before the next frame
    }
}

template <class Hook>
void World::RunHook(const ComponentList& components, Hook hook) {
    // What joins the list during the pass waits for the next one; what is destroyed leaves a gap.
    const std::vector<Component*>& list = components.items;
    const size_t count = list.size();
    // Components lie all over the heap; asking for a few ahead keeps a large crowd's pass from
    // waiting on memory at every one.
    constexpr size_t kAhead = 8;
    for (size_t i = 0; i < count; ++i) {
        if (i + kAhead < count) __builtin_prefetch(list[i + kAhead]);
        Component* c = list[i];
        if (c && c->started_ && c->enabledCalled_ && c->IsAlive()) hook(c);
    }
}

void World::Tick(float realSeconds) {
    ++time.frameCount;
    // A frame time that is not a number (a broken clock, a crafted recording) is no time at all: NaN
    // would pass the clamp and reach every position and grid cell.
    time.unscaledDeltaTime =
        std::isfinite(realSeconds) ? std::clamp(realSeconds, 0.0f, TimeState::kMaxFrameTime) : 0.0f;
    time.deltaTime = time.unscaledDeltaTime * time.timeScale;
    time.accumulator += time.deltaTime;

    for (int step = 0; step < TimeState::kMaxFixedStepsPerFrame; ++step) {
        if (time.accumulator + kClockEpsilon < TimeState::kFixedDeltaTime) break;
        time.accumulator -= TimeState::kFixedDeltaTime;
        time.fixedTime += TimeState::kFixedDeltaTime;
        ++time.fixedStepCount;
        time.inFixedStep = true;
        RunPendingStarts();
        RunHook(lists_[kFixedUpdateList], [](Component* c) { c->FixedUpdate(); });
        RunEndOfStepDestroys();
        time.inFixedStep = false;
    }
    if (time.accumulator > TimeState::kFixedDeltaTime) time.accumulator = 0; // dropped, not owed

    time.time += time.deltaTime;
    time.unscaledTime += time.unscaledDeltaTime;

    RunPendingStarts();
    RunHook(lists_[kUpdateList], [](Component* c) { c->Update(); });
    RunEndOfStepDestroys();
    RunTimers();
    RunCoroutines();
    tweens.Advance(time.deltaTime, time.unscaledDeltaTime);
    // What timers and sequences made this frame starts before it is drawn, not a frame late.
    RunPendingStarts();
    RunHook(lists_[kLateUpdateList], [](Component* c) { c->LateUpdate(); });
    EndOfFrame();
}

} // namespace engine
