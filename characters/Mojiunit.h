#pragma once
#include "app/Windows.h"
#include "platform/Bitmap.h"
#include "platform/PixenForm.h"
#include "ui_Mojiunit.h"

// The characters exercise: the typed character enlarged as a large outline and as the blocks of
// its small bitmap, and the outline digitised on a grid of N × N cells. In question mode the
// typed character and its outline are hidden, so the class guesses it from the cells alone.
class TMojiForm : public PixenForm {
    Q_OBJECT
public:
    explicit TMojiForm(QWidget* parent = nullptr);

    void DrawOutline(const Rect& cleared);
    void Button1Click();
    void Button2Click();
    void Button4Click();
    void Button5Click();

    Ui::TMojiForm ui;
};
