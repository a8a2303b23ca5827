/*
 * Gives a test its own PulseAudio, or an address nobody serves, by setting PULSE_SERVER and
 * restoring the earlier value when the object ends. The constructor forks pulseaudio with its log
 * in a fresh temporary folder and sets the variable. It then polls the socket every 20 ms until it
 * accepts, the process ends or 30 seconds pass, leaving the log in failure_ otherwise. The
 * destructor restores the variable, kills and reaps the process and deletes the folder.
 */
#include "PrivatePulseServer.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

std::optional<std::string> pointPulseClientsAt(const std::string& address)
{
    const char* previous = std::getenv("PULSE_SERVER");
    // An unset variable is kept as nullopt, so restoring unsets it instead of setting it empty.
    std::optional<std::string> kept = previous ? std::optional<std::string>(previous) : std::nullopt;
    setenv("PULSE_SERVER", address.c_str(), 1);
    return kept;
}

void restorePulseClients(const std::optional<std::string>& previous)
{
    if (previous)
        setenv("PULSE_SERVER", previous->c_str(), 1);
    else
        unsetenv("PULSE_SERVER");
}

bool socketAnswers(const std::filesystem::path& socketPath)
{
    const int connection = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // A path longer than sun_path is cut; the last byte stays zero from the value-initialised
    // address.
    socketPath.native().copy(address.sun_path, sizeof(address.sun_path) - 1);
    const bool answers = connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    close(connection);
    return answers;
}

}  // namespace

PrivatePulseServer::PrivatePulseServer(const std::vector<std::string>& modules)
{
    std::string pattern = (std::filesystem::temp_directory_path() / "pixen-sound-XXXXXX").string();
    folder_ = mkdtemp(pattern.data());
    const std::filesystem::path socketPath = folder_ / "native";
    // -n skips the default configuration, so only the modules given and the socket module below
    // are loaded.
    std::vector<std::string> arguments = {"pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1",
                                          "--disable-shm=yes", "--system=no", "--use-pid-file=no"};
    for (const std::string& module : modules)
        arguments.insert(arguments.end(), {"-L", module});
    arguments.insert(arguments.end(), {"-L", "module-native-protocol-unix auth-anonymous=1 socket=" + socketPath.string()});

    process_ = fork();
    if (process_ == 0) {
        // A test that dies takes its server with it.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // HOME and the runtime folder point into the test's folder, so the server keeps its state
        // there.
        setenv("HOME", folder_.c_str(), 1);
        setenv("XDG_RUNTIME_DIR", folder_.c_str(), 1);
        const int log = open((folder_ / "server.log").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(log, STDOUT_FILENO);
        dup2(log, STDERR_FILENO);
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    // Set even when the server then fails to start, so the destructor restores it either way.
    previousAddress_ = pointPulseClientsAt("unix:" + socketPath.string());
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!socketAnswers(socketPath)) {
        // A server that already exited is reaped here and process_ set to -1, so the destructor
        // neither kills nor waits for it.
        const bool ended = waitpid(process_, nullptr, WNOHANG) == process_;
        if (ended)
            process_ = -1;
        if (ended || std::chrono::steady_clock::now() > giveUp) {
            std::ostringstream log;
            log << std::ifstream(folder_ / "server.log").rdbuf();
            failure_ = "the private PulseAudio did not start:\n" + log.str();
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

PrivatePulseServer::~PrivatePulseServer()
{
    restorePulseClients(previousAddress_);
    // process_ stays -1 when the fork failed or the server already ended.
    if (process_ > 0) {
        kill(process_, SIGKILL);
        waitpid(process_, nullptr, 0);
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

AbsentPulseServer::AbsentPulseServer(const std::string& address) : previousAddress_(pointPulseClientsAt(address)) {}

AbsentPulseServer::~AbsentPulseServer()
{
    restorePulseClients(previousAddress_);
}
