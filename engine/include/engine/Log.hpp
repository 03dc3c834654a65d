#pragma once
// Diagnostics are printed lines. Tests can capture them.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Prints one line to stderr (or to the capture sink when one is set).
void logLine(std::string_view line);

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
