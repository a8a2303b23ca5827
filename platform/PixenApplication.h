#pragma once
#include <QApplication>
#include <QTranslator>

// The application object: sets up the face and the Japanese texts of Qt's own dialogs. Handlers
// catch their own failures (Handler.h); an exception that still escapes an event is shown in the
// error box here as the last resort, and the program carries on.
class PixenApplication : public QApplication {
    Q_OBJECT
public:
    PixenApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    QTranslator qtTexts_;
};
