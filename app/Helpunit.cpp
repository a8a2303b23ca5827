// The form first: its set-up names its parameter like the window's instance, which the window's
// header declares and which would otherwise be shadowed.
#include "ui_Helpunit.h"

#include "app/Helpunit.h"

#include "platform/FormSetup.h"

THelpForm* HelpForm = nullptr;

namespace {
// What the program does beyond the windows the help text describes, and the keys that do it: a
// teacher who never reads the README finds them here.
const QString kKeysParagraph = QStringLiteral(
    "【キーボードで】\n"
    "\n"
    "　・どの練習でも F2 キーを押すと、その横に「数値で見る」が開いて、\n"
    "　　色や文字、画像のビット・符号・データ量が表示されます。もう一度\n"
    "　　F2 を押すと閉じます。Ctrl＋ホイール、Ctrl＋＋、Ctrl＋－ で文字を\n"
    "　　大きく・小さくでき、Ctrl＋0 でもとの大きさに戻ります。\n"
    "　・Ctrl＋C を押すと、その画面をそのまま画像としてコピーします。\n"
    "　　ワークシートやスライドに貼り付けられます。\n"
    "　・「アイコンを作ろう」では、Ctrl＋Z で元に戻し、Ctrl＋Y でやり直せます。");
}  // namespace

THelpForm::THelpForm(QWidget* parent) : PixenForm(parent), ui(std::make_unique<Ui::THelpForm>())
{
    ui->setupUi(this);
    setUpForm(this);
    ui->Memo1->appendPlainText(kKeysParagraph);
}

THelpForm::~THelpForm() = default;
