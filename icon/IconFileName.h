#pragma once
#include <string>

// The name an icon is saved under: the chosen name with its extension replaced by ".ico", or
// ".ico" added when it has none ("face.bmp", "face" and "face.ico" all give "face.ico").
// The extension starts at the last dot of the final path component; dots in folder names do
// not count, nor do the leading dots of a hidden name (".hidden" gives ".hidden.ico"). A name
// ending in a dot loses that dot ("face." gives "face.ico"); a path ending in '/' gets the bare
// ".ico" inside that folder.
std::string iconFileName(const std::string& chosenName);
