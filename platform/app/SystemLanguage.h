#pragma once
// The language the player's system asks for, in the game's two languages: Chinese for a Chinese
// locale, English for every other. On the desktop it is the system's preferred locales, in the
// browser the page's languages (SDL asks the browser); the first start follows it, and the choice
// is stored with the settings from then on.

#include <string>
#include <string_view>

namespace platform {

// "zh" for a locale whose language is Chinese ("zh", "zh_CN", "zh-Hant-TW"), "en" for any other
// named language, "" for none (nor the C locale).
std::string GameLanguageOf(std::string_view locale);

// The game language of the system's most preferred locale; "" when the system names none.
std::string SystemLanguage();

} // namespace platform
