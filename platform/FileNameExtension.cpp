/*
 * Finds where the last path component begins and cuts at the last dot only if that dot lies inside
 * the component, then appends the extension.
 */
#include "platform/FileNameExtension.h"

std::string withExtension(const std::string& chosenName, std::string_view extension)
{
    const std::size_t lastSlash = chosenName.rfind('/');
    const std::size_t nameStart = lastSlash == std::string::npos ? 0 : lastSlash + 1;
    const std::size_t lastDot = chosenName.rfind('.');
    const bool hasExtension = lastDot != std::string::npos && lastDot >= nameStart;
    return chosenName.substr(0, hasExtension ? lastDot : chosenName.size()).append(extension);
}
