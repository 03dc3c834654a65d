/*
 * Locates a language's speech pack and fetches it when it is not there yet. download_language
 * tries the resources, then the temporary folder, then starts a download; on_download_finished
 * passes the archive to the unpacker, and on_unzip_finished deletes it. The folder, the limits and
 * the listeners' group are shared through a per-run state, while the language itself travels
 * between the steps in the archive's path. Preferences keep the list of requested languages and a
 * download count.
 */
#include "common/comp_download_manager.hpp"

#include <filesystem>
#include <regex>

#include "AppContext.hpp"
#include "Classes/Util/RunLocal.hpp"
#include "engine/Alert.hpp"
#include "engine/Files.hpp"
#include "engine/Log.hpp"
#include "engine/Runtime.hpp"
#include "engine/Storage.hpp"

namespace common::comp_download_manager {
namespace {

namespace fs = std::filesystem;

constexpr const char* kShippedPacks = "Assets/Sound/Speech/farm/Speech/";
constexpr const char* kToldShippedPacks = "Assets/Tools/sounds/Speech/";
constexpr const char* kPackFolder = "/farm/";
constexpr const char* kArchive = "/data.zip";

struct State {
    std::shared_ptr<engine::Group> group = std::make_shared<engine::Group>();
    std::string folder;
    Settings settings;
};

Classes::Util::RunLocal<State> state;

void say(const std::string& line) { engine::logLine("comp_download_manager: " + line); }

// Names with one leading "/" lie inside their folder (the platform's file rule).
bool fileExists(const std::string& name, engine::FileFolder folder) { return ctx().fileExists(name, folder); }

// --- preferences ------------------------------------------------------------------------------

engine::Preferences& prefs() { return ctx().preference ? *ctx().preference : engine::rt().preferences(); }

// A missing entry is quietly an empty list; one of another type is logged and also counts as
// empty, so the caller can append without checking.
engine::Value storedList(const char* key) {
    const auto stored = prefs().get(key);
    if (stored && stored->is_array()) return *stored;
    if (stored) say(std::string("stored ") + key + " is not a list; counting it as empty");
    return engine::Value::array();
}

long long storedCount(const char* key) {
    const auto stored = prefs().get(key);
    if (!stored) return 0;
    // Accepts whole numbers from 0 to 1,000,000,000; anything else stored is logged and the count
    // starts again from 0.
    if (const auto n = engine::wholeNumberIn(*stored, 0, 1'000'000'000)) return *n;
    say(std::string("stored ") + key + " is not a count; counting from 0");
    return 0;
}

void finished(const std::string& dir, const std::string& path) {
    engine::Event e("onDownloadFinished", {{"dir", dir}, {"path", path}});
    state->group->dispatchEvent(e);
}

}  // namespace

Settings& settings() { return state->settings; }

std::shared_ptr<engine::Group> group() { return state->group; }

const std::string& currentFolder() { return state->folder; }

bool isLanguageCode(const std::string& code) {
    // The code becomes part of folder names and of the download address, so dots and slashes must
    // not pass: "de", "pt-BR" and "zh_Hans" match, "d" and "../de" do not.
    static const std::regex shape("^[A-Za-z]{2,3}([-_][A-Za-z0-9]{2,8})?$");
    return std::regex_match(code, shape);
}

void download_language(const std::string& lang) {
    if (!isLanguageCode(lang)) {
        // A rejected code can have any length, so the log line shows at most 40 characters of it.
        say("'" + lang.substr(0, 40) + "' is no language code; nothing fetched");
        return;
    }
    const std::string& marker = ctx().first_file;
    if (fileExists(kShippedPacks + lang + "/" + marker, engine::FileFolder::Resource))
        return finished("res", kToldShippedPacks + lang + "/");
    // More than a question: the call also makes the language folder, into which the archive is
    // later written, and sets currentFolder. It has to run before download.
    if (check_for_root(lang)) return finished("temp", "/" + lang + "/");
    engine::Value languages = storedList("lang_array");
    // Records what was asked for, not what arrived: the list is saved before the download starts.
    languages.push_back(lang);
    prefs().save({{"lang_array", languages}});
    // The folder goes without a closing slash because kArchive brings its own: "/de" becomes
    // "/de/data.zip".
    download("/" + lang, ctx().speech_pack_base + lang + ".zip");
    finished("temp", "/" + lang + "/");
}

bool check_for_root(const std::string& lang) {
    State& s = state.get();
    s.folder = "/" + lang + "/";
    if (!engine::rt().files().makeFolder(s.folder, engine::FileFolder::Temp)) say("cannot make the folder " + s.folder);
    return fileExists(s.folder + "farm/" + ctx().first_file, engine::FileFolder::Temp);
}

void download(const std::string& folder, const std::string& address) {
    const auto destination = engine::rt().files().pathOf(folder + kArchive, engine::FileFolder::Temp);
    if (!destination) return say("'" + folder + "' is no folder of the temporary folder");
    engine::download(engine::rt(), address, *destination, on_download_finished, state->settings.download);
}

void on_download_finished(const engine::DownloadResult& result) {
    if (!result.ok) {
        say("download of " + result.url + " failed: " + result.error);
        engine::showAlert(engine::rt(), kAlertTitle, kAlertMessage, {"OK"});
        return;
    }
    if (result.file.empty()) return;
    // The archive lies in "<temp>/<lang>/data.zip": it may fill "<lang>/farm" and nothing else.
    const fs::path archive(result.file);
    // The result carries no language, so it is read back from the path: "<temp>/de/data.zip" gives
    // "de". A change to the folder layout in download must be matched here.
    const std::string lang = archive.parent_path().filename().string();
    engine::UnpackRequest request{result.file, engine::rt().system().folders.temp, lang + kPackFolder,
                                  state->settings.unpack};
    request.under.pop_back();  // "de/farm"
    engine::unpack(engine::rt(), request, on_unzip_finished);
    // Counts archives that arrived; the outcome of the unpacking plays no part.
    prefs().save({{"download_cnt", storedCount("download_cnt") + 1}});
}

void on_unzip_finished(const engine::UnpackResult& result) {
    if (!result.ok) return say("cannot unpack " + result.archive + ": " + result.error + "; the archive stays");
    // The error_code form keeps a failed delete from throwing; the pack is already unpacked, so
    // the failure is ignored.
    std::error_code ec;
    fs::remove(result.archive, ec);
    state->folder.clear();
}

}  // namespace common::comp_download_manager
