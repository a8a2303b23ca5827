#include "OrdinaryUser.h"

#include "quiz/QuestionColorFile.h"
#include "platform/PlatformError.h"

#include <QCoreApplication>
#include <QProcess>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>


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

namespace {
constexpr char kBuiltIn[] = "1669370l 16082070l 13171737l 8421504l 1372410l 8388736l 16711935l 8388608l";

// The probe program copied alone into a folder of its own, as a teacher copies the program onto a
// stick or into a shared folder, with configuration folders of its own. Where the tests run as the
// superuser, who may write anywhere, the probe runs as an ordinary user, so that a folder's
// permissions mean what they mean for a pupil.
class ProgramFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QFile::copy(QStringLiteral(QUESTION_COLORS_PROBE), program()));
        QFile::setPermissions(program(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
        setProgramFolderWritable(true);
        ASSERT_TRUE(QDir(configs.path()).mkpath("home") && QDir(configs.path()).mkpath("system"));
        QFile::setPermissions(configs.path(), kReadable | QFile::WriteOwner);
        QFile::setPermissions(userConfig(), kReadable | QFile::WriteOwner | QFile::WriteOther);
        QFile::setPermissions(systemConfig(), kReadable | QFile::WriteOwner);
    }

    void TearDown() override { setProgramFolderWritable(true); }

    void setProgramFolderWritable(bool writable) const
    {
        QFile::setPermissions(folder.path(), writable ? kReadable | QFile::WriteOwner | QFile::WriteOther : kReadable);
    }

    QString program() const { return folder.filePath("probe"); }
    QString besideProgram() const { return folder.filePath("Mondai.col"); }
    QString userConfig() const { return QDir(configs.path()).filePath("home"); }
    QString systemConfig() const { return QDir(configs.path()).filePath("system"); }
    QString userFile() const { return userConfig() + "/pixen/Mondai.col"; }
    QString systemFile() const { return systemConfig() + "/pixen/Mondai.col"; }

    // Writes a file as its owner would: the pupil may write only the one in the user's folder.
    void write(const QString& path, const QByteArray& text) const
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile::setPermissions(QFileInfo(path).absolutePath(), kReadable | QFile::WriteOwner | QFile::WriteOther);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        file.close();
        const bool pupilsOwn = path.startsWith(userConfig());
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther |
                                        (pupilsOwn ? QFile::WriteOther : QFile::Permissions()));
    }

    static QByteArray read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }

    struct Run {
        QByteArray colours;
        QString savedTo;
    };

    // Runs the program from another working folder, which holds a Mondai.col of its own; with
    // "save", it stores the given colours as "ＯＫ" does.
    Run run(const QStringList& arguments = {}) const
    {
        QTemporaryDir workingFolder;
        QFile decoy(QDir(workingFolder.path()).filePath("Mondai.col"));
        if (decoy.open(QIODevice::WriteOnly)) decoy.write("1l 1l 1l 1l 1l 1l 1l 1l");
        QFile::setPermissions(workingFolder.path(), kReadable);
        QProcess probe;
        probe.setWorkingDirectory(workingFolder.path());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_CONFIG_HOME", userConfig());
        environment.insert("XDG_CONFIG_DIRS", systemConfig());
        environment.insert("HOME", userConfig());
        probe.setProcessEnvironment(environment);
        if (asOrdinaryUser) probe.setChildProcessModifier(becomeOrdinaryUser);
        probe.start(programToRun.isEmpty() ? program() : programToRun, arguments);
        if (!probe.waitForFinished(30000) || probe.exitCode() != 0)
            return {"probe failed: " + probe.readAllStandardError(), {}};
        const QList<QByteArray> lines = probe.readAllStandardOutput().trimmed().split('\n');
        return {lines.value(0), QString::fromUtf8(lines.value(1))};
    }

    static constexpr QFile::Permissions kReadable =
        QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
    QTemporaryDir folder;
    QTemporaryDir configs;
    QString programToRun;  // the copy in folder when empty
    bool asOrdinaryUser = true;
};
}  // namespace

TEST_F(ProgramFolder, ColoursAreReadFromBesideTheProgramNotFromTheWorkingFolder)
{
    write(userFile(), "7l 7l 7l 7l 7l 7l 7l 7l");  // a program the pupils can write to keeps its colours beside it
    EXPECT_EQ(run().colours, kBuiltIn);
    EXPECT_EQ(run().savedTo, besideProgram());

    write(besideProgram(), "100l 200l");
    EXPECT_EQ(run().colours, "100l 200l 13171737l 8421504l 1372410l 8388736l 16711935l 8388608l");
}

// A classroom may give the teacher the file but not the program's folder.
TEST_F(ProgramFolder, SavingWorksWhereOnlyTheFileIsWritable)
{
    write(besideProgram(), "100l 200l");
    QFile::setPermissions(besideProgram(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther);
    setProgramFolderWritable(false);

    const QByteArray saved = "1l 2l 3l 4l 5l 6l 7l 8l";
    EXPECT_EQ(run({"save", QString::fromLatin1(saved)}).colours, saved);
    EXPECT_EQ(read(besideProgram()), saved);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"Mondai.col", "probe"}));
    EXPECT_EQ(read(userFile()), "(missing)");
}

// A copy in a folder the pupils may not write (a shared folder, a locked stick): "ＯＫ" writes the
// first of the places beside it, in the user's configuration and in the system's that can be
// written, and the colours come from that file once it exists, else from the first of those
// places that has one.
TEST_F(ProgramFolder, ReadOnlyCopyLooksInTheUserAndThenTheSystemConfiguration)
{
    setProgramFolderWritable(false);
    EXPECT_EQ(run().colours, kBuiltIn);

    write(systemFile(), "3l");
    EXPECT_EQ(run().colours.left(3), "3l ") << "the technician's colours reach every pupil";

    write(userFile(), "2l");
    EXPECT_EQ(run().colours.left(3), "2l ");

    ASSERT_TRUE(QFile::remove(userFile()));
    setProgramFolderWritable(true);
    write(besideProgram(), "1l");
    setProgramFolderWritable(false);
    EXPECT_EQ(run().colours.left(3), "1l ") << "a file beside the program comes first, as the help text says";

    const Run saved = run({"save", "9l 9l 9l 9l 9l 9l 9l 9l"});
    EXPECT_EQ(saved.savedTo, userFile());
    EXPECT_EQ(read(userFile()), "9l 9l 9l 9l 9l 9l 9l 9l");
    EXPECT_EQ(read(besideProgram()), "1l") << "a file the pupil may not write stays as it is";
    EXPECT_EQ(read(systemFile()), "3l");
    EXPECT_EQ(run().colours, "9l 9l 9l 9l 9l 9l 9l 9l") << "the colours saved are the ones read at the next start";
}

TEST_F(ProgramFolder, ReadOnlyCopyMakesTheUsersFolderOnItsFirstSave)
{
    setProgramFolderWritable(false);
    write(systemFile(), "3l");
    ASSERT_FALSE(QFileInfo::exists(userConfig() + "/pixen"));
    EXPECT_EQ(run({"save", "5l 5l 5l 5l 5l 5l 5l 5l"}).savedTo, userFile());
    EXPECT_EQ(read(userFile()), "5l 5l 5l 5l 5l 5l 5l 5l");
    EXPECT_EQ(run().colours, "5l 5l 5l 5l 5l 5l 5l 5l") << "the teacher's own colours come before the system's";
}

namespace {
// The probe built as if installed into the folder it lies in, beside a Mondai.col of its own that
// the build puts there. It runs as whoever runs the tests: as the superuser, as on a technician's
// try with sudo, its folder is writable.
class InstalledProgram : public ProgramFolder {
protected:
    InstalledProgram()
    {
        programToRun = QStringLiteral(QUESTION_COLORS_INSTALLED_PROBE);
        asOrdinaryUser = false;
    }

    QString besideInstalled() const { return QFileInfo(programToRun).dir().filePath("Mondai.col"); }
    QStringList installedFolderFiles() const
    {
        return QFileInfo(programToRun).dir().entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    // A run that broke the rule may not break the next: the file is put back only when it was
    // changed, since the test may run twice at once (alone and in the whole binary).
    void TearDown() override
    {
        if (read(besideInstalled()) != kBeside) {
            QFile file(besideInstalled());
            if (file.open(QIODevice::WriteOnly)) file.write(kBeside);
        }
        ProgramFolder::TearDown();
    }

    static constexpr char kBeside[] = "1l 1l 1l 1l 1l 1l 1l 1l";
};
}  // namespace

TEST_F(InstalledProgram, ReadsAndWritesOnlyTheConfigurationEvenWhereItsFolderIsWritable)
{
    const QStringList folderFiles{"Mondai.col", QFileInfo(programToRun).fileName()};
    ASSERT_EQ(installedFolderFiles(), folderFiles);
    ASSERT_EQ(read(besideInstalled()), kBeside);
    ASSERT_TRUE(QFileInfo(QFileInfo(programToRun).absolutePath()).isWritable());

    EXPECT_EQ(run().colours, kBuiltIn) << "the file beside the installed program is not read";
    EXPECT_EQ(run().savedTo, userFile());

    write(systemFile(), "3l");
    EXPECT_EQ(run().colours.left(3), "3l ") << "the technician's colours reach the superuser too";

    const Run saved = run({"save", "9l 9l 9l 9l 9l 9l 9l 9l"});
    EXPECT_EQ(saved.savedTo, userFile());
    EXPECT_EQ(read(userFile()), "9l 9l 9l 9l 9l 9l 9l 9l");
    EXPECT_EQ(run().colours, "9l 9l 9l 9l 9l 9l 9l 9l");
    EXPECT_EQ(read(systemFile()), "3l");
    EXPECT_EQ(read(besideInstalled()), kBeside);
    EXPECT_EQ(installedFolderFiles(), folderFiles) << "nothing is written beside the installed program";
}
