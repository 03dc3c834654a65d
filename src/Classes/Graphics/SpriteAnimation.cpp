#include "Classes/Graphics/SpriteAnimation.hpp"

#include <cmath>

#include "Classes/utils.hpp"
#include "engine/Easing.hpp"
#include "engine/Runtime.hpp"
#include "engine/Tween.hpp"

namespace Classes::Graphics::SpriteAnimation {
namespace {

namespace easing = engine::easing;
using Object = std::shared_ptr<engine::DisplayObject>;

// One tween of an animation: when it starts and how long it runs, its targets and easing, and
// what happens when it ends (the jumps of animations 4 and 8).
struct Step {
    double delay = 0, time = 0;
    std::vector<std::pair<std::string, double>> props;
    engine::Easing easing = nullptr;
    std::function<void()> atEnd{};
};

// The running animation: its object (held weakly, so that removing it frees the flag) and a
// number that tells its tweens' callbacks from those of an animation before it. Kept per
// runtime, so a test's runtime that ended mid-animation leaves nothing behind for the next.
struct Busy {
    std::weak_ptr<engine::Stage> stage;
    std::weak_ptr<engine::DisplayObject> object;
    unsigned run = 0;
    bool on = false;
};

Busy& busy() {
    static Busy b;
    return b;
}

bool running() {
    Busy& b = busy();
    if (!b.on) return false;
    const auto obj = b.object.lock();
    if (b.stage.lock() != engine::rt().stageRef() || !obj || obj->isRemoved()) b.on = false;
    return b.on;
}

void endRun(unsigned run) {
    if (busy().run == run) busy().on = false;
}

double screenW() { return engine::rt().content().width; }
double screenH() { return engine::rt().content().height; }

std::vector<std::pair<std::string, double>> scaled(const engine::DisplayObject& o, double by) {
    return {{"xScale", o.xScale + by}, {"yScale", o.yScale + by}};
}

std::vector<Step> pulse(engine::DisplayObject& o) {
    return {{0, 500, scaled(o, 0.3), easing::outQuart}, {500, 500, scaled(o, 0), easing::outQuart}};
}

std::vector<Step> wobble(engine::DisplayObject& o) {
    auto with = [&o](double by, double angle) {
        auto p = scaled(o, by);
        p.emplace_back("rotation", angle);
        return p;
    };
    return {{0, 300, with(0.1, 15), easing::outQuart},
            {300, 300, with(0.2, -15), easing::outQuart},
            {600, 300, with(0.3, 20), easing::outQuart},
            {900, 300, with(0, 0), easing::outQuart}};
}

std::vector<Step> hop(engine::DisplayObject& o) {
    const double y = o.y;
    return {{0, 500, {{"y", y - 60}}, easing::inOutQuad},
            {500, 300, {{"y", y - 30}}, easing::inOutQuad},
            {800, 500, {{"y", y - 90}}, easing::inOutQuad},
            {1300, 800, {{"y", y + 80}}, easing::inOutQuad},
            {2100, 500, {{"y", y}}, easing::inOutQuad}};
}

std::vector<Step> outRightAndBack(engine::DisplayObject& o) {
    return {{0, 400, {{"x", screenW() + 400}}, easing::inQuint, [&o] { o.x = -400; }},
            {600, 1000, {{"x", o.x}}, easing::outQuint}};
}

std::vector<Step> shake(engine::DisplayObject&) {
    return {{0, 220, {{"rotation", 13}}, easing::outBack},
            {220, 120, {{"rotation", -13}}, easing::outBack},
            {340, 120, {{"rotation", 13}}, easing::outBack},
            {460, 120, {{"rotation", 0}}, easing::outBack}};
}

std::vector<Step> flip(engine::DisplayObject& o) { return {{0, 500, {{"xScale", -o.xScale}}}}; }

// The one turn that is not to an absolute angle: a full turn either way from where it stands.
std::vector<Step> spin(engine::DisplayObject& o) {
    const double turn = engine::rt().random().unit() < 0.5 ? 360 : -360;
    return {{0, 500, {{"rotation", o.rotation + turn}}}};
}

std::vector<Step> outAcrossAndBack(engine::DisplayObject& o) {
    return {{0, 400, {{"x", screenW() - 600}, {"y", screenH() - 600}}, easing::inQuint,
             [&o] { o.x = 600, o.y = 600; }},
            {600, 1000, {{"x", o.x}, {"y", o.y}}, easing::outQuint}};
}

// Starts the steps at once, each with its delay; the last one's end frees the flag.
void run(const Object& obj, std::vector<Step> (*steps)(engine::DisplayObject&)) {
    if (!obj || obj->isRemoved() || running()) return;
    Busy& b = busy();
    b = {engine::rt().stageRef(), obj, b.run + 1, true};
    const unsigned id = b.run;
    std::vector<Step> all = steps(*obj);
    for (std::size_t i = 0; i < all.size(); ++i) {
        Step& s = all[i];
        engine::TweenOptions t;
        t.delay = s.delay, t.time = s.time, t.easing = s.easing, t.props = std::move(s.props);
        const bool last = i + 1 == all.size();
        // The jumps act on the object only while it lives: the tween calls back only then.
        t.onComplete = [atEnd = std::move(s.atEnd), last, id] {
            if (atEnd) atEnd();
            if (last) endRun(id);
        };
        t.onCancel = [id] { endRun(id); };
        engine::rt().tweens().to(obj, std::move(t));
    }
}

// The platform's grid sheet, but with the sheet measured as `size` (the picture's own size, or
// twice it when doubling): its frames are then cut in those units, row by row from the top left,
// `columns` to a row, each the floor of the size over the counts.
std::shared_ptr<engine::ImageSheet> gridSheet(const std::string& picture, engine::Vec2 size, int columns, int rows,
                                              int frames) {
    engine::SheetOptions opts;
    opts.contentWidth = size.x, opts.contentHeight = size.y;
    if (columns < 1 || rows < 1) return engine::ImageSheet::create(picture, std::move(opts));
    const double w = std::floor(size.x / columns), h = std::floor(size.y / rows);
    for (int i = 0; i < frames; ++i) {
        engine::SheetFrame f;
        f.name = std::to_string(i + 1);
        f.x = (i % columns) * w, f.y = (i / columns) * h;
        f.width = w, f.height = h;
        opts.frames.push_back(f);
    }
    return engine::ImageSheet::create(picture, std::move(opts));
}

}  // namespace

const std::array<Animation, 8>& list() {
    static const std::array<Animation, 8> all = {
        [](const Object& o) { run(o, pulse); },           [](const Object& o) { run(o, wobble); },
        [](const Object& o) { run(o, hop); },             [](const Object& o) { run(o, outRightAndBack); },
        [](const Object& o) { run(o, shake); },           [](const Object& o) { run(o, flip); },
        [](const Object& o) { run(o, spin); },            [](const Object& o) { run(o, outAcrossAndBack); },
    };
    return all;
}

void play(int n, const std::shared_ptr<engine::DisplayObject>& obj) {
    if (n >= 1 && n <= static_cast<int>(list().size())) list()[static_cast<std::size_t>(n - 1)](obj);
}

bool isStarted() { return running(); }

std::shared_ptr<engine::Sprite> create(const std::string& picture, int columns, int rows, int frames,
                                       std::vector<engine::SpriteSequence> sequences, std::optional<engine::Color> tint,
                                       bool doubling) {
    engine::Vec2 size = utils::getImageSize(picture);
    if (doubling && engine::rt().useHdPictures()) size = {size.x * 2, size.y * 2};
    auto sprite = engine::newSprite(nullptr, gridSheet(picture, size, columns, rows, frames), std::move(sequences));
    if (tint) sprite->setFillColor(*tint);
    return sprite;
}

}  // namespace Classes::Graphics::SpriteAnimation
