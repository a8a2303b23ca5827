#pragma once
#include <QFont>
#include <QString>

// The face every window is designed in. Debian has no font of that name, and fontconfig has
// no alias for it, so the program maps it to its stand-ins itself.
QString designFace();
void substituteDesignFace();
QFont designFont(int pixelHeight);
