#pragma once
// The page's typefaces past DejaVu Sans: fetched from the site when a label first needs one of
// their letters, so that a page in English never loads them.
namespace app {

void InstallPageFonts();

}  // namespace app
