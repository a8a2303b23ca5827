#pragma once
#include <QObject>

#include <functional>
#include <type_traits>
#include <utility>

// Runs one event handler. An exception it throws is shown in the error box here, before it could
// unwind through Qt's event code, and the program carries on.
void runHandler(const std::function<void()>& handler);

// After a handler of a window has run, whatever it changed may show in the window's numbers: a
// window's numbersChanged is raised. Nothing for a receiver that is no such window.
void handlerHasRun(QObject* receiver);

namespace handler_detail {
// Calls a handler with the signal's arguments, or with none when it takes none (a click handler
// connected to clicked(bool)).
template <typename Receiver, typename Handler, typename... Args>
void call(Receiver* receiver, Handler& handler, const Args&... args)
{
    if constexpr (std::is_member_function_pointer_v<Handler>) {
        if constexpr (std::is_invocable_v<Handler&, Receiver*, const Args&...>)
            std::invoke(handler, receiver, args...);
        else
            std::invoke(handler, receiver);
    } else {
        if constexpr (std::is_invocable_v<Handler&, const Args&...>)
            handler(args...);
        else
            handler();
    }
}
}  // namespace handler_detail

// Connects a signal to a handler of the receiver (a member function or a function object) so
// that it runs through runHandler, followed by handlerHasRun. The connection ends with the
// receiver.
template <typename Sender, typename Signal, typename Receiver, typename Handler>
QMetaObject::Connection connectHandler(Sender* sender, Signal signal, Receiver* receiver, Handler handler)
{
    return QObject::connect(sender, signal, receiver, [receiver, handler = std::move(handler)](const auto&... args) mutable {
        runHandler([&] { handler_detail::call(receiver, handler, args...); });
        handlerHasRun(receiver);
    });
}
