/*
 * Runs one game world: it builds the stage, input, clock and folders from a config, then moves
 * everything on in fixed frames. Callers pass elapsed time to advance, which turns it into whole
 * calls of step; each step moves the clock first, then runs the services phase by phase, with
 * timers, tweens and frame listeners in between. Runtimes form a chain through previous_, and rt()
 * gives the newest one still alive. Services dropped during a frame stay owned until the outermost
 * step ends.
 */
#include "engine/Runtime.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/Log.hpp"
#include "engine/Storage.hpp"

#ifndef MINIGAMES_ASSET_DIR
#define MINIGAMES_ASSET_DIR "Assets"
#endif

namespace engine {
namespace fs = std::filesystem;

namespace {

Runtime* g_current = nullptr;

// Frame steps are 1000/60 ms; sums of them miss whole milliseconds by a hair.
constexpr double kEpsilonMs = 1e-6;

// The configured folder wins, then a non-empty environment variable, then the path compiled in
// under the same name.
std::string resourceFolder(const std::string& configured) {
    if (!configured.empty()) return configured;
    const char* env = std::getenv("MINIGAMES_ASSET_DIR");
    if (env && *env) return env;
    return MINIGAMES_ASSET_DIR;
}

// A new empty folder under the system's temporary folder; "" when none can be made.
std::string makeFreshFolder(const char* kind) {
    std::error_code ec;
    fs::path base = fs::temp_directory_path(ec);
    if (ec) base = "/tmp";
    std::string pattern = (base / (std::string("minigames-") + kind + "-XXXXXX")).string();
    // mkdtemp writes the chosen name over the X's in place, so pattern holds the real path
    // afterwards.
    if (!::mkdtemp(pattern.data())) {
        logLine(std::string("runtime: cannot make a ") + kind + " folder under " + base.string());
        return "";
    }
    return pattern;
}

void ensureFolder(const std::string& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) logLine("runtime: cannot make folder " + folder + ": " + ec.message());
}

}  // namespace

Runtime::Runtime(RuntimeConfig cfg)
    : cfg_(std::move(cfg)), previous_(g_current), stage_(std::make_shared<Stage>()), input_(*stage_), scenes_(*this) {
    g_current = this;
    random_.seed(cfg_.seed);
    input_.setClock(clock_.nowSource());

    system_.environment = cfg_.environment;
    system_.pixelWidth = cfg_.pixelWidth;
    system_.pixelHeight = cfg_.pixelHeight;
    system_.folders.resource = resourceFolder(cfg_.folders.resource);
    auto folderOrFresh = [this](const std::string& given, const char* kind) {
        if (!given.empty()) {
            ensureFolder(given);
            return given;
        }
        std::string fresh = makeFreshFolder(kind);
        // Recorded so that the destructor deletes it; a folder given in the config is never
        // recorded and so outlives the runtime.
        if (!fresh.empty()) ownedTempDirs_.push_back(fresh);
        return fresh;
    };
    system_.folders.data = folderOrFresh(cfg_.folders.data, "data");
    system_.folders.temp = folderOrFresh(cfg_.folders.temp, "temp");

    content_.declaredWidth = content_.width = cfg_.pixelWidth;
    content_.declaredHeight = content_.height = cfg_.pixelHeight;
    content_.scale = 1;
}

Runtime::~Runtime() {
    // Services may hold pointers into everything else: they go first, in reverse order.
    for (auto it = services_.rbegin(); it != services_.rend(); ++it)
        if (it->svc) it->svc->shutdown();
    services_.clear();
    byType_.clear();
    retired_.clear();
    removalObservers_.clear();
    frameListeners_.clear();

    // Whatever runs in the members' destructors no longer reaches this runtime.
    if (g_current == this) {
        g_current = previous_;
    } else {
        // Destroyed out of order: a newer runtime is current, so this one is unlinked from the
        // chain. With C over B over A, destroying B makes C's previous_ point to A.
        for (Runtime* r = g_current; r; r = r->previous_) {
            if (r->previous_ == this) {
                r->previous_ = previous_;
                break;
            }
        }
    }
    // Released before the owned folders are deleted, as its file may lie in one of them.
    preferences_.reset();
    for (const auto& dir : ownedTempDirs_) {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
}

Runtime* Runtime::current() { return g_current; }

Runtime& rt() {
    if (!g_current) {
        logLine("runtime: used before one was made");
        std::abort();
    }
    return *g_current;
}

// Made on first use; without a data path the file name is relative to the working directory.
Preferences& Runtime::preferences() {
    if (!preferences_) {
        const auto path = system_.dataPath("preferences.json");
        preferences_ = std::make_unique<Preferences>(path.value_or("preferences.json"));
    }
    return *preferences_;
}

void Runtime::setContentArea(double declaredWidth, double declaredHeight) {
    // Written as negated comparisons so that NaN is refused too.
    if (!(declaredWidth > 0) || !(declaredHeight > 0)) {
        logLine("runtime: content area " + std::to_string(declaredWidth) + " x " + std::to_string(declaredHeight) +
                " ignored; both sides must be above 0");
        return;
    }
    const double pw = cfg_.pixelWidth, ph = cfg_.pixelHeight;
    content_.declaredWidth = declaredWidth;
    content_.declaredHeight = declaredHeight;
    // The smaller ratio makes the whole declared area fit, and the other side grows to fill the
    // screen. Declaring 320 x 640 on 640 x 960 pixels gives scale min(2, 1.5) = 1.5 and a content
    // area of about 426.7 x 640.
    content_.scale = std::min(pw / declaredWidth, ph / declaredHeight);
    content_.width = pw / content_.scale;
    content_.height = ph / content_.scale;
}

ListenerId Runtime::addFrameListener(std::function<void(double)> fn) { return frameListeners_.add(std::move(fn)); }

void Runtime::removeFrameListener(ListenerId id) { frameListeners_.remove(id); }

ListenerId Runtime::addRemovalObserver(std::function<void(DisplayObject&)> fn) {
    return removalObservers_.add(std::move(fn));
}

void Runtime::removeRemovalObserver(ListenerId id) { removalObservers_.remove(id); }

void Runtime::sortServices() {
    // Stable, so services of the same phase keep their relative order.
    std::stable_sort(services_.begin(), services_.end(),
                     [](const Entry& a, const Entry& b) { return a.phase < b.phase; });
}

// Shuts the service down at once but moves its ownership to retired_, leaving an empty entry that
// keeps the indices in runPhase valid.
void Runtime::dropService(Service* s) {
    for (auto& e : services_) {
        if (e.svc.get() != s) continue;
        e.svc->shutdown();
        retired_.push_back(std::move(e.svc));
    }
    if (inFrame_) return;  // the frame loop may be inside that service's step
    retired_.clear();
    std::erase_if(services_, [](const Entry& e) { return !e.svc; });
}

void Runtime::runPhase(FramePhase p, double dt) {
    // Goes by index and reads the size again each time, because a service's step may change the
    // list.
    for (std::size_t i = 0; i < services_.size(); ++i) {
        if (services_[i].phase != p || !services_[i].svc) continue;
        services_[i].svc->step(dt);
    }
}

void Runtime::step() {
    const double dt = Clock::kFrameMs;
    // A step called from inside another must not free retired services, since the outer one may
    // still be running their code.
    const bool outermost = !inFrame_;
    inFrame_ = true;
    clock_.advance(dt);
    ++frames_;
    runPhase(FramePhase::Input, dt);
    timers_.update(dt);
    systemTimers_.update(dt);
    runPhase(FramePhase::Timers, dt);
    tweens_.update(dt);
    systemTweens_.update(dt);
    runPhase(FramePhase::Tweens, dt);
    if (!frameListeners_.empty()) frameListeners_.call(clock_.now());
    runPhase(FramePhase::Frame, dt);
    runPhase(FramePhase::Physics, dt);
    runPhase(FramePhase::Audio, dt);
    runPhase(FramePhase::Render, dt);
    if (!outermost) return;
    inFrame_ = false;
    if (!retired_.empty()) {
        retired_.clear();
        std::erase_if(services_, [](const Entry& e) { return !e.svc; });
    }
}

// owedMs_ carries the remainder between calls and goes negative when a frame ran early. With
// frames of about 16.67 ms, advance(5) steps once and leaves -11.67; another 5 only raises that to
// -6.67.
void Runtime::advance(double ms) {
    if (!(ms > 0)) return;
    const bool wasAhead = owedMs_ < 0;
    owedMs_ += ms;
    if (owedMs_ <= 0) return;  // still within the frame stepped ahead earlier
    // Without the epsilon, 50 ms could come out just under three frames and step only twice.
    int frames = static_cast<int>(std::floor((owedMs_ + kEpsilonMs) / Clock::kFrameMs));
    // A short advance still moves the world, unless the world already moved ahead.
    if (frames == 0 && !wasAhead) frames = 1;
    for (int i = 0; i < frames; ++i) {
        step();
        owedMs_ -= Clock::kFrameMs;
    }
}

// Cancels what could still act on the object before the observers hear of its removal.
void Runtime::objectRemoved(DisplayObject& obj) {
    tweens_.cancel(&obj);
    systemTweens_.cancel(&obj);
    timers_.cancelOwnedBy(&obj);
    systemTimers_.cancelOwnedBy(&obj);
    input_.forget(&obj);
    if (!removalObservers_.empty()) removalObservers_.call(obj);
}

}  // namespace engine
