/*
 * Shows a critical message box over the active window, titled with the application name, with its
 * text taken from a string or from a caught exception.
 */
#include "platform/ErrorBox.h"

#include <QApplication>
#include <QMessageBox>

#include <new>

namespace {
QString messageOf(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::bad_alloc&) {
        return QStringLiteral("メモリが不足しているため、処理を続けられませんでした。");
    } catch (const std::exception& e) {
        // An exception with an empty message falls through to the generic text below, as does any
        // non-standard exception.
        if (*e.what() != '\0') return QString::fromUtf8(e.what());
    } catch (...) {
    }
    return QStringLiteral("予期しないエラーが発生しました。");
}
}  // namespace

void ErrorBox::show(const QString& message) { ErrorBox(message).execute(); }

void ErrorBox::show(const std::exception_ptr& error) { show(messageOf(error)); }

bool ErrorBox::run()
{
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), message_, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
    return true;
}
