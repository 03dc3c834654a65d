/*
 * Builds the layered sky and slides its two middle layers. construct makes the group, and build
 * fills it from back to front, because insertion order decides what covers what. Clouds and far
 * objects are scattered at random over the given length, with a fixed number for each section.
 * Later each moveFor call adds to one running total, and both layers glide to their own share of
 * it over the hop time.
 */
#include "Classes/Games/Jumping/Background.hpp"

#include "AppContext.hpp"
#include "Assets/Images/Games/Jumping/Jumping.hpp"
#include "Classes/Ads.hpp"
#include "Classes/KitParts.hpp"
#include "engine/Image.hpp"
#include "engine/Runtime.hpp"
#include "engine/Tween.hpp"

namespace Classes::Games::Jumping {
namespace {

constexpr const char* kTag = "jumping";
constexpr const char* kSky = "Assets/Images/Games/Jumping/Background.png";
constexpr const char* kStars = "Assets/Images/Games/Jumping/fg-stars-overlay.png";
constexpr double kStarsHeight = 278, kForegroundScale = 1.5, kScatter = 0.15;
constexpr int kCloudsPerSection = 6, kFarPerSection = 10;

const std::string& drawOne(const std::vector<std::string>& from) {
    // The draw counts from 1, so 1 is taken off: four names give indexes 0 to 3. The list must not
    // be empty.
    return from[static_cast<std::size_t>(engine::rt().random().range(1, static_cast<double>(from.size())) - 1)];
}

// How far below the foreground clouds' top a far object's top lies: the smaller, the deeper.
double sunkBy(double height) {
    // A 120 px object gets 50, so its top ends 50 px below the clouds' top; one of 140 px or more
    // gets 20.
    if (height < 100) return 80;
    if (height < 140) return 50;
    return 20;
}

std::shared_ptr<engine::Group> newLayer(engine::Group* into) {
    auto layer = std::make_shared<engine::Group>();
    engine::placeNew(layer, into);
    return layer;
}

}  // namespace

std::shared_ptr<Background> Background::construct(const Options& options) {
    auto sky = std::make_shared<Background>();
    engine::placeNew(sky, nullptr);
    sky->build(options);
    return sky;
}

void Background::build(const Options& options) {
    jumpMs_ = options.jumpTime;
    const double W = engine::rt().content().width, H = engine::rt().content().height;
    auto picture = engine::newImageRect(this, kSky, W, H);
    KitParts::setAnchor(*picture, 0, 0);

    auto stars = newLayer(this);
    // The stars start below the ad banner, or at the top when there is no context or no ads
    // object.
    stars->y = hasCtx() && ctx().ads ? ctx().ads->getHeight() : 0;
    auto overlay = engine::newImageRect(stars.get(), kStars, W, kStarsHeight);
    KitParts::setAnchor(*overlay, 0, 0);
    overlay->blendMode = engine::BlendMode::Screen;

    clouds_ = newLayer(this);
    addClouds(options);
    far_ = newLayer(this);
    // The foreground goes in last, in front of all; the far objects are placed by its top.
    foreground_ = Assets::Images::Games::Jumping::Jumping().image(nullptr, "fg-clouds");
    foreground_->xScale = foreground_->yScale = kForegroundScale;
    // The height is multiplied by the scale here: with H 320 and a picture 60 high, the top lies
    // at 320 - 90 = 230.
    const double foregroundTop = H - kForegroundScale * foreground_->height();
    addFarObjects(options, foregroundTop);
    insert(foreground_);
    foreground_->y = foregroundTop;
}

void Background::addClouds(const Options& o) {
    static const std::vector<std::string> frames = {"bg-baloon", "bg-star", "cloud1", "cloud2"};
    const double H = engine::rt().content().height;
    // The step between neighbours: 10000 px, 10 sections and 6 clouds each give about 167 px.
    const double s = o.length / o.clouds_count / kCloudsPerSection;
    engine::Random& random = engine::rt().random();
    for (int i = 1; i <= kCloudsPerSection * o.clouds_count; ++i) {
        auto d = Assets::Images::Games::Jumping::Jumping().image(clouds_.get(), drawOne(frames));
        KitParts::setAnchor(*d, 0, 1);
        // Scattered by up to 15% of the step either way, about 25 px at a step of 167, so
        // neighbours keep their order.
        d->x = (i - 1) * s + static_cast<double>(random.range(-kScatter * s, kScatter * s));
        d->y = H / 4 + static_cast<double>(random.range(-kScatter * H, kScatter * H));
    }
}

void Background::addFarObjects(const Options& o, double foregroundTop) {
    static const std::vector<std::string> frames = {"bgo1", "bgo2", "bgo3", "bgo4", "bgo5", "bgo6"};
    const double s = o.length / o.clouds_count / kFarPerSection;
    engine::Random& random = engine::rt().random();
    for (int i = 1; i <= kFarPerSection * o.clouds_count; ++i) {
        auto f = Assets::Images::Games::Jumping::Jumping().image(far_.get(), drawOne(frames));
        KitParts::setAnchor(*f, 0, 1);
        // The extra is drawn anew for each object and multiplied by its place, so the spread grows
        // along the row: at a step of 100, object 11 lies between 1150 and 1250.
        const double r = static_cast<double>(random.range(0.15 * s, 0.25 * s));
        f->x = (i - 1) * (s + r);
        // y is the object's foot, so its own height is added to bring the top to the wanted depth.
        f->y = foregroundTop + sunkBy(f->height()) + f->height();
    }
}

void Background::moveFor(double distance) {
    moved_ += distance;
    for (const auto& [layer, factor] : {std::pair{clouds_, kCloudFactor}, std::pair{far_, kFarFactor}}) {
        engine::TweenOptions slide;
        slide.time = jumpMs_;
        slide.tag = kTag;
        slide.easing = engine::easing::outExpo;
        // The target comes from the total, not from the layer's present x, so a slide cut short by
        // the next loses nothing. After hops of 50 and 100 the clouds head for -22.5 and the far
        // layer for -37.5.
        slide.set("x", -factor * moved_);
        engine::rt().tweens().to(layer, slide);
    }
}

}  // namespace Classes::Games::Jumping
