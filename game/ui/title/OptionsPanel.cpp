/*
 * Connects the panel's controls to two stores: the audio and music switches belong to the current
 * save file, everything else to Preferences. Apart from the music switch and the close button, a
 * handler stores the new value and then calls ShowPanel, which redraws all controls from the
 * stores. The redraw sets switches and sliders without notifying, so it does not set off the
 * handlers again. Controls missing from the scene are skipped when drawn and leave their stored
 * value alone when read.
 */
#include "game/ui/title/OptionsPanel.h"

#include "engine/GameObject.h"
#include "game/manager/BgmManager.h"
#include "game/save/GameFileManager.h"
#include "game/save/Preferences.h"
#include "game/ui/TextTwin.h"
#include "game/ui/title/TitleCanvas.h"
#include "game/util/Prefabs.h"

#include <algorithm>
#include <cmath>

namespace game {

GAME_REGISTER_COMPONENT(OptionsPanel);

engine::Ref<OptionsPanel> OptionsPanel::instance;

void OptionsPanel::VisitFields(engine::FieldVisitor& v) {
    v.Field("audioToggle", audioToggle);
    v.Field("bgmToggle", bgmToggle);
    v.Field("soundVolumeSlider", soundVolumeSlider);
    v.Field("musicVolumeSlider", musicVolumeSlider);
    v.Field("soundVolumeText", soundVolumeText);
    v.Field("musicVolumeText", musicVolumeText);
    v.Field("screenShakeToggle", screenShakeToggle);
    v.Field("hitFlashToggle", hitFlashToggle);
    v.Field("damageNumbersToggle", damageNumbersToggle);
    v.Field("languageText", languageText);
}

OptionsPanel* OptionsPanel::NewOptionsPanel(engine::GameObject* parent) {
    // A parent given by the caller wins; the title canvas is only the default, and with neither
    // the clone is asked for with a null parent.
    if (!parent)
        if (TitleCanvas* canvas = TitleCanvas::instance.Get()) parent = canvas->gameObject();
    return Prefabs::Clone<OptionsPanel>(kTemplate, parent);
}

void OptionsPanel::Awake() {
    instance = this;
}

void OptionsPanel::OnDestroy() {
    // Only the panel that `instance` names may clear it: if a newer panel has taken the place in
    // its Awake, destroying the older one must not unset it.
    if (instance.Get() == this) instance = nullptr;
}

void OptionsPanel::Start() {
    ShowPanel();
}

void OptionsPanel::ShowSwitch(engine::ui::Toggle* toggle, bool on) {
    if (!toggle) return;
    toggle->SetIsOnWithoutNotify(on);
    if (engine::GameObject* state = toggle->gameObject()->Find("state"))
        if (auto* text = state->GetComponent<engine::ui::Text>())
            text->text = Preferences::Text(on ? "开" : "关", on ? "On" : "Off");
}

void OptionsPanel::ShowPanel() {
    const GameFileManager* save = GameFileManager::Live();
    const GameFile fresh;
    // Without a live save the two switches show the values of a default-built file. Both branches
    // are const lvalues, so `file` refers to one of them and no save data is copied.
    const GameFile& file = save ? save->currentGameFile : fresh;
    const Preferences& prefs = Preferences::Current();
    ShowSwitch(audioToggle.Get(), file.audio);
    ShowSwitch(bgmToggle.Get(), file.bgm);
    ShowSwitch(screenShakeToggle.Get(), prefs.screenShake);
    ShowSwitch(hitFlashToggle.Get(), prefs.hitFlash);
    ShowSwitch(damageNumbersToggle.Get(), prefs.damageNumbers);
    auto showVolume = [](engine::ui::Slider* slider, engine::ui::Text* text, float volume) {
        if (slider) slider->SetValueWithoutNotify(volume);
        // Rounded, not cut off: a dragged volume of 0.456 shows as 46%, where a plain cast would
        // give 45%.
        if (text) text->text = std::to_string(static_cast<int>(std::lround(volume * 100))) + "%";
    };
    showVolume(soundVolumeSlider.Get(), soundVolumeText.Get(), prefs.soundVolume);
    showVolume(musicVolumeSlider.Get(), musicVolumeText.Get(), prefs.musicVolume);
    if (engine::ui::Text* t = languageText.Get()) t->text = prefs.language == "en" ? "English" : "中文";
    // The whole title follows a change of language, not only this panel.
    engine::GameObject* root = gameObject()->Parent() ? gameObject()->Parent() : gameObject();
    // Starts from the parent when there is one, so that the panel's siblings are refreshed too.
    TextTwin::Refresh(root);
}

bool OptionsPanel::StoreSaveSwitches() {
    GameFileManager* save = GameFileManager::Live();
    if (!save) return false;
    GameFile& file = save->currentGameFile;
    const bool audio = audioToggle ? audioToggle->isOn : file.audio;
    const bool bgm = bgmToggle ? bgmToggle->isOn : file.bgm;
    // One press can reach both ChangeToggle and BgmToggleChange; the second call finds nothing
    // changed and does not write the save again.
    if (audio == file.audio && bgm == file.bgm) return false;
    file.audio = audio;
    file.bgm = bgm;
    save->SaveGameFile();
    return true;
}

void OptionsPanel::ChangeToggle() {
    StoreSaveSwitches();
    ShowPanel();
}

void OptionsPanel::BgmToggleChange() {
    // Stored first, so that the music follows the switch whichever handler the switch calls first.
    StoreSaveSwitches();
    BgmManager* bgm = BgmManager::Live();
    const GameFileManager* save = GameFileManager::Live();
    if (!bgm) return;
    // The saved switch decides; only without a save is the control itself asked, and if that is
    // missing as well the music stops.
    if (save ? save->currentGameFile.bgm : bgmToggle && bgmToggle->isOn)
        bgm->PlayBgm();
    else
        bgm->StopBgm();
}

float OptionsPanel::StepVolume(float volume, int steps) {
    // Rounding to a whole step comes before the move, so an uneven dragged value lands on the
    // grid: 0.34 with +1 goes 3.4, 3, 4 and gives 0.4. At 0.97 the same press reaches 11 steps,
    // and the clamp brings 1.1 back to 1.
    const float stepped = std::round(volume / kVolumeStep) + static_cast<float>(steps);
    return std::clamp(stepped * kVolumeStep, 0.0f, 1.0f);
}

// `volume` must refer to a field of the current Preferences, as the four button handlers pass it:
// the assignment is what changes the setting that Save and ShowPanel then use.
void OptionsPanel::ChangeVolume(float& volume, int steps) {
    volume = StepVolume(volume, steps);
    Preferences::Save();
    ShowPanel();
}

// Serves both bars, reading each whichever moved. The dragged value is stored unrounded; only the
// buttons snap to steps.
void OptionsPanel::VolumeSliderChange() {
    Preferences& prefs = Preferences::Current();
    if (soundVolumeSlider) prefs.soundVolume = soundVolumeSlider->value;
    if (musicVolumeSlider) prefs.musicVolume = musicVolumeSlider->value;
    Preferences::Save();
    ShowPanel();
}

void OptionsPanel::SoundVolumeDownButtonClick() {
    ChangeVolume(Preferences::Current().soundVolume, -1);
}
void OptionsPanel::SoundVolumeUpButtonClick() {
    ChangeVolume(Preferences::Current().soundVolume, 1);
}
void OptionsPanel::MusicVolumeDownButtonClick() {
    ChangeVolume(Preferences::Current().musicVolume, -1);
}
void OptionsPanel::MusicVolumeUpButtonClick() {
    ChangeVolume(Preferences::Current().musicVolume, 1);
}

void OptionsPanel::PreferenceToggleChange() {
    Preferences& prefs = Preferences::Current();
    if (screenShakeToggle) prefs.screenShake = screenShakeToggle->isOn;
    if (hitFlashToggle) prefs.hitFlash = hitFlashToggle->isOn;
    if (damageNumbersToggle) prefs.damageNumbers = damageNumbersToggle->isOn;
    Preferences::Save();
    ShowPanel();
}

void OptionsPanel::LanguageButtonClick() {
    Preferences& prefs = Preferences::Current();
    // Any stored value other than "en" counts as Chinese here, so the first press always leads to
    // English.
    prefs.language = prefs.language == "en" ? "zh" : "en";
    Preferences::Save();
    ShowPanel();
    // Comes after the language is set, because the title rewrites its record texts in whatever
    // language is current at that moment.
    if (TitleCanvas* title = TitleCanvas::instance.Get()) title->ShowLanguage();
}

void OptionsPanel::CloseButtonClick() {
    FadeOut();
}

} // namespace game
