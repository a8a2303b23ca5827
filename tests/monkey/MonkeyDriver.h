#pragma once
#include "MonkeyAnswers.h"
#include "MonkeyFiles.h"
#include "MonkeyLog.h"
#include "MonkeyRandom.h"

#include <QEvent>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <atomic>
#include <cstdint>

class QWidget;

struct MonkeyOptions {
    std::uint64_t seed = 1;
    long events = 2000;
    bool trace = false;
    QString runFolder;
};

// Plays random input at the program running in this process, built as main builds it: clicks,
// drags and keys at the window that takes input (the launcher, or the window it opened), its
// start keys and buttons, and the windows' close boxes. Input goes in where the window system
// would put it, so Qt's own rules apply: a window behind a modal one gets nothing, a press keeps
// the mouse until its release. One step plays one action, and the next is queued whenever an
// event loop is about to wait for input: the program's own, the loop of a window the launcher
// opens, a context menu's. So the pupil acts only when the program waits, and the play goes on
// inside every nested loop.
class MonkeyDriver : public QObject {
public:
    explicit MonkeyDriver(const MonkeyOptions& options);

    // Starts the program, plays until the events are used up, closes the windows left open and
    // checks that each window still answers. Returns the number of failures.
    int run();

    const MonkeyLog& log() const { return log_; }
    long events() const { return events_; }
    long actions() const { return actions_; }

private:
    void scheduleStep();
    void step();
    void act();
    void windDown();
    void fail(const QString& what);

    QWidget* target();
    QPoint randomPoint(QWidget* window, int overshoot = 0);
    QString startKeyText();

    void click(QWidget* window, Qt::MouseButton button, bool twice);
    void impatientClicks(QWidget* window);
    void drag(QWidget* window);
    void hover(QWidget* window);
    void wheel(QWidget* window);
    void typeStartKey();
    void typeText(QWidget* window, const QString& text);
    void pressKey(QWidget* window, int key, Qt::KeyboardModifiers modifiers = {}, const QString& text = {});
    void closeBox(QWidget* window);
    void pause();
    void mouse(QWidget* window, QEvent::Type type, QPoint at, Qt::MouseButton button,
               Qt::KeyboardModifiers modifiers = {});
    bool deliverable(QWidget* window);
    void count(const QWidget* window);

    void writeStartingQuestionFile();
    void checkEveryWindowAnswers();

    MonkeyOptions options_;
    MonkeyRandom random_;
    MonkeyLog log_;
    MonkeyFiles files_;
    MonkeyAnswers answers_;
    long events_ = 0;
    long actions_ = 0;
    Qt::MouseButtons held_;
    int timestamp_ = 0;
    bool stepPending_ = false;
    bool finished_ = false;
    bool paused_ = false;
    int closeAttempts_ = 0;
    QStringList failures_;
    std::atomic<long> progress_{0};
};
