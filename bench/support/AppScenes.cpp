/*
 * Runs the whole app headless for the benchmarks and moves it between scenes by simulated presses
 * and keys. A scene change comes in two halves: the slow lead-up is played and finished first, and
 * the last input is handed back as a function, to be fired at once or inside a timed frame. The
 * renderer is a service of the runtime, so a single step both updates and draws; without a GL
 * context the app still steps, but recording a frame needs the renderer.
 */
#include "support/AppScenes.hpp"

#include <unistd.h>

#include <filesystem>
#include <algorithm>
#include <map>

#include "AppContext.hpp"
#include <GLES3/gl3.h>

#include "engine/Audio.hpp"
#include "engine/Clock.hpp"
#include "engine/Texture.hpp"
#include "main.hpp"

namespace benchsupport {

namespace {

constexpr const char* kMenu = "Scenes.scene-main-menu";
constexpr const char* kCandy = "Scenes.Games.CandyCatch";

bare::Blend bareBlend(engine::BlendMode b) {
    switch (b) {
        case engine::BlendMode::Add: return bare::Blend::Add;
        case engine::BlendMode::Multiply: return bare::Blend::Multiply;
        case engine::BlendMode::Screen: return bare::Blend::Screen;
        case engine::BlendMode::SourceIn: return bare::Blend::SourceIn;
        default: return bare::Blend::Normal;  // overlay: the floor blends plainly
    }
}

}  // namespace

AppScenes::AppScenes() {
    // The process id keeps runs at the same time apart, and clearing the folder first keeps saved
    // data of an earlier process with the same id out of this run.
    data_ = (std::filesystem::temp_directory_path() / ("bench-scenes-" + std::to_string(getpid()))).string();
    std::filesystem::remove_all(data_);
    engine::RuntimeConfig cfg;
    cfg.pixelWidth = kWidth, cfg.pixelHeight = kHeight;
    cfg.seed = 5;
    cfg.folders.data = data_;
    rt_ = std::make_unique<engine::Runtime>(cfg);
    engine::RendererOptions ro;
    ro.pixelWidth = kWidth, ro.pixelHeight = kHeight, ro.headless = true;
    ro.samples = 0;  // what the bare loop draws into, and the renderer's default
    // The runtime owns the renderer; renderer_ only points at it and stays null when creation
    // fails.
    if (auto r = engine::Renderer::create(*rt_, ro)) renderer_ = &rt_->addService(engine::FramePhase::Render, std::move(r));
    driver_ = std::make_unique<engine::Driver>(*rt_);
    engine::installAudio(*rt_, engine::AudioBackend::Virtual);
    engine::audio(*rt_)->keepLog = false;
    // No tutorial: the game starts at once, as on every entry after the first.
    rt_->preferences().save({{"seftecandy", "false"}, {"sefte", "false"}});
    startApp(*rt_);
    settle(500);
}

AppScenes::~AppScenes() {
    // The driver holds a reference to the runtime, so it goes first. The data folder goes last,
    // once the runtime that was given it is gone.
    clearCtx();
    driver_.reset();
    rt_.reset();
    std::filesystem::remove_all(data_);
}

// Finished too: frames queued behind a flush would land in whatever is timed next.
void AppScenes::settle(double ms) {
    driver_->advance(ms);
    if (renderer_) glFinish();
}

// The returned function only sends the input; the caller must step the app for the change to
// happen. It refers to the driver, so it must not outlive this object.
std::function<void()> AppScenes::prepare(Change change) {
    engine::Driver& d = *driver_;
    auto lift = [&d](const char* name) -> std::function<void()> {
        const auto at = d.centreOf(name).value_or(engine::Vec2{});
        d.press(at.x, at.y);
        // The press gets a frame of its own, which leaves only the release to start the change.
        // The release reuses the saved point, even if the button has moved meanwhile.
        d.advance(engine::Clock::kFrameMs);
        return [&d, at] { d.release(at.x, at.y); };
    };
    std::function<void()> trigger;
    switch (change) {
        case Change::LandingToMenu: trigger = lift("landing-play"); break;
        case Change::MenuToCandy: trigger = lift("card-candy"); break;
        case Change::CandyToMenu:
            d.back();  // the pause dialog
            settle(300);
            d.keyDown();
            d.advance(engine::Clock::kFrameMs);
            trigger = [&d] { d.keyUp(); };  // home
            break;
    }
    // Advances no time; it is here for the glFinish, so that drawing from the lead-up is not
    // charged to the change.
    settle(0);
    return trigger;
}

void AppScenes::go(Change change) {
    prepare(change)();
    settle(change == Change::MenuToCandy ? 1500 : 900);
}

std::vector<AppScenes::HeldPicture> AppScenes::picturesHeld() {
    std::vector<HeldPicture> held;
    for (const auto& t : engine::TextureCache::of(*rt_).pictures()) {
        if (t->isPlaceholder()) continue;
        const std::size_t bytes = engine::mipChainBytes(t->pixelWidth(), t->pixelHeight(), t->levels());
        std::string file = t->file();
        // 11 is the length of "/resources/": "/a/resources/b/c.png" becomes "b/c.png". A path
        // without that folder stays whole.
        if (const auto at = file.find("/resources/"); at != std::string::npos) file = file.substr(at + 11);
        held.push_back({file, t->pixelWidth(), t->pixelHeight(), t->levels(), bytes / 1048576.0});
    }
    std::sort(held.begin(), held.end(), [](const auto& a, const auto& b) { return a.megabytes > b.megabytes; });
    return held;
}

bare::Frame AppScenes::recordFrame() {
    std::vector<engine::RecordedBatch> batches;
    // The vector is local, so recording must be switched off again right after the step.
    renderer_->context().record(&batches);
    rt_->step();
    renderer_->context().record(nullptr);

    bare::Frame f;
    f.width = kWidth, f.height = kHeight;
    std::map<const engine::Texture*, int> index;
    for (const auto& b : batches) {
        if (!b.intoScreen) continue;  // the floor draws only what reaches the screen
        bare::Batch out;
        out.blend = bareBlend(b.state.blend);
        if (auto* t = const_cast<engine::Texture*>(b.state.texture)) {
            // A texture gets its index when first met: batches using A, B, A yield 0, 1, 0 and two
            // entries in f.textures. An untextured batch keeps the default index.
            auto [it, added] = index.emplace(t, static_cast<int>(f.textures.size()));
            if (added) f.textures.push_back({t->pixelWidth(), t->pixelHeight(), t->levels(), t->gpu().texture});
            out.texture = it->second;
        }
        for (const auto& v : b.vertices) {
            // The view is not passed on with the batch, so it is applied to the positions here.
            // Vertices keep their order and number, which lets the indices be copied unchanged.
            const engine::Vec2 p = b.view.apply(v.x, v.y);
            out.vertices.push_back({static_cast<float>(p.x), static_cast<float>(p.y), v.u, v.v, v.color});
        }
        out.indices = b.indices;
        f.batches.push_back(std::move(out));
    }
    return f;
}

}  // namespace benchsupport
