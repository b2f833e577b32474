#include "platform/app/SystemLanguage.h"

#include <SDL.h>

#include <cctype>

namespace platform {

std::string GameLanguageOf(std::string_view locale) {
    // The C locale names no language: the system has not said what its person reads.
    if (locale.empty() || locale == "C" || locale == "POSIX") return "";
    const bool chinese = locale.size() >= 2 && std::tolower(static_cast<unsigned char>(locale[0])) == 'z' &&
                         std::tolower(static_cast<unsigned char>(locale[1])) == 'h' &&
                         (locale.size() == 2 || locale[2] == '_' || locale[2] == '-');
    return chinese ? "zh" : "en";
}

std::string SystemLanguage() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return "";
    // The list is in the player's order of preference: the first one is the language asked for.
    std::string language = locales[0].language ? GameLanguageOf(locales[0].language) : "";
    SDL_free(locales);
    return language;
}

} // namespace platform
