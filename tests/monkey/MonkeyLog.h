#pragma once
#include <QMap>
#include <QString>

#include <cstdint>

// The sequence of what the monkey did, one line an event or answer, kept as a checksum so that
// a replay of the same seed can be compared; with tracing on, each line is also printed as it
// happens, so the last line before a crash names the event that caused it. Paths inside the run
// folder are written relative to it, so two runs of one seed give the same lines.
class MonkeyLog {
public:
    MonkeyLog(QString runFolder, bool trace);

    void record(const QString& line);
    // A path as the log writes it.
    QString relative(const QString& path) const;
    // Counts an occurrence of a kind of thing for the summary (windows opened, answers given).
    void count(const QString& what) { ++counts_[what]; }

    std::uint64_t checksum() const { return checksum_; }
    long lines() const { return lines_; }
    const QMap<QString, int>& counts() const { return counts_; }

private:
    QString runFolder_;
    bool trace_;
    std::uint64_t checksum_ = 0xcbf29ce484222325;  // FNV-1a
    long lines_ = 0;
    QMap<QString, int> counts_;
};
