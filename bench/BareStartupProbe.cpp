#include "bench/FirstPaintExit.h"

#include <QApplication>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

// The least a Qt program does to show a window: one plain widget of the given size, ending at
// its first paint.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s WIDTH HEIGHT\n", argv[0]);
        return 2;
    }
    QWidget window;
    window.resize(std::atoi(argv[1]), std::atoi(argv[2]));
    exitAfterFirstPaint(&window);
    window.show();
    return QApplication::exec();
}
