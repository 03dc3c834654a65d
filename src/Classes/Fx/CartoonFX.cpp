/*
 * Turns short rows of numbers into particle bursts. Each point preset draws its travel, fills a
 * PointBurst and hands it to fromPoint, which copies it into a Burst and runs the star core; the
 * band preset fills its Burst records itself. The star core lends a record without a colour the
 * pastel palette, then passes it on to the live core. No state is kept between calls, but each
 * draw advances the app's shared generator.
 */
#include "Classes/Fx/CartoonFX.hpp"

#include "engine/Runtime.hpp"

namespace Classes::Fx::CartoonFX {
namespace {

namespace Live = Games::CartoonFX;

// Whole numbers only, so the factor outside sets the step: 10 * r(5, 8) gives 50, 60, 70 or 80 and
// nothing between.
double r(double lo, double hi) { return static_cast<double>(engine::rt().random().range(lo, hi)); }

std::shared_ptr<engine::Group> holding(std::initializer_list<std::shared_ptr<engine::Group>> parts) {
    auto holder = engine::newGroup();
    for (const auto& part : parts) holder->insert(part);
    return holder;
}

// A burst from a point: the shape every point preset shares, turning up to 180 either way.
struct PointBurst {
    // The presets fill this record by position, so the order of the fields matters: in {30, 1200,
    // 100, 5, ...} 30 is the count, 1200 the time and 100 by 5 the spread.
    int count;
    double time, spreadX, spreadY, travelX, travelY, sizeMin, sizeMax, pDelay;
    const char* frame;
    double endAlpha;
};

std::shared_ptr<engine::Group> fromPoint(double x, double y, const PointBurst& p,
                                         std::optional<std::vector<std::string>> colour = std::nullopt) {
    Burst b;
    b.count = p.count;
    b.time = p.time;
    b.xSpawn = x;
    b.ySpawn = y;
    b.xSpawnVar = p.spreadX;
    b.ySpawnVar = p.spreadY;
    b.xMax = p.travelX;
    b.yMax = p.travelY;
    b.rotation = 180;
    b.sizeMin = p.sizeMin;
    b.sizeMax = p.sizeMax;
    b.pDelay = p.pDelay;
    b.pImage = p.frame;
    b.color = std::move(colour);
    b.endAlpha = p.endAlpha;
    return holding({emitSmallStars(b)});
}

}  // namespace

const std::vector<std::string>& pastelPalette() { return Live::confettiPalette(); }

std::shared_ptr<engine::Group> emitSmallStars(Burst& b) {
    // The palette is only lent for the call: a caller that reuses its record would otherwise find
    // a colour it never set. An empty list counts as none, yet is put back as an empty list.
    const auto given = b.color;
    if (!b.color || b.color->empty()) b.color = pastelPalette();
    auto group = Live::emitSmallStars(b);
    b.color = given;  // the record keeps what the caller gave, but for the travel made positive
    return group;
}

std::shared_ptr<engine::Group> emitConfetti(Burst& b) { return Live::emitConfetti(b); }

// The two travel ranges are drawn once a burst, each on its own.
std::shared_ptr<engine::Group> emitSmallStarsFromPointUpAndDown(double x, double y) {
    const double tx = 10 * r(5, 8), ty = 10 * r(15, 20);
    return fromPoint(x, y, {30, 1200, 100, 5, tx, ty, 2, 4, 20, "particle-star-small", 1});
}

std::shared_ptr<engine::Group> emitSmallCirclesFromPoint(double x, double y) {
    const double tx = 10 * r(15, 20), ty = 10 * r(15, 20);
    return fromPoint(x, y, {10, 1200, 5, 5, tx, ty, 4, 6, 30, "particle-circle", 0}, std::vector<std::string>{"9e691a"});
}

std::shared_ptr<engine::Group> emitSmallStarsFromPoint(double x, double y) {
    const double tx = 10 * r(10, 15), ty = 10 * r(10, 15);
    return fromPoint(x, y, {15, 800, 5, 5, tx, ty, 2, 4, 20, "particle-star-small", 1});
}

std::shared_ptr<engine::Group> emitSmallHeartsFromPoint(double x, double y) {
    const double tx = 10 * r(10, 15), ty = 10 * r(10, 15);
    return fromPoint(x, y, {15, 800, 5, 5, tx, ty, 2, 4, 20, "heart", 1});
}

std::shared_ptr<engine::Group> emitSmallStarsFromPointWithColor(double x, double y,
                                                                const std::optional<std::string>& colourName) {
    static const std::pair<const char*, const char*> named[] = {
        {"red", "ffb2b9"}, {"yellow", "ffe0b8"}, {"green", "83d996"}, {"blue", "b9e1ff"}};
    // Stays unset unless a name matches, and an unset colourName equals none of the names;
    // emitSmallStars then falls back to the pastel palette.
    std::optional<std::vector<std::string>> colour;
    for (const auto& [name, hex] : named)
        if (colourName == name) colour = std::vector<std::string>{hex};
    // A factor of 5 instead of 10: the travel is 50 to 75, half that of emitSmallStarsFromPoint.
    const double tx = 5 * r(10, 15), ty = 5 * r(10, 15);
    return fromPoint(x, y, {15, 800, 20, 20, tx, ty, 1, 2, 20, "particle-star-small", 1}, colour);
}

std::shared_ptr<engine::Group> emitSmallStarsAround(double x, double xSpread, double yTop, double yBottom) {
    auto holder = engine::newGroup();
    for (const double y : {yTop, yBottom}) {
        Burst stars;
        stars.count = 40;
        stars.time = 1000;
        stars.xSpawn = x;
        stars.ySpawn = y;
        stars.xSpawnVar = xSpread;
        stars.ySpawnVar = yBottom;
        stars.xMax = 0;
        stars.yMax = 50;
        stars.rotation = 180;
        stars.sizeMin = 4;
        stars.sizeMax = 8;
        stars.pDelay = 30;
        stars.pImage = "particle-star-small";
        // Copied before either burst is emitted, so nothing the core writes into one record
        // reaches the other; only the fields set below differ from the stars.
        Burst circles = stars;
        circles.pImage = "particle-circle";
        circles.time = 1500;
        circles.yMax = 120;
        circles.sizeMin = 2;
        circles.sizeMax = 4;
        holder->insert(emitSmallStars(stars));
        holder->insert(emitSmallStars(circles));
    }
    return holder;
}

// A reversed box needs nothing: the platform's whole-number draw swaps reversed bounds.
std::shared_ptr<engine::Group> emitConfettiAround(double xMin, double xMax, double yMin, double yMax) {
    return Live::emitConfettiAround(xMin, xMax, yMin, yMax, pastelPalette());
}

}  // namespace Classes::Fx::CartoonFX
