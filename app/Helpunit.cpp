// The form first: its set-up names its parameter like the window's instance, which the window's
// header declares and which would otherwise be shadowed.
#include "ui_Helpunit.h"

#include "app/Helpunit.h"

#include "app/WindowList.h"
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

// The exercises added since the help text was written, each with the start key that opens it.
// Their windows are built after this one, so the lines are added when it is first shown.
void THelpForm::FormShow()
{
    if (addedExercisesListed_) return;
    addedExercisesListed_ = true;
    for (const WindowRow& row : windowRows()) {
        if (!row.startKeyDigit || row.describedByHelpText || !row.window()) continue;
        const QChar digit(0xFF10 + *row.startKeyDigit);  // the help text writes its digits full width
        ui->Memo1->appendPlainText(QStringLiteral("　・「%1」は、そのボタンを押すか、スタートキーの十の位を%2にすると始まります。")
                                       .arg(row.window()->windowTitle().trimmed(), digit));
    }
}
