#include "MonkeyDriver.h"
#include "MonkeySupervisor.h"

#include "platform/PixenApplication.h"

#include <QFile>
#include <QMap>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

// A monkey run: random clicks, drags, keys, start keys, dialog answers and close boxes played at
// the whole program, reproducible from its seed.
//
//   pixen_monkey [--seed N] [--events N] [--trace] [--replay-check]
//
// Without a seed one is drawn and printed. --trace prints every event as it is played, so the
// replay of a failing seed shows the last event before the failure. --replay-check plays the
// seed twice and fails unless both runs played the same sequence.
namespace {
struct Arguments {
    std::string runFolder;  // set in the child, which plays; the parent supervises
    std::uint64_t seed = 0;
    bool seedGiven = false;
    long events = 2000;
    bool trace = false;
    bool replayCheck = false;
};

[[noreturn]] void usage()
{
    std::fprintf(stderr, "usage: pixen_monkey [--seed N] [--events N] [--trace] [--replay-check]\n");
    std::exit(2);
}

Arguments parse(int argc, char** argv)
{
    Arguments arguments;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        const auto value = [&]() -> std::string {
            if (i + 1 >= argc) usage();
            return argv[++i];
        };
        if (option == "--child") {
            arguments.runFolder = value();
        } else if (option == "--seed") {
            arguments.seed = std::stoull(value());
            arguments.seedGiven = true;
        } else if (option == "--events") {
            arguments.events = std::stol(value());
        } else if (option == "--trace") {
            arguments.trace = true;
        } else if (option == "--replay-check") {
            arguments.replayCheck = true;
        } else {
            usage();
        }
    }
    return arguments;
}

// What Qt reports while the monkey plays, each message counted once it is said; printed at the
// end, or at once when tracing.
QMap<QString, int> qtMessages;
bool traceQtMessages = false;

void collectQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (traceQtMessages) std::fprintf(stderr, "monkey: Qt: %s\n", qPrintable(message));
    ++qtMessages[message];
    if (type == QtFatalMsg) std::abort();
}

// The child: the program in this process and the monkey playing at it.
int play(int argc, char** argv, const Arguments& arguments)
{
    traceQtMessages = arguments.trace;
    qInstallMessageHandler(collectQtMessage);
    PixenApplication app(argc, argv);
    MonkeyOptions options;
    options.seed = arguments.seed;
    options.events = arguments.events;
    options.trace = arguments.trace;
    options.runFolder = QString::fromStdString(arguments.runFolder);

    const auto started = std::chrono::steady_clock::now();
    MonkeyDriver monkey(options);
    const int failures = monkey.run();
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    const QString checksum = QStringLiteral("%1").arg(monkey.log().checksum(), 16, 16, QLatin1Char('0'));
    std::printf("monkey: seed %llu: %ld events in %ld actions, %ld lines played, checksum %s, %.1f s\n",
                static_cast<unsigned long long>(options.seed), monkey.events(), monkey.actions(), monkey.log().lines(),
                qPrintable(checksum), seconds);
    for (auto it = monkey.log().counts().begin(); it != monkey.log().counts().end(); ++it)
        std::printf("monkey:   %5d × %s\n", it.value(), qPrintable(it.key()));
    for (auto it = qtMessages.begin(); it != qtMessages.end(); ++it)
        std::printf("monkey:   %5d × Qt said: %s\n", it.value(), qPrintable(it.key()));
    std::fflush(stdout);
    QFile result(options.runFolder + QStringLiteral("/result"));
    if (result.open(QIODevice::WriteOnly))
        result.write(QStringLiteral("%1 %2\n").arg(checksum).arg(monkey.events()).toUtf8());
    return failures == 0 ? 0 : 1;
}
}  // namespace

int main(int argc, char** argv)
{
    Arguments arguments = parse(argc, argv);
    if (!arguments.runFolder.empty()) return play(argc, argv, arguments);

    if (!arguments.seedGiven) arguments.seed = std::random_device()();
    std::vector<std::string> childArguments{"--seed", std::to_string(arguments.seed), "--events",
                                            std::to_string(arguments.events)};
    if (arguments.trace) childArguments.emplace_back("--trace");
    std::printf("monkey: seed %llu, %ld events (replay: pixen_monkey --seed %llu --events %ld)\n",
                static_cast<unsigned long long>(arguments.seed), arguments.events,
                static_cast<unsigned long long>(arguments.seed), arguments.events);
    std::fflush(stdout);

    const MonkeyResult first = superviseRun(childArguments);
    if (!first.passed) return 1;
    if (arguments.replayCheck) {
        const MonkeyResult replay = superviseRun(childArguments);
        if (!replay.passed) return 1;
        if (replay.checksum != first.checksum || replay.events != first.events) {
            std::fprintf(stderr, "monkey: FAIL: the replay played another sequence: %s (%ld events), first %s (%ld events)\n",
                         replay.checksum.c_str(), replay.events, first.checksum.c_str(), first.events);
            return 1;
        }
        std::printf("monkey: the replay played the same sequence\n");
    }
    std::printf("monkey: passed\n");
    return 0;
}
