#pragma once
// Zip archives made for tests, hostile ones included: any entry name, links, devices.
#include <string>
#include <vector>

namespace engine::test {

struct ZipEntry {
    enum class Kind { File, Folder, Link, Device };
    std::string name;
    std::string data;  // a file's bytes, or a link's target
    Kind kind = Kind::File;
};

// Writes the archive to `path`; false when it cannot.
bool writeZip(const std::string& path, const std::vector<ZipEntry>& entries);
// The archive's bytes.
std::string zipBytes(const std::vector<ZipEntry>& entries);

}  // namespace engine::test
