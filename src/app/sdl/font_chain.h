#pragma once
// The labels' typefaces as one chain: each letter is drawn by the first typeface that has it,
// a text is cut into runs of one typeface and one script, and each run is shaped by HarfBuzz
// (through SDL_ttf) for its script and direction, so that Devanagari's conjuncts, matras and
// reph land in their places. Typefaces past the first are opened when a letter first needs one.
#include <SDL.h>
#include <SDL_ttf.h>

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/sdl/font_locator.h"

namespace app {

class FontChain {
public:
    struct Run {
        std::string text;
        int face = 0;
        const char* script = "Zyyy";  // ISO 15924, as HarfBuzz reads it
        bool rightToLeft = false;
    };

    explicit FontChain(const FontFiles& files);
    ~FontChain();
    FontChain(const FontChain&) = delete;
    FontChain& operator=(const FontChain&) = delete;

    bool ready() const { return firstRegular_ && firstBold_; }
    // The typeface that draws a letter, -1 when none of the chain does.
    int FaceFor(char32_t letter);
    bool CanDraw(char32_t letter) { return joins(letter) || FaceFor(letter) >= 0 || (coming && coming(letter)); }
    // Whether the first typeface draws the whole text (the text needs no runs).
    bool FirstDrawsAll(const std::string& utf8);
    std::vector<Run> Runs(const std::string& utf8);
    // Whether the typeface draws in colour of its own (emoji), so that a tint would hide it.
    bool Coloured(int face) const { return faces_[face].coloured; }
    // The first typeface at a size, for the text that needs no runs.
    TTF_Font* First(int pixelSize, bool bold);
    int Width(const Run& run, int pixelSize, bool bold);
    // Height above and below the base line of a run's typeface at a size.
    void Extent(const Run& run, int pixelSize, int& ascent, int& descent);
    // The run drawn in `color` (a coloured typeface keeps its own), scaled to the size.
    SDL_Surface* Render(const Run& run, int pixelSize, bool bold, SDL_Color color);

    // Joiners and selectors that belong to the letters beside them and draw nothing themselves.
    static bool joins(char32_t letter);

    // Where typefaces arrive after the start (the page fetches them when first needed):
    // asked for a letter no typeface at hand draws, true when one that draws it is on its way.
    static inline std::function<bool(char32_t)> coming;
    // Counts the typeface files that arrived; a chain sees a new count and looks again.
    static inline int arrivals = 0;
    // Opens again the typefaces whose files were not there, and forgets which letters none drew.
    void LookAgain();

private:
    struct Face {
        FontFace files;
        TTF_Font* regular = nullptr;
        TTF_Font* bold = nullptr;
        bool opened = false;
        bool coloured = false;  // a bitmap face of one size, drawn scaled
    };
    bool Open(Face& face);
    TTF_Font* Font(const Run& run, int pixelSize, bool bold);

    // The first typeface as the labels without runs use it, never set to another script.
    TTF_Font* firstRegular_ = nullptr;
    TTF_Font* firstBold_ = nullptr;
    std::vector<Face> faces_;
    std::unordered_map<char32_t, int> faceOf_;
};

// The letters of a UTF-8 text; a broken sequence reads as U+FFFD.
std::vector<char32_t> DecodeUtf8(const std::string& utf8);
void AppendUtf8(std::string& out, char32_t letter);

}  // namespace app
