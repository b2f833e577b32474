#include "game/ui/SaveProblemPanel.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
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
    return !posted.empty();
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
        if (engine::ui::Text* text = panel->contentText.Get()) text->text.clear();
    }
    engine::ui::Text* text = panel->contentText.Get();
    std::string notice = save.TakeNotice();
    if (!posted.empty()) {
        // A content problem heads the text: it is why play stopped.
        notice = Preferences::Text("内容缺失，无法游玩：", "Content is missing, so play cannot go on: ") +
                 "\n" + posted + (notice.empty() ? "" : "\n\n") + notice;
        posted.clear();
    }
    if (text && !notice.empty()) text->text += (text->text.empty() ? "" : "\n\n") + notice;
}

void SaveProblemPanel::CloseButtonClick() {
    FadeOut();
}

} // namespace game
