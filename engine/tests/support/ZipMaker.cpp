/*
 * Builds zip archives with libzip from a list of entries, with names passed on unchecked and Unix
 * file types set so that links and devices can be made. zipBytes() goes through writeZip() and a
 * temporary file, which it reads back and removes.
 */
#include "ZipMaker.hpp"

#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine::test {
namespace {

bool addEntry(zip_t* z, const ZipEntry& e) {
    if (e.kind == ZipEntry::Kind::Folder) return zip_dir_add(z, e.name.c_str(), ZIP_FL_ENC_UTF_8) >= 0;
    // The 0 leaves the bytes with the caller: libzip reads them only in zip_close(), so the
    // entries must live until then.
    zip_source_t* src = zip_source_buffer(z, e.data.data(), e.data.size(), 0);
    if (!src) return false;
    const zip_int64_t index = zip_file_add(z, e.name.c_str(), src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    if (index < 0) {
        // Only a successful add takes over the source.
        zip_source_free(src);
        return false;
    }
    mode_t mode = S_IFREG | 0644;
    if (e.kind == ZipEntry::Kind::Link) mode = S_IFLNK | 0777;
    if (e.kind == ZipEntry::Kind::Device) mode = S_IFCHR | 0644;
    // Unix keeps the mode in the upper 16 bits of the attributes.
    return zip_file_set_external_attributes(z, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                            static_cast<zip_uint32_t>(mode) << 16) == 0;
}

}  // namespace

bool writeZip(const std::string& path, const std::vector<ZipEntry>& entries) {
    int error = 0;
    zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!z) return false;
    for (const auto& e : entries) {
        if (!addEntry(z, e)) {
            zip_discard(z);
            return false;
        }
    }
    return zip_close(z) == 0;
}

std::string zipBytes(const std::vector<ZipEntry>& entries) {
    const auto path = std::filesystem::temp_directory_path() / ("zipmaker-" + std::to_string(::getpid()) + ".zip");
    if (!writeZip(path.string(), entries)) return {};
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    in.close();
    std::filesystem::remove(path);
    return bytes.str();
}

}  // namespace engine::test
