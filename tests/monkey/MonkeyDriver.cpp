#include "MonkeyDriver.h"

#include "app/PixenStartup.h"
#include "app/Pixen_main.h"
#include "app/WindowList.h"
#include "quiz/QuestionColors.h"
#include "numbers/NumbersWindow.h"
#include "platform/ErrorBox.h"
#include "platform/ImageArea.h"
#include "platform/PixenForm.h"
#include "tests/widget/FormControls.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <QtTest/qtestkeyboard.h>
#include <QWheelEvent>
#include <QtTest/qtestmouse.h>
#include <QtTest/qtestspontaneevent.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <exception>
#include <mutex>
#include <thread>

namespace {
// How soon every window must answer at the end: well within a second in the optimised build; the
// sanitizers make each event several times slower.
#if defined(__SANITIZE_ADDRESS__)
constexpr auto kAnswerLimit = std::chrono::seconds(10);
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr auto kAnswerLimit = std::chrono::seconds(10);
#else
constexpr auto kAnswerLimit = std::chrono::seconds(1);
#endif
#else
constexpr auto kAnswerLimit = std::chrono::seconds(1);
#endif

// A window whose input stops for this long is taken as hung: far beyond the slowest handler
// under the sanitizers, so that it only ever fires on a real hang.
constexpr auto kStallLimit = std::chrono::seconds(120);

QString nameOf(const QWidget* window)
{
    return window->objectName().isEmpty() ? QString::fromLatin1(window->metaObject()->className())
                                          : window->objectName();
}

QString buttonName(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return QStringLiteral("left");
    case Qt::RightButton: return QStringLiteral("right");
    case Qt::MiddleButton: return QStringLiteral("middle");
    default: return QStringLiteral("none");
    }
}

// The controls a pupil aims at; clicks land on them more often than on the rest of a window.
bool isControl(const QWidget* widget)
{
    return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QLineEdit*>(widget)
        || qobject_cast<const QAbstractSlider*>(widget) || qobject_cast<const QComboBox*>(widget)
        || qobject_cast<const QAbstractItemView*>(widget) || qobject_cast<const QPlainTextEdit*>(widget)
        || qobject_cast<const ImageArea*>(widget);
}

// The key a character is typed with, as a keyboard reports it; characters a plain keyboard has no
// key for come as text alone, as an input method gives them.
int keyOf(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9') return Qt::Key_0 + (u - '0');
    if (u >= 'a' && u <= 'z') return Qt::Key_A + (u - 'a');
    if (u >= 'A' && u <= 'Z') return Qt::Key_A + (u - 'A');
    switch (u) {
    case ' ': return Qt::Key_Space;
    case '-': return Qt::Key_Minus;
    case '+': return Qt::Key_Plus;
    case '.': return Qt::Key_Period;
    default: return Qt::Key_unknown;
    }
}

struct KeyChoice {
    int key;
    Qt::KeyboardModifiers modifiers;
    const char* text;
};

constexpr std::array<KeyChoice, 28> kSingleKeys{{
    {Qt::Key_Return, {}, "\r"}, {Qt::Key_Enter, {}, "\r"}, {Qt::Key_Escape, {}, "\x1b"}, {Qt::Key_Tab, {}, "\t"},
    {Qt::Key_Backspace, {}, "\b"}, {Qt::Key_Delete, {}, "\x7f"}, {Qt::Key_Space, {}, " "}, {Qt::Key_Left, {}, ""},
    {Qt::Key_Right, {}, ""}, {Qt::Key_Up, {}, ""}, {Qt::Key_Down, {}, ""}, {Qt::Key_Up, {}, ""},
    {Qt::Key_Down, {}, ""}, {Qt::Key_Home, {}, ""}, {Qt::Key_End, {}, ""}, {Qt::Key_PageUp, {}, ""},
    {Qt::Key_PageDown, {}, ""}, {Qt::Key_F1, {}, ""}, {Qt::Key_F2, {}, ""}, {Qt::Key_F2, {}, ""},
    {Qt::Key_F4, Qt::AltModifier, ""},
    {Qt::Key_1, {}, "1"}, {Qt::Key_5, {}, "5"}, {Qt::Key_0, {}, "0"}, {Qt::Key_Minus, {}, "-"},
    {Qt::Key_Backtab, Qt::ShiftModifier, ""}, {Qt::Key_Right, Qt::ShiftModifier, ""}, {Qt::Key_End, Qt::ShiftModifier, ""},
}};

constexpr std::array<KeyChoice, 7> kShortcuts{{
    {Qt::Key_A, Qt::ControlModifier, "\x01"}, {Qt::Key_C, Qt::ControlModifier, "\x03"},
    {Qt::Key_V, Qt::ControlModifier, "\x16"}, {Qt::Key_X, Qt::ControlModifier, "\x18"},
    {Qt::Key_Z, Qt::ControlModifier, "\x1a"}, {Qt::Key_Y, Qt::ControlModifier, "\x19"},
    {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "\x1a"},
}};

const std::array<QString, 14> kTexts{
    QStringLiteral("0"), QStringLiteral("255"), QStringLiteral("256"), QStringLiteral("-1"), QStringLiteral("100"),
    QStringLiteral("99999999999"), QStringLiteral("abc"), QStringLiteral("あ"), QStringLiteral("漢字"),
    QStringLiteral("Ａ"), QStringLiteral(" "), QStringLiteral("1e3"), QStringLiteral("𠮷"), QStringLiteral("12.5"),
};

const std::array<QString, 9> kOddStartKeys{
    QString(), QStringLiteral(" 20"), QStringLiteral("+40"), QStringLiteral("２０"), QStringLiteral("abc"),
    QStringLiteral("99999999999"), QStringLiteral("-0"), QStringLiteral("9０"), QStringLiteral("2147483647"),
};

// Stops the run when input has not moved on for kStallLimit: a handler that never returns.
class StallWatchdog {
public:
    explicit StallWatchdog(const std::atomic<long>& progress)
        : thread_([this, &progress] {
              std::unique_lock lock(mutex_);
              long seen = -1;
              while (!stopped_) {
                  seen = progress.load();
                  if (wake_.wait_for(lock, kStallLimit, [this] { return stopped_; })) return;
                  if (progress.load() == seen) {
                      std::fprintf(stderr, "monkey: FAIL: the program hangs: no input taken for %lld s after event %ld "
                                           "(replay the seed with --trace to see it)\n",
                                   static_cast<long long>(kStallLimit.count()), seen);
                      std::fflush(stderr);
                      std::_Exit(3);
                  }
              }
          })
    {
    }
    ~StallWatchdog()
    {
        {
            const std::lock_guard lock(mutex_);
            stopped_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }

private:
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopped_ = false;
    std::thread thread_;
};
}  // namespace

MonkeyDriver::MonkeyDriver(const MonkeyOptions& options)
    : options_(options),
      random_(options.seed),
      log_(options.runFolder, options.trace),
      files_(options.runFolder),
      answers_(random_, log_, files_)
{
}

int MonkeyDriver::run()
{
    writeStartingQuestionFile();
    const ModalDialog::ScriptedAnswer previous =
        ModalDialog::setScriptedAnswer([this](ModalDialog& dialog) { return answers_.answer(dialog); });
    {
        const StallWatchdog watchdog(progress_);
        try {
            startPixen();
            if (!questionFilePath.startsWith(options_.runFolder + QLatin1Char('/')))
                fail(QStringLiteral("Mondai.col would be written outside the run folder: ") + questionFilePath);
            connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
                    &MonkeyDriver::scheduleStep);
            QApplication::exec();
        } catch (...) {
            ErrorBox::show(std::current_exception());
        }
    }
    destroyWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ModalDialog::setScriptedAnswer(previous);

    for (const QString& dialog : answers_.unanswerable) fail(QStringLiteral("a dialog nobody answers: ") + dialog);
    if (events_ < options_.events) fail(QStringLiteral("the run ended after %1 events").arg(events_));
    return static_cast<int>(failures_.size());
}

void MonkeyDriver::fail(const QString& what)
{
    failures_ << what;
    std::fprintf(stderr, "monkey: FAIL: %s\n", qPrintable(what));
}

// One step is queued at a time. A handler that only processes what is pending (the wait
// window's) does not wait for input, so no step runs inside it.
void MonkeyDriver::scheduleStep()
{
    if (stepPending_ || finished_ || paused_) return;
    stepPending_ = true;
    QTimer::singleShot(0, this, &MonkeyDriver::step);
}

void MonkeyDriver::step()
{
    stepPending_ = false;
    if (finished_) return;
    if (events_ >= options_.events)
        windDown();
    else
        act();
}

// After the last event: popups and windows closed one a step, as the pupil would before leaving,
// then every window checked.
void MonkeyDriver::windDown()
{
    if (QWidget* popup = QApplication::activePopupWidget()) {
        log_.record(QStringLiteral("close popup %1").arg(nameOf(popup)));
        popup->close();
        return;
    }
    if (QWidget* modal = QApplication::activeModalWidget()) {
        if (++closeAttempts_ > 20) {
            fail(QStringLiteral("%1 does not close").arg(nameOf(modal)));
        } else {
            closeBox(modal);
            return;
        }
    }
    finished_ = true;
    checkEveryWindowAnswers();
    QCoreApplication::exit(0);
}

// The window that takes input: an open popup, else the window on top. Now and then the launcher
// behind an open window, whose input Qt must hold back, or the numbers beside it.
QWidget* MonkeyDriver::target()
{
    if (QWidget* popup = QApplication::activePopupWidget()) return popup;
    if (numbersWindow && numbersWindow->isVisible() && random_.chance(15)) return numbersWindow;
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && !qobject_cast<PixenForm*>(modal) && !answers_.unanswerable.contains(nameOf(modal)))
        answers_.unanswerable << nameOf(modal);
    if (!modal || random_.chance(3)) return Form1;
    return modal;
}

void MonkeyDriver::act()
{
    QWidget* window = target();
    ++actions_;
    const bool launcher = window == Form1;
    const bool closable = window == QApplication::activeModalWidget() && qobject_cast<PixenForm*>(window);
    enum { Click, RightClick, MiddleClick, DoubleClick, Impatient, Drag, Hover, Wheel, Key, Shortcut, Text, CloseBox, StartKey, Pause };
    switch (random_.weighted({30, 6, 2, 3, 4, 18, 4, 4, 14, 3, 8, closable ? 3 : 0, launcher ? 12 : 0, 1})) {
    case Click: click(window, Qt::LeftButton, false); break;
    case RightClick: click(window, Qt::RightButton, false); break;
    case MiddleClick: click(window, Qt::MiddleButton, false); break;
    case DoubleClick: click(window, Qt::LeftButton, true); break;
    case Impatient: impatientClicks(window); break;
    case Drag: drag(window); break;
    case Hover: hover(window); break;
    case Wheel: wheel(window); break;
    case Key: {
        const KeyChoice& key = random_.pick(kSingleKeys);
        pressKey(window, key.key, key.modifiers, QString::fromLatin1(key.text));
        break;
    }
    case Shortcut: {
        const KeyChoice& key = random_.pick(kShortcuts);
        pressKey(window, key.key, key.modifiers, QString::fromLatin1(key.text));
        break;
    }
    case Text: typeText(window, random_.pick(kTexts)); break;
    case CloseBox: closeBox(window); break;
    case StartKey: typeStartKey(); break;
    case Pause: pause(); break;
    }
}

// A point in the window's client area, mostly on one of its controls (the part of it not
// scrolled or clipped away). A drag's end may overshoot the window by a little.
QPoint MonkeyDriver::randomPoint(QWidget* window, int overshoot)
{
    QList<QRect> controls;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->window() != window || !widget->isVisible() || !widget->isEnabled() || !isControl(widget)) continue;
        const QRect shown = widget->visibleRegion().boundingRect();
        if (!shown.isEmpty()) controls << QRect(widget->mapTo(window, shown.topLeft()), shown.size());
    }
    if (!controls.isEmpty() && random_.chance(65)) {
        const QRect control = random_.pick(controls);
        return {random_.between(control.left(), control.right()), random_.between(control.top(), control.bottom())};
    }
    return {random_.between(-overshoot, window->width() - 1 + overshoot),
            random_.between(-overshoot, window->height() - 1 + overshoot)};
}

bool MonkeyDriver::deliverable(QWidget* window)
{
    // The window may have gone while the action played: its own close button, or a window that
    // opened and closed in between.
    return window && window->isVisible() && window->windowHandle();
}

void MonkeyDriver::mouse(QWidget* window, QEvent::Type type, QPoint at, Qt::MouseButton button,
                         Qt::KeyboardModifiers modifiers)
{
    if (!deliverable(window)) return;
    QString kind;
    switch (type) {
    case QEvent::MouseButtonPress: held_ |= button; kind = QStringLiteral("press"); break;
    case QEvent::MouseButtonRelease: held_ &= ~button; kind = QStringLiteral("release"); break;
    default: kind = QStringLiteral("move"); break;
    }
    log_.record(QStringLiteral("%1 %2 %3,%4 %5 %6")
                    .arg(kind, nameOf(window))
                    .arg(at.x())
                    .arg(at.y())
                    .arg(buttonName(button))
                    .arg(modifiers.toInt()));
    count(window);
    // Far enough apart that two presses make a double click only where a double click is meant.
    timestamp_ += 20;
    QWindow* handle = window->windowHandle();
    qt_handleMouseEvent(handle, at, handle->mapToGlobal(QPointF(at)), held_, button, type, modifiers, timestamp_);
}

void MonkeyDriver::click(QWidget* window, Qt::MouseButton button, bool twice)
{
    const QPoint at = randomPoint(window);
    const Qt::KeyboardModifiers modifiers = random_.chance(5) ? Qt::ShiftModifier : Qt::NoModifier;
    const QPointer<QWidget> guard(window);
    for (int click = 0; click < (twice ? 2 : 1); ++click) {
        mouse(guard, QEvent::MouseButtonPress, at, button, modifiers);
        mouse(guard, QEvent::MouseButtonRelease, at, button, modifiers);
    }
    timestamp_ += 1000;
    held_ = {};
}

// A second click that comes while the first is still being handled. It waits in the queue, as
// real input does, and is taken wherever the program next processes events: inside the first
// click's handler when that handler processes events itself (the wait window's), else after it.
void MonkeyDriver::impatientClicks(QWidget* window)
{
    const QPoint second = randomPoint(window);
    const QPointer<QWidget> guard(window);
    QMetaObject::invokeMethod(this, [this, guard, second] {
        if (finished_) return;
        mouse(guard, QEvent::MouseButtonPress, second, Qt::LeftButton);
        mouse(guard, QEvent::MouseButtonRelease, second, Qt::LeftButton);
        timestamp_ += 1000;
    }, Qt::QueuedConnection);
    click(window, Qt::LeftButton, false);
}

void MonkeyDriver::drag(QWidget* window)
{
    const Qt::MouseButton button = random_.chance(80) ? Qt::LeftButton : Qt::RightButton;
    const QPoint from = randomPoint(window);
    const QPoint to = random_.chance(60) ? from + QPoint(random_.between(-60, 60), random_.between(-60, 60))
                                         : randomPoint(window, 30);
    const int moves = random_.between(1, 8);
    const QPointer<QWidget> guard(window);
    mouse(guard, QEvent::MouseButtonPress, from, button);
    for (int move = 1; move <= moves; ++move) {
        const QPoint along = from + (to - from) * move / moves;
        mouse(guard, QEvent::MouseMove, along + QPoint(random_.between(-3, 3), random_.between(-3, 3)), Qt::NoButton);
    }
    mouse(guard, QEvent::MouseButtonRelease, to, button);
    timestamp_ += 1000;
    held_ = {};
}

void MonkeyDriver::hover(QWidget* window)
{
    const int moves = random_.between(1, 4);
    const QPointer<QWidget> guard(window);
    for (int move = 0; move < moves; ++move) mouse(guard, QEvent::MouseMove, randomPoint(window), Qt::NoButton);
}

// The wheel goes to the widget under the point and on to its parents, as the window's own
// wheel handling sends it.
void MonkeyDriver::wheel(QWidget* window)
{
    const QPoint at = randomPoint(window);
    const bool horizontal = random_.chance(15);
    const int delta = random_.pick(std::array{120, -120, 240, -360, 15, -15});
    const Qt::KeyboardModifiers modifiers = random_.chance(10) ? Qt::ControlModifier : Qt::NoModifier;
    // Sent to the widget itself, so the window system's hold on a window behind a modal one is
    // kept here.
    const QWidget* modal = QApplication::activeModalWidget();
    if (!deliverable(window) || (modal && window != modal && window != QApplication::activePopupWidget())) return;
    log_.record(QStringLiteral("wheel %1 %2,%3 %4%5 %6")
                    .arg(nameOf(window))
                    .arg(at.x())
                    .arg(at.y())
                    .arg(delta)
                    .arg(horizontal ? QStringLiteral("h") : QStringLiteral("v"))
                    .arg(modifiers.toInt()));
    count(window);
    QWidget* under = window->childAt(at);
    if (!under) under = window;
    const QPoint angle = horizontal ? QPoint(delta, 0) : QPoint(0, delta);
    QWheelEvent event(under->mapFrom(window, at), window->mapToGlobal(QPointF(at)), QPoint(), angle, held_, modifiers,
                      Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&event);
    QApplication::sendEvent(under, &event);
}

void MonkeyDriver::count(const QWidget* window)
{
    progress_ = ++events_;
    log_.count(QStringLiteral("events in ") + nameOf(window));
}

void MonkeyDriver::pressKey(QWidget* window, int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    const QPointer<QWidget> guard(window);
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        if (!deliverable(guard)) return;
        log_.record(QStringLiteral("%1 %2 key %3 %4")
                        .arg(type == QEvent::KeyPress ? QStringLiteral("press") : QStringLiteral("release"),
                             nameOf(guard))
                        .arg(key, 0, 16)
                        .arg(modifiers.toInt()));
        count(guard);
        qt_handleKeyEvent(guard->windowHandle(), type, key, modifiers, text);
    }
}

void MonkeyDriver::typeText(QWidget* window, const QString& text)
{
    const QPointer<QWidget> guard(window);
    for (const char32_t code : text.toUcs4()) {
        const QString character = QString::fromUcs4(&code, 1);
        pressKey(guard, keyOf(character.front()), {}, character);
    }
}

namespace {
// The tens digits that open a window, in increasing order; a window without a button of its own
// (the settings) comes up three times, since only its start key reaches it.
std::vector<int> startKeyDigits()
{
    std::vector<int> digits;
    for (const WindowRow& row : windowRows())
        if (row.startKeyDigit) digits.insert(digits.end(), row.launcherButton.empty() ? 3 : 1, *row.startKeyDigit);
    std::ranges::sort(digits);
    return digits;
}
}  // namespace

// A number the teacher might announce: mostly one whose tens digit opens a window.
QString MonkeyDriver::startKeyText()
{
    switch (random_.weighted({50, 30, 20})) {
    case 0: return QString::number(random_.pick(startKeyDigits()) * 10 + random_.between(0, 9));
    case 1: return QString::number(random_.between(-150, 250));
    default: return random_.pick(kOddStartKeys);
    }
}

// Into the start key box, as the teacher says: click the box, maybe select what is there, type,
// then Return, Enter or the start button.
void MonkeyDriver::typeStartKey()
{
    QLineEdit* box = FormControls(Form1).edit("Edit1");
    const QPoint inBox = box->mapTo(Form1, QPoint(random_.between(0, box->width() - 1), random_.between(0, box->height() - 1)));
    mouse(Form1, QEvent::MouseButtonPress, inBox, Qt::LeftButton);
    mouse(Form1, QEvent::MouseButtonRelease, inBox, Qt::LeftButton);
    timestamp_ += 1000;
    if (random_.chance(70)) pressKey(Form1, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
    typeText(Form1, startKeyText());
    switch (random_.weighted({60, 20, 20})) {
    case 0: pressKey(Form1, Qt::Key_Return, {}, QStringLiteral("\r")); break;
    case 1: pressKey(Form1, Qt::Key_Enter, {}, QStringLiteral("\r")); break;
    default: {
        QPushButton* start = FormControls(Form1).button("Button1");
        const QPoint onButton = start->mapTo(Form1, start->rect().center());
        mouse(Form1, QEvent::MouseButtonPress, onButton, Qt::LeftButton);
        mouse(Form1, QEvent::MouseButtonRelease, onButton, Qt::LeftButton);
        timestamp_ += 1000;
        break;
    }
    }
}

// The window's close box, through the window system's close request.
void MonkeyDriver::closeBox(QWidget* window)
{
    if (!deliverable(window)) return;
    log_.record(QStringLiteral("close box %1").arg(nameOf(window)));
    count(window);
    window->windowHandle()->close();
}

// The pupil stops to look while the program's timers run on (the decomposition's sweep). The
// length is drawn like every choice, but what the timers get done meanwhile is the machine's.
void MonkeyDriver::pause()
{
    const int milliseconds = random_.between(20, 400);
    log_.record(QStringLiteral("pause %1 ms").arg(milliseconds));
    paused_ = true;
    QTimer::singleShot(milliseconds, this, [this] {
        paused_ = false;
        scheduleStep();
    });
}

// Mondai.col beside the program, as a teacher may have left it: none, a good one, one edited by
// hand beyond what the settings window writes, or a folder of that name where "ＯＫ" cannot write.
void MonkeyDriver::writeStartingQuestionFile()
{
    const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/Mondai.col");
    QString text;
    switch (random_.weighted({35, 25, 25, 15})) {
    case 0: return;
    case 1:
        for (int entry = 0; entry < 8; ++entry) text += QStringLiteral("%1l ").arg(random_.between(0, 0xFFFFFF));
        break;
    default:
        for (int entry = 0; entry < random_.between(0, 10); ++entry)
            text += random_.pick(std::array{QStringLiteral("-1l "), QStringLiteral("4294967296l "), QStringLiteral("2147483647l "),
                                            QStringLiteral("12x "), QStringLiteral("\n\t99l"), QStringLiteral("l"),
                                            QStringLiteral("16777216l ")});
        break;
    case 3:
        log_.record(QStringLiteral("Mondai.col: a folder"));
        QDir().mkpath(path);
        return;
    }
    log_.record(QStringLiteral("Mondai.col: ") + text);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0) fail(QStringLiteral("cannot write Mondai.col"));
}

namespace {
// Waits for a window to take an event posted to it and to repaint.
class Answer : public QObject {
public:
    explicit Answer(QWidget* window) : window_(window) { window->installEventFilter(this); }
    ~Answer() override { window_->removeEventFilter(this); }

    bool within(std::chrono::milliseconds limit)
    {
        QCoreApplication::postEvent(window_, new QEvent(kPing));
        window_->update();
        QTimer::singleShot(limit, &loop_, &QEventLoop::quit);
        if (!(pinged_ && painted_)) loop_.exec();
        return pinged_ && painted_;
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        pinged_ = pinged_ || event->type() == kPing;
        painted_ = painted_ || event->type() == QEvent::Paint;
        if (pinged_ && painted_) loop_.quit();
        return event->type() == kPing;
    }

private:
    static constexpr QEvent::Type kPing = QEvent::User;
    QWidget* window_;
    QEventLoop loop_;
    bool pinged_ = false;
    bool painted_ = false;
};
}  // namespace

void MonkeyDriver::checkEveryWindowAnswers()
{
    std::vector<QWidget*> windows{Form1};
    for (const WindowRow& row : windowRows()) windows.push_back(row.window());
    for (QWidget* window : windows) {
        if (!window) {
            fail(QStringLiteral("a window is missing at the end"));
            continue;
        }
        const bool wasHidden = !window->isVisible();
        window->show();
        if (Answer(window).within(kAnswerLimit))
            log_.count(QStringLiteral("windows answering at the end"));
        else
            fail(QStringLiteral("%1 did not answer within %2 s").arg(nameOf(window)).arg(kAnswerLimit.count()));
        if (wasHidden) window->hide();
    }
}
