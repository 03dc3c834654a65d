// What a person sees on the terminal when the app starts without a sound device: the app's one
// line, not the sound libraries' own.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "frame_fixture.hpp"

namespace {

using frametest::TempFolder;

// Runs the app headless for one frame with `environment` before it; the lines it wrote to
// stderr.
std::vector<std::string> stderrLinesOf(const std::string& environment, const std::string& dataDir) {
    const std::string command = "env " + environment + " SDL_VIDEODRIVER=offscreen '" MINIGAMES_APP "' --headless --seconds 0 --data-dir '" +
                                dataDir + "' 2>&1 >/dev/null";
    std::FILE* out = ::popen(command.c_str(), "r");
    if (!out) return {"cannot run the app"};
    std::string text;
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, out)) > 0;) text.append(buf, n);
    const int status = ::pclose(out);
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    if (status != 0) lines.push_back("exit status " + std::to_string(status));
    return lines;
}

TEST(TerminalOutput, NoSoundDeviceIsOneLine) {
    TempFolder data;
    // ALSA with a configuration that names no device: there is none on any machine.
    const std::string noCard = data.file("empty-alsa.conf");
    std::ofstream(noCard).flush();
    const std::string noDevice = "ALSOFT_DRIVERS=alsa ALSA_CONFIG_PATH='" + noCard + "'";

    const auto lines = stderrLinesOf("-u ALSOFT_LOGLEVEL " + noDevice, data.file("data"));
    ASSERT_EQ(lines.size(), 1u) << ::testing::PrintToString(lines);
    EXPECT_EQ(lines[0].rfind("audio: no device", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find("running silent"), std::string::npos) << lines[0];

    // A level the user chose is theirs.
    const auto chosen = stderrLinesOf("ALSOFT_LOGLEVEL=1 " + noDevice, data.file("data"));
    EXPECT_GT(chosen.size(), 1u) << ::testing::PrintToString(chosen);
}

}  // namespace
