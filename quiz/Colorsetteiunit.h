#pragma once
#include "app/Windows.h"
#include "platform/ColorDialog.h"
#include "platform/PixenForm.h"
#include "ui_Colorsetteiunit.h"

// The teacher's eight question colours, shown as swatches that are a working copy of the set:
// a swatch is recoloured with the colour picker or with a colour mixed from three amounts, and
// "ＯＫ" stores all eight and saves them for the class. Entries are 1 … 8; primaries 1 red,
// 2 green, 3 blue.
class TColorSetteiForm : public PixenForm {
    Q_OBJECT
public:
    explicit TColorSetteiForm(QWidget* parent = nullptr);

    void FormShow() override;
    void ShowSelectedAmounts();
    // Image1Click … Image8Click; the preview's click is swatch 8's.
    void SwatchClick(int entry);
    void ListBox1Click();
    // Image9MouseDown … Image11MouseDown: a press on the bar of one primary.
    void BarMouseDown(int primary, Qt::MouseButton button, int x, int y);
    // Edit1Change … Edit3Change: redraws the primary's bar and the preview.
    void EditChange(int primary);
    void Button2Click();
    void Button1Click();

    Ui::TColorSetteiForm ui;
    ColorDialog ColorDialog1{this};

private:
    // The entry selected in the list, 0 when none is.
    int selectedEntry() const;
    // Selects the entry as the program does, which is no click of the user's.
    void selectEntry(int entry);
};
