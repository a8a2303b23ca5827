#pragma once
#include <string>

// The name an icon is saved under: the chosen name with ".ico" as its extension, by the rule of
// withExtension ("face.bmp", "face" and "face.ico" all give "face.ico").
std::string iconFileName(const std::string& chosenName);
