#pragma once
// The options panel of the title screen: the save's two switches (sound effects and music), and
// the player's own settings beside the save (Preferences): effect and music volume, screen shake,
// the hit flash, damage numbers and the language. Every control shows the stored value whenever the
// panel is drawn, and every change is stored at once.
//
// The switches' change events may be bound in either order: each handler first copies the
// switches into the save, so the music reacts to the new state whichever runs first. Volumes move
// by dragging their bars or by the "-" and "+" buttons beside them (which keys and pads reach).

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/ui/PanelBase.h"

#include <string>
#include <vector>

namespace game {

class OptionsPanel : public PanelBase {
public:
    GAME_COMPONENT(OptionsPanel)

    static constexpr const char* kTemplate = "Prefab/UI/optionsPanel";
    static constexpr float kVolumeStep = 0.1f;

    static engine::Ref<OptionsPanel> instance;

    engine::Ref<engine::ui::Toggle> audioToggle;
    engine::Ref<engine::ui::Toggle> bgmToggle;
    engine::Ref<engine::ui::Slider> soundVolumeSlider;
    engine::Ref<engine::ui::Slider> musicVolumeSlider;
    engine::Ref<engine::ui::Text> soundVolumeText;
    engine::Ref<engine::ui::Text> musicVolumeText;
    engine::Ref<engine::ui::Toggle> screenShakeToggle;
    engine::Ref<engine::ui::Toggle> hitFlashToggle;
    engine::Ref<engine::ui::Toggle> damageNumbersToggle;
    engine::Ref<engine::ui::Text> languageText;

    // A clone of the template on the title canvas (on the given parent when one is named).
    static OptionsPanel* NewOptionsPanel(engine::GameObject* parent = nullptr);

    // Sets every control to the stored values without telling their change handlers.
    void ShowPanel();
    void ChangeToggle();
    void BgmToggleChange();
    void VolumeSliderChange();
    void SoundVolumeDownButtonClick();
    void SoundVolumeUpButtonClick();
    void MusicVolumeDownButtonClick();
    void MusicVolumeUpButtonClick();
    void PreferenceToggleChange();
    void LanguageButtonClick();
    void CloseButtonClick();

    // A volume moved by `steps` of kVolumeStep, landing on a whole step, held to 0..1.
    static float StepVolume(float volume, int steps);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;

    GAME_OPERATIONS(GAME_OP(OptionsPanel, ChangeToggle), GAME_OP(OptionsPanel, BgmToggleChange),
                    GAME_OP(OptionsPanel, VolumeSliderChange),
                    GAME_OP(OptionsPanel, SoundVolumeDownButtonClick),
                    GAME_OP(OptionsPanel, SoundVolumeUpButtonClick),
                    GAME_OP(OptionsPanel, MusicVolumeDownButtonClick),
                    GAME_OP(OptionsPanel, MusicVolumeUpButtonClick),
                    GAME_OP(OptionsPanel, PreferenceToggleChange), GAME_OP(OptionsPanel, LanguageButtonClick),
                    GAME_OP(OptionsPanel, CloseButtonClick))

private:
    // Copies the two save switches into the save record; true when that changed it (and saved it).
    bool StoreSaveSwitches();
    void ChangeVolume(float& volume, int steps);
    void ShowSwitch(engine::ui::Toggle* toggle, bool on);
};

} // namespace game
