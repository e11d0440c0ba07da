// Asks SDL for the preferred language.
#include "platform/Locale.h"

#include <SDL.h>

#include <memory>

// Takes the first, most preferred entry of SDL's list, which is released whole, and adds the
// country if named.
std::string UserLocale()
{
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> first(SDL_GetPreferredLocales(), SDL_free);
    if (!first || !first->language)
        return {};
    return first->country ? std::string(first->language) + "_" + first->country : first->language;
}
