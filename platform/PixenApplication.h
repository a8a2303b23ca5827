#pragma once
#include <QApplication>
#include <QTranslator>

#include <functional>

// The application object: sets up the face and the Japanese texts of Qt's own dialogs, and
// shows any exception that escapes an event handler in the one standard error box, after
// which the program carries on.
class PixenApplication : public QApplication {
    Q_OBJECT
public:
    PixenApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    static void showErrorBox(const QString& message);
    // Replaces the error box, for tests that must not block on a modal message.
    using ErrorBoxPresenter = std::function<void(const QString& message)>;
    static void setErrorBoxPresenter(ErrorBoxPresenter presenter);

private:
    QTranslator qtTexts_;
};
