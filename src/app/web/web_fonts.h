#pragma once
// The page's typefaces past its first screen's cut of DejaVu Sans: the whole DejaVu in the
// background, and Devanagari's only when a label first needs one of its letters, so that a
// page in English never loads them. Both come as file groups of the page (files.js), kept
// for offline play like the others.
namespace app {

void InstallPageFonts();

}  // namespace app
