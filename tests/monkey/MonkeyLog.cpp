/*
 * Folds each recorded line, UTF-8 byte by byte, into the 64-bit FNV-1a checksum and counts it, and
 * echoes it to stderr when tracing.
 */
#include "MonkeyLog.h"

#include <cstdio>
#include <utility>

MonkeyLog::MonkeyLog(QString runFolder, bool trace) : runFolder_(std::move(runFolder)), trace_(trace) {}

void MonkeyLog::record(const QString& line)
{
    const QByteArray bytes = line.toUtf8();
    for (const char byte : bytes) {
        checksum_ ^= static_cast<std::uint8_t>(byte);
        checksum_ *= 0x100000001b3;
    }
    // The end-of-line byte keeps the lines "ab" then "c" from hashing like "a" then "bc".
    checksum_ ^= '\n';
    checksum_ *= 0x100000001b3;
    ++lines_;
    if (trace_) {
        std::fprintf(stderr, "monkey %ld: %s\n", lines_, bytes.constData());
        std::fflush(stderr);
    }
}

QString MonkeyLog::relative(const QString& path) const
{
    QString result = path;
    return result.replace(runFolder_, QStringLiteral("<run>"));
}
