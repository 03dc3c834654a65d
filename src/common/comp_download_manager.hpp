#pragma once
// Finds the speech pack of a language: shipped in the resources, unpacked earlier into the
// temporary folder, or fetched from the download base address (`ctx().speech_pack_base` + code +
// ".zip") and unpacked there. It tells where with `onDownloadFinished` {dir, path} on its group.
//
// Made safe: a language code must look like one (two or three letters, optionally a region of
// two to eight letters or digits after '-' or '_'); any other code is one log line and nothing
// is made, fetched or sent. The archive is unpacked only into its own pack, "<code>/farm/", and
// only when every entry is a plain file there (the platform's unpacking rules). An answer outside
// 200-299 is a failed download: the alert, no count, no archive left behind.
//
// As the component has always done, the event with dir "temp" is sent as soon as a download
// starts: a listener that needs the pack checks for its marker file. State belongs to the run.
#include <memory>
#include <string>

#include "engine/Display.hpp"
#include "engine/Download.hpp"
#include "engine/Unpack.hpp"

namespace common::comp_download_manager {

inline constexpr const char* kAlertTitle = "Error";
inline constexpr const char* kAlertMessage =
    "You need to be connected to the Internet to download this language's pronunciation. Very small file and will "
    "take 3-5 seconds only.";

// Download and unpack limits; settings of the component.
struct Settings {
    engine::DownloadSettings download;
    engine::UnpackLimits unpack;
};
Settings& settings();

// The group listeners attach to.
std::shared_ptr<engine::Group> group();

bool isLanguageCode(const std::string& code);

void download_language(const std::string& lang);
// Makes "/<lang>/" in the temporary folder, remembers it, and tells whether its pack is there.
bool check_for_root(const std::string& lang);
// Fetches `address` into the temporary folder as `folder` + "/data.zip".
void download(const std::string& folder, const std::string& address);
void on_download_finished(const engine::DownloadResult& result);
void on_unzip_finished(const engine::UnpackResult& result);

// The language folder of the last check ("/de/"), empty once its pack was unpacked.
const std::string& currentFolder();

}  // namespace common::comp_download_manager
