#include "bench/FirstPaintExit.h"
#include "platform/FontSubstitution.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

// The least a Qt program with Japanese text does to show a window: one window of the given size
// with one label and one button in the face the program is designed in, ending at its first paint.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s WIDTH HEIGHT\n", argv[0]);
        return 2;
    }
    substituteDesignFace();
    QApplication::setFont(designFont(12));
    QWidget window;
    window.resize(std::atoi(argv[1]), std::atoi(argv[2]));
    QLabel label(QStringLiteral("スタートキー　："), &window);
    label.move(32, 299);
    QPushButton button(QStringLiteral("開始"), &window);
    button.setGeometry(216, 296, 75, 24);
    exitAfterFirstPaint(&window);
    window.show();
    return QApplication::exec();
}
