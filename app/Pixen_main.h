#pragma once
#include <QWidget>

#include <functional>
#include <memory>

struct WindowRow;
namespace Ui {
class TForm1;
}

// The launcher: the exercise buttons, help, and the start key whose tens digit opens a window;
// which window each opens is the window list's (WindowList.h).
class TForm1 : public QWidget {
    Q_OBJECT
public:
    // Builds the other windows when they are not built yet: the launcher asks each time it opens
    // one, so the start-up may build them late.
    using WindowBuilder = std::function<void()>;

    explicit TForm1(WindowBuilder buildWindows, QWidget* parent = nullptr);
    ~TForm1() override;

    void Button1Click();          // 「開始」: opens the window the start key's tens digit names
    void Button2Click();          // 「ヘルプ」: shows the help text
    void Edit1KeyDown(int key);   // Return in the start key box: as 「開始」

    // Empties the start key box; the colour plane's "閉じる" does, so that Return starts afresh.
    void clearStartKey();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showModal(const WindowRow& row);

    std::unique_ptr<Ui::TForm1> ui;
    WindowBuilder buildWindows_;
};

extern TForm1* Form1;
