/*
 * Only applies withExtension with ".ico"; the naming rules live there.
 */
#include "icon/IconFileName.h"

#include "platform/FileNameExtension.h"

std::string iconFileName(const std::string& chosenName) { return withExtension(chosenName, ".ico"); }
