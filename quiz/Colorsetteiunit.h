#pragma once
#include "platform/ColorDialog.h"
#include "platform/PixenForm.h"
#include "quiz/PrimaryControls.h"

#include <memory>

namespace Ui {
class TColorSetteiForm;
}

// The teacher's eight question colours, shown as swatches that are a working copy of the set:
// a swatch is recoloured with the colour picker or with a colour mixed from three amounts, and
// "ＯＫ" stores all eight and saves them for the class. Entries are 1 … 8; primaries 1 red,
// 2 green, 3 blue.
class TColorSetteiForm : public PixenForm {
    Q_OBJECT
public:
    explicit TColorSetteiForm(QWidget* parent = nullptr);
    ~TColorSetteiForm() override;

    void FormShow() override;  // the bars and the preview drawn from the amounts
    void ShowSelectedAmounts();
    // Image1Click … Image8Click, and the preview's click as swatch 8's: that entry chosen and
    // recoloured in the colour picker.
    void SwatchClick(int entry);
    void ListBox1Click();  // an entry chosen in the list: its amounts into the boxes
    // Image9MouseDown … Image11MouseDown: a press on a bar sets that amount roughly.
    void BarMouseDown(int primary, Qt::MouseButton button, int x, int y);
    // Edit1Change … Edit3Change: the primary's bar and the preview follow its amount.
    void EditChange(int primary);
    void Button2Click();  // 「決定」: the preview's colour into the chosen swatch
    void Button1Click();  // 「ＯＫ」: the eight swatches stored, saved for the class, and closed

    std::string numbersReport() const override;

    ColorDialog ColorDialog1{this};

private:
    PrimaryControlSet primaryControls() const;
    PrimaryControls primaryControls(int primary) const;
    // The entry selected in the list, 0 when none is.
    int selectedEntry() const;
    // Selects the entry as the program does, which is no click of the user's.
    void selectEntry(int entry);

    std::unique_ptr<Ui::TColorSetteiForm> ui;
};

extern TColorSetteiForm* ColorSetteiForm;
