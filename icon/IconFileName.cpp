#include "icon/IconFileName.h"

std::string iconFileName(const std::string& chosenName)
{
    const std::size_t lastSlash = chosenName.rfind('/');
    const std::size_t nameStart = lastSlash == std::string::npos ? 0 : lastSlash + 1;
    const std::size_t afterLeadingDots = chosenName.find_first_not_of('.', nameStart);
    std::size_t baseEnd = chosenName.size();
    if (afterLeadingDots != std::string::npos) {
        const std::size_t lastDot = chosenName.rfind('.');
        if (lastDot != std::string::npos && lastDot > afterLeadingDots) baseEnd = lastDot;
    }
    return chosenName.substr(0, baseEnd) + ".ico";
}
