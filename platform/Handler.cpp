/*
 * Catches anything a handler throws, not only std exceptions, and hands it to the error box;
 * numbersChanged is raised only for PixenForm receivers.
 */
#include "platform/Handler.h"

#include "platform/ErrorBox.h"
#include "platform/PixenForm.h"

#include <exception>

void runHandler(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (...) {
        ErrorBox::show(std::current_exception());
    }
}

void handlerHasRun(QObject* receiver)
{
    if (auto* window = qobject_cast<PixenForm*>(receiver)) emit window->numbersChanged();
}
