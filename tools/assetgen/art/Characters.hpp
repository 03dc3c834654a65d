#pragma once
// The cast: the unicorn (the hero of every game), the monster, and the things the games are
// about (fruit, candy, a sack, ice cream, a rocket ...). Each is drawn fitted into a box,
// keeping its own proportions.
#include "art/Canvas.hpp"

namespace assetgen {

struct PonyColors {
    Color body;
    Color mane[3];
    Color horn;
    Color hoof;
    bool horn_ = true;  // a unicorn; false for a plain pony
    static PonyColors unicorn();
    static PonyColors tinted(const Color& body);  // same mane, another coat
};

// The head (and the top of the neck) of a unicorn seen from the side.
void unicornHead(cairo_t* cr, Box box, bool facingLeft = false, const PonyColors& colors = PonyColors::unicorn());
// A whole unicorn standing side-on; `headScale` above 1 gives the big-headed look.
void unicorn(cairo_t* cr, Box box, bool facingLeft = false, const PonyColors& colors = PonyColors::unicorn(),
             double headScale = 1.0, bool leaping = false);
// A round monster with two horns, big eyes and (when `open`) a wide-open mouth.
void monster(cairo_t* cr, Box box, const Color& color, bool open = true);

enum class Fruit { Apple, Orange, Banana, Watermelon, Strawberry, Pear, Grapes, Cherry, Lemon, Plum };
void fruit(cairo_t* cr, Fruit kind, Box box);
// A fruit cut in two: the left or right half showing its inside.
void fruitHalf(cairo_t* cr, Fruit kind, Box box, bool rightHalf);

// A wrapped sweet with twisted ends.
void candy(cairo_t* cr, Box box, const Color& color);
// A burlap sack, open at the top.
void sack(cairo_t* cr, Box box, const Color& color);
// A waffle cone with scoops (1 to 3) and a cherry.
void iceCream(cairo_t* cr, Box box, int scoops);
// A rocket pointing up and turned by `degrees`, with its flame.
void rocket(cairo_t* cr, Box box, double degrees);
void planet(cairo_t* cr, Box box, const Color& color, bool ring);
// A yellow sponge full of holes.
void sponge(cairo_t* cr, Box box);
// A smiling sun with rays.
void sun(cairo_t* cr, Box box, bool face = true);
// A see-through soap bubble with its shine.
void bubble(cairo_t* cr, double cx, double cy, double r);
// A white glove pointing up with its index finger (tutorials).
void pointingHand(cairo_t* cr, Box box);
// A little flower, and a round tree.
void flower(cairo_t* cr, double cx, double cy, double r, const Color& petals);
void tree(cairo_t* cr, Box box);

}  // namespace assetgen
