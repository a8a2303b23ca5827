#pragma once
#include <QIcon>
#include <QImage>
#include <QString>

// The program's own icon: a small mosaic of the primaries and their mixes in a dark frame, drawn
// as 16 × 16 pixels and enlarged by whole pixels, so every size stays crisp, as the exercises'
// pixels do.
QImage appIconImage(int size);
QIcon appIcon();
// The same drawing as scalable vector graphics, one square per pixel.
QString appIconSvg();

// The sizes installed into the desktop's icon theme.
inline constexpr int kAppIconSizes[] = {16, 24, 32, 48, 64, 128, 256};
