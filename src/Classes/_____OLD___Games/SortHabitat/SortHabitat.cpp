/*
 * Deals twelve shuffled dinosaurs from a queue, three at first and then one for each that settles.
 * A drop goes through onDropped, which asks freePlaceFor for a place: none sends the picture back,
 * while one is taken and the dinosaur flies there. Its landing calls createDino for the emptied
 * path place and then endTest. The count of right drops in rights_ decides when the game ends.
 */
#include "Classes/_____OLD___Games/SortHabitat/SortHabitat.hpp"

#include "Classes/Fx/CartoonFX.hpp"
#include "Classes/KitParts.hpp"
#include "Classes/Sound/SoundControl.hpp"
#include "Classes/Util/Collision.hpp"
#include "Classes/_____OLD___Games/Utils/Drag.hpp"
#include "Classes/_____OLD___Games/Utils/Tweens.hpp"
#include "Classes/utils.hpp"
#include "engine/Image.hpp"
#include "engine/Runtime.hpp"
#include "engine/Shapes.hpp"

namespace Classes::old_games::SortHabitat {
namespace {

constexpr int kEach = 6, kDinos = 12;
constexpr double kStartMs = 1000, kGrowInMs = 1200, kWidthLagMs = 50, kNextDinoMs = 800, kEndMs = 1200;
constexpr double kPathW = 384, kPathH = 84;

// The zones are fully transparent rectangles that exist to be measured: freePlaceFor tests a
// dinosaur's picture against them.
std::shared_ptr<engine::Rect> zone(engine::Group& parent, double y, double W, double h) {
    auto r = engine::newRect(&parent, 0, 0, W, h);
    KitParts::setAnchor(*r, 0, 0);
    r->x = 0, r->y = y;
    r->setAlpha(0);
    return r;
}

}  // namespace

SortHabitat::SortHabitat(double screenW, double screenH) : LegacyGame(kSortTag), W_(screenW), H_(screenH) {
    // Each game takes its own copy of the table, so a replay starts with every place free.
    config_ = makeConfig(W_, H_);
    // Places are handed out in list order, so shuffling the lists here is what varies where
    // dinosaurs settle.
    utils::tableShuffle(config_.positionsTop);
    utils::tableShuffle(config_.positionsBottom);
    auto land = config_.dinoLand, sky = config_.dinoSky;
    utils::tableShuffle(land);
    utils::tableShuffle(sky);
    // Six of the seven frames of each habitat are dealt, so one land and one sky dinosaur sit out
    // each game.
    queue_.assign(land.begin(), land.begin() + kEach);
    queue_.insert(queue_.end(), sky.begin(), sky.begin() + kEach);
    utils::tableShuffle(queue_);
}

void SortHabitat::construct() {
    const double gs = KitParts::globalScale();
    auto path = engine::newImageRect(this, "Assets/Images/Games/sorting-habitat/path.png", kPathW * gs, kPathH * gs);
    KitParts::setAnchor(*path, 0.5, 0.5);
    path->setWidth(W_);
    pathY_ = 0.56 * H_;
    path->x = W_ / 2, path->y = pathY_;
    const double pathTop = pathY_ - kPathH / 2 * gs, pathBottom = pathY_ + kPathH / 2 * gs;
    const double banner = Utils::bannerSlotHeight();
    // As the game always measured it: the sky ends at H - the path's top - 40.
    skyZone_ = zone(*this, banner, W_, H_ - pathTop - banner - 40);
    // The land starts 30 below the path: with H = 1000 and a global scale of 1, the path's bottom
    // is 560 + 42 = 602, landH is 368 and the zone begins at 632.
    const double landH = H_ - pathBottom - 30;
    landZone_ = zone(*this, H_ - landH, W_, landH);
    layer_ = engine::newGroup(this);
}

void SortHabitat::show() {
    after(kStartMs, [this] {
        countTimer();
        for (int i = 0; i < 3; ++i) createDino(config_.dinoPositions[static_cast<std::size_t>(i)], 100.0 * i);
    });
}

void SortHabitat::createDino(const PathPlace& place, double delayMs) {
    if (queue_.empty()) return;
    auto dino = std::make_shared<Dino>();
    layer_->insert(dino);
    // construct makes the picture that setNormalScale resizes, so it must come first; scale must
    // also be set before that call, which reads it.
    dino->construct(queue_.back());
    queue_.pop_back();
    dino->x = place.x, dino->y = pathY_;
    dino->position = place.position;
    dino->scale = place.scale;
    // Two scales multiply: the group springs from 0.2 to 1, while the picture inside keeps the
    // path place's 0.7.
    KitParts::setScale(*dino, 0.2);
    dino->isVisible = false;
    dino->setNormalScale();
    dino->onDinoDropped = [this](Dino& d, double x, double y) { onDropped(d, x, y); };
    // The place is copied into the callback, which runs long after this call. The last three
    // dinosaurs to settle find the queue empty and leave their path places bare.
    dino->onDinoSetOnPlace = [this, place](int) {
        if (!queue_.empty()) createDino(place, kNextDinoMs);
    };
    engine::TweenOptions tall = Utils::taggedTween(kGrowInMs, kSortTag, engine::easing::outElastic);
    tall.delay = delayMs;
    tall.set("yScale", 1);
    tall.onStart = [d = dino.get()] {
        d->isVisible = true;
        Sound::play("more-appearing");
    };
    engine::rt().tweens().to(dino, tall);
    engine::TweenOptions wide = Utils::taggedTween(kGrowInMs, kSortTag, engine::easing::outElastic);
    // Width trails height by 50 ms, so the dinosaur stretches upwards before it fills out.
    wide.delay = delayMs + kWidthLagMs;
    wide.set("xScale", 1);
    engine::rt().tweens().to(dino, wide);
    dinos_.push_back(dino);
}

Place* SortHabitat::freePlaceFor(const Dino& dino) {
    const bool sky = dino.getType() == "sky";
    // The picture's own position decides, not the finger's. With six dinosaurs and six places to a
    // habitat, a null result after this test does not arise.
    if (!Util::Collision::hasCollided(&dino.getImage(), sky ? skyZone_.get() : landZone_.get())) return nullptr;
    for (Place& place : sky ? config_.positionsTop : config_.positionsBottom)
        if (!place.hasObject) return &place;
    return nullptr;
}

void SortHabitat::onDropped(Dino& dino, double x, double y) {
    Place* place = freePlaceFor(dino);
    if (!place) {
        dino.setImageBack();
        Sound::play("wrong");
        return;
    }
    // Taken at the drop, not at the landing, so another dinosaur dropped during the two-second
    // flight gets a different place.
    place->hasObject = true;
    if (auto stars = Fx::CartoonFX::emitSmallStarsFromPoint(x, y)) insert(stars);
    Sound::play("right");
    if (++rights_ == kDinos) sendDisableHome();
    dino.setOnPlace(*place, dino.position, [this] {
        Sound::play(std::to_string(engine::rt().random().range(1, 6)));
        endTest();
    });
}

void SortHabitat::endTest() {
    // rights_ counts drops, so dinosaurs still in flight at the twelfth right drop each arrive
    // here with the full count; ending_ lets just the first schedule the game over.
    if (rights_ < kDinos || ending_) return;
    ending_ = true;
    after(kEndMs, [this] {
        stopCounting();
        sendGameOver(kStars.starsFor(seconds()));
    });
}

View SortHabitat::shown() const {
    View v;
    for (const auto& dino : dinos_) {
        if (!dino->isListening()) continue;  // placed, or on its way to its place
        // The picture moves inside its group, so its own origin is converted, not the group's,
        // which stays on the path.
        const engine::Vec2 c = dino->getImage().localToContent(0, 0);
        v.onPath.push_back({dino->getType(), c.x, c.y, dino->isVisible, dino->isListening()});
    }
    const engine::Bounds sky = skyZone_->contentBounds(), land = landZone_->contentBounds();
    v.skyX = (sky.xMin + sky.xMax) / 2, v.skyY = (sky.yMin + sky.yMax) / 2;
    v.landX = (land.xMin + land.xMax) / 2, v.landY = (land.yMin + land.yMax) / 2;
    v.pathY = pathY_;
    for (const Place& p : config_.positionsTop) v.freeSky += p.hasObject ? 0 : 1;
    for (const Place& p : config_.positionsBottom) v.freeLand += p.hasObject ? 0 : 1;
    v.rights = rights_;
    v.dinosLeft = static_cast<int>(queue_.size());
    return v;
}

}  // namespace Classes::old_games::SortHabitat
