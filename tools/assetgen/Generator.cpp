/*
 * Makes every asset whose inputs have changed and leaves the others alone. makeJobs turns the
 * asset set into Jobs, each with a hash of its inputs and a closure that does the work; generate
 * compares those hashes with the ones kept in the state folder, and a pool of threads runs the
 * rest. A job writes into a temporary folder of its own, and commit then moves the results into
 * place. A job that throws adds to the report's errors while the others carry on.
 */
#include "Generator.hpp"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

#include "Descriptor.hpp"
#include "Packer.hpp"
#include "PictureFile.hpp"
#include "Recipes.hpp"
#include "Render.hpp"
#include "audio/SoundFile.hpp"
#include "engine/TextureFile.hpp"

namespace fs = std::filesystem;

namespace assetgen {

namespace {

// Bump when the meaning of the outputs changes in a way no source hash would show.
constexpr const char* kOutputVersion = "assetgen-outputs-2";

// Pictures are drawn at about half their pixels at the least (a "-hd" twin on the smallest
// screen that takes it), where plain filtering is as good and a third less memory; only a sheet
// whose manifest says "mipmaps" (particles drawn far smaller) carries mip levels
// (docs/renderer.md, "Mip levels").
constexpr bool kPictureMipLevels = false;

std::string preparedPath(const std::string& picture) { return engine::preparedPicturePath(picture); }

// The outputs must match what run writes: commit renames each of them and throws if one is absent.
// The first output also labels the job in the report, so the list may not be empty.
struct Job {
    std::string id;                    // unique, also names its hash file
    std::vector<std::string> outputs;  // relative to the resource folder
    uint64_t hash = 0;
    double cost = 0;                   // rough work estimate: bigger first
    // Writes every output under the given root; returns the names made without a recipe.
    std::function<std::vector<std::string>(const fs::path& root)> run;
};

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Running hash, one byte at a time by xor and multiply with 64-bit wraparound. The order of the
// add calls matters, so changing it makes the affected jobs run again.
class Hasher {
public:
    void add(const std::string& s) {
        for (unsigned char c : s) {
            h_ ^= c;
            h_ *= 1099511628211ULL;
        }
        // A separator so that ("ab","c") and ("a","bc") differ.
        h_ ^= 0xff;
        h_ *= 1099511628211ULL;
    }
    void add(uint64_t v) { add(std::to_string(v)); }
    uint64_t value() const { return h_; }

private:
    uint64_t h_ = 1469598103934665603ULL;
};

// Content hashes of source files, each read once.
class SourceHashes {
public:
    // Hashes the relative path and contents of every source file outside recipes/ and tests/.
    // Recipes are left out here because each job adds the files it uses, so editing one recipe
    // remakes only its own assets.
    explicit SourceHashes(const fs::path& sources) {
        Hasher h;
        h.add(kOutputVersion);
        std::vector<fs::path> files;
        std::error_code ec;
        if (fs::is_directory(sources, ec)) {
            for (const auto& e : fs::recursive_directory_iterator(sources, ec)) {
                auto rel = fs::relative(e.path(), sources, ec).generic_string();
                if (!e.is_regular_file() || rel.starts_with("recipes/") || rel.starts_with("tests/")) continue;
                files.push_back(e.path());
            }
        }
        // Directory iteration has no fixed order; sorting keeps the hash the same from run to run.
        std::sort(files.begin(), files.end());
        for (const auto& f : files) {
            h.add(fs::relative(f, sources, ec).generic_string());
            h.add(readAll(f));
        }
        // Without the sources, the generator itself stands for them.
        if (files.empty()) h.add(readAll("/proc/self/exe"));
        framework_ = h.value();
    }

    uint64_t framework() const { return framework_; }

    // Remembers results by path without a lock, which works because it is called only while the
    // jobs are being made, before the threads start. A path that is not a readable regular file
    // takes the framework hash in place of its contents.
    uint64_t file(const std::string& path) {
        auto it = files_.find(path);
        if (it != files_.end()) return it->second;
        Hasher h;
        h.add(path);
        std::error_code ec;
        h.add(fs::is_regular_file(path, ec) ? readAll(path) : std::to_string(framework_));
        return files_[path] = h.value();
    }

private:
    uint64_t framework_ = 0;
    std::map<std::string, uint64_t> files_;
};

std::string hex(uint64_t v) {
    char buf[17];
    snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
    return buf;
}

void writeText(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary);
    out << text;
    // Closing before the test lets errors from the final flush show up too.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

fs::path hashFile(const fs::path& out, const std::string& id) {
    std::string name;
    // Slashes must go so that the hash files lie flat in one folder: "sheet-Fx/FX" becomes
    // "sheet-Fx_FX.hash".
    for (char c : id) name += (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.') ? c : '_';
    return stateFolder(out) / (name + ".hash");
}

bool upToDate(const fs::path& out, const Job& job) {
    std::error_code ec;
    for (const auto& o : job.outputs)
        if (!fs::is_regular_file(out / o, ec)) return false;
    // A missing hash file reads as empty text, which cannot equal 16 hex digits, so the job runs.
    return readAll(hashFile(out, job.id)) == hex(job.hash);
}

void ensureParent(const fs::path& file) {
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    // Tests the result rather than the error code, because another worker may have made the same
    // folder in the meantime.
    if (!fs::is_directory(file.parent_path())) throw std::runtime_error("cannot make the folder " + file.parent_path().string());
}

// Moves a finished job's files into place, then records its hash (last, so that an
// interrupted commit is redone next time).
void commit(const fs::path& tmp, const fs::path& out, const Job& job) {
    for (const auto& o : job.outputs) {
        ensureParent(out / o);
        fs::rename(tmp / o, out / o);
    }
    fs::path h = hashFile(out, job.id);
    // Written beside and renamed, so an interrupted write leaves no partial hash under the real
    // name.
    writeText(h.string() + ".tmp", hex(job.hash));
    fs::rename(h.string() + ".tmp", h);
}

Job sheetJob(const SheetManifest& sheet, SourceHashes& sources) {
    Job job;
    job.id = "sheet-" + sheet.module;
    job.outputs = {sheet.picture, sheet.twinPicturePath(), sheet.descriptorPath(), sheet.twinDescriptorPath(),
                   preparedPath(sheet.picture), preparedPath(sheet.twinPicturePath())};
    Hasher h;
    h.add(sources.framework());
    h.add(sheet.text);
    // The set adds a recipe file shared by many frames only once, and in sorted order.
    std::set<std::string> files;
    for (const auto& f : sheet.frames) files.insert(pictureRecipeFile(sheet.recipes, f.name));
    for (const auto& f : files) h.add(sources.file(f));
    job.hash = h.value();
    // The two scales together have 1 + 4 = 5 times the base pixels: 512 by 256 gives 655360.
    job.cost = 5.0 * sheet.content.w * sheet.content.h;
    // The closure keeps a reference to the sheet, so the asset set must outlive the jobs.
    job.run = [&sheet](const fs::path& root) {
        std::vector<Rect> regions = packSheet(sheet);
        std::vector<std::string> plain;
        for (int scale : {1, 2}) {
            // Names without a recipe are gathered at scale 1 only, or each would be reported
            // twice.
            Surface s = renderSheet(sheet, regions, scale, scale == 1 ? &plain : nullptr);
            fs::path png = root / (scale == 1 ? sheet.picture : sheet.twinPicturePath());
            ensureParent(png);
            writePng(s.get(), png);
            writePreparedPicture(png, sheet.mipmaps);
            writeText(root / (scale == 1 ? sheet.descriptorPath() : sheet.twinDescriptorPath()),
                      descriptorJson(sheet, regions, scale));
        }
        return plain;
    };
    return job;
}

Job pictureJob(const PictureSpec& picture, SourceHashes& sources) {
    Job job;
    job.id = "picture-" + picture.path;
    job.outputs = {picture.path, picture.twinPath(), preparedPath(picture.path), preparedPath(picture.twinPath())};
    Hasher h;
    h.add(sources.framework());
    h.add(picture.recipes);
    // Only this picture's own line is hashed, so edits to other lines of the manifest do not
    // remake it.
    h.add(picture.lineText);
    h.add(sources.file(pictureRecipeFile(picture.recipes, picture.key)));
    job.hash = h.value();
    job.cost = 5.0 * picture.size.w * picture.size.h;
    job.run = [&picture](const fs::path& root) {
        bool plain = false;
        for (int scale : {1, 2}) {
            Surface s = renderPicture(picture, scale, scale == 1 ? &plain : nullptr);
            fs::path file = root / (scale == 1 ? picture.path : picture.twinPath());
            ensureParent(file);
            writePicture(s.get(), file);
            writePreparedPicture(file, kPictureMipLevels);
        }
        return plain ? std::vector<std::string>{picture.key} : std::vector<std::string>{};
    };
    return job;
}

std::string soundRecipeFile(const SoundSpec& s) {
    const auto* entry = RecipeBook::instance().sound(s.recipes, s.name);
    // With no recipe, the plain sound's source stands in. Since file() hashes the path as well,
    // adding a recipe in another file later changes the job's hash.
    return entry ? entry->file : plainSoundSource();
}

Job soundJob(const SoundSpec& sound, SourceHashes& sources) {
    Job job;
    job.id = "sound-" + sound.path;
    job.outputs = {sound.path};
    Hasher h;
    h.add(sources.framework());
    h.add(sound.recipes);
    h.add(sound.lineText);
    h.add(sources.file(soundRecipeFile(sound)));
    job.hash = h.value();
    // A fixed guess that ranks a sound level with a picture of 400000 base pixels, such as 800 by
    // 500.
    job.cost = 2e6;
    job.run = [&sound](const fs::path& root) {
        const auto* entry = RecipeBook::instance().sound(sound.recipes, sound.name);
        SoundContext context(sound.name);
        Audio audio = entry ? entry->fn(context) : plainSound(context);
        // Throwing here skips commit, so an earlier sound file stays in place and the job is tried
        // again on the next run.
        if (audio.frames() == 0 || audio.channels < 1)
            throw std::runtime_error(sound.file + ":" + std::to_string(sound.line) + ": sound '" + sound.name +
                                     "' came out empty");
        fs::path file = root / sound.path;
        ensureParent(file);
        writeSound(audio, file);
        return entry ? std::vector<std::string>{} : std::vector<std::string>{sound.name};
    };
    return job;
}

// A font or a file of the project's, copied as it is.
Job copyJob(const CopySpec& copy, SourceHashes& sources) {
    Job job;
    job.id = "copy-" + copy.path;
    job.outputs = {copy.path};
    Hasher h;
    h.add(copy.lineText);
    // The framework hash is not added, so a change to the generator does not copy existing files
    // again.
    h.add(sources.file(copy.source));
    job.hash = h.value();
    job.cost = 1;
    job.run = [&copy](const fs::path& root) {
        fs::path file = root / copy.path;
        ensureParent(file);
        fs::copy_file(copy.source, file, fs::copy_options::overwrite_existing);
        return std::vector<std::string>{};
    };
    return job;
}

std::vector<Job> makeJobs(const AssetSet& set, SourceHashes& sources) {
    std::vector<Job> jobs;
    for (const auto& s : set.sheets) jobs.push_back(sheetJob(s, sources));
    for (const auto& p : set.pictures) jobs.push_back(pictureJob(p, sources));
    for (const auto& s : set.sounds) jobs.push_back(soundJob(s, sources));
    for (const auto& f : set.fonts) jobs.push_back(copyJob(f, sources));
    for (const auto& f : set.files) jobs.push_back(copyJob(f, sources));
    return jobs;
}

// Leftovers of runs that were killed: temporary folders of processes that are gone.
void removeStaleTemporaries(const fs::path& state) {
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(state, ec)) {
        std::string name = e.path().filename().string();
        if (!name.starts_with("tmp-")) continue;
        // For "tmp-1234" no second hyphen is found, and the huge count that results makes substr
        // take the rest, "1234"; "tmp-1234-x" gives the same. Folders of processes still running
        // are kept.
        std::string pid = name.substr(4, name.find('-', 4) - 4);
        if (!fs::exists("/proc/" + pid, ec)) fs::remove_all(e.path(), ec);
    }
}

}  // namespace

fs::path stateFolder(const fs::path& out) { return out / ".assetgen"; }

std::vector<std::string> listPlain(const AssetSet& set) {
    std::vector<std::string> plain;
    const auto& book = RecipeBook::instance();
    for (const auto& s : set.sheets)
        for (const auto& f : s.frames)
            if (f.shares.empty() && !book.picture(s.recipes, f.name)) plain.push_back(s.module + ": " + f.name);
    for (const auto& p : set.pictures)
        if (!book.picture(p.recipes, p.key)) plain.push_back(p.path + ": " + p.key);
    for (const auto& s : set.sounds)
        if (!book.sound(s.recipes, s.name)) plain.push_back(s.path + ": " + s.name);
    return plain;
}

Report generate(const AssetSet& set, const Options& options) {
    auto start = std::chrono::steady_clock::now();
    for (const auto& s : set.sheets) packSheet(s);  // a sheet that cannot fit stops all, first

    SourceHashes sources(options.sources.empty() ? fs::path(ASSETGEN_SOURCE_DIR) : options.sources);
    std::vector<Job> jobs = makeJobs(set, sources);

    Report report;
    fs::create_directories(stateFolder(options.out));
    removeStaleTemporaries(stateFolder(options.out));
    // These point into jobs, which must not grow or move from here on.
    std::vector<Job*> pending;
    for (auto& j : jobs) {
        if (!options.force && upToDate(options.out, j))
            ++report.unchanged;
        else
            pending.push_back(&j);
    }
    // Starting the biggest jobs first avoids one long job running alone at the end.
    std::sort(pending.begin(), pending.end(), [](const Job* a, const Job* b) { return a->cost > b->cost; });

    // The process id keeps runs at the same time apart and is what removeStaleTemporaries looks
    // for.
    fs::path tmpRoot = stateFolder(options.out) / ("tmp-" + std::to_string(getpid()));
    std::mutex mutex;
    std::atomic<size_t> next{0};
    auto worker = [&](int workerIndex) {
        // The atomic increment hands each index to exactly one worker, so the folder named after
        // it is private too.
        for (size_t i; (i = next++) < pending.size();) {
            Job& job = *pending[i];
            fs::path tmp = tmpRoot / std::to_string(i);
            std::error_code ec;
            try {
                fs::create_directories(tmp);
                std::vector<std::string> plain = job.run(tmp);
                commit(tmp, options.out, job);
                // The lock guards only the report; drawing and committing run in parallel.
                std::lock_guard lock(mutex);
                ++report.made;
                for (auto& p : plain) report.plain.push_back(job.outputs.front() + ": " + p);
            } catch (const std::exception& e) {
                std::lock_guard lock(mutex);
                report.errors.push_back(e.what());
            }
            fs::remove_all(tmp, ec);
        }
    };
    int threads = options.jobs > 0 ? options.jobs : std::max(1u, std::thread::hardware_concurrency());
    // With 8 threads allowed and 3 pending jobs, 3 run. With none pending the result is 1, and the
    // calling thread finds nothing to do.
    threads = std::max(1, std::min<int>(threads, static_cast<int>(pending.size())));
    std::vector<std::thread> pool;
    // Starts at 1 because the calling thread works as number 0.
    for (int t = 1; t < threads; ++t) pool.emplace_back(worker, t);
    worker(0);
    // After the joins no worker touches the report, so the code below reads it without the lock.
    for (auto& t : pool) t.join();
    std::error_code ec;
    fs::remove_all(tmpRoot, ec);

    // Workers finish in varying order; sorting makes the report repeatable.
    std::sort(report.errors.begin(), report.errors.end());
    std::sort(report.plain.begin(), report.plain.end());
    report.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return report;
}

}  // namespace assetgen
