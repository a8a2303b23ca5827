#include "platform/PixenApplication.h"

#include "platform/FontSubstitution.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>

#include <exception>
#include <utility>

namespace {
PixenApplication::ErrorBoxPresenter errorBoxPresenter;
}

PixenApplication::PixenApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Pixen"));
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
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
    } catch (const std::exception& error) {
        showErrorBox(QString::fromUtf8(error.what()));
    } catch (...) {
        showErrorBox(QString());
    }
    return false;
}

void PixenApplication::showErrorBox(const QString& message)
{
    if (errorBoxPresenter) {
        errorBoxPresenter(message);
        return;
    }
    QMessageBox box(QMessageBox::Critical, applicationName(), message, QMessageBox::Ok);
    box.exec();
}

void PixenApplication::setErrorBoxPresenter(ErrorBoxPresenter presenter)
{
    errorBoxPresenter = std::move(presenter);
}
