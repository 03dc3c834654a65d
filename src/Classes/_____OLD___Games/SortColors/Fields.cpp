/*
 * Lays out two rows of ground with their pipes and plays a dinosaur's way into one. What hides
 * what depends on child order: index 1 is the back, so pipes stand behind their ground and the
 * back row behind the front one. putIn() takes the dinosaur over into the pipe's group, hops it
 * above the rim, then sinks it behind the pipe's picture and calls onInside. The counter changes
 * only when the owner calls setNumber().
 */
#include "Classes/_____OLD___Games/SortColors/Fields.hpp"

#include "Assets/Images/Games/sorting-colors/SortingColors.hpp"
#include "Classes/Fx/CartoonFX.hpp"
#include "Classes/KitParts.hpp"
#include "engine/Easing.hpp"
#include "engine/Fonts.hpp"
#include "engine/Runtime.hpp"
#include "engine/Shapes.hpp"
#include "engine/Tween.hpp"

namespace Classes::old_games::SortColors {
namespace {

constexpr double kAbovePipeY = -90, kInsidePipeY = 40;
constexpr double kHopMs = 400, kSinkMs = 500;

engine::TweenOptions moveTo(double x, double y, double ms, engine::Easing easing) {
    engine::TweenOptions o;
    o.time = ms;
    o.easing = easing;
    o.set("x", x).set("y", y);
    return o;
}

}  // namespace

void Pipe::setNumber(int n) { countText->setText(std::to_string(n)); }

void Pipe::putIn(const std::shared_ptr<engine::DisplayObject>& dino) {
    // Into the pipe's group where it is on the screen; the tweens carry no tag, so a pause of
    // the game lets the hop and the sink finish.
    const engine::Vec2 screen = dino->localToContent(0, 0);
    // Both conversions come before insert(), because the dinosaur's place on the screen depends on
    // its old parent.
    const engine::Vec2 here = contentToLocal(screen.x, screen.y);
    insert(dino);
    dino->x = here.x, dino->y = here.y;
    auto stars = Fx::CartoonFX::emitSmallStarsFromPointWithColor(0, kAbovePipeY, color);
    if (stars) insert(stars);
    dino->toFront();
    // Roughly undoes the row's scale, which the dinosaur now inherits: a row at 1.25 gives it
    // 0.75, about 0.94 on the screen.
    KitParts::setScale(*dino, 2 - rowScale);
    engine::TweenOptions hop = moveTo(0, kAbovePipeY, kHopMs, engine::easing::outExpo);
    hop.onComplete = [this, dino, stars] {
        // Only now does the picture move in front, so the dinosaur is seen whole during the hop
        // and disappears behind the pipe as it sinks. The stars are raised again to stay visible.
        image->toFront();
        if (stars) stars->toFront();
        engine::TweenOptions sink = moveTo(0, kInsidePipeY, kSinkMs, engine::easing::inExpo);
        sink.onComplete = [this] {
            if (onInside) onInside(*this);
        };
        engine::rt().tweens().to(dino, sink);
    };
    engine::rt().tweens().to(dino, hop);
}

std::shared_ptr<engine::Group> Fields::row(double W, double y) {
    auto row = engine::newGroup(this);
    auto ground = Assets::Images::Games::sorting_colors::SortingColors().image(row.get(), "ground-1");
    KitParts::setAnchor(*ground, 0, 0);
    ground->x = ground->y = 0;
    // The whole row is scaled, so positions inside it are in the frame's unscaled units.
    KitParts::setScale(*row, W / ground->width());
    row->y = y;
    return row;
}

std::shared_ptr<Pipe> Fields::addPipe(engine::Group& row, const std::string& color, double x) {
    auto pipe = std::make_shared<Pipe>();
    row.insert(1, pipe);  // behind the row's ground, which hides its lowest 10 units
    pipe->color = color;
    pipe->rowScale = row.xScale;
    pipe->x = x, pipe->y = 10;
    pipe->image = Assets::Images::Games::sorting_colors::SortingColors().image(pipe.get(), "pipe-" + color);
    KitParts::setAnchor(*pipe->image, 0.5, 1);
    pipe->image->x = pipe->image->y = 0;
    // Widens the drop area upwards.
    auto reach = engine::newRect(pipe.get(), 0, 0, pipe->image->width(), 50);
    KitParts::setAnchor(*reach, 0.5, 1);
    // With the anchor at its lower edge and a height of 50, it covers y from -80 to -30 in the
    // pipe's group.
    reach->x = 0, reach->y = -30;
    reach->setAlpha(0);
    // Belongs to the row and not to the pipe, so it lies in front of the ground and toFront()
    // calls inside the pipe cannot cover it. The starting text must agree with the count that
    // SortColors wants of each colour.
    pipe->countText = engine::newText(&row, {.text = "5", .font = engine::kSystemBoldFont, .fontSize = 18});
    KitParts::setAnchor(*pipe->countText, 0.5, 0.5);
    pipe->countText->x = pipe->x, pipe->countText->y = pipe->y - 36;
    pipe->countText->setAlpha(0.7);
    return pipe;
}

void Fields::construct(double W, double H) {
    auto& sheet = Assets::Images::Games::sorting_colors::SortingColors();
    // Frame indices start at 1, the vector at 0. The size is read from the sheet because the front
    // row's y is needed before any ground picture exists.
    const engine::SheetFrame& groundFrame = sheet.getSheet().frames[*sheet.getFrameIndex("ground-1") - 1];
    const double gw = groundFrame.width, gh = groundFrame.height, s = W / gw;
    // Lets the ground reach 10 below the screen: with s = 1.25, gh = 100 and H = 600, the row
    // starts at 485 and ends at 610.
    auto front = row(W, H - gh * s + 10);
    auto blue = addPipe(*front, "blue", 0.25 * gw);
    auto yellow = addPipe(*front, "yellow", 0.75 * gw);
    // Measured from the front row, which must therefore have its pipes already.
    auto back = row(W, front->y - front->localBounds().height());
    insert(1, back);  // behind the front row
    auto band = engine::newRect(back.get(), 0, 0, W, 100);
    KitParts::setAnchor(*band, 0, 0);
    // Starts 2 units inside the ground picture, so no gap shows between the two.
    band->x = 0, band->y = gh - 2;
    band->setFillColor(engine::Color::rgb255(116, 66, 28));
    // Inserted before the red and green pipes, which then go to index 1 themselves and end up
    // behind the band as well.
    back->insert(1, band);
    auto red = addPipe(*back, "red", 0.25 * gw);
    auto green = addPipe(*back, "green", 0.75 * gw);
    pipes_ = {blue, yellow, red, green};
}

}  // namespace Classes::old_games::SortColors
