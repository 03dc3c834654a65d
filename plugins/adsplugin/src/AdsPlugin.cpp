/*
 * Stands in for an ad service inside the engine: it draws a mock banner and a full-screen
 * interstitial, and appends usage events to a local file. A load stamps the time a source was
 * asked, readiness compares that stamp plus the source's delay with the runtime clock, and showing
 * the ad uses the stamp up. Opening an interstitial leads to a Suspend event and closing it to a
 * Resume, so the app can pause itself around it. Both ads hang from one layer group, made on first
 * need and raised by step. Shutdown must cancel the timers first, because their callbacks hold
 * this object.
 */
#include "adsplugin/AdsPlugin.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/Input.hpp"
#include "engine/Log.hpp"
#include "engine/Shapes.hpp"
#include "engine/Text.hpp"

namespace adsplugin {

namespace {

constexpr const char* kFont = "Roboto-Bold.ttf";
const engine::Color kBannerFill = engine::Color::rgb255(255, 213, 79);
const engine::Color kBannerEdge = engine::Color::rgb255(245, 124, 0);
const engine::Color kBannerInk = engine::Color::rgb255(90, 50, 0);
const engine::Color kBackdrop = engine::Color::rgb255(24, 32, 64);
const engine::Color kCardInk = engine::Color::white();
const engine::Color kCloseFill = engine::Color::rgb255(250, 250, 250);
const engine::Color kCloseInk = engine::Color::rgb255(40, 40, 40);
// One fill for each source, picked with index(s), so the entries follow the numeric order of
// Source and a new source needs its own entry.
const std::array<engine::Color, 3> kCardFill = {engine::Color::rgb255(126, 87, 194),
                                               engine::Color::rgb255(38, 166, 154),
                                               engine::Color::rgb255(239, 83, 80)};

std::size_t index(Source s) { return static_cast<std::size_t>(s); }

void placeTopLeft(engine::DisplayObject& o) { o.anchorX = 0, o.anchorY = 0; }
void placeCentred(engine::DisplayObject& o) { o.anchorX = 0.5, o.anchorY = 0.5; }

std::shared_ptr<engine::Text> centredText(engine::Group* parent, const std::string& text, double size, double x,
                                          double y, const engine::Color& ink) {
    engine::TextOptions o;
    o.text = text;
    o.font = kFont;
    o.fontSize = size;
    auto t = engine::newText(parent, o, x, y);
    // With the anchor in the middle, x and y name the centre of the text, whatever its length.
    placeCentred(*t);
    t->setFillColor(ink);
    return t;
}

// Takes every phase of a touch so that nothing under the stand-in sees it.
void swallowTouches(engine::DisplayObject& o) {
    o.isHitTestable = true;
    engine::addTouchListener(o, [](engine::TouchEvent&) { return true; });
    // Taps arrive through a listener of their own, so swallowing touches alone would still let
    // them through.
    engine::addTapListener(o, [](engine::TapEvent&) { return true; });
}

}  // namespace

const char* sourceName(Source s) {
    switch (s) {
        case Source::SAV: return "SAV";
        case Source::SAI: return "SAI";
        case Source::AMI: return "AMI";
    }
    // Reached just for a value outside the enumerators; with no default case, a compiler can warn
    // when a new source is left out of the switch.
    return "?";
}

AdsPlugin::AdsPlugin(engine::Runtime& rt, Settings settings) : rt_(rt), settings_(std::move(settings)) {}

AdsPlugin::~AdsPlugin() = default;

void AdsPlugin::init() { record("init"); }

void AdsPlugin::ainit() {
    record("ainit");
    analyticsReady_ = true;
}

void AdsPlugin::LogEvent(const std::string& name, const engine::Value& params) {
    record("LogEvent " + name);
    // "t" is the runtime clock in milliseconds, which advances with the frames, not the time of
    // day.
    engine::Value line = {{"t", rt_.now()}, {"event", name}, {"params", params}};
    appendAnalyticsLine(line.dump());
}

void AdsPlugin::appendAnalyticsLine(const std::string& line) {
    const auto path = rt_.system().dataPath(settings_.analyticsFile);
    // The error code keeps create_directories from throwing on a file-system error. It is not
    // examined, since a folder that is still missing makes the open below fail.
    std::error_code ec;
    if (path) std::filesystem::create_directories(std::filesystem::path(*path).parent_path(), ec);
    std::ofstream out;
    // Append mode keeps the lines of earlier events and runs; the stream closes when this call
    // returns.
    if (path) out.open(*path, std::ios::app);
    if (out) out << line << '\n';
    // The path is tested on its own because a stream that was never asked to open has not failed
    // by itself.
    if ((!path || !out) && !analyticsFailed_) {
        analyticsFailed_ = true;  // one line for the whole run, not one per event
        engine::logLine("adsplugin: cannot write analytics to '" + settings_.analyticsFile + "' in the data folder");
    }
}

// --- interstitials ------------------------------------------------------------------------

void AdsPlugin::load(Source s) {
    record(std::string("load") + sourceName(s));
    // A negative stamp means not asked. A repeated load keeps the first time: asked at 1000 with a
    // delay of 3000, the source is ready at 4000 even if load is called again at 2000.
    if (requestedAt_[index(s)] < 0) requestedAt_[index(s)] = rt_.now();
}

bool AdsPlugin::isReady(Source s) const {
    const double asked = requestedAt_[index(s)], delay = settings_.fillDelayMs[index(s)];
    // The clock is a sum of frame steps: 180 frames may fall a hair short of 3000 ms.
    constexpr double kClockSlackMs = 1e-6;
    // A negative delay means the source never fills, while a delay of 0 makes it ready as soon as
    // it is asked.
    return asked >= 0 && delay >= 0 && rt_.now() + kClockSlackMs >= asked + delay;
}

bool AdsPlugin::has(Source s) {
    const bool ready = isReady(s);
    record(std::string("has") + sourceName(s) + (ready ? " true" : " false"));
    return ready;
}

bool AdsPlugin::hasInterstitial() {
    // Asks isReady rather than has, so that one query leaves one record instead of up to four.
    const bool ready = isReady(Source::SAV) || isReady(Source::SAI) || isReady(Source::AMI);
    record(std::string("hasInterstitial") + (ready ? " true" : " false"));
    return ready;
}

void AdsPlugin::show(Source s) {
    const std::string call = std::string("show") + sourceName(s);
    // Both refusals come before the stamp is cleared, so a source refused because another ad is
    // open stays ready for a later show.
    if (interstitial_) return record(call + " ignored: one is open");
    if (!isReady(s)) return record(call + " nothing ready");
    record(call);
    requestedAt_[index(s)] = -1;  // shown: that source must be asked again
    buildInterstitial(s);
    // The app learns of the opening on the next frame, as a phone reports it.
    pendingSuspend_ = rt_.systemTimers().performWithDelay(0, [this](engine::TimerEvent&) {
        // Dropped before the dispatch: if a listener closes the ad in answer to Suspend,
        // closeInterstitial finds nothing pending and sends just the Resume.
        pendingSuspend_.reset();
        rt_.system().dispatchSystemEvent(engine::SystemEventType::Suspend);
    });
    // A value of zero or less sets no timer, and the ad stays until something closes it.
    if (settings_.autoCloseMs > 0)
        autoClose_ = rt_.systemTimers().performWithDelay(settings_.autoCloseMs,
                                                         [this](engine::TimerEvent&) { closeInterstitial(); });
}

void AdsPlugin::closeInterstitial() {
    // The X and the timer can both ask to close; the second finds nothing open, so the app does
    // not get an extra Resume.
    if (!interstitial_) return;
    record("close");
    // Left running, this timer would cut short the next interstitial.
    if (autoClose_) rt_.systemTimers().cancel(autoClose_), autoClose_.reset();
    // The member is empty before any listener runs, so a listener can call show for another ad
    // without being told that one is open. The local handle keeps the group alive until this
    // method ends, which matters when the call comes from its own close button.
    auto closing = std::move(interstitial_);
    closing->removeSelf();
    // Closed before the app heard of the opening: it still hears both, in order.
    if (pendingSuspend_) {
        rt_.systemTimers().cancel(pendingSuspend_);
        pendingSuspend_.reset();
        rt_.system().dispatchSystemEvent(engine::SystemEventType::Suspend);
    }
    rt_.system().dispatchSystemEvent(engine::SystemEventType::Resume);
}

void AdsPlugin::buildInterstitial(Source s) {
    const double w = rt_.content().width, h = rt_.content().height;
    interstitial_ = engine::newGroup(&ensureLayer());
    interstitial_->name = "adsplugin-interstitial";
    // Later children draw over earlier ones, so the backdrop goes in first and the close button
    // last.
    auto backdrop = engine::newRect(interstitial_.get(), 0, 0, w, h);
    placeTopLeft(*backdrop);
    backdrop->setFillColor(kBackdrop);
    swallowTouches(*backdrop);

    // On a 320 x 480 screen the card is 256 x 240 with its corner at (32, 120).
    const double cardW = w * 0.8, cardH = h * 0.5;
    auto card = engine::newRoundedRect(interstitial_.get(), (w - cardW) / 2, (h - cardH) / 2, cardW, cardH, 24);
    placeTopLeft(*card);
    card->setFillColor(kCardFill[index(s)]);
    centredText(interstitial_.get(), "Advertisement", 34, w / 2, h / 2 - 40, kCardInk);
    centredText(interstitial_.get(), std::string("from source ") + sourceName(s), 22, w / 2, h / 2 + 10, kCardInk);
    centredText(interstitial_.get(), "Close it with the X", 18, w / 2, h / 2 + 50, kCardInk);

    auto close = engine::newGroup(interstitial_.get());
    close->name = "adsplugin-close";
    // The disc and the X sit at the group's own origin, so this one position moves both. With
    // radius 24 the disc ends 16 short of the right and top edges.
    close->x = w - 40, close->y = 40;
    auto disc = engine::newCircle(close.get(), 0, 0, 24);
    placeCentred(*disc);
    disc->setFillColor(kCloseFill);
    centredText(close.get(), "X", 26, 0, 0, kCloseInk);
    engine::addTouchListener(*disc, [this](engine::TouchEvent& e) {
        // Closes on release, not on press; the other phases are still taken, so they do not reach
        // what lies below.
        if (e.phase == engine::TouchPhase::Ended) closeInterstitial();
        return true;
    });
}

// --- banner -----------------------------------------------------------------------------------

void AdsPlugin::showKIB() {
    record("showKIB");
    // Hiding keeps the group, so it is built again only if it was removed, for instance along with
    // its layer.
    if (!banner_ || banner_->isRemoved()) buildBanner();
    banner_->isVisible = true;
}

void AdsPlugin::hideKIB() {
    record("hideKIB");
    if (banner_) banner_->isVisible = false;
}

void AdsPlugin::buildBanner() {
    const double w = rt_.content().width, strip = settings_.bannerStripHeight;
    // The margin shrinks with a low strip: 40 gives 5, while 50 would give 6.25 and is held to 6.
    const double inset = std::min(6.0, strip / 8);
    banner_ = engine::newGroup(&ensureLayer());
    banner_->name = "adsplugin-banner";
    auto plate = engine::newRoundedRect(banner_.get(), inset, inset, w - 2 * inset, strip - 2 * inset, 10);
    placeTopLeft(*plate);
    plate->setFillColor(kBannerFill);
    plate->strokeColor = kBannerEdge;
    plate->strokeWidth = 3;
    swallowTouches(*plate);
    // The text size follows the strip within limits: 50 gives 16, 40 would give 12.8 and is raised
    // to 14, 100 would give 32 and is cut to 30.
    centredText(banner_.get(), "Your banner here", std::clamp(strip * 0.32, 14.0, 30.0), w / 2, strip / 2, kBannerInk);
}

// --- layer ------------------------------------------------------------------------------------

engine::Group& AdsPlugin::ensureLayer() {
    // A removed layer is replaced, and the handles to ads in the old one are dropped with it. The
    // builders call this while making their group, before they store it, so the reset cannot wipe
    // the new handle.
    if (!layer_ || layer_->isRemoved()) {
        layer_ = engine::newGroup(&rt_.stage());
        layer_->name = "adsplugin-layer";
        banner_.reset();
        interstitial_.reset();
    }
    return *layer_;
}

void AdsPlugin::step(double) {
    if (!layer_ || layer_->isRemoved()) return;
    const auto& top = rt_.stage().children();
    // The app may add to the stage at any time; the last child draws on top, so the layer moves
    // only when something has come after it.
    if (!top.empty() && top.back() != layer_) layer_->toFront();
}

void AdsPlugin::shutdown() {
    // Nothing may call back into a stand-in that is gone: its timers, and the close button.
    for (auto* t : {&autoClose_, &pendingSuspend_}) {
        if (*t) rt_.systemTimers().cancel(*t);
        t->reset();
    }
    // Unlike closeInterstitial this sends no Suspend or Resume. The ads need no removal of their
    // own, as they go with the layer below.
    interstitial_.reset();
    banner_.reset();
    if (layer_) layer_->removeSelf();
    layer_.reset();
}

// --- installation -----------------------------------------------------------------------------

AdsPlugin& install(engine::Runtime& rt, Settings settings) {
    // Installing again replaces: the earlier instance is taken out before its successor registers.
    rt.removeService<AdsPlugin>();
    // Stepped with the audio, after the frame's app work and before the render.
    return rt.addService(engine::FramePhase::Audio, std::make_unique<AdsPlugin>(rt, std::move(settings)));
}

AdsPlugin* find(engine::Runtime& rt) { return rt.service<AdsPlugin>(); }

}  // namespace adsplugin
