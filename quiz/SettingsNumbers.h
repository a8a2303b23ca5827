#pragma once
#include "platform/ColorValue.h"

#include <string>

// What the question colour settings window shows, as its numbers window reports it.

struct SettingsNumbers {
    int entry = 0;              // the entry selected in the list, 1 … 8; 0 while none is
    ColorValue color = kWhite;  // that entry's swatch colour
};

// The selected entry's colour and the number that Mondai.col stores for it,
// R + 256·G + 65536·B, as the file writes it ("13171737l").
std::string settingsReport(const SettingsNumbers& numbers);
