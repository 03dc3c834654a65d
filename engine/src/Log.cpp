/*
 * Writes log lines to standard error, or into the current LogCapture when one is installed.
 * SkipReport keeps repeated skip messages short: it logs the first kSaidInFull entries in full and
 * counts the others, and its destructor logs how many more there were.
 */
#include "engine/Log.hpp"

#include <cstdio>
#include <string>

namespace engine {
namespace {
LogCapture* g_capture = nullptr;
}

void logLine(std::string_view line) {
    if (g_capture) {
        g_capture->lines.emplace_back(line);
        return;
    }
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

SkipReport::SkipReport(std::string prefix) : prefix_(std::move(prefix)) {}

SkipReport::~SkipReport() {
    if (count_ > kSaidInFull)
        logLine(prefix_ + ": " + std::to_string(count_ - kSaidInFull) + " more " +
                (count_ - kSaidInFull == 1 ? "entry" : "entries") + " skipped");
}

void SkipReport::skip(const std::string& entry, const std::string& why) {
    if (++count_ <= kSaidInFull) logLine(prefix_ + ": " + entry + " skipped: " + why);
}

LogCapture::LogCapture() { g_capture = this; }
LogCapture::~LogCapture() {
    // Only the installed capture clears the pointer, so destroying an older one leaves a newer one
    // in place.
    if (g_capture == this) g_capture = nullptr;
}

bool LogCapture::contains(std::string_view fragment) const {
    for (const auto& l : lines)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace engine
