#pragma once
// Pieces the game sheets share beyond the common cast: the unicorn seen from the front with
// its moods, the unicorn side-on in any pose (for run and jump strips), paint and juice
// splats, chequered finish bands and small path helpers for drawing in a design space.
#include <array>
#include <initializer_list>
#include <utility>
#include <vector>

#include "art/Canvas.hpp"
#include "art/Characters.hpp"
#include "art/Paint.hpp"

namespace assetgen::cast {

// --- drawing in a design space ------------------------------------------------------------------

// The outline width for a drawing in a design space (design units, never below 0.7 units).
double outline(const Space& s, double w = 2.2);
// The house look with an outline that suits the design space.
Look soft(const Color& c, const Space& s, double w = 2.2);
// The same without gloss and shadow (details laid on a painted shape).
Look flat(const Color& c, const Space& s, double w = 2.2);

Path circleAt(const Space& s, double x, double y, double r);
Path ellipseAt(const Space& s, double x, double y, double rx, double ry);
Path boxAt(const Space& s, double x, double y, double w, double h, double radius);
// A closed curve through the points (design units), rounded at every point: outlines traced
// from a polygon.
Path smoothClosed(const Space& s, const std::vector<std::pair<double, double>>& points);
// An open polyline stroked with round ends.
void line(cairo_t* cr, const Space& s, std::initializer_list<std::pair<double, double>> points, const Color& c, double w);
// An arc stroked with round ends (angles in degrees, clockwise from three o'clock).
void arc(cairo_t* cr, const Space& s, double x, double y, double r, double fromDeg, double toDeg, const Color& c, double w);
// Clips the context to a path for the life of the object.
class ClipTo {
public:
    ClipTo(cairo_t* cr, const Path& p);
    ~ClipTo();
    ClipTo(const ClipTo&) = delete;
    ClipTo& operator=(const ClipTo&) = delete;

private:
    cairo_t* cr_;
};

// A cartoon eye: dark, with a coloured lower half and two shines.
void eye(cairo_t* cr, const Space& s, double x, double y, double size, const Color& iris);
// A happy closed eye: an arch.
void closedEye(cairo_t* cr, const Space& s, double x, double y, double size);

// --- the unicorn ---------------------------------------------------------------------------------

enum class Mood {
    Smile,    // eyes open, a smile
    Happy,    // eyes closed with joy, mouth open laughing
    Chomp,    // mouth wide open, ready to eat
    Chew,     // cheeks full, mouth closed, eyes happy
    Wait,     // eyes looking up, a small hopeful smile
    Dizzy,    // spiral eyes, wobbly mouth
    Wow,      // round open mouth, eyes wide
};

// The head seen from the front, fitted into the box (design 100 x 110, horn at the top).
void unicornFace(cairo_t* cr, Box box, Mood mood, const PonyColors& colors = PonyColors::unicorn());

enum class Hooves { None, Down, Up, Holding };
// Head, neck, chest and front legs seen from the front (design 100 x 140).
void unicornBust(cairo_t* cr, Box box, Mood mood, Hooves hooves, const PonyColors& colors = PonyColors::unicorn());

// The unicorn standing up on its hind legs like a mascot, seen from the front (design 139 x
// 239): the bust above, a round belly, the hind legs and the tail; the front legs are left
// to the caller (they hold things).
void uprightUnicorn(cairo_t* cr, Box box, Mood mood, const PonyColors& colors = PonyColors::unicorn());

// A side-on unicorn whose legs, body and head take a pose: each leg has a hip angle and a knee
// bend in degrees (positive swings the foot backwards), the body may tilt and rise.
struct Pose {
    struct Leg {
        double hip = 0, knee = 0;
    };
    Leg frontNear, frontFar, backNear, backFar;
    double tilt = 0;        // degrees, positive = nose up
    double rise = 0;        // design units the body is lifted (the legs stay attached)
    double tailLift = 0;    // 0 = hanging, 1 = flying out behind
    double headScale = 1.15;
};
// Design 150 x 130 (taller by as much as the head grows past its usual size); the hooves
// of straight legs stand on its bottom edge.
void posedUnicorn(cairo_t* cr, Box box, const Pose& pose, bool facingLeft = false,
                  const PonyColors& colors = PonyColors::unicorn());
// The big-headed hopper of the jumping games: standing, and in the air with its front legs
// tucked and its back legs stretched.
Pose hopperStanding();
Pose hopperLeaping();

// --- shadows, streaks, skies ---------------------------------------------------------------------

// A soft oval shadow filling the box, darkest (`alpha`) in the middle.
void softShadow(cairo_t* cr, Box box, double alpha = 0.4);
// A thin trail of light down the box, clear at the top and bright at the bottom, ending at
// (cx, box bottom - tipInset): meteors and star dust.
void lightStreak(cairo_t* cr, Box box, double halfWidth, double tipInset);
// A clear day: a blue sky, soft rays from a smiling sun at (sunX, sunY) of `sunSize`, and
// `clouds` fluffy clouds between the heights top and bottom (fractions of the box).
struct SunnySky {
    Color top = Color::hex(0x6EC6FF), bottom = Color::hex(0xDDF4FF);
    double sunX = 0.72, sunY = 0.07, sunSize = 0.18;
    int clouds = 5;
    double cloudsTop = 0.05, cloudsBottom = 0.4;
};
void sunnySky(cairo_t* cr, Box box, Random& random, const SunnySky& sky);

// --- splats and bands ------------------------------------------------------------------------------

// A paint or juice splat: a lumpy blob with drops thrown around it, seeded.
void splat(cairo_t* cr, Box box, Random& random, const Color& color, bool outlined = true);
// A chequered band of two colours, `rows` squares high.
void chequer(cairo_t* cr, Box box, int rows, const Color& a, const Color& b);

}  // namespace assetgen::cast
