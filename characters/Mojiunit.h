#pragma once
#include "platform/Bitmap.h"
#include "platform/PixenForm.h"

#include <memory>

namespace Ui {
class TMojiForm;
}

// The characters exercise: the typed character enlarged as a large outline and as the blocks of
// its small bitmap, and the outline digitised on a grid of N × N cells. In question mode the
// typed character and its outline are hidden, so the class guesses it from the cells alone.
class TMojiForm : public PixenForm {
    Q_OBJECT
public:
    explicit TMojiForm(QWidget* parent = nullptr);
    ~TMojiForm() override;

    void DrawOutline(const Rect& cleared);
    void Button1Click();  // 「トゥルータイプ」: the character as a large outline
    void Button2Click();  // 「ビットマップ」: the small bitmap of the character grown into blocks
    void Button4Click();  // 「デジタル化」: the outline cut into N × N cells, each black or white
    void Button5Click();  // 「出題」 hides the character and its outline; 「戻る」 shows them again

    std::string numbersReport() const override;

private:
    std::unique_ptr<Ui::TMojiForm> ui;
};

extern TMojiForm* MojiForm;
