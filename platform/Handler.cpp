#include "platform/Handler.h"

#include "platform/ErrorBox.h"

#include <exception>

void runHandler(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (...) {
        ErrorBox::show(std::current_exception());
    }
}
