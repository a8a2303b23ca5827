#pragma once
#include <optional>
#include <string>
#include <vector>

// The font file of the first family in the list that fontconfig really has. Fontconfig answers
// every request with some font; only an answer of the family asked for counts.
std::optional<std::string> fontFileOfFirstFamily(const std::vector<std::string>& families);

// The face the windows are designed in, then the names it may have on this machine and the
// families that stand in for it, best first.
const std::vector<std::string>& designFaceFamilies();

// The file of the face the windows are designed in, or of its substitute where the machine
// lacks it (Debian has IPA P Gothic, and no alias for the Windows name).
std::optional<std::string> designFaceFile();
