#include "platform/app/WebPage.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"

#include <cstdio>
#include <vector>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace platform {

namespace {
std::vector<std::function<void()>>& HiddenHandlers() {
    static std::vector<std::function<void()>> handlers;
    return handlers;
}
} // namespace

void TellPageScene([[maybe_unused]] const std::string& scene) {
#ifdef __EMSCRIPTEN__
    static std::string told;
    if (scene == told) return;
    told = scene;
    EM_ASM(
        {
            if (Module['onScene']) Module['onScene'](UTF8ToString($0));
        },
        scene.c_str());
#endif
}

void OnPageHidden(std::function<void()> handler) {
    HiddenHandlers().push_back(std::move(handler));
}

} // namespace platform

std::string platform::InterfaceCentre(const std::string& path) {
    engine::World* world = engine::World::CurrentOrNull();
    if (!world) return "";
    // Each step takes the first child of that name that shows ("*": of any name), so a hidden
    // template beside its shown copies is passed over.
    std::string_view rest = path;
    const size_t slash = rest.find('/');
    engine::GameObject* go = world->Find(rest.substr(0, slash));
    rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    while (go && !rest.empty()) {
        const size_t next = rest.find('/');
        const std::string_view name = rest.substr(0, next);
        rest = next == std::string_view::npos ? std::string_view() : rest.substr(next + 1);
        engine::GameObject* parent = go;
        go = nullptr;
        for (engine::GameObject* c : parent->Children())
            if (c->IsAlive() && c->ActiveInHierarchy() && (name == "*" || c->name == name)) {
                go = c;
                break;
            }
    }
    const auto* rt = go && go->ActiveInHierarchy() ? go->GetComponent<engine::ui::RectTransform>() : nullptr;
    if (!rt) return "";
    const engine::ui::UiRect r = rt->Rect();
    char text[64];
    std::snprintf(text, sizeof text, "%.1f,%.1f", r.x + r.width / 2, r.y + r.height / 2);
    return text;
}

#ifdef __EMSCRIPTEN__
// For the browser checks, which tap the interface as a player does: where InterfaceCentre is.
extern "C" EMSCRIPTEN_KEEPALIVE const char* breathroad_ui_centre(const char* path) {
    static std::string centre;
    centre = platform::InterfaceCentre(path ? path : "");
    return centre.c_str();
}

// Called by the page when it is hidden, between two of the game's frames.
extern "C" EMSCRIPTEN_KEEPALIVE void breathroad_page_hidden() {
    for (auto& handler : platform::HiddenHandlers())
        handler();
}
#endif
