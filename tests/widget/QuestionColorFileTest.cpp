#include "app/QuestionColorFile.h"
#include "platform/PlatformError.h"

#include <QCoreApplication>
#include <QProcess>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace {
class QuestionColorFile : public ::testing::Test {
protected:
    QString path() const { return folder.filePath("Mondai.col"); }

    void writeRaw(const QByteArray& bytes) const
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray readRaw() const
    {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QuestionColorSet read() const
    {
        QuestionColorSet set = QuestionColorSet::builtIn();
        readQuestionColorFile(path(), set);
        return set;
    }

    QTemporaryDir folder;
};

const QuestionColorSet kChanged{{1, 2, 3, 4, 5, 6, 7, 0xFFFFFF}};
}  // namespace

TEST_F(QuestionColorFile, WriteThenReadGivesTheSameColoursAndTheExactText)
{
    ASSERT_NO_THROW(writeQuestionColorFile(path(), QuestionColorSet::builtIn()));
    EXPECT_EQ(readRaw(), "1669370l 16082070l 13171737l 8421504l 1372410l 8388736l 16711935l 8388608l");
    ASSERT_NO_THROW(writeQuestionColorFile(path(), kChanged));
    EXPECT_EQ(read(), kChanged);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Mondai.col"});
}

TEST_F(QuestionColorFile, UnusualContentNeverBreaksReading)
{
    writeRaw(QByteArray("\x00\xff\xfe\x01garbage", 11));
    EXPECT_EQ(read(), QuestionColorSet::builtIn());

    writeRaw(QByteArray("5l 6l ") + QByteArray(3 << 20, ' '));
    QuestionColorSet expected = QuestionColorSet::builtIn();
    expected.setEntry(1, 5);
    expected.setEntry(2, 6);
    EXPECT_EQ(read(), expected);

    writeRaw("12345678901234567890l 2l");
    EXPECT_EQ(read(), QuestionColorSet::builtIn());
}

TEST_F(QuestionColorFile, FolderOfThatNameIsNeitherReadNorReplaced)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir("Mondai.col"));
    EXPECT_EQ(read(), QuestionColorSet::builtIn());
    EXPECT_THROW(writeQuestionColorFile(path(), kChanged), PlatformError);
    EXPECT_TRUE(QFileInfo(path()).isDir());
}

TEST_F(QuestionColorFile, WriteIntoAMissingFolderFailsNamingTheFileAndTheReason)
{
    const QString missing = folder.filePath("missing/Mondai.col");
    try {
        writeQuestionColorFile(missing, kChanged);
        ADD_FAILURE() << "the write did not fail";
    } catch (const PlatformError& error) {
        const QString message = QString::fromUtf8(error.what());
        EXPECT_TRUE(message.startsWith("問題カラーをファイル " + missing + " に保存できません（")) << message.toStdString();
        EXPECT_GT(message.size(), QString("問題カラーをファイル " + missing + " に保存できません（）").size()) << message.toStdString();
    }
}

TEST_F(QuestionColorFile, WriteThatFailsPartWayLeavesTheOldFileWhole)
{
    ASSERT_NO_THROW(writeQuestionColorFile(path(), QuestionColorSet::builtIn()));
    const QByteArray old = readRaw();

    // A file size limit of 10 bytes makes the write stop part-way, as a full disk would.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit original{};
    getrlimit(RLIMIT_FSIZE, &original);
    rlimit tiny = original;
    tiny.rlim_cur = 10;
    setrlimit(RLIMIT_FSIZE, &tiny);
    EXPECT_THROW(writeQuestionColorFile(path(), kChanged), PlatformError);
    setrlimit(RLIMIT_FSIZE, &original);

    EXPECT_EQ(readRaw(), old);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Mondai.col"});
}

namespace {
// The probe program copied alone into a folder of its own, as a teacher copies the program.
class ProgramFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QFile::copy(QStringLiteral(QUESTION_COLORS_PROBE), program()));
        QFile::setPermissions(program(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
        QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                 QFile::ReadOther | QFile::ExeOther);
    }

    QString program() const { return folder.filePath("probe"); }
    QString colourFile() const { return folder.filePath("Mondai.col"); }

    // Runs the program from another working folder, which holds a Mondai.col of its own.
    QByteArray run(const QStringList& arguments, bool asAnotherUser = false) const
    {
        QTemporaryDir workingFolder;
        QFile decoy(QDir(workingFolder.path()).filePath("Mondai.col"));
        if (decoy.open(QIODevice::WriteOnly)) decoy.write("1l 1l 1l 1l 1l 1l 1l 1l");
        QProcess probe;
        probe.setWorkingDirectory(workingFolder.path());
        if (asAnotherUser)
            probe.setChildProcessModifier([] {
                if (setgid(65534) != 0 || setuid(65534) != 0) _exit(3);
            });
        probe.start(program(), arguments);
        if (!probe.waitForFinished(30000) || probe.exitCode() != 0) return "probe failed: " + probe.readAllStandardError();
        return probe.readAllStandardOutput().trimmed();
    }

    QTemporaryDir folder;
};
}  // namespace

TEST_F(ProgramFolder, ColoursAreReadFromBesideTheProgramNotFromTheWorkingFolder)
{
    EXPECT_EQ(run({}), "1669370l 16082070l 13171737l 8421504l 1372410l 8388736l 16711935l 8388608l");

    QFile file(colourFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("100l 200l");
    file.close();
    EXPECT_EQ(run({}), "100l 200l 13171737l 8421504l 1372410l 8388736l 16711935l 8388608l");
}

// A classroom may give the teacher the file but not the program's folder.
TEST_F(ProgramFolder, SavingWorksWhereOnlyTheFileIsWritable)
{
    QFile file(colourFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("100l 200l");
    file.close();
    const auto everyoneMayWrite = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther;
    QFile::setPermissions(colourFile(), everyoneMayWrite);
    const auto readOnlyFolder = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
    QFile::setPermissions(folder.path(), readOnlyFolder);

    // The superuser may write anywhere, so the save runs as an ordinary user then.
    const bool asAnotherUser = geteuid() == 0;
    const QByteArray saved = "1l 2l 3l 4l 5l 6l 7l 8l";
    EXPECT_EQ(run({"save", QString::fromLatin1(saved)}, asAnotherUser), saved);
    QFile::setPermissions(folder.path(), readOnlyFolder | QFile::WriteOwner);

    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), saved);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"Mondai.col", "probe"}));
}
