#include "platform/app/WebPage.h"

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

#ifdef __EMSCRIPTEN__
// Called by the page when it is hidden, between two of the game's frames.
extern "C" EMSCRIPTEN_KEEPALIVE void breathroad_page_hidden() {
    for (auto& handler : platform::HiddenHandlers())
        handler();
}
#endif
