#include "Classes/Graphics/Background.hpp"

#include "engine/Image.hpp"
#include "engine/Runtime.hpp"

namespace Classes::Graphics::Background {

std::shared_ptr<engine::Group> construct(const std::string& picturePath) {
    const engine::ContentArea& content = engine::rt().content();
    auto group = engine::newGroup();
    auto picture = engine::newImageRect(group.get(), picturePath, 768, 1024);
    picture->anchorX = 0.5;
    picture->anchorY = 0;
    picture->setHeight(content.height);
    picture->setWidth(0.75 * content.height);
    picture->x = content.width * 0.5;
    picture->y = 0;
    return group;
}

}  // namespace Classes::Graphics::Background
