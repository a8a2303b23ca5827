#pragma once
#include "platform/FileDialogs.h"
#include "platform/PixenForm.h"

#include <QTimer>

#include <memory>

namespace Ui {
class TOtoForm;
}

// The sound window: a sound (a sine, a file or the microphone) sampled at a chosen rate and
// quantised to a chosen number of bits, drawn as the clip with its samples and their levels,
// played as it is and as a converter plays the digitised sound, and saved as a WAV file.
class TOtoForm : public PixenForm {
    Q_OBJECT
public:
    explicit TOtoForm(QWidget* parent = nullptr);
    ~TOtoForm() override;

    void FrequencyEditChange();     // a frequency typed or stepped: the clip becomes that sine
    void OpenBClick();              // 「開く」: the clip read from a sound file
    void RecordBClick();            // 「録音」: the clip recorded from the microphone
    void StopBClick();              // 「停止」: the recording kept, the playing stopped
    void RateChosen(const QString& text);  // a sampling rate picked from the list or typed with Return
    void BitsEditChange();          // a number of bits typed or stepped
    void ViewWidthCBChange(int index);     // the width of the view chosen
    void ViewScrollBarChange(int start);   // the view moved along the clip
    void OverviewImageMouseDown(Qt::MouseButton button, int x, int y);  // the view moved to the click
    void PlayOriginalBClick();      // 「元の音を再生」
    void PlayDigitisedBClick();     // 「ディジタル化した音を再生」
    void HozonBClick();             // 「保存」: the digitised sound as a WAV file
    void RecordingTimerTimer();     // the time recorded, and the recording's end at its limit

    std::string numbersReport() const override;

protected:
    // Closing the window stops what it plays, and keeps what it recorded as the clip.
    void hideEvent(QHideEvent* event) override;

    OpenSoundDialog OpenSoundDialog1{this};
    SaveSoundDialog SaveSoundDialog1{this};
    QTimer RecordingTimer;

private:
    void takeClip();
    void showSamplingRate();
    void digitise();
    void showView();
    void finishRecording();

    std::unique_ptr<Ui::TOtoForm> ui;
};

extern TOtoForm* OtoForm;
