/*
 * Splits text into runs, stretches that one typeface draws in one script, then measures and draws
 * them one by one. The chain shares a list of faces, opened when first needed, and a map that
 * remembers which face draws a letter. A Run holds an index into that list, so it belongs to the
 * chain that made it. Font sets size, script and direction on a shared handle just before Width,
 * Extent or Render uses it. Text that FirstDrawsAll accepts can be drawn whole with First's font
 * instead.
 */
#include "app/sdl/font_chain.h"

#include "app/sdl/closed_on_exec.h"

#include <cmath>

namespace app {
namespace {
// Just a starting size for ordinary faces, which are resized before each use; a coloured face
// stays at it and its pictures are scaled.
constexpr int kOpenSize = 40;
// An emoji stands as tall as the first typeface's letters with their accents.
constexpr float kEmojiHeight = 1.15f;

// Both ends belong to the range.
struct ScriptRange {
    char32_t first, last;
    const char* script;
    bool rightToLeft;
};
// The scripts HarfBuzz shapes differently from Latin, and those whose letters DejaVu also has.
constexpr ScriptRange kScripts[] = {
    {0x0370, 0x03FF, "Grek", false}, {0x0400, 0x052F, "Cyrl", false}, {0x0530, 0x058F, "Armn", false},
    {0x0590, 0x05FF, "Hebr", true},  {0x0600, 0x06FF, "Arab", true},  {0x0700, 0x074F, "Syrc", true},
    {0x0750, 0x077F, "Arab", true},  {0x0780, 0x07BF, "Thaa", true},  {0x08A0, 0x08FF, "Arab", true},
    {0x0900, 0x097F, "Deva", false}, {0x0980, 0x09FF, "Beng", false}, {0x0A00, 0x0A7F, "Guru", false},
    {0x0A80, 0x0AFF, "Gujr", false}, {0x0B00, 0x0B7F, "Orya", false}, {0x0B80, 0x0BFF, "Taml", false},
    {0x0C00, 0x0C7F, "Telu", false}, {0x0C80, 0x0CFF, "Knda", false}, {0x0D00, 0x0D7F, "Mlym", false},
    {0x0D80, 0x0DFF, "Sinh", false}, {0x0E00, 0x0E7F, "Thai", false}, {0x0E80, 0x0EFF, "Laoo", false},
    {0x0F00, 0x0FFF, "Tibt", false}, {0x1000, 0x109F, "Mymr", false}, {0x10A0, 0x10FF, "Geor", false},
    {0x1100, 0x11FF, "Hang", false}, {0x1200, 0x139F, "Ethi", false}, {0x1780, 0x17FF, "Khmr", false},
    {0x1800, 0x18AF, "Mong", false}, {0xA8E0, 0xA8FF, "Deva", false}, {0x3040, 0x309F, "Hira", false},
    {0x30A0, 0x30FF, "Kana", false}, {0x3400, 0x4DBF, "Hani", false}, {0x4E00, 0x9FFF, "Hani", false},
    {0xAC00, 0xD7AF, "Hang", false}, {0xF900, 0xFAFF, "Hani", false}, {0xFB1D, 0xFB4F, "Hebr", true},
    {0xFB50, 0xFDFF, "Arab", true},  {0xFE70, 0xFEFF, "Arab", true},  {0x20000, 0x3134F, "Hani", false},
};

// Null for letters outside the table, Latin ones among them; Runs then gives them the common
// script.
const ScriptRange* scriptOf(char32_t c) {
    for (const ScriptRange& r : kScripts)
        if (c >= r.first && c <= r.last) return &r;
    return nullptr;
}

// Spaces, digits, punctuation and marks that go with the letters around them.
bool neutral(char32_t c) {
    if (c < 0x80) return !((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'));
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x2000 && c <= 0x206F) || c == 0x00A0 || c == 0x0964 ||
           c == 0x0965 || FontChain::joins(c);
}

bool isEmojiStart(char32_t c) { return c >= 0x1F000 || (c >= 0x2600 && c <= 0x27BF) || (c >= 0x2190 && c <= 0x21FF); }

}  // namespace

// Never fails: a byte that cannot be read becomes U+FFFD and decoding goes on with the next one.
std::vector<char32_t> DecodeUtf8(const std::string& s) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        // The lead byte's top bits give the length; 0 marks a byte that cannot start a letter,
        // such as a stray continuation byte.
        const int length = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        // A sequence cut off by the end of the text is caught here, so the loop below stays within
        // the string.
        if (length == 0 || i + length > s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask drops the length bits. For bytes C3 A9, length 2 gives mask 1F and c = 3; the
        // next byte adds its low six bits, 3 * 64 + 0x29 = 0xE9.
        char32_t c = length == 1 ? b : b & (0x7F >> length);
        bool broken = false;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(s[i + k]);
            if ((next & 0xC0) != 0x80) broken = true;
            c = (c << 6) | (next & 0x3F);
        }
        out.push_back(broken ? 0xFFFD : c);
        // After a broken sequence just the lead byte is skipped, so a good letter starting inside
        // it is still read.
        i += broken ? 1 : length;
    }
    return out;
}

// The reverse of DecodeUtf8 for one letter: six bits go in each trailing byte and the rest in the
// lead. U+20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// These go into the run before them even when its face has no glyph for them, since splitting
// there would break a joined emoji or part a letter from its selector.
bool FontChain::joins(char32_t c) {
    return c == 0x200C || c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0x1F3FB && c <= 0x1F3FF) ||
           (c >= 0xE0020 && c <= 0xE007F) || c == '\n';
}

FontChain::FontChain(const FontFiles& files) {
    // The first typeface gets handles of its own besides those in faces_, so the script and
    // direction that Font sets for a run don't linger on the ones First returns.
    firstRegular_ = OpenFontClosedOnExec(files.regular.c_str(), kOpenSize);
    firstBold_ = OpenFontClosedOnExec(files.bold.c_str(), kOpenSize);
    // One file for both faces: the bold one is drawn emboldened.
    if (firstBold_ && files.bold == files.regular) TTF_SetFontStyle(firstBold_, TTF_STYLE_BOLD);
    // An empty bold name sends Open down its emboldening path. This face must come first, as
    // FirstDrawsAll takes index 0 for it.
    faces_.push_back(Face{FontFace{files.regular, files.bold == files.regular ? std::string() : files.bold, 0}});
    for (const FontFace& f : files.fallbacks) faces_.push_back(Face{f});
    // The fallbacks wait until a letter needs them.
    Open(faces_[0]);
}

FontChain::~FontChain() {
    if (firstRegular_) TTF_CloseFont(firstRegular_);
    if (firstBold_) TTF_CloseFont(firstBold_);
    for (Face& f : faces_) {
        // A coloured face keeps one handle under both names, which must be closed once.
        if (f.bold && f.bold != f.regular) TTF_CloseFont(f.bold);
        if (f.regular) TTF_CloseFont(f.regular);
    }
}

// Tries the files once and remembers a failure as well, so a missing typeface costs no file access
// for each new letter until LookAgain clears the mark.
bool FontChain::Open(Face& f) {
    if (f.opened) return f.regular != nullptr;
    f.opened = true;
    f.regular = OpenFontClosedOnExec(f.files.regular.c_str(), kOpenSize, f.files.index);
    if (!f.regular) return false;
    // A face of fixed sizes only (colour emoji) is drawn at its own size and scaled.
    f.coloured = f.files.regular.find("Emoji") != std::string::npos;
    if (f.coloured) {
        f.bold = f.regular;
    } else if (!f.files.bold.empty()) {
        f.bold = OpenFontClosedOnExec(f.files.bold.c_str(), kOpenSize, f.files.index);
    }
    // Reached with no bold file, or one that would not open. The regular file is opened a second
    // time because the style belongs to the handle, and setting it on f.regular would embolden
    // plain text too.
    if (!f.bold) {
        f.bold = OpenFontClosedOnExec(f.files.regular.c_str(), kOpenSize, f.files.index);
        if (f.bold) TTF_SetFontStyle(f.bold, TTF_STYLE_BOLD);
    }
    return true;
}

// To be called when typeface files may have arrived. Failed faces may be tried again and letters
// without a face are forgotten; letters already placed keep their face.
void FontChain::LookAgain() {
    for (Face& f : faces_)
        if (!f.regular) f.opened = false;
    std::erase_if(faceOf_, [](const auto& entry) { return entry.second < 0; });
}

// The earliest face with the glyph wins, and later ones aren't even opened. The answer is kept, -1
// included, so a missing letter is asked for once until LookAgain drops it.
int FontChain::FaceFor(char32_t c) {
    if (auto it = faceOf_.find(c); it != faceOf_.end()) return it->second;
    int found = -1;
    for (std::size_t i = 0; i < faces_.size() && found < 0; ++i)
        if (Open(faces_[i]) && TTF_GlyphIsProvided32(faces_[i].regular, c)) found = static_cast<int>(i);
    // A typeface on its way: asked for now, looked for again when it is there.
    if (found < 0 && coming) coming(c);
    faceOf_.emplace(c, found);
    return found;
}

bool FontChain::FirstDrawsAll(const std::string& utf8) {
    // Plain ASCII is accepted without decoding or looking into a typeface.
    for (unsigned char b : utf8)
        if (b >= 0x80) goto check;
    return true;
check:
    for (char32_t c : DecodeUtf8(utf8)) {
        const ScriptRange* s = scriptOf(c);
        if ((s && (s->rightToLeft || (s->script[0] != 'G' && s->script[0] != 'C'))) || FaceFor(c) != 0 ||
            isEmojiStart(c))
            return false;
    }
    return true;
}

// Goes through the letters in order, adding each to the last run or starting a new one. Joining
// the runs' texts gives back the input, less the letters no face draws and with unreadable bytes
// replaced.
std::vector<FontChain::Run> FontChain::Runs(const std::string& utf8) {
    std::vector<Run> runs;
    const std::vector<char32_t> letters = DecodeUtf8(utf8);
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const char32_t c = letters[i];
        // Fetched anew for each letter, as push_back may move the runs.
        Run* last = runs.empty() ? nullptr : &runs.back();
        // A space or digit stays with the run before it when that face has it, so a phrase in a
        // fallback typeface isn't cut at each space.
        if (neutral(c) && last && (joins(c) || TTF_GlyphIsProvided32(faces_[last->face].regular, c))) {
            AppendUtf8(last->text, c);
            continue;
        }
        int face = FaceFor(c);
        // A letter asked for as an emoji (a selector after it) is drawn by the emoji face.
        if (i + 1 < letters.size() && letters[i + 1] == 0xFE0F)
            for (std::size_t k = 0; k < faces_.size(); ++k)
                if (Open(faces_[k]) && faces_[k].coloured && TTF_GlyphIsProvided32(faces_[k].regular, c))
                    face = static_cast<int>(k);
        if (face < 0) continue;  // no typeface draws it: left out rather than drawn as a box
        // Letters outside the table count as common, "Zyyy", and fit a run of any script on the
        // same face.
        const ScriptRange* range = neutral(c) ? nullptr : scriptOf(c);
        const char* script = range ? range->script : "Zyyy";
        const bool rtl = range && range->rightToLeft;
        const bool common = std::string_view(script) == "Zyyy";
        if (last && last->face == face && (common || std::string_view(last->script) == script ||
                                           std::string_view(last->script) == "Zyyy")) {
            // A run begun with common letters takes the first real script that follows: "a" then
            // Greek alpha on one face make a single "Grek" run, and a Cyrillic letter after them
            // starts another.
            if (!common) {
                last->script = script;
                last->rightToLeft = rtl;
            }
            AppendUtf8(last->text, c);
            continue;
        }
        Run run;
        run.face = face;
        run.script = script;
        run.rightToLeft = rtl;
        AppendUtf8(run.text, c);
        runs.push_back(std::move(run));
    }
    return runs;
}

// The handle is shared, so the size holds until the next call with the same weight.
TTF_Font* FontChain::First(int pixelSize, bool bold) {
    TTF_Font* font = bold ? firstBold_ : firstRegular_;
    TTF_SetFontSize(font, pixelSize);
    return font;
}

// Everything is set on each call because runs of different scripts and sizes share the handle; use
// the result before asking for another run's font.
TTF_Font* FontChain::Font(const Run& run, int pixelSize, bool bold) {
    Face& f = faces_[run.face];
    TTF_Font* font = bold ? f.bold : f.regular;
    if (!f.coloured) TTF_SetFontSize(font, pixelSize);
    TTF_SetFontScriptName(font, run.script);
    TTF_SetFontDirection(font, run.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    return font;
}

// A coloured run is measured at its own size and scaled as Render scales it: 136 by 128 at pixel
// size 40 gives 136 * 46 / 128, rounded to 49. Text that cannot be measured counts as 0 wide.
int FontChain::Width(const Run& run, int pixelSize, bool bold) {
    TTF_Font* font = Font(run, pixelSize, bold);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, run.text.c_str(), &w, &h) != 0) return 0;
    if (faces_[run.face].coloured && h > 0)
        return static_cast<int>(std::lround(static_cast<float>(w) * kEmojiHeight * static_cast<float>(pixelSize) /
                                            static_cast<float>(h)));
    return w;
}

// Both come out as distances from the baseline, so SDL_ttf's negative descent is turned round. A
// coloured run is split by share instead: at size 40 its height is 46, 37 above and 9 below.
void FontChain::Extent(const Run& run, int pixelSize, int& ascent, int& descent) {
    if (faces_[run.face].coloured) {
        const int h = static_cast<int>(std::lround(kEmojiHeight * static_cast<float>(pixelSize)));
        ascent = static_cast<int>(std::lround(static_cast<float>(h) * 0.8f));
        descent = h - ascent;
        return;
    }
    TTF_Font* font = Font(run, pixelSize, false);
    ascent = TTF_FontAscent(font);
    descent = -TTF_FontDescent(font);
}

// The caller frees the surface; null means the text could not be drawn. Ordinary faces are
// returned as drawn, coloured ones are scaled to the height Extent reports.
SDL_Surface* FontChain::Render(const Run& run, int pixelSize, bool bold, SDL_Color color) {
    TTF_Font* font = Font(run, pixelSize, bold);
    SDL_Surface* drawn = TTF_RenderUTF8_Blended(font, run.text.c_str(), color);
    if (!drawn || !faces_[run.face].coloured) return drawn;
    const int h = static_cast<int>(std::lround(kEmojiHeight * static_cast<float>(pixelSize)));
    // Kept to at least one pixel, since a tiny size could round to nothing.
    const int w = std::max(1, static_cast<int>(std::lround(static_cast<float>(drawn->w) * static_cast<float>(h) /
                                                           static_cast<float>(std::max(drawn->h, 1)))));
    SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, w, std::max(h, 1), 32, SDL_PIXELFORMAT_ARGB8888);
    // The stretch needs both surfaces in the same format, so the drawn one is converted to the
    // target's first.
    SDL_Surface* source = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(drawn);
    if (scaled && source) SDL_SoftStretchLinear(source, nullptr, scaled, nullptr);
    SDL_FreeSurface(source);
    return scaled;
}

}  // namespace app
