#include "OrdinaryUser.h"

#include "quiz/QuestionColorSet.h"
#include "icon/IconCanvas.h"
#include "icon/IconFileWriter.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <optional>
#include <string>
#include <vector>

#include <sys/resource.h>

// Each of the program's writers replaces a file whose write is cut short: by a file size limit,
// by a full disk, by a folder the user may not write. The old file must stay byte for byte and
// no temporary file may be left beside it. The writers run in a probe program as an ordinary
// user, which also takes the limits, so the tests' own process keeps its own.
namespace {
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// A writer and the file it replaces, with the message it must show. The Mondai.col writer names
// the file and the system's reason, not Qt's "Unknown error" of a short write. The icon writer
// names the file when it cannot create or open it, but says only "ストリームへの書き込みエラー"
// when writing stops, as that message has always read.
struct Writer {
    const char* probeArgument;
    QString fileName;
    QByteArray oldContent;
    QString (*expectedMessage)(const QString& path, bool opened);
};

QString exactly(const QString& message) { return '^' + QRegularExpression::escape(message) + '$'; }

const Writer kWriters[] = {
    {"question-colors", "Mondai.col",
     QByteArray::fromStdString(formatQuestionColors(QuestionColorSet::builtIn())),
     [](const QString& path, bool) {
         return '^' + QRegularExpression::escape("問題カラーをファイル " + path + " に保存できません（") +
                "(?!Unknown error).+）$";
     }},
    {"icon", "face.ico",
     [] {
         const std::vector<std::uint8_t> bytes = encodeIconFile(Bitmap(kIconSide, kIconSide, rgbColor(0, 0, 255)));
         return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
     }(),
     [](const QString& path, bool opened) {
         return exactly(opened ? "ストリームへの書き込みエラー" : "ファイル " + path + " を作成できません");
     }},
};

// A disk with no space left: a two-page tmpfs mounted by an ordinary user in a user and mount
// namespace of its own, so nothing is mounted for anyone else. It holds the old file and a filler
// that takes the rest of its space, and lives as long as this object. A writer runs inside the
// namespace; the test reads the tmpfs through the holder's root in /proc, which a writer cannot
// use, since saving resolves that link to the folder beneath the mount.
class FullDisk {
public:
    FullDisk(const QString& mountPoint, const QString& oldFile, const QString& fileName) : mountPoint_(mountPoint)
    {
        holder_.setChildProcessModifier(becomeOrdinaryUser);
        holder_.start("unshare", {"--user", "--map-root-user", "--mount", "sh", "-c",
                                  R"(mount -t tmpfs -o size=8k tmpfs "$1" && cp "$2" "$1/$3" &&
                                     { cat /dev/zero >"$1/filler"; echo ready; } 2>/dev/null && exec cat)",
                                  "sh", mountPoint, oldFile, fileName});
        while (!holder_.canReadLine() && holder_.waitForReadyRead(10000)) {
        }
        ready_ = holder_.readLine() == "ready\n";
    }
    ~FullDisk()
    {
        holder_.closeWriteChannel();
        if (!holder_.waitForFinished(10000)) holder_.kill();
        holder_.waitForFinished();
    }

    bool isReady() const { return ready_; }
    QString folderSeenFromOutside() const
    {
        return QStringLiteral("/proc/%1/root%2").arg(holder_.processId()).arg(mountPoint_);
    }
    QStringList commandInside() const
    {
        return {"nsenter", "--target", QString::number(holder_.processId()), "--user", "--mount", "--preserve-credentials"};
    }
    QByteArray failure() { return holder_.readAllStandardError(); }

private:
    QString mountPoint_;
    QProcess holder_;
    bool ready_ = false;
};

struct Cut {
    const char* name;
    rlim_t fileSizeLimit;
    bool fullDisk;
    bool folderWritable;
    bool fileWritable;
};

struct Outcome {
    int exitCode;
    QString message;
};

// Runs the writer on path, after the given command prefix, if any.
Outcome runWriter(const Writer& writer, const QString& path, rlim_t fileSizeLimit, QStringList command)
{
    QProcess probe;
    probe.setChildProcessModifier([fileSizeLimit] {
        becomeOrdinaryUser();
        // Past the limit a write then fails as on a full disk, instead of the signal ending the probe.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = fileSizeLimit;
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(4);
    });
    command << QStringLiteral(FILE_WRITE_PROBE) << writer.probeArgument << path;
    probe.start(command.takeFirst(), command);
    if (!probe.waitForFinished(30000)) return {-1, "the probe did not finish"};
    return {probe.exitCode(), QString::fromUtf8(probe.readAllStandardOutput())};
}
}  // namespace

TEST(InterruptedWrite, OldFileStaysWholeAndTheErrorSaysWhatFailed)
{
    const Cut cuts[] = {
        {"file size limit of 10 bytes", 10, false, true, true},
        {"file size limit of 0 bytes", 0, false, true, true},
        {"full disk", RLIM_INFINITY, true, true, true},
        {"read-only folder and file", RLIM_INFINITY, false, false, false},
        {"read-only folder, writable file, 10-byte limit", 10, false, false, true},
    };
    constexpr auto kOpen = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther |
                           QFile::ReadGroup | QFile::ExeGroup;
    constexpr auto kWritable = QFile::WriteOwner | QFile::WriteOther | QFile::WriteGroup;
    for (const Writer& writer : kWriters)
        for (const Cut& cut : cuts) {
            const std::string name = std::string(writer.probeArgument) + ", " + cut.name;
            QTemporaryDir scratch;
            const QString oldFile = scratch.filePath("old");
            {
                QFile old(oldFile);
                ASSERT_TRUE(old.open(QIODevice::WriteOnly) && old.write(writer.oldContent) == writer.oldContent.size());
            }
            QFile::setPermissions(oldFile, kOpen);
            const QString mountPoint = scratch.filePath("files");
            ASSERT_TRUE(QDir().mkdir(mountPoint));
            QFile::setPermissions(scratch.path(), kOpen | QFile::WriteOwner);

            const QString path = QDir(mountPoint).filePath(writer.fileName);
            std::optional<FullDisk> disk;
            QString folder = mountPoint;  // as the test sees it
            QStringList command;
            if (cut.fullDisk) {
                disk.emplace(mountPoint, oldFile, writer.fileName);
                ASSERT_TRUE(disk->isReady()) << name << ": " << disk->failure().toStdString();
                folder = disk->folderSeenFromOutside();
                command = disk->commandInside();
            } else {
                ASSERT_TRUE(QFile::copy(oldFile, QDir(folder).filePath(writer.fileName)));
                QFile::setPermissions(QDir(folder).filePath(writer.fileName),
                                      cut.fileWritable ? kOpen | kWritable : kOpen);
                QFile::setPermissions(folder, cut.folderWritable ? kOpen | kWritable : kOpen);
            }
            const QStringList filesBefore = filesIn(folder);

            const Outcome outcome = runWriter(writer, path, cut.fileSizeLimit, command);
            EXPECT_EQ(outcome.exitCode, 1) << name;
            EXPECT_TRUE(QRegularExpression(writer.expectedMessage(path, cut.folderWritable || cut.fileWritable)).match(outcome.message).hasMatch())
                << name << ": " << outcome.message.toStdString();
            EXPECT_EQ(contentOf(QDir(folder).filePath(writer.fileName)), writer.oldContent) << name;
            EXPECT_EQ(filesIn(folder), filesBefore) << name;
            QFile::setPermissions(mountPoint, kOpen | QFile::WriteOwner);
        }
}

// A classroom may give a pupil a file but not its folder, where no temporary file can go: both
// writers then write the file in place.
TEST(InterruptedWrite, AWritableFileInAFolderThatIsNotIsStillReplaced)
{
    constexpr auto kOpen = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
    for (const Writer& writer : kWriters) {
        QTemporaryDir scratch;
        const QString path = scratch.filePath(writer.fileName);
        {
            QFile old(path);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly) && old.write(writer.oldContent + writer.oldContent) > 0);
        }
        QFile::setPermissions(path, kOpen | QFile::WriteOwner | QFile::WriteOther);
        QFile::setPermissions(scratch.path(), kOpen);

        const Outcome outcome = runWriter(writer, path, RLIM_INFINITY, {});
        EXPECT_EQ(outcome.exitCode, 0) << writer.probeArgument << ": " << outcome.message.toStdString();
        const QByteArray saved = contentOf(path);
        EXPECT_NE(saved, writer.oldContent + writer.oldContent) << writer.probeArgument;
        EXPECT_LT(saved.size(), 2 * writer.oldContent.size()) << writer.probeArgument << ": the old tail is cut off";
        EXPECT_EQ(filesIn(scratch.path()), QStringList{writer.fileName}) << writer.probeArgument;
        QFile::setPermissions(scratch.path(), kOpen | QFile::WriteOwner);
    }
}
