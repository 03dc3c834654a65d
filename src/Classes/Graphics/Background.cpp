#include "Classes/Graphics/Background.hpp"

#include "AppContext.hpp"

#include "engine/Image.hpp"
#include "engine/Runtime.hpp"

namespace Classes::Graphics::Background {
namespace {

// Screens squarer than the 4:3 tablet (ratios 1.0 to 1.2; an unconfigured run has ratio 0).
bool isSquarerThanTablet() { return hasCtx() && ctx().aspectRatio > 0 && ctx().aspectRatio < 1.3; }

}  // namespace

std::shared_ptr<engine::Group> construct(const std::string& picturePath) {
    const engine::ContentArea& content = engine::rt().content();
    auto group = engine::newGroup();
    auto picture = engine::newImageRect(group.get(), picturePath, 768, 1024);
    picture->anchorX = 0.5;
    picture->anchorY = 0;
    // 3:4, as high as the screen, centred.
    picture->setHeight(content.height);
    picture->setWidth(0.75 * content.height);
    picture->x = content.width * 0.5;
    picture->y = 0;
    // That leaves bare strips at the sides where the screen is wider than 3:4: thin ones on the
    // tablet (kept), a fifth of the screen on the squarer ones. There the picture takes the
    // screen's width and stands on the bottom edge, its sky cut at the top.
    if (isSquarerThanTablet() && content.width > 0.75 * content.height) {
        picture->setWidth(content.width);
        picture->setHeight(content.width / 0.75);
        picture->y = content.height - content.width / 0.75;
    }
    return group;
}

}  // namespace Classes::Graphics::Background
