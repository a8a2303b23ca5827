#pragma once
#include <string>
#include <string_view>

// The name a file is saved under: the chosen name with its extension replaced by extension
// (".ico", ".png"), or extension added when it has none ("face.bmp", "face" and "face.ico" all
// give "face.ico"). The extension runs from the last dot of the final path component to its end,
// whatever comes before it; dots in folder names do not count. So a name ending in a dot loses
// that dot ("face." gives "face.ico"), a name that is all extension is replaced whole (".hidden"
// gives ".ico"), and a path ending in '/' gets the bare extension inside that folder.
std::string withExtension(const std::string& chosenName, std::string_view extension);
