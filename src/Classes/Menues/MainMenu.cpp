#include "Classes/Menues/MainMenu.hpp"

#include <cmath>

#include "AppContext.hpp"
#include "Classes/GameConfig.hpp"
#include "Classes/Graphics/Button.hpp"
#include "Classes/Sound/SoundControl.hpp"
#include "engine/Runtime.hpp"
#include "engine/Storage.hpp"

namespace Classes::Menues::MainMenu {
namespace {

constexpr const char* kFirstBuildKey = "sefte";
constexpr double kCardGap = 10;

// A tap is a touch that began on the card and ends on it within the slack. While a scene change
// runs (the menu still sliding in, or already leaving) a tap does nothing at all: the change
// would refuse the game, and the banner shown for it would stay over the menu.
void onCardTouch(MenuGroup& menu, Card& card, const engine::TouchEvent& e) {
    if (e.phase == engine::TouchPhase::Began) {
        card.mark.set(engine::rt().input(), e);
        return;
    }
    if (e.phase != engine::TouchPhase::Ended || !card.mark.isOf(e)) return;
    const double pressX = card.mark.startX();
    card.mark.clear();
    if (std::fabs(pressX - e.x) >= kTapSlack) return;
    if (engine::rt().scenes().isChanging()) return;
    Sound::play("button");
    ctx().G_LAST_SCENE = card.scene;
    menu.dispatchEvent("onMenuSelection", engine::Value{{"scene", card.scene}});
}

std::shared_ptr<Card> makeCard(MenuGroup& menu, engine::Group& page, int slot, const GameConfig::Row& row) {
    auto card = std::make_shared<Card>();
    page.insert(card);
    card->name = row.name;
    card->scene = row.scene;
    auto picture = Graphics::Button::getImage(row.name);
    card->insert(picture);
    picture->x = 9;
    picture->y = 7;
    card->x = (slot % 2) * (card->width() + kCardGap);
    card->y = (slot / 2) * (card->height() + kCardGap);
    MenuGroup* owner = &menu;
    Card* self = card.get();
    // The card lets the touch through: the slider's drag sees the same finger.
    engine::addTouchListener(*card, [owner, self](engine::TouchEvent& e) {
        onCardTouch(*owner, *self, e);
        return false;
    });
    return card;
}

// Page 1 on the very first build on a device; the first build of a later run (or the second
// of the first run) a random page; from then on the page of the card tapped last.
void openOnItsPage(Graphics::Slider::Slider& slider, int remembered, int rowCount) {
    AppContext& g = ctx();
    if (!g.preference || !g.preference->get(kFirstBuildKey)) {
        if (g.preference) g.preference->save({{kFirstBuildKey, "false"}});
        return;
    }
    if (!g.has_been_opened) {
        g.has_been_opened = true;
        slider.jumpToSlide(static_cast<int>(engine::rt().random().range(1, rowCount / kCardsPerPage)), 0);
        return;
    }
    slider.jumpToSlide(remembered, 0);
}

}  // namespace

Card* MenuGroup::card(int row) const {
    return row >= 1 && row <= static_cast<int>(cards_.size()) ? cards_[row - 1].get() : nullptr;
}

std::shared_ptr<MenuGroup> construct() {
    auto menu = std::make_shared<MenuGroup>();
    engine::placeNew(menu, nullptr);
    menu->name = "main-menu";
    const double gS = ctx().globalScale;
    const auto& rows = GameConfig::getSlides();

    Graphics::Slider::Options options;
    int remembered = 1;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i % kCardsPerPage == 0) {
            auto page = std::make_shared<engine::Group>();
            page->xScale = page->yScale = gS;
            options.images.push_back(page);
        }
        engine::Group& page = *options.images.back();
        menu->cards_.push_back(makeCard(*menu, page, static_cast<int>(i % kCardsPerPage), rows[i]));
        if (ctx().G_LAST_SCENE == rows[i].scene) remembered = static_cast<int>(options.images.size());
    }
    options.pagination_padding = 10;
    options.sensitivity = 40;
    options.slideTime = 500;
    options.slideTopPadding = 0;

    menu->slider = Graphics::Slider::construct(std::move(options));
    ctx().Slider = menu->slider;
    menu->insert(menu->slider);
    menu->slider->x = menu->slider->y = 0;
    menu->slider->jumpToSlide(remembered, 0);
    openOnItsPage(*menu->slider, remembered, static_cast<int>(rows.size()));
    return menu;
}

}  // namespace Classes::Menues::MainMenu
