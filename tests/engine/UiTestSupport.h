/*
 * Lets a test set up a canvas, rectangle or image in one call and read back which pointer events
 * arrived, in order. MakeImage builds on MakeRect, and the component either returns leads back to
 * its object through gameObject(). UiRecorder writes to a journal shared by all recorders, so one
 * list shows the order of events across objects.
 */
#pragma once
// Small builders and a recording pointer handler for the UI tests.

#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

#include <string>
#include <vector>

namespace uitest {

inline engine::GameObject* MakeCanvas(engine::World& world, const std::string& name, int sortingOrder = 0) {
    engine::GameObject* go = world.CreateGameObject(name);
    go->AddComponent<engine::ui::Canvas>()->sortingOrder = sortingOrder;
    return go;
}

// A rectangle with point anchors at the parent's centre unless told otherwise.
inline engine::ui::RectTransform* MakeRect(engine::World& world, const std::string& name,
                                           engine::GameObject* parent, engine::Vector2 position,
                                           engine::Vector2 size, engine::Vector2 anchor = {0.5f, 0.5f}) {
    engine::GameObject* go = world.CreateGameObject(name, parent);
    auto* rt = go->AddComponent<engine::ui::RectTransform>();
    // With both anchors on one point, sizeDelta is the size itself. If a test spreads the anchors
    // later, the same value becomes a difference from the span between them. The pivot keeps the
    // component's default.
    rt->anchorMin = rt->anchorMax = anchor;
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
    return rt;
}

inline engine::ui::Image* MakeImage(engine::World& world, const std::string& name, engine::GameObject* parent,
                                    engine::Vector2 position, engine::Vector2 size) {
    return MakeRect(world, name, parent, position, size)->gameObject()->AddComponent<engine::ui::Image>();
}

// One list for the whole process: entries stay until a caller clears them, so a test that counts
// events clears it first.
std::vector<std::string>& UiJournal();

// Writes "<object>.<Event>" for every pointer event it takes.
class UiRecorder : public engine::ComponentT<UiRecorder>,
                   public engine::ui::IPointerEnterHandler,
                   public engine::ui::IPointerExitHandler,
                   public engine::ui::IPointerDownHandler,
                   public engine::ui::IPointerUpHandler,
                   public engine::ui::IPointerClickHandler {
public:
    GAME_COMPONENT(UiRecorder)
    void OnPointerEnter(const engine::ui::PointerEventData&) override { Log("Enter"); }
    void OnPointerExit(const engine::ui::PointerEventData&) override { Log("Exit"); }
    void OnPointerDown(const engine::ui::PointerEventData&) override { Log("Down"); }
    void OnPointerUp(const engine::ui::PointerEventData&) override { Log("Up"); }
    void OnPointerClick(const engine::ui::PointerEventData&) override { Log("Click"); }

    int pings = 0;
    void Ping() { ++pings; }
    // Lets a button's stored calls reach Ping by name; the count then shows which instance was
    // called.
    GAME_OPERATIONS(GAME_OP(UiRecorder, Ping))

private:
    // The object's name is the only mark of origin, so recorders on objects of the same name can't
    // be told apart.
    void Log(const char* what) { UiJournal().push_back(gameObject()->name + "." + what); }
};

} // namespace uitest
