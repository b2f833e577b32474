#include "game/ui/SaveProblemPanel.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "game/save/GameFileManager.h"
#include "game/save/Preferences.h"
#include "game/ui/GameCanvas.h"
#include "game/ui/title/TitleCanvas.h"
#include "game/util/Prefabs.h"

namespace game {

GAME_REGISTER_COMPONENT(SaveProblemPanel);

engine::Ref<SaveProblemPanel> SaveProblemPanel::instance;

namespace {
Prefab prefab{SaveProblemPanel::kTemplate};
std::string posted; // content problems waiting for a canvas
std::string lastContentProblem;
// What an open panel said when its scene went before the player closed it, for the next scene's
// canvas; only in the world it was shown in.
struct Carried {
    uint64_t world = 0;
    std::string text;
} carried;

bool HasCarried() {
    const engine::World* w = engine::World::CurrentOrNull();
    return w && carried.world == w->Serial() && !carried.text.empty();
}
} // namespace

void SaveProblemPanel::ReportContentProblem(const std::string& why) {
    engine::LogError("play cannot go on: " + why);
    lastContentProblem = why;
    posted += (posted.empty() ? "" : "\n\n") + why;
}

const std::string& SaveProblemPanel::LastContentProblem() {
    return lastContentProblem;
}

void SaveProblemPanel::ForgetContentProblem() {
    lastContentProblem.clear();
    posted.clear();
}

bool SaveProblemPanel::AnyPosted() {
    return !posted.empty() || HasCarried();
}

void SaveProblemPanel::OnDestroy() {
    if (IsClosing() || shown_.empty()) return; // closed by the player: read
    if (const engine::World* w = engine::World::CurrentOrNull()) carried = {w->Serial(), shown_};
}

void SaveProblemPanel::VisitFields(engine::FieldVisitor& v) {
    v.Field("contentText", contentText);
}

void SaveProblemPanel::Awake() {
    instance = this;
}

void SaveProblemPanel::ShowNotice(GameFileManager& save) {
    SaveProblemPanel* panel = instance.Get();
    if (!panel || panel->IsClosing()) {
        engine::GameObject* canvas = GameCanvas::Parent();
        if (!canvas)
            if (TitleCanvas* title = TitleCanvas::instance.Get()) canvas = title->gameObject();
        if (!canvas) return;
        panel = prefab.Clone<SaveProblemPanel>(canvas);
        if (!panel) {
            save.TakeNotice(); // without the template the log has said it; do not try every frame
            return;
        }
        panel->shown_.clear();
    }
    engine::ui::Text* text = panel->contentText.Get();
    std::string notice = save.TakeNotice();
    if (!posted.empty()) {
        // A content problem heads the text: it is why play stopped.
        notice = Preferences::Text("内容缺失，无法游玩：", "Content is missing, so play cannot go on: ") +
                 "\n" + posted + (notice.empty() ? "" : "\n\n") + notice;
        posted.clear();
    }
    if (HasCarried()) {
        notice = carried.text + (notice.empty() ? "" : "\n\n") + notice;
        carried = {};
    }
    if (notice.empty()) return;
    panel->shown_ += (panel->shown_.empty() ? "" : "\n\n") + notice;
    if (text) text->text = panel->shown_;
}

void SaveProblemPanel::CloseButtonClick() {
    FadeOut();
}

} // namespace game
