// The form first: its set-up names its parameter like the window's instance, which the window's
// header declares and which would otherwise be shadowed.
#include "ui_Otounit.h"

#include "sound/Otounit.h"

#include "platform/FileReplacement.h"
#include "platform/FormSetup.h"
#include "platform/Handler.h"
#include "platform/PlatformError.h"
#include "sound/SoundClip.h"
#include "sound/SoundDigitisation.h"
#include "sound/SoundFileReader.h"
#include "sound/SoundNumbers.h"
#include "sound/SoundOverview.h"
#include "sound/SoundServer.h"
#include "sound/SoundViewPicture.h"
#include "sound/SoundWavFile.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>
#include <optional>

TOtoForm* OtoForm = nullptr;

namespace {
// What the sound window keeps between handlers; the window's constructor starts it afresh.
struct OtounitState {
    // The sound as it is, at its own rate; every new source replaces it and then goes through
    // takeClip.
    SoundClip clip;
    // Where the clip came from, for its description and the numbers report.
    ClipOrigin origin;
    // The rate in effect, and whether it was held to the clip's rate; showSamplingRate reads both.
    SamplingRateChoice samplingRate;
    int bits = kDefaultQuantisationBits;
    int viewWidthMs = kDefaultViewWidthMs;
    // First sample shown; showView clamps it, so handlers may store any value, even a negative
    // one.
    std::int64_t viewStart = 0;
    // Remade by digitise from the clip, the rate and the bits; this is what is played as digitised
    // and saved.
    DigitisedSound digitised;
    // One entry per overview column, made in takeClip for the image's width at that moment.
    std::vector<SampleRange> overview;
    // The device layer is made on the first play or record, so that the program starts without it.
    std::unique_ptr<SoundServer> server;
};
OtounitState otounit;

SoundServer& soundServer()
{
    // Made on first use and kept until the window is destroyed.
    if (!otounit.server) otounit.server = std::make_unique<SoundServer>();
    return *otounit.server;
}

// A whole number typed in a box, or nothing.
std::optional<int> typedNumber(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    // Surrounding spaces are trimmed away; an empty box or a text such as "44.1" gives nothing.
    return ok ? std::optional(value) : std::nullopt;
}

QString rateText(int rate) { return QString::number(rate); }
}  // namespace

TOtoForm::TOtoForm(QWidget* parent) : PixenForm(parent), ui(std::make_unique<Ui::TOtoForm>())
{
    // The state is reset before the form is set up, dropping any earlier clip and server.
    otounit = {};
    ui->setupUi(this);
    ui->FrequencyUpDown->setMinimum(kLowestSineFrequency);
    ui->FrequencyUpDown->setMaximum(kHighestSineFrequency);
    ui->FrequencyUpDown->setPosition(kDefaultSineFrequency);
    ui->BitsUpDown->setMinimum(kLowestQuantisationBits);
    ui->BitsUpDown->setMaximum(kHighestQuantisationBits);
    ui->BitsUpDown->setPosition(kDefaultQuantisationBits);
    setUpForm(this);
    // Only the offered rates are listed; the box's edit field takes any other typed rate.
    for (const int rate : kOfferedSamplingRates) ui->RateCB->addItem(rateText(rate));
    for (const int widthMs : kViewWidthsMs) ui->ViewWidthCB->addItem(QStringLiteral("%1 ms").arg(widthMs));
    // The default width's index in kViewWidthsMs; set before the handlers are connected, so
    // ViewWidthCBChange is not run for it.
    ui->ViewWidthCB->setCurrentIndex(static_cast<int>(
        std::ranges::find(kViewWidthsMs, kDefaultViewWidthMs) - kViewWidthsMs.begin()));
    OpenSoundDialog1.setTitle(QStringLiteral("音のファイルを開く"));
    SaveSoundDialog1.setTitle(QStringLiteral("ディジタル化した音を保存"));
    // The label is updated ten times a second while recording.
    RecordingTimer.setInterval(100);

    // The first clip is the default sine; takeClip then holds the rate to it and draws everything
    // before any handler is connected.
    otounit.clip = sineClip(kDefaultSineFrequency);
    otounit.samplingRate = defaultSamplingRate(otounit.clip.rate);
    takeClip();

    connectHandler(ui->FrequencyEdit, &QLineEdit::textChanged, this, &TOtoForm::FrequencyEditChange);
    connectHandler(ui->OpenB, &QPushButton::clicked, this, &TOtoForm::OpenBClick);
    connectHandler(ui->RecordB, &QPushButton::clicked, this, &TOtoForm::RecordBClick);
    connectHandler(ui->StopB, &QPushButton::clicked, this, &TOtoForm::StopBClick);
    connectHandler(ui->RateCB, &QComboBox::textActivated, this, &TOtoForm::RateChosen);
    // Return in the edit field sends the text shown through the same handler as a pick from the
    // list.
    connectHandler(ui->RateCB->lineEdit(), &QLineEdit::returnPressed, this,
                   [this] { RateChosen(ui->RateCB->currentText()); });
    connectHandler(ui->BitsEdit, &QLineEdit::textChanged, this, &TOtoForm::BitsEditChange);
    connectHandler(ui->ViewWidthCB, &QComboBox::currentIndexChanged, this, &TOtoForm::ViewWidthCBChange);
    connectHandler(ui->ViewScrollBar, &QScrollBar::valueChanged, this, &TOtoForm::ViewScrollBarChange);
    connectHandler(ui->OverviewImage, &ImageArea::mousePressed, this, &TOtoForm::OverviewImageMouseDown);
    connectHandler(ui->PlayOriginalB, &QPushButton::clicked, this, &TOtoForm::PlayOriginalBClick);
    connectHandler(ui->PlayDigitisedB, &QPushButton::clicked, this, &TOtoForm::PlayDigitisedBClick);
    connectHandler(ui->HozonB, &QPushButton::clicked, this, &TOtoForm::HozonBClick);
    connectHandler(&RecordingTimer, &QTimer::timeout, this, &TOtoForm::RecordingTimerTimer);
}

// The sound server's thread ends with the window, not at the program's exit after it.
TOtoForm::~TOtoForm() { otounit.server.reset(); }

void TOtoForm::FrequencyEditChange()
{
    const std::optional<int> frequency = typedNumber(ui->FrequencyEdit->text());
    if (!frequency || *frequency < kLowestSineFrequency || *frequency > kHighestSineFrequency) return;
    otounit.clip = sineClip(*frequency);
    // A sine has no file name and is never shortened.
    otounit.origin = {SoundSource::Sine, *frequency, {}, false};
    takeClip();
}

void TOtoForm::OpenBClick()
{
    if (!OpenSoundDialog1.execute()) return;
    const QString path = OpenSoundDialog1.fileName();
    // The UTF-16 form carries non-ASCII file names intact into the path.
    SoundFileReading reading = readSoundFile(std::filesystem::path(path.toStdU16String()));
    // A failed read throws before any state is touched, so the previous clip stays.
    if (!reading.read()) throw PlatformError(reading.failure);
    otounit.clip = std::move(reading.clip);
    // reading.shortened is passed on for the clip's description.
    otounit.origin = {SoundSource::File, kDefaultSineFrequency, QFileInfo(path).fileName().toStdString(),
                      reading.shortened};
    otounit.viewStart = 0;
    takeClip();
}

void TOtoForm::RecordBClick()
{
    soundServer().record();
    ui->RecordingLabel->setText(QStringLiteral("録音中… 0.0 秒"));
    RecordingTimer.start();
}

void TOtoForm::RecordingTimerTimer()
{
    SoundServer& server = soundServer();
    // Samples so far divided by kRecordingRate give seconds; a count of half kRecordingRate shows
    // 0.5.
    const double seconds = static_cast<double>(server.recordedCount()) / kRecordingRate;
    ui->RecordingLabel->setText(QStringLiteral("録音中… %1 秒").arg(seconds, 0, 'f', 1));
    // A recording that ends by itself is picked up on the next tick.
    if (!server.recording()) finishRecording();
}

void TOtoForm::StopBClick()
{
    // With no server nothing has been played or recorded, and this check avoids making one just to
    // stop it.
    if (!otounit.server) return;
    // Read before stop(), which ends the recording.
    const bool wasRecording = otounit.server->recording();
    otounit.server->stop();
    if (wasRecording) finishRecording();
}

void TOtoForm::hideEvent(QHideEvent* event)
{
    // Runs through runHandler like the connected handlers, before the base class hides the window.
    runHandler([this] { StopBClick(); });
    PixenForm::hideEvent(event);
}

void TOtoForm::finishRecording()
{
    // The timer stops first, so no later tick runs this again.
    RecordingTimer.stop();
    ui->RecordingLabel->clear();
    std::vector<std::int16_t> samples = soundServer().recordedSamples();
    // An empty recording leaves the previous clip in place.
    if (samples.empty()) return;
    otounit.clip = {kRecordingRate, std::move(samples)};
    otounit.origin = {SoundSource::Recording, kDefaultSineFrequency, {}, false};
    otounit.viewStart = 0;
    takeClip();
}

// The rate in effect asked for again changes nothing: the box's own Return handling picks the
// list's item that the box shows once a typed rate was held to the clip's.
void TOtoForm::RateChosen(const QString& text)
{
    const std::optional<int> asked = typedNumber(text);
    // A text that is not a number never equals the rate, so it falls through to showSamplingRate,
    // which puts the rate in effect back in the box.
    if (asked == otounit.samplingRate.rate) return;
    // chosenSamplingRate may hold the asked rate to the clip's own, which sets the note.
    if (asked) otounit.samplingRate = chosenSamplingRate(*asked, otounit.clip.rate);
    showSamplingRate();
    digitise();
}

void TOtoForm::BitsEditChange()
{
    const std::optional<int> bits = typedNumber(ui->BitsEdit->text());
    // Half-typed or out-of-range numbers are ignored; the last valid bits stay.
    if (!bits || *bits < kLowestQuantisationBits || *bits > kHighestQuantisationBits) return;
    otounit.bits = *bits;
    digitise();
}

void TOtoForm::ViewWidthCBChange(int index)
{
    // An index of −1, as when the box has no current item, is ignored.
    if (index < 0 || index >= static_cast<int>(kViewWidthsMs.size())) return;
    otounit.viewWidthMs = kViewWidthsMs[static_cast<std::size_t>(index)];
    showView();
}

void TOtoForm::ViewScrollBarChange(int start)
{
    otounit.viewStart = start;
    showView();
}

void TOtoForm::OverviewImageMouseDown(Qt::MouseButton, int x, int)
{
    const auto length = static_cast<std::int64_t>(otounit.clip.samples.size());
    const std::int64_t span = viewSampleCount(otounit.viewWidthMs, otounit.clip.rate);
    // Centres the view on the clicked column: a span of 441 samples starts the view 220 samples
    // before that column's first sample.
    otounit.viewStart = overviewColumnStart(x, length, ui->OverviewImage->width()) - span / 2;
    showView();
}

void TOtoForm::PlayOriginalBClick() { soundServer().play(otounit.clip.samples, otounit.clip.rate); }

void TOtoForm::PlayDigitisedBClick()
{
    // The digitised sound goes through the converter model and is played at its output rate.
    soundServer().play(convertedSamples(otounit.digitised, kConverterOutputRate), kConverterOutputRate);
}

void TOtoForm::HozonBClick()
{
    if (!SaveSoundDialog1.execute()) return;
    const QString path = QString::fromStdString(wavFileName(SaveSoundDialog1.fileName().toStdString()));
    const std::vector<std::uint8_t> bytes = wavFileBytes(otounit.digitised);
    try {
        replaceFileContent(path, QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                            static_cast<qsizetype>(bytes.size())));
    } catch (const FileReplacementFailure& failure) {
        // The message names the file and the reason given by replaceFileContent.
        throw PlatformError("ファイル " + path.toStdString() + " を保存できません：" + failure.reason.toStdString());
    }
}

std::string TOtoForm::numbersReport() const
{
    return soundReport(otounit.clip, {otounit.origin, otounit.samplingRate.rate, otounit.bits, otounit.viewStart});
}

// A new clip: the sampling rate held to its rate, its line and overview, its digitisation.
void TOtoForm::takeClip()
{
    // The rate in effect is applied again, so a rate chosen for an earlier clip is held to the new
    // clip's rate.
    otounit.samplingRate = chosenSamplingRate(otounit.samplingRate.rate, otounit.clip.rate);
    showSamplingRate();
    ui->SourceLabel->setText(QString::fromStdString(clipDescription(otounit.clip, otounit.origin)));
    otounit.overview = overviewColumns(otounit.clip.samples, ui->OverviewImage->width());
    digitise();
}

// The rate in effect in its box, with the note when it was held to the clip's rate.
void TOtoForm::showSamplingRate()
{
    ui->NoteLabel->setText(otounit.samplingRate.cappedAtClipRate
                               ? QString::fromStdString(samplingRateCapNote(otounit.clip.rate))
                               : QString());
    ui->RateCB->setEditText(rateText(otounit.samplingRate.rate));
}

void TOtoForm::digitise()
{
    otounit.digitised = digitiseSound(otounit.clip, otounit.samplingRate.rate, otounit.bits);
    showView();
}

// The view and the overview's mark where the view now starts, the scroll bar with them.
void TOtoForm::showView()
{
    const auto length = static_cast<std::int64_t>(otounit.clip.samples.size());
    const std::int64_t span = viewSampleCount(otounit.viewWidthMs, otounit.clip.rate);
    // Clamped before the scroll bar is set, so its value lies inside the range set below.
    otounit.viewStart = clampedViewStart(otounit.viewStart, length, otounit.viewWidthMs, otounit.clip.rate);
    {
        // Signals are blocked so setValue does not run ViewScrollBarChange and draw everything a
        // second time.
        const QSignalBlocker quiet(ui->ViewScrollBar);
        // Example: 10000 samples with a span of 441 give a range up to 9559; a clip shorter than
        // the span gives 0.
        ui->ViewScrollBar->setRange(0, static_cast<int>(std::max<std::int64_t>(0, length - span)));
        ui->ViewScrollBar->setPageStep(static_cast<int>(std::max<std::int64_t>(1, span)));
        // One step is a tenth of the span, at least one sample.
        ui->ViewScrollBar->setSingleStep(static_cast<int>(std::max<std::int64_t>(1, span / 10)));
        ui->ViewScrollBar->setValue(static_cast<int>(otounit.viewStart));
    }
    drawSoundView(ui->ViewImage->canvas(), otounit.clip, otounit.digitised, otounit.viewStart, otounit.viewWidthMs);
    drawSoundOverview(ui->OverviewImage->canvas(), otounit.overview, length, otounit.viewStart, span);
}
