#include "engine/Download.hpp"

#include <curl/curl.h>

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>

#include "engine/Worker.hpp"

namespace engine {
namespace {

struct CurlUrlFree {
    void operator()(CURLU* u) const { curl_url_cleanup(u); }
};
struct CurlFree {
    void operator()(char* s) const { curl_free(s); }
};
struct CurlEasyFree {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct FileClose {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string urlPart(CURLU* url, CURLUPart part) {
    char* raw = nullptr;
    if (curl_url_get(url, part, &raw, 0) != CURLUE_OK) return {};
    std::unique_ptr<char, CurlFree> value(raw);
    return value.get();
}

// 127.0.0.0/8 and ::1, as written in the address: a name is never taken for loopback, since
// whatever answers for it decides where it leads.
bool isLoopbackHost(const std::string& host) {
    if (host == "[::1]" || host == "::1") return true;
    unsigned a, b, c, d;
    char end;
    return std::sscanf(host.c_str(), "%u.%u.%u.%u%c", &a, &b, &c, &d, &end) == 4 && a == 127 && b < 256 &&
           c < 256 && d < 256;
}

// A part-file name unique to this process and this download.
std::string partFileFor(const std::string& destination) {
    static std::atomic<unsigned> counter{0};
    return destination + ".part-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
}

struct Transfer {
    std::FILE* file = nullptr;
    std::uint64_t bytes = 0;
    std::uint64_t maxBytes = 0;
    bool tooLarge = false;
    bool writeFailed = false;
    const std::atomic<bool>* stopping = nullptr;
};

size_t writeBody(char* data, size_t size, size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    const size_t n = size * count;
    if (t.bytes + n > t.maxBytes) {
        t.tooLarge = true;
        return 0;  // stops the transfer
    }
    if (std::fwrite(data, 1, n, t.file) != n) {
        t.writeFailed = true;
        return 0;
    }
    t.bytes += n;
    return n;
}

int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto& t = *static_cast<Transfer*>(user);
    return t.stopping && *t.stopping ? 1 : 0;
}

void configure(CURL* curl, const std::string& url, const DownloadSettings& s, Transfer& t, char* errors) {
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects stay on https: a hop to plain http or to another scheme is refused.
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, s.connectTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, s.totalTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, std::max(1L, s.stalledMs / 1000));
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(s.maxBytes));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, writeBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &t);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errors);
}

std::string failureText(CURLcode code, const Transfer& t, const char* errors, const DownloadSettings& s) {
    if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
        return "the answer is larger than " + std::to_string(s.maxBytes) + " bytes";
    if (t.writeFailed) return "cannot write the part file";
    if (t.stopping && *t.stopping) return "stopped";
    return errors[0] ? std::string(errors) : std::string(curl_easy_strerror(code));
}

// The whole transfer, on the worker.
DownloadResult fetch(const std::string& url, const std::string& destination, const DownloadSettings& settings,
                     const std::atomic<bool>& stopping) {
    DownloadResult r;
    r.url = url;
    const std::string part = partFileFor(destination);
    std::unique_ptr<std::FILE, FileClose> file(std::fopen(part.c_str(), "wb"));
    if (!file) {
        r.error = "cannot write " + part;
        return r;
    }
    std::unique_ptr<CURL, CurlEasyFree> curl(curl_easy_init());
    if (!curl) {
        r.error = "cannot start a transfer";
        return r;
    }
    Transfer t;
    t.file = file.get();
    t.maxBytes = settings.maxBytes;
    t.stopping = &stopping;
    char errors[CURL_ERROR_SIZE] = {0};
    configure(curl.get(), url, settings, t, errors);
    const CURLcode code = curl_easy_perform(curl.get());
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &r.status);
    const bool flushed = std::fflush(file.get()) == 0 && ::fsync(fileno(file.get())) == 0;
    file.reset();
    std::error_code ec;
    if (code != CURLE_OK) r.error = failureText(code, t, errors, settings);
    else if (r.status < 200 || r.status > 299) r.error = "the answer's status is " + std::to_string(r.status);
    else if (!flushed) r.error = "cannot write the part file";
    else if (std::filesystem::rename(part, destination, ec); ec) r.error = "cannot rename the part file: " + ec.message();
    r.ok = r.error.empty();
    if (r.ok) r.file = destination;
    else std::filesystem::remove(part, ec);
    return r;
}

}  // namespace

std::optional<std::string> refusedAddress(const std::string& url) {
    initCurlOnce();
    std::unique_ptr<CURLU, CurlUrlFree> parsed(curl_url());
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK)
        return "'" + url + "' is no address";
    const std::string scheme = urlPart(parsed.get(), CURLUPART_SCHEME);
    const std::string host = urlPart(parsed.get(), CURLUPART_HOST);
    if (scheme == "https") return std::nullopt;
    if (scheme == "http" && isLoopbackHost(host)) return std::nullopt;
    return "only https is fetched (plain http only from this machine), not '" + url + "'";
}

void download(Runtime& rt, const std::string& url, const std::string& destination, DownloadDone done,
              const DownloadSettings& settings) {
    Worker& w = worker(rt);
    if (auto why = refusedAddress(url)) {
        DownloadResult refused;
        refused.url = url;
        refused.error = *why;
        w.post([refused, done](const std::atomic<bool>&) -> Worker::Deliver {
            return [refused, done] {
                if (done) done(refused);
            };
        });
        return;
    }
    w.post([url, destination, settings, done](const std::atomic<bool>& stopping) -> Worker::Deliver {
        DownloadResult r = fetch(url, destination, settings, stopping);
        return [r = std::move(r), done] {
            if (done) done(r);
        };
    });
}

}  // namespace engine
