/*
 * Builds the run's fixture files once, in the constructor, and hands out their paths when a dialog
 * asks for a file. Pictures are drawn deterministically and saved in several formats, icons are
 * encoded by the program's own writer, and sounds come from the program's digitisation and WAV
 * writer. Damaged copies, empty files, a folder named like a picture and a path that does not
 * exist go into a separate broken list. toOpen picks from these lists, and toSave adds each save
 * path it hands out to the icon list, so later opens can reach what the program wrote.
 */
#include "MonkeyFiles.h"

#include "icon/IconFileWriter.h"
#include "icon/IconPalette.h"
#include "sound/SoundDigitisation.h"
#include "sound/SoundWavFile.h"
#include "platform/Bitmap.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <array>
#include <random>

namespace {
// A fixed picture: a gradient with noise, the same in every run.
QImage picture(int width, int height, QImage::Format format = QImage::Format_RGB32)
{
    // The seed comes from the size, so each size always gets the same noise; 37 × 23 seeds 37023.
    std::mt19937 noise(static_cast<unsigned>(width * 1000 + height));
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb((x * 255 / width) ^ (noise() & 0x1F), (y * 255 / height) ^ (noise() & 0x1F),
                                      static_cast<int>(noise() & 0xFF)));
    // Pixels are always drawn as RGB32, and the format asked for is reached only by converting the
    // finished image.
    return image.convertToFormat(format);
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A short write counts as a failure, so a fixture is either complete or the run stops.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("monkey: cannot write the fixture %s", qPrintable(path));
}

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) qFatal("monkey: cannot read the fixture %s", qPrintable(path));
    return file.readAll();
}

void save(const QImage& image, const QString& path, const char* format)
{
    if (!image.save(path, format)) qFatal("monkey: cannot save the fixture %s", qPrintable(path));
}

// A BMP header that promises a picture far larger than any school photo, and no pixels.
QByteArray bitmapBomb()
{
    QByteArray bytes(54, '\0');
    const auto put32 = [&bytes](int offset, quint32 value) {
        // Each 32-bit field is written low byte first, the byte order of BMP headers.
        for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put32(2, 54);
    put32(10, 54);
    put32(14, 40);
    put32(18, 40000);
    put32(22, 40000);
    bytes[26] = 1;
    bytes[28] = 24;
    return bytes;
}

// An icon whose one image is stored as PNG, as newer icons are.
QByteArray pngIcon(const QString& pngPath)
{
    const QByteArray png = readBytes(pngPath);
    QByteArray bytes(22, '\0');
    bytes[2] = 1;   // an icon
    bytes[4] = 1;   // one image
    bytes[6] = 32;  // 32 × 32
    bytes[7] = 32;
    bytes[10] = 1;  // planes
    bytes[12] = 32; // bits per pixel
    // The PNG's length goes into the directory entry low byte first, so the entry matches the
    // bytes appended after it.
    for (int i = 0; i < 4; ++i) bytes[14 + i] = static_cast<char>((png.size() >> (8 * i)) & 0xFF);
    bytes[18] = 22;  // the image follows the directory
    return bytes + png;
}

Bitmap iconModel()
{
    // The fixed seed gives the same icon in every run.
    std::mt19937 noise(32);
    Bitmap model(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) model.setPixel(x, y, kIconFileColors.at(noise() % kIconFileColors.size()));
    return model;
}
}  // namespace

MonkeyFiles::MonkeyFiles(const QString& runFolder)
    : fixtures_(runFolder + QStringLiteral("/fixtures")), saves_(runFolder + QStringLiteral("/saves"))
{
    QDir().mkpath(fixtures_);
    QDir().mkpath(saves_);
    // Each fixture lives directly in the fixtures folder, so names like small.bmp resolve to the
    // same file in every call below.
    const auto in = [this](const char* name) { return fixtures_ + QLatin1Char('/') + QLatin1String(name); };

    // Order matters: the copies, png.ico and the truncated files read files written earlier in
    // this constructor.
    save(picture(37, 23), in("small.bmp"), "BMP");
    save(picture(520, 431), in("large.bmp"), "BMP");
    save(picture(600, 450), in("photo.jpg"), "JPEG");
    save(picture(40, 30), in("small.jpeg"), "JPEG");
    save(picture(300, 200, QImage::Format_Grayscale8), in("grey.jpg"), "JPEG");
    save(picture(64, 48, QImage::Format_Indexed8), in("palette.bmp"), "BMP");
    QFile::copy(in("small.bmp"), in("UPPER.BMP"));
    QFile::copy(in("small.bmp"), in("no-extension"));
    save(picture(32, 32, QImage::Format_ARGB32), in("image.png"), "PNG");
    pictures_ = {in("small.bmp"), in("large.bmp"), in("photo.jpg"), in("small.jpeg"), in("grey.jpg"),
                 in("palette.bmp"), in("UPPER.BMP"), in("no-extension"), in("image.png")};

    const std::vector<std::uint8_t> icon = encodeIconFile(iconModel());
    writeBytes(in("sixteen.ico"), QByteArray(reinterpret_cast<const char*>(icon.data()), static_cast<qsizetype>(icon.size())));
    save(picture(48, 48, QImage::Format_ARGB32), in("true-colour.ico"), "ICO");
    writeBytes(in("png.ico"), pngIcon(in("image.png")));
    icons_ = {in("sixteen.ico"), in("true-colour.ico"), in("png.ico")};

    // Each damaged file is the head of a good fixture, cut off partway through its data.
    writeBytes(in("truncated.jpg"), readBytes(in("photo.jpg")).left(300));
    writeBytes(in("truncated.bmp"), readBytes(in("large.bmp")).left(100));
    writeBytes(in("truncated.ico"), readBytes(in("sixteen.ico")).left(50));
    writeBytes(in("empty.bmp"), {});
    const std::vector<std::uint8_t> tone = wavFileBytes(digitiseSound(sineClip(880), 22050, 12));
    writeBytes(in("tone.wav"), QByteArray(reinterpret_cast<const char*>(tone.data()), static_cast<qsizetype>(tone.size())));
    writeBytes(in("cut.wav"), readBytes(in("tone.wav")).left(1000));
    sounds_ = {in("tone.wav"), in("cut.wav")};

    writeBytes(in("text.jpg"), "not a picture\n");
    writeBytes(in("bomb.bmp"), bitmapBomb());
    writeBytes(in("picture.ico"), readBytes(in("small.bmp")));
    // A folder with a picture's name, for opens that must fail on a directory.
    QDir().mkpath(in("folder.bmp"));
    // missing.jpg is listed but never written, so opening it meets a file that does not exist.
    broken_ = {in("truncated.jpg"), in("truncated.bmp"), in("truncated.ico"), in("empty.bmp"), in("text.jpg"),
               in("bomb.bmp"), in("picture.ico"), in("folder.bmp"), in("missing.jpg")};
}

QString MonkeyFiles::toOpen(MonkeyRandom& random, Kind wanted)
{
    const std::array<const QStringList*, 4> kinds{&pictures_, &icons_, &sounds_, &broken_};
    std::vector<int> weights{5, 5, 5, 25};
    // Kind is used as the index into kinds, so its order must match pictures, icons, sounds,
    // broken; the wanted kind's weight is raised to 60 and the others keep theirs.
    weights.at(static_cast<std::size_t>(wanted)) = 60;
    return random.pick(*kinds.at(random.weighted(weights)));
}

QString MonkeyFiles::toSave(MonkeyRandom& random)
{
    static const std::array<const char*, 4> names{"a", "b", "face", "picture.bmp"};
    static const std::array<const char*, 5> extensions{".ico", ".ICO", "", ".bmp", "."};
    switch (random.weighted({85, 10, 5})) {
    case 0: {
        // Names and extensions combine freely, including "picture.bmp.ico" and a trailing dot; the
        // contains check keeps each name in icons_ only once.
        const QString name = saves_ + QLatin1Char('/') + QLatin1String(random.pick(names)) + QLatin1String(random.pick(extensions));
        if (!icons_.contains(name)) icons_ << name;
        return name;
    }
    case 1:
        // The missing folder is never created, so this save has nowhere to go.
        return saves_ + QStringLiteral("/missing/a.ico");
    default:
        // The saves folder itself, a path that is a directory and not a file.
        return saves_;
    }
}
