/*
 * Keeps one set of player settings in memory, read lazily from the current preference store, and
 * passes its volumes to the audio service. Current() is the gate: Save(), Apply() and Text() go
 * through it, and it calls Load() when nothing is loaded or the store has changed. Load() marks
 * the settings as loaded before Current() calls Apply(), so the Current() inside Apply() returns
 * at once instead of recursing. Reload() and SetSystemLanguage() read nothing themselves: they
 * clear the loaded flag, and the next Current() does the work.
 */
#include "game/save/Preferences.h"

#include "engine/Audio.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/PrefStore.h"

namespace game {

namespace {

// Load() overwrites this object in place, so a reference from Current() stays valid while its
// values may change.
Preferences current;
bool loaded = false;
const engine::PrefStore* loadedStore = nullptr;
std::filesystem::path loadedFrom; // the folder of the store the settings came from; empty without one
std::string systemLanguage;       // "" until the platform says; headless runs and tests keep Chinese

// The first start speaks the system's language and remembers it, so that a later change of the
// system's locale does not flip a game the player knows.
void TakeSystemLanguage(engine::PrefStore* prefs) {
    if (systemLanguage.empty()) return;
    current.language = systemLanguage;
    if (prefs) prefs->SetString(Preferences::kPrefKey, current.ToJsonText());
}

void Load() {
    engine::PrefStore* prefs = engine::PrefStore::Current();
    current = Preferences{};
    loaded = true;
    loadedStore = prefs;
    loadedFrom = prefs ? prefs->Folder() : std::filesystem::path();
    // Without a store the defaults stay, "zh" included, even when a system language is known.
    if (!prefs) return;
    std::string problems;
    bool hasLanguage = false;
    using Recovery = engine::PrefStore::Recovery;
    const Recovery found = prefs->Recover(Preferences::kPrefKey, [&](const std::string& text) {
        // The check can run on the main text and then on the backup, so what the first one
        // reported is dropped.
        problems.clear();
        if (auto parsed = Preferences::FromJsonText(text, problems)) {
            current = *parsed;
            // Parsed again because FromJsonText() gives the same result for a missing language and
            // a stored "zh". Presence is enough: {"language": 5} counts as named, so "zh" stays
            // and the system's language is not taken.
            hasLanguage = engine::Json::parse(text, nullptr, false).contains("language");
            return std::string();
        }
        return problems;
    });
    if (found.from == Recovery::From::Missing) return TakeSystemLanguage(prefs);
    if (found.from == Recovery::From::Main && !problems.empty())
        engine::LogError("settings: " + problems + "; using the defaults for those");
    if (found.from == Recovery::From::Nothing) current = Preferences{};
    if (found.Damaged()) {
        const std::string where = Recovery::KeptText(found.mainAside);
        engine::LogError(
            "settings are damaged (" + (found.mainBlank ? std::string("empty") : found.mainError) + "; " +
            where + "); " +
            (found.from == Recovery::From::Backup ? "continuing from their backup" : "using the defaults"));
    }
    if (found.from == Recovery::From::Nothing) {
        // Set in memory without the write that TakeSystemLanguage() makes.
        if (!systemLanguage.empty()) current.language = systemLanguage;
    } else if (!hasLanguage) {
        TakeSystemLanguage(prefs);
    }
}

} // namespace

std::string Preferences::ToJsonText() const {
    engine::OrderedJson j;
    j["soundVolume"] = soundVolume;
    j["musicVolume"] = musicVolume;
    j["screenShake"] = screenShake;
    j["hitFlash"] = hitFlash;
    j["damageNumbers"] = damageNumbers;
    j["language"] = language;
    return j.dump();
}

// `problems` has to come in empty, since each wrong type is appended after a comma. Parsing runs
// with exceptions off, so broken text arrives as a discarded value.
std::optional<Preferences> Preferences::FromJsonText(const std::string& text, std::string& problems) {
    engine::Json j = engine::Json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        problems = "not a JSON object";
        return std::nullopt;
    }
    Preferences p;
    auto wrong = [&](const char* key) {
        problems += std::string(problems.empty() ? "" : ", ") + "'" + key + "' has the wrong type";
    };
    auto number = [&](const char* key, float& field) {
        if (!j.contains(key)) return;
        if (!j[key].is_number()) return wrong(key);
        // A number out of range is clamped without a report: 1.7 becomes 1.
        field = engine::Clamp01(j[key].get<float>());
    };
    auto flag = [&](const char* key, bool& field) {
        if (!j.contains(key)) return;
        if (!j[key].is_boolean()) return wrong(key);
        field = j[key].get<bool>();
    };
    number("soundVolume", p.soundVolume);
    number("musicVolume", p.musicVolume);
    flag("screenShake", p.screenShake);
    flag("hitFlash", p.hitFlash);
    flag("damageNumbers", p.damageNumbers);
    if (j.contains("language")) {
        if (!j["language"].is_string())
            wrong("language");
        else
            p.language = j["language"].get<std::string>() == "en" ? "en" : "zh";
    }
    return p;
}

Preferences& Preferences::Current() {
    // Read on every hit and shake: the check compares without allocating.
    const engine::PrefStore* prefs = engine::PrefStore::Current();
    // The folder is compared as well as the pointer, because a new store can be created at the
    // address of a destroyed one.
    if (!loaded || prefs != loadedStore || (prefs && prefs->Folder() != loadedFrom)) {
        Load();
        Apply();
    }
    return current;
}

void Preferences::Reload() {
    loaded = false;
}

// Changes made through Current() must be saved before a Reload() or a change of store; otherwise
// the Current() here reads the stored values over them.
void Preferences::Save() {
    Preferences& p = Current();
    Apply();
    if (engine::PrefStore* prefs = engine::PrefStore::Current()) prefs->SetString(kPrefKey, p.ToJsonText());
}

void Preferences::SetSystemLanguage(std::string language) {
    systemLanguage = language == "zh" || language == "en" ? std::move(language) : std::string();
    loaded = false;
}

void Preferences::Apply() {
    const Preferences& p = Current();
    engine::Audio::SetEffectsLevel(p.soundVolume);
    engine::Audio::SetMusicLevel(p.musicVolume);
}

// Returns a reference to one of the two arguments, so a result built from temporaries must be used
// or copied within the same expression.
const std::string& Preferences::Text(const std::string& chinese, const std::string& english) {
    return Current().language == "en" && !english.empty() ? english : chinese;
}

std::string Preferences::NameAndDesc(const std::string& nameCH, const std::string& descCH,
                                     const std::string& nameEN, const std::string& descEN) {
    std::string out;
    NameAndDescInto(out, nameCH, descCH, nameEN, descEN);
    return out;
}

// `out` must not be one of the descriptions: the assign would overwrite it before it is read.
void Preferences::NameAndDescInto(std::string& out, const std::string& nameCH, const std::string& descCH,
                                  const std::string& nameEN, const std::string& descEN) {
    out.assign(Text(nameCH, nameEN));
    out += '\n';
    out += Text(descCH, descEN);
}

} // namespace game
