#pragma once
// Diagnostics are printed lines. Tests can capture them.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Prints one line to stderr (or to the capture sink when one is set).
void logLine(std::string_view line);

// Says which entries of a file were skipped and why, one line each ("<prefix>: <entry>
// skipped: <why>"): the first few, then at the end how many more, so that a file damaged
// throughout gives a handful of lines rather than thousands.
class SkipReport {
public:
    explicit SkipReport(std::string prefix);
    ~SkipReport();
    SkipReport(const SkipReport&) = delete;
    SkipReport& operator=(const SkipReport&) = delete;
    void skip(const std::string& entry, const std::string& why);
    int count() const { return count_; }

private:
    static constexpr int kSaidInFull = 5;
    std::string prefix_;
    int count_ = 0;
};

// While alive, every logged line is appended to `lines` instead of printed.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    std::vector<std::string> lines;
    bool contains(std::string_view fragment) const;
};

}  // namespace engine
