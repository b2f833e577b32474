#pragma once
// The player's own settings that are not progress: how loud effects and music are, effects that
// some players would rather not see, and the language of the interface. They live under their own
// key beside the save record, so the save keeps its fixed fields and damaged settings never cost
// progress. Loaded at first use from the current preference store; every change is saved at once.

#include <optional>
#include <string>

namespace game {

struct Preferences {
    static constexpr const char* kPrefKey = "preferences";

    float soundVolume = 1;    // effects, 0..1, on top of the save's sound switch
    float musicVolume = 0.8f; // music, 0..1, on top of the save's music switch and the fades
    bool screenShake = true;
    bool hitFlash = true;
    bool damageNumbers = true;
    std::string language = "zh"; // "zh" (the records' Chinese texts) or "en" (their English twins)

    std::string ToJsonText() const;
    // Reads stored text: missing keys keep their defaults, volumes are held to 0..1, an unknown
    // language becomes Chinese. A value of the wrong type is skipped and named in `problems`;
    // nothing at all when the text is not a JSON object.
    static std::optional<Preferences> FromJsonText(const std::string& text, std::string& problems);

    // The settings in force, read again whenever the preference store has changed.
    static Preferences& Current();
    // Forgets the settings in memory, so that the next Current() reads the store again.
    static void Reload();
    // Stores Current() and hands its volumes to the audio service.
    static void Save();
    // Hands the volumes of Current() to the audio service.
    static void Apply();
    // The language the player's system asks for ("zh" or "en"; "" for none), given by the platform
    // before the first Current(). Settings that name no language yet (the first start) take it and
    // store it; a language the player chose stays theirs.
    static void SetSystemLanguage(std::string language);
    // The text of the chosen language; the Chinese one when the English twin is empty.
    static const std::string& Text(const std::string& chinese, const std::string& english);
    // A record's name, a line break and its description, each in the chosen language.
    static std::string NameAndDesc(const std::string& nameCH, const std::string& descCH,
                                   const std::string& nameEN, const std::string& descEN);
    // The same into `out`, which keeps its room: a card shown again allocates nothing.
    static void NameAndDescInto(std::string& out, const std::string& nameCH, const std::string& descCH,
                                const std::string& nameEN, const std::string& descEN);
};

} // namespace game
