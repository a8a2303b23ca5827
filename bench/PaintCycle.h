#pragma once
#include <QImage>
#include <QObject>
#include <QWidget>

#include <functional>

// Helpers for rows that time an event through to its paint on screen.

// A scene of shown widgets, made at its first use and kept for the whole run. Widgets must go
// before the application object, which a static object outlives, so destroyScenes() ends them.
void atSceneEnd(std::function<void()> destroy);
template <typename Scene>
Scene& sharedScene()
{
    static Scene* scene = nullptr;
    if (scene == nullptr) {
        scene = new Scene;
        atSceneEnd([] {
            delete scene;
            scene = nullptr;
        });
    }
    return *scene;
}
// Destroys every scene; the program calls it before it destroys its windows.
void destroyScenes();

// Counts the paint events of one widget.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* watched);
    int paints() const { return paints_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int paints_ = 0;
};

// Runs the event loop until the counted widget has painted once more than paintsBefore.
void waitForPaint(const PaintCounter& counter, int paintsBefore);

// Shows a window and waits until it is on screen; a window that never gets there ends the run.
void showExposed(QWidget& window);

// The plainest baseline: a widget that shows a white picture of its own size and repaints only
// the part asked for.
class BareWidget : public QWidget {
public:
    BareWidget(int width, int height);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
};
