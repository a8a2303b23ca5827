/*
 * Builds the ordered list of places for Mondai.col from what the program found at start, then
 * picks from that list where to save and what to read. questionFilePlaces puts the program's own
 * folder first for any copy that is not the installed one, and stops there when that folder is
 * writable; otherwise the user configuration folder and then each system configuration folder
 * follow. chooseQuestionFiles is handed the tests for writing and for an existing file as
 * functions, so the choice itself never touches the file system.
 */
#include "quiz/QuestionFilePlaces.h"

#include <algorithm>
#include <filesystem>
#include <string_view>

namespace {
using Path = std::filesystem::path;

// Only a leading '/' counts as absolute; an empty string never does, so an unset variable falls
// through to the next choice.
bool isAbsolute(std::string_view folder) { return !folder.empty() && folder.front() == '/'; }

std::string fileIn(const std::string& folder, const char* relative) { return (Path(folder) / relative).string(); }

std::optional<std::string> userConfigFolder(const QuestionFileSurroundings& surroundings)
{
    if (isAbsolute(surroundings.xdgConfigHome)) return surroundings.xdgConfigHome;
    // Example: XDG_CONFIG_HOME "cfg" (relative) with HOME "/home/a" gives "/home/a/.config".
    if (isAbsolute(surroundings.home)) return fileIn(surroundings.home, ".config");
    return std::nullopt;
}

std::vector<std::string> systemConfigFolders(std::string_view list)
{
    std::vector<std::string> folders;
    while (!list.empty()) {
        // find gives npos when no colon is left; min caps it at the size, so the last entry is
        // taken whole. Example: "/etc/xdg::x:/opt" keeps "/etc/xdg" and "/opt", skipping the empty
        // and the relative entry.
        const std::size_t colon = std::min(list.find(':'), list.size());
        if (isAbsolute(list.substr(0, colon))) folders.emplace_back(list.substr(0, colon));
        // After the last entry colon + 1 is past the end; the min keeps remove_prefix inside the
        // view, which empties it and ends the loop.
        list.remove_prefix(std::min(colon + 1, list.size()));
    }
    if (folders.empty()) folders.emplace_back("/etc/xdg");
    return folders;
}

bool isInstalled(const QuestionFileSurroundings& surroundings)
{
    // An install folder that does not exist arrives as "", and the empty check keeps it from
    // matching an equally empty program folder.
    return !surroundings.installedBinFolder.empty() && surroundings.programFolder == surroundings.installedBinFolder;
}
}  // namespace

std::vector<std::string> questionFilePlaces(const QuestionFileSurroundings& surroundings)
{
    std::vector<std::string> places;
    if (!isInstalled(surroundings) && isAbsolute(surroundings.programFolder)) {
        places.push_back(fileIn(surroundings.programFolder, "Mondai.col"));
        // A writable own folder is the only place, so a configuration file elsewhere is then never
        // read.
        if (surroundings.programFolderWritable) return places;
    }
    if (const auto folder = userConfigFolder(surroundings)) places.push_back(fileIn(*folder, "pixen/Mondai.col"));
    for (const std::string& folder : systemConfigFolders(surroundings.xdgConfigDirs))
        places.push_back(fileIn(folder, "pixen/Mondai.col"));
    return places;
}

QuestionFileChoice chooseQuestionFiles(const std::vector<std::string>& places,
                                       const std::function<bool(const std::string&)>& canWrite,
                                       const std::function<bool(const std::string&)>& isFile)
{
    QuestionFileChoice choice;
    if (places.empty()) return choice;
    const auto writable = std::find_if(places.begin(), places.end(), canWrite);
    // With no writable place, saving is still aimed at the first place.
    choice.saveTo = writable != places.end() ? *writable : places.front();
    // The save place is read first when it holds a file, even if an earlier place also holds one.
    if (isFile(choice.saveTo)) {
        choice.readFrom = choice.saveTo;
        return choice;
    }
    const auto found = std::find_if(places.begin(), places.end(), isFile);
    if (found != places.end()) choice.readFrom = *found;
    return choice;
}
