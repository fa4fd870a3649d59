/*
 * Refills the language list in the order the system gives it and, on the page, asks the browser's
 * media query about motion.
 */
#include "app/device_reading.h"

#include "core/reading_settings.h"

#ifdef DRESSUP_HAS_SDL
#include <SDL.h>
#endif
#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "app/web/web_fonts.h"
#endif

namespace app {

void ReadDeviceReadingHints() {
    // Emptied first so that a second call does not list the languages twice.
    ReadingSettings::deviceLanguages.clear();
#ifdef DRESSUP_HAS_SDL
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        // The array ends at an entry without a language. "pt" with country "BR" gives "pt-BR";
        // without a country it stays "pt".
        for (const SDL_Locale* l = locales; l->language; ++l)
            ReadingSettings::deviceLanguages.push_back(std::string(l->language) + (l->country ? "-" : "") +
                                                       (l->country ? l->country : ""));
        SDL_free(locales);
    }
#endif
#ifdef __EMSCRIPTEN__
    InstallPageFonts();
    ReadingSettings::devicePrefersLessMotion = EM_ASM_INT({
        return typeof matchMedia === 'function' && matchMedia('(prefers-reduced-motion: reduce)').matches ? 1 : 0;
    }) != 0;
#endif
}

}  // namespace app
