#pragma once
#include <QImage>
#include <QString>

class QWidget;

// A window's client area as the pupil sees it on the screen, for worksheets and handouts.
QImage windowPicture(QWidget* window);

// Puts the picture of the window on the clipboard.
void copyWindowPicture(QWidget* window);

// Saves the picture of the window as PNG at path through the program's one safe replacement,
// so a failed write leaves any old file whole. A failure throws a PlatformError naming the file
// and the reason.
void saveWindowPicture(QWidget* window, const QString& path);
