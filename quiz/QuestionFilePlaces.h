#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

// What decides where Mondai.col may lie, as the program finds it at start.
struct QuestionFileSurroundings {
    std::string programFolder;       // the running program's folder, symbolic links resolved
    bool programFolderWritable = false;
    std::string installedBinFolder;  // the folder the install puts the program in, resolved; "" when absent
    std::string home;                // $HOME
    std::string xdgConfigHome;       // $XDG_CONFIG_HOME as set, "" when unset
    std::string xdgConfigDirs;       // $XDG_CONFIG_DIRS as set, "" when unset
};

// Where Mondai.col may lie, in the order it is looked for; both reading and writing use it.
// - The installed program (its folder is the install's bin folder) never uses its own folder,
//   which belongs to the package, whoever runs it: $XDG_CONFIG_HOME/pixen/Mondai.col, then
//   pixen/Mondai.col in each folder of $XDG_CONFIG_DIRS.
// - Any other copy (a build folder, a copy on a USB stick) keeps the file beside itself, as the
//   help text tells teachers; only when it may not write there do the configuration places
//   follow, so that one file from the technician still reaches every pupil.
// The configuration folders follow the XDG rules: $XDG_CONFIG_HOME unset, empty or relative means
// $HOME/.config; $XDG_CONFIG_DIRS is a colon-separated list whose relative entries are ignored,
// /etc/xdg when none is left. A relative folder would depend on the working folder and is never
// used, nor is the program's folder when it is not known as an absolute path.
std::vector<std::string> questionFilePlaces(const QuestionFileSurroundings& surroundings);

struct QuestionFileChoice {
    std::string saveTo;                   // where "ＯＫ" writes; "" when there is no place at all
    std::optional<std::string> readFrom;  // the file read at start, if any
};

// "ＯＫ" writes the first place that can be written, else the first place; the file read is that
// one when it exists, so that what the teacher saved is what the next start reads, even where a
// file the pupil may not write lies in an earlier place; otherwise the first place that holds a
// file.
QuestionFileChoice chooseQuestionFiles(const std::vector<std::string>& places,
                                       const std::function<bool(const std::string&)>& canWrite,
                                       const std::function<bool(const std::string&)>& isFile);
