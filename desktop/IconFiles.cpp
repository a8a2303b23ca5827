#include "platform/AppIcon.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <cstdlib>

// Writes the program's icon into a folder laid out as the desktop's icon theme expects it:
//   pixen_icon_files FOLDER NAME SIZE…
// gives FOLDER/scalable/apps/NAME.svg and FOLDER/<size>x<size>/apps/NAME.png for each size.
int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s FOLDER NAME SIZE...\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const QString name = QString::fromLocal8Bit(argv[2]);

    const QString scalable = folder.filePath(QStringLiteral("scalable/apps"));
    QFile svg(QDir(scalable).filePath(name + QStringLiteral(".svg")));
    if (!QDir().mkpath(scalable) || !svg.open(QIODevice::WriteOnly) || svg.write(appIconSvg().toUtf8()) < 0) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(svg.fileName()));
        return 1;
    }
    for (int i = 3; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        const QString sized = folder.filePath(QStringLiteral("%1x%1/apps").arg(size));
        const QString png = QDir(sized).filePath(name + QStringLiteral(".png"));
        if (size <= 0 || !QDir().mkpath(sized) || !appIconImage(size).save(png, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(png));
            return 1;
        }
    }
    return 0;
}
