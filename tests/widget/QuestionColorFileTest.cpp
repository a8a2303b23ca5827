#include "app/Pixen_main.h"
#include "app/QuestionColorFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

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

TEST_F(QuestionColorFile, PathIsBesideTheProgramAndMissingFileKeepsBuiltIn)
{
    LoadQuestionColors();
    EXPECT_EQ(questionFilePath, QDir(QCoreApplication::applicationDirPath()).filePath("Mondai.col"));
    EXPECT_EQ(read(), QuestionColorSet::builtIn());
}

TEST_F(QuestionColorFile, WriteThenReadGivesTheSameColoursAndTheExactText)
{
    ASSERT_TRUE(writeQuestionColorFile(path(), QuestionColorSet::builtIn()));
    EXPECT_EQ(readRaw(), "1669370l 16082070l 13171737l 8421504l 1372410l 8388736l 16711935l 8388608l");
    ASSERT_TRUE(writeQuestionColorFile(path(), kChanged));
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
    EXPECT_FALSE(writeQuestionColorFile(path(), kChanged));
    EXPECT_TRUE(QFileInfo(path()).isDir());
}

TEST_F(QuestionColorFile, WriteIntoAMissingFolderFails)
{
    EXPECT_FALSE(writeQuestionColorFile(folder.filePath("missing/Mondai.col"), kChanged));
}

TEST_F(QuestionColorFile, WriteThatFailsPartWayLeavesTheOldFileWhole)
{
    ASSERT_TRUE(writeQuestionColorFile(path(), QuestionColorSet::builtIn()));
    const QByteArray old = readRaw();

    // A file size limit of 10 bytes makes the write stop part-way, as a full disk would.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit original{};
    getrlimit(RLIMIT_FSIZE, &original);
    rlimit tiny = original;
    tiny.rlim_cur = 10;
    setrlimit(RLIMIT_FSIZE, &tiny);
    const bool written = writeQuestionColorFile(path(), kChanged);
    setrlimit(RLIMIT_FSIZE, &original);

    EXPECT_FALSE(written);
    EXPECT_EQ(readRaw(), old);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Mondai.col"});
}
