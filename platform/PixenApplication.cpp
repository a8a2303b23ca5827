/*
 * Sets up the application's name, icon, Japanese locale, Qt's Japanese texts and design font, and
 * shows any exception escaping an event in the error box.
 */
#include "platform/PixenApplication.h"

#include "platform/AppIcon.h"
#include "platform/ErrorBox.h"
#include "platform/FontSubstitution.h"

#include <QLibraryInfo>
#include <QLocale>

#include <exception>

PixenApplication::PixenApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Pixen"));
    setDesktopFileName(QStringLiteral("org.pixen.Pixen"));
    setWindowIcon(appIcon());
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    // Qt's own texts become Japanese only when the qtbase catalogue loads from Qt's translations
    // folder.
    if (qtTexts_.load(QLocale(QLocale::Japanese), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&qtTexts_);
    substituteDesignFace();
    setFont(designFont(12));
}

bool PixenApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ErrorBox::show(std::current_exception());
    }
    // An escaped exception counts as an unhandled event, and the event loop goes on.
    return false;
}
