#pragma once
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class PixenForm;
namespace Ui {
class TForm1;
}

// The windows the launcher opens: the six exercises in the order of its buttons Button3 …
// Button8, which is also the order of the start key's tens digits 0 … 5; then the question
// colour settings (tens digit 9) and the help window.
struct LaunchedWindows {
    std::array<PixenForm*, 6> exercises;
    PixenForm* settings;
    PixenForm* help;
};

// The launcher: six exercise buttons, help, and the start key whose tens digit opens a window.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    // The launcher asks for its windows each time it opens one, so start-up may build them late.
    using WindowSource = std::function<LaunchedWindows()>;

    explicit TForm1(WindowSource windows, QWidget* parent = nullptr);
    ~TForm1() override;

    void Button1Click();          // 「開始」: opens the window the start key's tens digit names
    void Button2Click();          // 「ヘルプ」: shows the help text
    void Edit1KeyDown(int key);   // Return in the start key box: as 「開始」

    // Empties the start key box; the colour plane's "閉じる" does, so that Return starts afresh.
    void clearStartKey();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showModal(PixenForm* window);

    std::unique_ptr<Ui::TForm1> ui;
    WindowSource windows_;
};

extern TForm1* Form1;
