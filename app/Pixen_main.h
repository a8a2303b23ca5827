#pragma once
#include "app/Windows.h"
#include "ui_Pixen_main.h"

#include <QWidget>

class PixenForm;

// The launcher: six exercise buttons, help, and the start key whose tens digit opens a window.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);

    void Button1Click();
    void Button2Click();
    void Edit1KeyDown(int key);

    // Empties the start key box; the colour plane's "閉じる" does, so that Return starts afresh.
    void clearStartKey();

    Ui::TForm1 ui;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showModal(PixenForm* window);
};
