/*
 * Draws the program icon from a 16 × 16 letter grid, in which each letter picks a colour and
 * unknown letters leave the pixel transparent. The raster path scales the grid to any size by
 * nearest whole source pixel, writing rows directly. appIcon gathers one pixmap per installed size
 * into an icon. The vector path emits one unit square per opaque cell in a 16-unit view box, so
 * both paths read the same art and palette.
 */
#include "platform/AppIcon.h"

#include <QColor>
#include <QRgb>

#include <array>
#include <string_view>

namespace {
constexpr int kArtSide = 16;

// One letter a pixel: the frame, then the three primaries, their mixes, white, grey and black.
constexpr std::array<std::string_view, kArtSide> kArt = {
    "................",
    ".kkkkkkkkkkkkkk.",
    ".kRRRRGGGGBBBBk.",
    ".kRRRRGGGGBBBBk.",
    ".kRRRRGGGGBBBBk.",
    ".kRRRRGGGGBBBBk.",
    ".kYYYYWWWWCCCCk.",
    ".kYYYYWWWWCCCCk.",
    ".kYYYYWWWWCCCCk.",
    ".kYYYYWWWWCCCCk.",
    ".kMMMMSSSSKKKKk.",
    ".kMMMMSSSSKKKKk.",
    ".kMMMMSSSSKKKKk.",
    ".kMMMMSSSSKKKKk.",
    ".kkkkkkkkkkkkkk.",
    "................",
};

constexpr QRgb colourOf(char letter)
{
    switch (letter) {
    case 'k': return qRgb(0x30, 0x30, 0x38);
    case 'R': return qRgb(0xFF, 0x00, 0x00);
    case 'G': return qRgb(0x00, 0xFF, 0x00);
    case 'B': return qRgb(0x00, 0x00, 0xFF);
    case 'Y': return qRgb(0xFF, 0xFF, 0x00);
    case 'W': return qRgb(0xFF, 0xFF, 0xFF);
    case 'C': return qRgb(0x00, 0xFF, 0xFF);
    case 'M': return qRgb(0xFF, 0x00, 0xFF);
    case 'S': return qRgb(0x80, 0x80, 0x80);
    case 'K': return qRgb(0x00, 0x00, 0x00);
    // Any letter not listed, including '.', becomes fully transparent, and the vector path skips
    // such cells.
    default: return qRgba(0, 0, 0, 0);
    }
}
}  // namespace

// Written straight into the rows: the application object draws every installed size at start,
// and a colour set pixel by pixel made that a quarter of the start-up's work.
QImage appIconImage(int size)
{
    // Format_ARGB32 stores each pixel as a native QRgb, so rows can take colourOf's values as they
    // are.
    QImage image(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y) {
        // Row y maps to art row y·16/size by integer division; for size 24, rows 0 and 1 both read
        // art row 0 and row 2 reads art row 1.
        const std::string_view art = kArt[static_cast<std::size_t>(y * kArtSide / size)];
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size; ++x) row[x] = colourOf(art[static_cast<std::size_t>(x * kArtSide / size)]);
    }
    return image;
}

QIcon appIcon()
{
    QIcon icon;
    for (const int size : kAppIconSizes) icon.addPixmap(QPixmap::fromImage(appIconImage(size)));
    return icon;
}

QString appIconSvg()
{
    QString svg = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 16 16\" "
        "shape-rendering=\"crispEdges\">\n");
    for (int y = 0; y < kArtSide; ++y) {
        for (int x = 0; x < kArtSide; ++x) {
            const QRgb colour = colourOf(kArt[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]);
            if (qAlpha(colour) == 0) continue;
            // QColor::name gives the #rrggbb form without alpha, and every colour reaching here
            // comes from qRgb and is opaque.
            svg += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"1\" height=\"1\" fill=\"%3\"/>\n")
                       .arg(x)
                       .arg(y)
                       .arg(QColor(colour).name());
        }
    }
    return svg + QStringLiteral("</svg>\n");
}
