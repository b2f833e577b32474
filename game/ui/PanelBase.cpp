#include "game/ui/PanelBase.h"

#include "engine/GameObject.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FocusScope.h"

namespace game {

void PanelBase::OnEnable() {
    FadeIn();
}

engine::GameObject* PanelBase::PopTarget() {
    engine::GameObject* go = gameObject();
    if (!go) return nullptr;
    engine::GameObject* card = go->Find("card");
    return card ? card : go;
}

void PanelBase::FadeIn() {
    engine::GameObject* go = PopTarget();
    if (!go || closing_) return;
    go->SetLocalScale({0, 0, 0});
    engine::DOScale(go, 1.0f, kFadeInSeconds).SetUpdate(true);
    engine::DOShakeRotation(go, kFadeInSeconds, 10, 20, 10, true).SetUpdate(true);
}

void PanelBase::FadeOut() {
    engine::GameObject* root = gameObject();
    if (closing_ || !IsAlive() || !root || !root->IsAlive()) return;
    engine::GameObject* go = PopTarget();
    closing_ = true;
    // A panel still popping in shrinks from where it is, and its wobble ends upright.
    engine::World::Current().tweens.KillTarget(go->Id());
    go->SetLocalRotation(0);
    // Still blocks the pointer (nothing below is pressed through it) but takes no more events.
    auto* group = GetComponent<engine::ui::CanvasGroup>();
    if (!group) group = root->AddComponent<engine::ui::CanvasGroup>();
    group->interactable = false;
    if (auto* scope = GetComponent<engine::ui::FocusScope>()) scope->SetEnabled(false);
    engine::DOScale(go, 0.0f, kFadeOutSeconds).SetUpdate(true);
    StartCoroutine(DestroyAfterFadeIE());
}

engine::Co PanelBase::DestroyAfterFadeIE() {
    // Real seconds: the next choice panel may keep the game paused, and a closed panel must not
    // linger under it.
    co_await engine::WaitRealSeconds(kFadeOutSeconds);
    engine::World::Current().Destroy(gameObject());
}

} // namespace game
