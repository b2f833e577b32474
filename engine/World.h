#pragma once
// The world owns every live object, runs the frame loop (fixed steps, frames, timed sequences,
// delayed calls, tweens) and loads scenes. There is one current world; tests make their own.
// What lives for the whole process instead is listed in engine/Context.h.

#include "engine/Context.h"
#include "engine/EnabledList.h"
#include "engine/GameObject.h"
#include "engine/StateSlots.h"
#include "engine/Time.h"
#include "engine/Tween.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

namespace detail {
class WorldInternal;
}

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current() {
        World* w = TheContext().world;
        if (!w) NoWorld();
        return *w;
    }
    static World* CurrentOrNull() { return TheContext().world; }
    // Different for every world made in this process.
    uint64_t Serial() const { return serial_; }

    TimeState time;
    TweenRunner tweens;

    // A new, empty, active object (under parent, or a scene root).
    GameObject* CreateGameObject(std::string name = "GameObject", GameObject* parent = nullptr);
    // An object template made in code, as the content store makes them from its files: in no scene,
    // never woken (what is added to it waits, as a template's parts do), kept as long as the world.
    // Its clones are recycled as every template's are.
    GameObject* CreateTemplate(std::string name);
    // Clones an object tree (a template or a live object). References inside the tree are remapped
    // to the copies; Awake and OnEnable of an active clone run before this returns, Start later.
    // A clone of a template is recycled: once it is destroyed whole, its objects and components wait
    // (from the end of that frame) to become the template's next clone, reset from the original
    // field by field, with new ids, and woken exactly as a newly built clone would be; components
    // added to it meanwhile are dropped. A clone that changed shape otherwise (a component destroyed,
    // an object destroyed or moved out of it) is freed instead. Each template keeps at most as many waiting
    // clones as it ever had at once. A live original made from a template (such as a hidden child that a
    // clone copies from) shares the template's waiting clones while it keeps the template's shape. A live
    // object made from no template keeps waiting clones of its own in the same way, until it is destroyed.
    GameObject* Instantiate(const GameObject* original, GameObject* parent = nullptr);
    GameObject* Instantiate(const GameObject* original, Vector3 position, float rotation,
                            GameObject* parent = nullptr);
    // Room taken beforehand for a burst of clones of a template: builds clones until `count` of
    // them wait in its pool (from the end of this frame), so that the burst takes them without
    // touching the heap. They are built asleep and parked at once: no hook of theirs runs, and no
    // random draw is made. Returns how many it built (0 for an object that is not a template).
    size_t Reserve(const GameObject* original, size_t count);
    // Clones the tree that holds `component` and returns the copy's matching component.
    template <class T>
    T* Instantiate(const T* component, GameObject* parent = nullptr) {
        return static_cast<T*>(InstantiateComponent(component, parent));
    }

    // Destroys at once: the object reads as missing when this returns.
    void Destroy(Object* object);
    // Destroys after `delay` scaled seconds. A delay of 0 or less takes effect at the end of the
    // current step (fixed step or frame), never in the middle of the code that asked: a creation
    // step that asks for its own end and then starts its first tick still lands that tick.
    void Destroy(Object* object, float delay);
    void DontDestroyOnLoad(GameObject* go);
    Object* Resolve(ObjectId id) const {
        if (id.index == 0 || id.index >= table_.slots.size()) return nullptr;
        const ObjectSlot& s = table_.slots[id.index];
        return s.generation == id.generation ? s.object : nullptr;
    }

    // Scene roots, in creation order (templates are not part of any scene).
    std::vector<GameObject*> RootObjects() const;
    // The first active object of that name anywhere in the scene.
    GameObject* Find(std::string_view name) const;

    // Loads a scene at the end of the current frame: every object not marked to survive is destroyed,
    // then the scene's objects are created.
    void LoadScene(std::string name);
    // Loads at once (start-up, tests). Returns false when the scene cannot be found.
    bool LoadSceneNow(const std::string& name);
    const std::string& SceneName() const { return sceneName_; }
    // The last scene load found no scene of that name (or could not read it): the world is empty.
    bool SceneLoadFailed() const { return sceneLoadFailed_; }
    // Builds a scene's objects by name; set by whoever knows where scenes live.
    std::function<bool(World&, const std::string&)> sceneLoader;

    // One frame of `realSeconds` real time.
    void Tick(float realSeconds);
    // Asks the frame loop to end after the current frame; the platform's loop polls it.
    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

    // Timed sequences now running (started through Component::StartCoroutine).
    size_t RunningCoroutineCount() const { return tasks_.size(); }
    // True while the game is paused and nothing moves on real time: no real-time tween, no
    // sequence waiting real seconds or the next frame, no start or scene load to come. What a
    // window shows can then change only through input, so it may wait for input instead of
    // redrawing at the display's rate.
    bool PausedAndStill() const;
    // True when PausedAndStill(), or when the scene has said it moves only through timed things
    // (idleWhenUntimed) and none is under way: no tween, no timed sequence, no delayed call, no
    // start or scene load to come, and nothing asked to stay awake this frame. The window may then
    // wait for input as it does under the pause panel.
    bool Still() const;
    // Set by a scene in which nothing moves on its own but through tweens, timed sequences and
    // delayed calls (the title); reset by every scene load.
    bool idleWhenUntimed = false;
    // Something moving outside those (a list gliding on after a flick) keeps this frame awake.
    void KeepAwake() { awakeFrame_ = time.frameCount; }
    size_t LiveObjectCount() const { return liveObjects_; }
    // Clones of templates built anew because none of the template's was waiting: each one raises
    // its template's high-water mark (or replaces a clone that changed shape and was freed), so a
    // steady fight builds none.
    uint64_t FreshClones() const { return freshClones_; }
    // The sum of every template's high-water mark: as many as FreshClones when no clone was lost.
    size_t CloneHighWaterTotal() const;
    // Every placed component that is not destroyed, in creation order.
    ComponentRange Components() const { return ComponentRange(lists_[kAllList]); }
    // The enabled components of exactly type T, in the order they were enabled (see EnabledList.h).
    template <class T>
    EnabledRange<T> Enabled() const {
        const uint32_t type = ComponentTypeIndex<T>();
        return EnabledRange<T>(type < enabled_.size() ? &enabled_[type] : nullptr);
    }

    // What a subsystem keeps for this world alone (the interface's pointer states, the clips'
    // voices): one T per world, default-made on first use, gone with the world. A world made after
    // this one starts afresh, so nothing of this world is seen there.
    template <class T>
    T& State() {
        return states_.Get<T>();
    }

    // The object model's hooks (a component added, an object switched or moved, templates and
    // dormant scene objects built by the content loader) and the per-component timed sequences
    // are private: GameObject, Component and the content loader reach them through
    // engine/detail/WorldInternal.h. Game code uses the calls above and those of GameObject and
    // Component.

private:
    friend class detail::WorldInternal;

    void OnComponentAdded(GameObject* go, Component* c);
    void OnActiveChanged(GameObject* go);
    void OnEnabledChanged(Component* c);
    void OnParentChanged(GameObject* go);
    GameObject* CreateTemplateObject(std::string name, GameObject* parent);
    void RegisterTemplateComponent(Component* c);
    GameObject* CreateDormantObject(std::string name, GameObject* parent);
    void RegisterDormantComponent(Component* c);
    void WakeDormant(const std::vector<GameObject*>& roots);
    GameObject* InstantiateDormant(const GameObject* original, GameObject* parent);
    CoroutineId StartCoroutine(Component* owner, Co co);
    void StopCoroutine(CoroutineId id);
    void InvokeLater(Component* owner, std::function<void(Component*)> call, float delay);
    void CancelInvokes(Component* owner);

    struct Task {
        ObjectId owner;
        uint32_t epoch;
        Co::Handle handle;
        CoroutineId id;
        bool cancelled = false;
        // What the sequence waits for, copied from its frame each time it stops: a pass over the
        // thousands of sequences of a big fight (a hit flash each) then reads this list alone.
        WaitKind wait = WaitKind::None;
        double wakeAt = 0;
        uint64_t suspendedFrame = 0;
    };
    struct Timer {
        ObjectId target;
        double at;
        std::function<void(Component*)> call; // empty: destroy the target
    };

    void Register(Object* o);
    void Unregister(Object* o);
    GameObject* NewObject(std::string name, GameObject* parent, bool asTemplate);
    void Place(Component* c);
    void CallOnEnable(Component* c);
    void CallOnDisable(Component* c);
    void CloseEnabledGaps();
    void RefreshActive(GameObject* go, bool parentActive);
    void Activate(GameObject* go);
    void DestroyNow(Object* object);
    void DestroyGameObject(GameObject* go);
    void DestroyComponent(Component* c, bool fromObject);
    void RunPendingStarts();
    void RunTimers();
    void RunCoroutines();
    void RunEndOfStepDestroys();
    template <class Hook>
    void RunHook(const ComponentList& list, Hook hook);
    void EndOfFrame();
    void FreeDestroyed();
    void UnloadScene();
    Component* InstantiateComponent(const Component* c, GameObject* parent);
    using CloneMap = std::vector<std::pair<ObjectId, Object*>>;
    static void CopyObjectState(GameObject* go, const GameObject* src);
    GameObject* CloneTree(const GameObject* src, GameObject* parent, bool recyclable, GameObject* root,
                          CloneMap& map);

    // Recycled clones of one template's shape.
    struct ClonePool {
        std::vector<const GameObject*> shape; // the template's objects in tree order (pre-order)
        std::vector<uint32_t> parentOf;       // index in shape of each one's parent (the root: 0)
        std::vector<uint32_t> childCount, componentCount;
        std::vector<uint32_t> componentTypes;          // of every object's components, in the same order
        std::vector<std::unique_ptr<GameObject>> free; // parked roots, each holding its other objects
        size_t live = 0;
        size_t highWater = 0;
        size_t reserving = 0; // built by Reserve this frame, parked at its end
        bool retired = false; // of an object that was destroyed: its clones are freed, not parked
    };
    ClonePool& PoolOf(const GameObject* shapeOf);
    bool MatchesShape(const ClonePool& pool, const GameObject* original);
    GameObject* Recycle(ClonePool& pool, GameObject* parent);
    void Spoil(GameObject* part);
    void ParkRetired();

    [[noreturn]] static void NoWorld();

    ObjectTable table_;
    // By the same index: game objects are owned here, components by their object.
    std::vector<std::unique_ptr<GameObject>> owned_;
    std::vector<uint32_t> freeSlots_;
    std::vector<GameObject*> roots_;
    // Every placed component, and those that have each hook, in creation order; a destroyed
    // component leaves them at once (see Component::listSlots_).
    enum : uint32_t { kAllList, kFixedUpdateList, kUpdateList, kLateUpdateList, kListCount };
    ComponentList lists_[kListCount];
    void List(Component* c, uint32_t list);
    void Unlist(Component* c);
    void CloseListGaps();
    std::vector<Component*> pendingStarts_;
    std::vector<std::unique_ptr<GameObject>> graveyard_;
    std::vector<ClonePool> pools_;
    std::vector<std::unique_ptr<GameObject>> retiring_; // recyclable roots destroyed this frame
    std::vector<GameObject*> parentsWithDeadChildren_;
    std::vector<std::vector<GameObject*>> childBuffers_; // spare lists, so destroying keeps capacities
    CloneMap cloneMap_;
    std::vector<GameObject*> recycledParts_;
    std::vector<const GameObject*> sourceParts_;
    std::vector<GameObject*> objectsWithDeadComponents_;
    std::vector<Task> tasks_;
    std::vector<Timer> timers_;
    uint64_t awakeFrame_ = UINT64_MAX;
    std::vector<ObjectId> endOfStepDestroys_;
    std::vector<EnabledList> enabled_;    // by component type index
    std::vector<uint32_t> listsWithGaps_; // type indices
    uint64_t placedCount_ = 0;
    uint64_t freshClones_ = 0;
    size_t retiredHighWater_ = 0; // of the pools taken again
    std::string sceneName_;
    bool sceneLoadFailed_ = false;
    std::string pendingScene_;
    bool hasPendingScene_ = false;
    bool needsSweep_ = false;
    bool quitRequested_ = false;
    uint64_t nextCoroutine_ = 1;
    size_t liveObjects_ = 0;
    StateSlots states_;
    World* previous_ = nullptr;
    uint64_t serial_;
};

} // namespace engine
