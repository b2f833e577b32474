#include "game/ui/SaveProblemPanel.h"

#include "engine/GameObject.h"
#include "game/save/GameFileManager.h"
#include "game/ui/GameCanvas.h"
#include "game/ui/title/TitleCanvas.h"
#include "game/util/Prefabs.h"

namespace game {

GAME_REGISTER_COMPONENT(SaveProblemPanel);

engine::Ref<SaveProblemPanel> SaveProblemPanel::instance;

namespace {
Prefab prefab{SaveProblemPanel::kTemplate};
} // namespace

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
    const std::string notice = save.TakeNotice();
    if (text && !notice.empty()) text->text += (text->text.empty() ? "" : "\n\n") + notice;
}

void SaveProblemPanel::CloseButtonClick() {
    FadeOut();
}

} // namespace game
