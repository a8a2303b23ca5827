/*
 * Tests questionFilePlaces, which lists where Mondai.col may lie, and chooseQuestionFiles, which
 * picks one place to save to and one to read from. pupilAt builds a session with no XDG variables
 * set and the program installed in /usr/bin. Each test changes only the fields it is about. The
 * expected lists use three kinds of place: the folder beside the program, the user's configuration
 * folder, and the system configuration folders.
 */
#include "quiz/QuestionFilePlaces.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {
using Places = std::vector<std::string>;

// A pupil's session: no XDG variables set, the installed program in /usr/bin.
QuestionFileSurroundings pupilAt(const std::string& programFolder, bool writable)
{
    // Empty XDG strings stand for unset variables, so the default configuration folders apply.
    return {.programFolder = programFolder,
            .programFolderWritable = writable,
            .installedBinFolder = "/usr/bin",
            .home = "/home/pupil",
            .xdgConfigHome = "",
            .xdgConfigDirs = ""};
}
}  // namespace

// A program whose folder equals installedBinFolder lists only the configuration places, even when
// that folder is writable. Only home changes the user's place.
TEST(QuestionFilePlaces, InstalledProgramUsesOnlyTheConfigurationWhoeverRunsIt)
{
    // Without XDG variables, the user's place is home plus /.config/pixen and the system place is
    // /etc/xdg/pixen.
    const Places configuration{"/home/pupil/.config/pixen/Mondai.col", "/etc/xdg/pixen/Mondai.col"};
    EXPECT_EQ(questionFilePlaces(pupilAt("/usr/bin", false)), configuration);
    EXPECT_EQ(questionFilePlaces(pupilAt("/usr/bin", true)), configuration) << "the superuser may write /usr/bin";

    QuestionFileSurroundings root = pupilAt("/usr/bin", true);
    root.home = "/root";
    EXPECT_EQ(questionFilePlaces(root), (Places{"/root/.config/pixen/Mondai.col", "/etc/xdg/pixen/Mondai.col"}));

    // /usr/local/bin counts as installed here because it equals installedBinFolder. The check
    // compares the two folders and does not look for a fixed path.
    QuestionFileSurroundings local = pupilAt("/usr/local/bin", true);
    local.installedBinFolder = "/usr/local/bin";
    EXPECT_EQ(questionFilePlaces(local), configuration);
}

// A writable copy anywhere else lists only the place beside itself. A read-only copy lists that
// place first, then the configuration places. /usr/bin2 and /usr/bin/pixen show that whole folders
// are compared, not prefixes. An empty or relative program folder drops the place beside the
// program altogether.
TEST(QuestionFilePlaces, AnyOtherCopyKeepsTheFileBesideItself)
{
    struct Case {
        const char* what;
        std::string programFolder;
        bool writable;
        std::string installedBinFolder;
        Places places;
    };
    const Case cases[] = {
        {"build folder", "/home/teacher/pixen/build", true, "/usr/local/bin", {"/home/teacher/pixen/build/Mondai.col"}},
        {"USB stick", "/media/pupil/STICK/pixen", true, "/usr/bin", {"/media/pupil/STICK/pixen/Mondai.col"}},
        {"read-only copy",
         "/media/pupil/CDROM",
         false,
         "/usr/bin",
         {"/media/pupil/CDROM/Mondai.col", "/home/pupil/.config/pixen/Mondai.col", "/etc/xdg/pixen/Mondai.col"}},
        {"a folder beside the installed one", "/usr/bin2", true, "/usr/bin", {"/usr/bin2/Mondai.col"}},
        {"a folder inside the installed one", "/usr/bin/pixen", true, "/usr/bin", {"/usr/bin/pixen/Mondai.col"}},
        {"install folder missing", "/usr/bin", true, "", {"/usr/bin/Mondai.col"}},
        {"program folder unknown",
         "",
         true,
         "",
         {"/home/pupil/.config/pixen/Mondai.col", "/etc/xdg/pixen/Mondai.col"}},
        {"program folder relative",
         "bin",
         true,
         "/usr/bin",
         {"/home/pupil/.config/pixen/Mondai.col", "/etc/xdg/pixen/Mondai.col"}},
    };
    for (const Case& c : cases) {
        QuestionFileSurroundings surroundings = pupilAt(c.programFolder, c.writable);
        surroundings.installedBinFolder = c.installedBinFolder;
        EXPECT_EQ(questionFilePlaces(surroundings), c.places) << c.what;
    }
}

// XDG_CONFIG_HOME replaces home/.config. XDG_CONFIG_DIRS replaces /etc/xdg, skipping empty and
// relative entries and trimming trailing slashes. When no entry survives (":" or "etc:xdg"),
// /etc/xdg stays. A list with any absolute entry drops /etc/xdg, as in "::/etc/school/:". An empty
// or relative home gives no user place unless an absolute XDG_CONFIG_HOME supplies one.
TEST(QuestionFilePlaces, ConfigurationFoldersFollowTheXdgRules)
{
    struct Case {
        std::string home;
        std::string configHome;
        std::string configDirs;
        Places places;
    };
    const Case cases[] = {
        {"/home/pupil", "/srv/pupil-config", "", {"/srv/pupil-config/pixen/Mondai.col", "/etc/xdg/pixen/Mondai.col"}},
        {"/home/pupil",
         "",
         "/etc/school:/etc/xdg",
         {"/home/pupil/.config/pixen/Mondai.col", "/etc/school/pixen/Mondai.col", "/etc/xdg/pixen/Mondai.col"}},
        // Empty entries and trailing slashes.
        {"/home/pupil/",
         "/srv/pupil-config/",
         "::/etc/school/:",
         {"/srv/pupil-config/pixen/Mondai.col", "/etc/school/pixen/Mondai.col"}},
        // Relative paths would depend on the working folder: ignored.
        {"/home/pupil",
         "config",
         "etc/xdg:/etc/school:.",
         {"/home/pupil/.config/pixen/Mondai.col", "/etc/school/pixen/Mondai.col"}},
        {"/home/pupil", ".", "etc:xdg", {"/home/pupil/.config/pixen/Mondai.col", "/etc/xdg/pixen/Mondai.col"}},
        {"/home/pupil", "", ":", {"/home/pupil/.config/pixen/Mondai.col", "/etc/xdg/pixen/Mondai.col"}},
        // No usable home: the user's place is left out, not taken from the working folder.
        {"", "", "", {"/etc/xdg/pixen/Mondai.col"}},
        {"home", "cfg", "", {"/etc/xdg/pixen/Mondai.col"}},
        {"", "/srv/pupil-config", "", {"/srv/pupil-config/pixen/Mondai.col", "/etc/xdg/pixen/Mondai.col"}},
    };
    for (const Case& c : cases) {
        // A read-only installed program, so the result holds nothing but configuration places.
        QuestionFileSurroundings surroundings = pupilAt("/usr/bin", false);
        surroundings.home = c.home;
        surroundings.xdgConfigHome = c.configHome;
        surroundings.xdgConfigDirs = c.configDirs;
        EXPECT_EQ(questionFilePlaces(surroundings), c.places)
            << "HOME=" << c.home << " XDG_CONFIG_HOME=" << c.configHome << " XDG_CONFIG_DIRS=" << c.configDirs;
    }
}

// saveTo is the first writable place, or the first place when none is writable. readFrom is saveTo
// if a file is there; otherwise it is the first place, in order, that holds a file. Otherwise it
// is empty. In the fifth case, saving goes to "user", which has no file, so reading falls back to
// "beside".
TEST(QuestionFilePlaces, TheSavedFileIsReadFirstElseTheFirstFileFound)
{
    struct Case {
        std::set<std::string> writable;
        std::set<std::string> files;
        std::string saveTo;
        std::optional<std::string> readFrom;
    };
    const Case cases[] = {
        {{}, {}, "beside", std::nullopt},
        {{}, {"user", "system"}, "beside", "user"},
        {{"beside"}, {"system"}, "beside", "system"},
        // The teacher's own file wins over one beside the program that the pupil may not write.
        {{"user"}, {"beside", "user", "system"}, "user", "user"},
        {{"user"}, {"beside", "system"}, "user", "beside"},
        {{"user", "system"}, {"system"}, "user", "system"},
    };
    const std::vector<std::string> places{"beside", "user", "system"};
    for (const Case& c : cases) {
        const QuestionFileChoice choice = chooseQuestionFiles(
            places, [&](const std::string& place) { return c.writable.contains(place); },
            [&](const std::string& place) { return c.files.contains(place); });
        EXPECT_EQ(choice.saveTo, c.saveTo);
        EXPECT_EQ(choice.readFrom, c.readFrom) << "saving to " << c.saveTo;
    }
    // With no places at all, saveTo is empty and nothing is read, although both checks answer yes.
    const QuestionFileChoice none = chooseQuestionFiles({}, [](const std::string&) { return true; },
                                                        [](const std::string&) { return true; });
    EXPECT_EQ(none.saveTo, "");
    EXPECT_EQ(none.readFrom, std::nullopt);
}
