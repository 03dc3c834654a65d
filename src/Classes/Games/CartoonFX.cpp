/*
 * Makes short-lived particle effects from a Burst, which holds the number, start area, travel,
 * size and timing of the particles. Most presets fill one through fromPoint() and pass it to
 * starBurst(); the effects around a box or in bands build theirs directly. The two emitters create
 * the particles, roll their start and turn, and leave the rest to fly(), which shows each one when
 * its delay is over and removes it on landing. The presets return a group for the caller to place,
 * while endFireworks() inserts its bursts into the game itself.
 */
#include "Classes/Games/CartoonFX.hpp"

#include <cmath>

#include "Assets/Images/Fx/FX.hpp"
#include "Classes/KitParts.hpp"
#include "Classes/Sound/SoundControl.hpp"
#include "Classes/utils.hpp"
#include "engine/Runtime.hpp"
#include "engine/Shapes.hpp"
#include "engine/Tween.hpp"

namespace Classes::Games::CartoonFX {
namespace {

// The callers rely on whole numbers with both ends included: pick() draws from 1 to the list's
// size, and r(1, 2) == 1 serves as a coin toss.
double r(double lo, double hi) { return static_cast<double>(engine::rt().random().range(lo, hi)); }

// The list must not be empty. With nine colours a draw of 9 gives index 8, the last one.
const std::string& pick(const std::vector<std::string>& list) {
    return list[static_cast<std::size_t>(r(1, static_cast<double>(list.size())) - 1)];
}

// Hidden until its flight starts; removed when it lands.
void fly(const std::shared_ptr<engine::DisplayObject>& particle, double delay, const Burst& b, double toX, double toY,
         double turn, std::optional<double> alpha) {
    // Delays grow with the particle's number, so without this the later ones would sit at their
    // start points before flying.
    particle->isVisible = false;
    engine::TweenOptions o;
    o.time = b.time;
    o.delay = delay;
    o.easing = engine::easing::outSine;
    o.set("x", toX).set("y", toY).set("rotation", turn);
    // Without a value the tween leaves the opacity alone, as for confetti.
    if (alpha) o.set("alpha", *alpha);
    // A tween calls back only while its object lives.
    o.onStart = [p = particle.get()] { p->isVisible = true; };
    o.onComplete = [p = particle.get()] { p->removeSelf(); };
    engine::rt().tweens().to(particle, std::move(o));
}

// A spread of 0 on one axis turns the area into a line, which is how the box edges are drawn.
void placeInStartArea(engine::DisplayObject& p, const Burst& b) {
    p.x = r(b.xSpawn - b.xSpawnVar, b.xSpawn + b.xSpawnVar);
    p.y = r(b.ySpawn - b.ySpawnVar, b.ySpawn + b.ySpawnVar);
}

std::shared_ptr<engine::DisplayObject> fxImage(const std::string& frame, engine::Group& group) {
    return Assets::Images::Fx::FX().image(&group, frame);
}

// A preset's group, holding the groups its cores made.
std::shared_ptr<engine::Group> holding(std::initializer_list<std::shared_ptr<engine::Group>> parts) {
    auto group = engine::newGroup();
    for (const auto& part : parts) group->insert(part);
    return group;
}

// The common shape of the point presets: a star burst of `count` from (x, y) +- spread.
Burst fromPoint(double x, double y, double spread, int count, double time, double travelX, double travelY,
                double sizeMin, double sizeMax, double pDelay) {
    // The start area is a square with sides of twice the spread. The last particle starts after
    // count * pDelay and then flies for time: 20 particles, 30 apart and 1200 long, are over after
    // 1800 ms.
    Burst b;
    b.count = count;
    b.time = time;
    b.xSpawn = x;
    b.ySpawn = y;
    b.xSpawnVar = b.ySpawnVar = spread;
    b.xMax = travelX;
    b.yMax = travelY;
    b.rotation = 180;
    b.sizeMin = sizeMin;
    b.sizeMax = sizeMax;
    b.pDelay = pDelay;
    b.pImage = "particle-star-small";
    return b;
}

// An empty list counts as no list, so the particles keep the picture's own colours.
Colours given(const Colours& colours) { return colours && !colours->empty() ? colours : std::nullopt; }

// Takes its own copy, because emitSmallStars() writes to the Burst it is given.
std::shared_ptr<engine::Group> starBurst(Burst b) { return holding({emitSmallStars(b)}); }

}  // namespace

const std::vector<std::string>& confettiPalette() {
    static const std::vector<std::string> palette = {"ffb2b9", "ffe0b8", "ffffb7", "b8ffc8", "b9e1ff",
                                                     "d3dffa", "dec2e1", "f4d9e2", "f8e8de"};
    return palette;
}

std::shared_ptr<engine::Group> emitSmallStars(Burst& b) {
    // The travel is used as a range from -max to max, so a negative value would put the ends in
    // the wrong order. The change stays in the caller's Burst.
    b.xMax = std::abs(b.xMax);
    b.yMax = std::abs(b.yMax);
    auto group = engine::newGroup();
    for (int i = 1; i <= b.count; ++i) {
        auto p = fxImage(b.pImage, *group);
        // Sizes are written in tenths: 2 to 4 means a scale of 0.2 to 0.4.
        KitParts::setScale(*p, r(b.sizeMin, b.sizeMax) / 10);
        if (b.color && !b.color->empty()) p->setFillColor(KitParts::colorOf(pick(*b.color)));
        placeInStartArea(*p, b);
        // Travel is measured from the rolled start point, so the cloud spreads by up to the start
        // spread plus the travel.
        const double toX = p->x + r(-b.xMax, b.xMax);
        const double toY = p->y + r(-b.yMax, b.yMax);
        const double turn = r(-b.rotation, b.rotation);
        if (b.blendMode) p->blendMode = *b.blendMode;
        fly(p, i * b.pDelay, b, toX, toY, turn, b.endAlpha.value_or(1));
    }
    return group;
}

// Here xMax and yMax are one signed offset shared by all pieces, not a range: -150 in yMax sends
// the whole burst up by 150. Colours come from the fixed palette, and "rect" asks for drawn
// rectangles instead of a picture.
std::shared_ptr<engine::Group> emitConfetti(Burst& b) {
    auto group = engine::newGroup();
    for (int i = 1; i <= b.count; ++i) {
        std::shared_ptr<engine::DisplayObject> p;
        if (b.pImage == "rect") {
            // Sides of 10 to 30, before the scale below shrinks them.
            const double w = 5 * r(2, 6);
            const double h = 5 * r(2, 6);
            p = engine::newRect(group.get(), 0, 0, w, h);
        } else {
            p = fxImage(b.pImage, *group);
        }
        KitParts::setScale(*p, r(b.sizeMin, b.sizeMax) / 10);
        p->setFillColor(KitParts::colorOf(pick(confettiPalette())));
        placeInStartArea(*p, b);
        const double turn = r(-b.rotation, b.rotation);
        if (b.blendMode) p->blendMode = *b.blendMode;
        fly(p, i * b.pDelay, b, p->x + b.xMax, p->y + b.yMax, turn, std::nullopt);
    }
    return group;
}

std::shared_ptr<engine::Group> emitMicroStarsFromPoint(double x, double y) {
    Sound::play("fireworks-pop");
    // Rolled once per burst, 40 to 80 on each axis, as the limit within which each star then rolls
    // its own travel.
    const double travelX = 8 * r(5, 10), travelY = 8 * r(5, 10);
    Burst b = fromPoint(x, y, 1, 10, 1200, travelX, travelY, 1, 2, 10);
    b.color = std::vector<std::string>{"ffd9eb", "ffffff", "fdffd9", "d9eeff"};
    b.endAlpha = 0;
    return starBurst(std::move(b));
}

std::shared_ptr<engine::Group> emitSmallStarsFromPoint(double x, double y, const Colours& colours) {
    const double travelX = 10 * r(10, 15), travelY = 10 * r(10, 15);
    Burst b = fromPoint(x, y, 5, 15, 800, travelX, travelY, 2, 4, 20);
    b.color = given(colours);
    b.endAlpha = 1;
    return starBurst(std::move(b));
}

std::shared_ptr<engine::Group> emitSmallCirclesFromPoint(double x, double y, const Colours& colours) {
    Sound::play("fireworks-pop");
    const double travelX = 10 * r(15, 20), travelY = 10 * r(15, 20);
    Burst b = fromPoint(x, y, 5, 20, 1200, travelX, travelY, 2, 4, 30);
    // Tossed once, so all particles of a burst share one picture.
    b.pImage = r(1, 2) == 1 ? "particle-star-small" : "particle-circle";
    b.color = given(colours);
    b.endAlpha = 50;  // beyond full opacity: the particles stay opaque to the end
    return starBurst(std::move(b));
}

std::shared_ptr<engine::Group> emitSmallHeartsFromPoint(double x, double y, const Colours& colours) {
    const double travelX = 10 * r(15, 20), travelY = 10 * r(15, 20);
    // Sizes 10 to 16 show the hearts at 1 to 1.6 times their picture. The last one starts after
    // 600 ms and has faded out at 3000.
    Burst b = fromPoint(x, y, 30, 20, 2400, travelX, travelY, 10, 16, 30);
    b.pImage = "heart";
    b.color = given(colours);
    b.endAlpha = 0;
    return starBurst(std::move(b));
}

std::shared_ptr<engine::Group> emitSmallStarsFromPointWithColor(double x, double y,
                                                                const std::optional<std::string>& colourName) {
    static const std::vector<std::pair<std::string, std::string>> named = {
        {"red", "ffb2b9"}, {"yellow", "ffe0b8"}, {"green", "83d996"}, {"blue", "b9e1ff"}};
    const double travelX = 5 * r(10, 15), travelY = 5 * r(10, 15);
    Burst b = fromPoint(x, y, 20, 30, 800, travelX, travelY, 1, 2, 20);
    // A missing or unknown name matches nothing and leaves the stars untinted.
    for (const auto& [name, hex] : named)
        if (colourName == name) b.color = std::vector<std::string>{hex};
    b.endAlpha = 1;
    return starBurst(std::move(b));
}

std::shared_ptr<engine::Group> emitSmallCirclesFromPointWithColor(double x, double y, const Colours& colours) {
    // The added 50 lifts the limit to between 100 and 125, so even the smallest roll gives a wide
    // burst.
    const double travelX = 5 * r(10, 15) + 50, travelY = 5 * r(10, 15) + 50;
    Burst b = fromPoint(x, y, 20, 25, 750, travelX, travelY, 1, 3, 5);
    b.pImage = "particle-circle";
    b.color = given(colours);
    b.endAlpha = 1;
    return starBurst(std::move(b));
}

std::shared_ptr<engine::Group> emitHearts(double, double) {
    // The start is fixed at y 20, with x from 10 to 30, so the returned group has to be moved to
    // where the hearts should appear.
    Burst b = fromPoint(20, 20, 10, 10, 2500, 50, 150, 10, 16, 160);
    b.ySpawnVar = 0;
    b.rotation = 40;
    b.pImage = "heart";
    b.color = std::vector<std::string>{"e90c6f", "ffec52", "8d001e"};
    b.endAlpha = 0;
    return starBurst(std::move(b));
}

std::shared_ptr<engine::Group> emitCardsStars(double x, double y) {
    Sound::play("fireworks-pop");
    const double travelX = 10 * r(15, 20), travelY = 10 * r(15, 20);
    Burst b = fromPoint(x, y, 5, 20, 1200, travelX, travelY, 2, 4, 10);
    b.color = std::vector<std::string>{"bbcd62"};
    b.endAlpha = 0.1;
    b.blendMode = engine::BlendMode::Add;
    return starBurst(std::move(b));
}

namespace {

// One edge of a box: a line through (x, y) with half lengths (halfX, halfY).
struct Edge {
    // One of the half lengths is 0: the top and bottom edges spread along x, the sides along y.
    double x, y, halfX, halfY;
    double offsetX, offsetY;  // where the confetti go
    double circlesAcross;     // how far the circles may travel across the edge
};

// Confetti, then circles, from one edge; both groups into `into`.
void burstsFromEdge(const Edge& e, engine::Group& into, const Colours& circleColours) {
    Burst confetti;
    confetti.count = 20;
    confetti.time = 1000;
    confetti.xSpawn = e.x;
    confetti.ySpawn = e.y;
    confetti.xSpawnVar = e.halfX;
    confetti.ySpawnVar = e.halfY;
    confetti.xMax = e.offsetX;
    confetti.yMax = e.offsetY;
    confetti.rotation = 180;
    confetti.sizeMin = 4;
    confetti.sizeMax = 8;
    confetti.pDelay = 45;
    confetti.pImage = "rect";

    // Copied after the confetti are set up, so both share the edge, the count of 20 and the 45 ms
    // steps and start in pairs. The last pair starts at 900 ms; its confetti land at 1900, its
    // circle at 2400.
    Burst circles = confetti;
    circles.time = 1500;
    circles.xMax = e.circlesAcross;
    circles.yMax = 120;
    circles.sizeMin = 2;
    circles.sizeMax = 4;
    circles.pImage = "particle-circle";
    circles.endAlpha = 1;
    circles.color = circleColours;
    // Confetti go in first, so the circles are drawn over them.
    into.insert(emitConfetti(confetti));
    into.insert(emitSmallStars(circles));
}

}  // namespace

std::shared_ptr<engine::Group> emitConfettiAround(double xMin, double xMax, double yMin, double yMax,
                                                  const Colours& circleColours) {
    // For a box from x 100 to 300, midX is 200 and halfX 100, so the top edge starts its pieces
    // between 100 and 300 at yMin.
    const double midX = (xMin + xMax) / 2, halfX = (xMax - xMin) / 2;
    const double midY = (yMin + yMax) / 2, halfY = (yMax - yMin) / 2;
    const Edge edges[] = {
        {midX, yMin, halfX, 0, 0, -150, 0},  // top
        {midX, yMax, halfX, 0, 0, 150, 0},   // bottom
        {xMax, midY, 0, halfY, 90, 0, 90},   // right
        {xMin, midY, 0, halfY, -90, 0, 90},  // left
    };
    auto group = engine::newGroup();
    for (const Edge& e : edges) burstsFromEdge(e, *group, circleColours);
    return group;
}

std::shared_ptr<engine::Group> emitSmallStarsAround(double a, double b, double c, double d) {
    auto group = engine::newGroup();
    const struct { double y, sizeMin, sizeMax; } bands[] = {{c, 1, 3}, {d, 4, 8}};
    for (const auto& band : bands) {
        Burst stars;
        stars.count = 40;
        stars.time = 1000;
        stars.xSpawn = a;
        stars.xSpawnVar = b;
        stars.ySpawn = band.y;
        stars.ySpawnVar = d;
        // No sideways travel: the stars, and the circles copied from them, drift up or down from
        // where they start.
        stars.xMax = 0;
        stars.yMax = 50;
        stars.rotation = 180;
        stars.sizeMin = band.sizeMin;
        stars.sizeMax = band.sizeMax;
        stars.pDelay = 30;
        stars.pImage = "particle-star-small";
        Burst circles = stars;
        circles.time = 1500;
        circles.yMax = 120;
        circles.sizeMin = 2;
        circles.sizeMax = 4;
        circles.pImage = "particle-circle";
        group->insert(emitSmallStars(stars));
        group->insert(emitSmallStars(circles));
    }
    return group;
}

const std::vector<engine::Vec2>& fireworkPoints() {
    static const std::vector<engine::Vec2> points = {{0.15, 0.15}, {0.3, 0.15}, {0.6, 0.15}, {0.85, 0.15},
                                                     {0.15, 0.6},  {0.85, 0.6}, {0.15, 0.8}, {0.3, 0.8},
                                                     {0.6, 0.8},   {0.85, 0.8}};
    return points;
}

std::shared_ptr<Util::Overlay::WaitGroup> endFireworks(const std::shared_ptr<engine::Group>& game,
                                                       std::function<void()> endCall) {
    engine::Runtime& rt = engine::rt();
    const double W = rt.content().width, H = rt.content().height;
    // Shared by the ten callbacks below, which run after this function has returned; next counts
    // the points already used.
    auto points = std::make_shared<std::vector<engine::Vec2>>();
    for (const engine::Vec2& f : fireworkPoints()) points->push_back({f.x * W, f.y * H});
    // Shuffled once and then walked in order, so the bursts look random yet no point comes twice.
    utils::tableShuffle(*points);

    // Untagged waits on the game's group: a pause by the game's tag leaves them running, and
    // cancelling the group's tweens (or removing it) drops those still waiting.
    auto next = std::make_shared<std::size_t>(0);
    for (int k = 1; k <= 10; ++k) {
        engine::TweenOptions o;
        // The tween changes nothing and serves as a timer: the bursts follow 200 ms apart, the
        // first after about 200 ms and the last after about 2000.
        o.time = 1;
        o.delay = k * 200;
        o.onComplete = [g = game.get(), points, next] {
            // Ends quietly if the list of points is ever made shorter than the number of waits.
            if (*next >= points->size()) return;
            const engine::Vec2 p = (*points)[(*next)++];
            g->insert(emitSmallCirclesFromPoint(p.x, p.y));
        };
        rt.tweens().to(game, std::move(o));
    }
    // The last burst starts near 2000 ms and runs for 1800, so it is over before the 4500 given
    // here.
    return Util::Overlay::overlayAndWait(4500, std::move(endCall), true, game);
}

}  // namespace Classes::Games::CartoonFX
