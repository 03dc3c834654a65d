/*
 * Runs the rounds of the candy catch as a chain of events and waits. addRope hangs a chain with a
 * candy; its cut event leads to onCut, which after a wait clears the chain and either schedules
 * the next addRope or, after the twentieth, the unicorn and the end. Catches arrive separately
 * through the sack's event, which raises the count that decides the stars. The sack must exist
 * before the first rope, because onCut moves the rope into it.
 */
#include "Classes/Games/CandyCatch/CandyCatch.hpp"

#include "AppContext.hpp"
#include "Classes/Games/CandyCatch/Candy.hpp"
#include "Classes/Games/TutorialHand.hpp"
#include "Classes/Sound/SoundControl.hpp"
#include "engine/Physics.hpp"
#include "engine/Runtime.hpp"
#include "engine/Tween.hpp"

namespace Classes::Games::CandyCatch {
namespace {

constexpr const char* kSoundFolder = "Assets/Images/Games/CandyCatch/Sounds/";
constexpr double kFloorHeight = 40, kWallWidth = 10;

// An invisible static rectangle, top-left at (x, y).
std::shared_ptr<engine::Rect> scenery(engine::Group* into, double x, double y, double w, double h, double friction,
                                      double bounce) {
    auto r = engine::newRect(into, x, y, w, h);
    r->anchorX = r->anchorY = 0;
    r->isVisible = false;
    engine::physics(engine::rt())
        .addBody(*r, {.type = engine::BodyType::Static, .fixtures = {{.density = 1, .friction = friction, .bounce = bounce}}});
    return r;
}

}  // namespace

// Sound names are not always file names: "yummy1" plays yummy.mp3. The list is built once, at the
// first call.
const std::vector<std::pair<std::string, std::string>>& candyCatchEffects() {
    static const std::vector<std::pair<std::string, std::string>> effects = [] {
        std::vector<std::pair<std::string, std::string>> list;
        const std::pair<const char*, const char*> files[] = {
            {"bite1", "bite1.mp3"}, {"bite2", "bite2.mp3"},   {"bite3", "bite3.mp3"},         {"bite4", "bite4.mp3"},
            {"blade4", "blade4.mp3"}, {"floor", "floor.mp3"}, {"food-come", "food-come.mp3"}, {"hearts", "hearts.mp3"},
            {"no", "no.mp3"},       {"yummy1", "yummy.mp3"},  {"yummy2", "yummy2.mp3"},       {"unicorn", "unicorn.mp3"}};
        for (const auto& [name, file] : files) list.emplace_back(name, std::string(kSoundFolder) + file);
        return list;
    }();
    return effects;
}

// With twenty candies, 6 caught is 0.30 and gives 1 star, 7 is 0.35 and gives 2, 13 is 0.65 and
// still gives 2, and 14 is 0.70 and gives 3. A total of 0 counts as a share of 0, so 1 star.
int CandyCatch::starsFor(int caught, int total) {
    const double share = total > 0 ? static_cast<double>(caught) / total : 0;
    if (share <= 0.33) return 1;
    if (share <= 0.66) return 2;
    return 3;
}

std::shared_ptr<CandyCatch> CandyCatch::construct(double sackY) {
    // Effects are registered before addRope runs below, since it plays "food-come" at once.
    Sound::prepare(candyCatchEffects());
    auto game = std::make_shared<CandyCatch>();
    engine::placeNew(game, nullptr);
    const engine::ContentArea& area = engine::rt().content();

    game->sack_ = Sack::construct(sackY);
    game->insert(game->sack_);
    game->buildScenery(area.width, area.height);
    // The listener belongs to the game, so it holds a plain pointer rather than keeping the game
    // alive.
    game->sack_->addEventListener(kSackAddedEvent, *game, [g = game.get()](engine::Event&) {
        g->onSackAdded();
        return true;
    });

    game->stars_ = Common::Stars::construct(std::to_string(kTotal));
    game->insert(game->stars_);
    game->stars_->x = area.width - game->stars_->width() - 10;
    game->stars_->y = area.height - 1.5 * game->stars_->height();

    game->addRope();
    game->showTutorial();
    return game;
}

void CandyCatch::buildScenery(double W, double H) {
    // The strip covers the bottom 40 units of the screen. Its cname is what Candy::onCollision
    // compares, so changing it would stop candies from puffing away.
    floor_ = scenery(this, 0, H - kFloorHeight, W, kFloorHeight, 0.5, 0.5);
    floor_->cname = "floor";
    // The walls stand just outside the screen, the left one from x = -10 to 0, and have no
    // friction and full bounce, so they send a candy back into view.
    leftWall_ = scenery(this, -kWallWidth, 0, kWallWidth, H, 0, 1);
    leftWall_->name = "lwall";
    rightWall_ = scenery(this, W, 0, kWallWidth, H, 0, 1);
    rightWall_->name = "rwall";
}

// Also reached from the wait in restartStage, so it does nothing once the game is cleaned.
void CandyCatch::addRope() {
    if (isCleaned()) return;
    // Counts chains hung, not cut or caught, so a missed candy uses up a turn too.
    ++ropesMade_;
    Sound::play("food-come");
    rope_ = Rope::construct();
    rope_->addEventListener(kCutEvent, *this, [this](engine::Event&) {
        onCut();
        return true;
    });
    insert(rope_);
    // The candy is joined before the swing starts, while the chain still hangs where construct
    // laid it.
    rope_->addCandy(Candy::construct());
    rope_->animate();
}

void CandyCatch::onCut() {
    // The falling candy passes in front of the sack's back and behind its front.
    sack_->insert(1, rope_);
    sack_->backToBack();
    sack_->restartColide();
    // The wait leaves the candy time to fall before the chain fades. After the first cut the text
    // becomes 20 - 1 = 19. After the twentieth it shows 0, the unicorn comes 4000 ms later and the
    // end 3500 ms after that, 8500 ms after the cut in all.
    after(kRemoveRopeMs, [this] {
        if (rope_) rope_->removeRope();
        stars_->updateText(std::to_string(kTotal - ropesMade_));
        if (ropesMade_ >= kTotal)
            after(kUnicornMs, [this] {
                sack_->unicorn();
                after(kEndMs, [this] { endGame(); });
            });
        else
            restartStage();
    });
}

// Together with the wait in onCut, the next chain comes 3000 ms after a cut.
void CandyCatch::restartStage() {
    after(kNextRopeMs, [this] { addRope(); });
}

// The bar gets the share of all twenty, not of those hung so far: 5 caught is 0.25.
void CandyCatch::onSackAdded() {
    ++caught_;
    stars_->showStar(static_cast<double>(caught_) / kTotal);
    sack_->eat();
}

void CandyCatch::endGame() { sendCompletion(kGameEndEvent, starsFor(caught_)); }

// removeRope stops the swing and takes the rope's listener off the screen before the base class
// cleans the rest.
void CandyCatch::clean() {
    if (rope_) rope_->removeRope();
    GameObject::clean();
}

void CandyCatch::showTutorial() {
    if (!TutorialHand::decide(kTutorialKey)) return;
    const engine::ContentArea& area = engine::rt().content();
    auto hand = TutorialHand::make(this);
    TutorialHand::swipe(hand, 0.2 * area.width, 0.25 * area.height, 0.7 * area.width);
}

}  // namespace Classes::Games::CandyCatch
