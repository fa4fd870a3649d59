#pragma once
// The Hindi of every English text the game shows (see string_table.h for templates).
#include <span>

#include "core/string_table.h"

std::span<const TranslatedText> HindiTexts();
