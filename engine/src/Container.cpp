// Clipping containers: the box is a clip of the render context (stencil levels, so that any
// turn works and nested boxes intersect).
#include "engine/Container.hpp"

#include "Decorations.hpp"
#include "engine/Render.hpp"

namespace engine {

Bounds Container::localBounds() const { return DisplayObject::localBounds(); }

// Unless children are placed from the origin, this moves their origin to the middle of the box: a
// width of 200 with anchorX 0 shifts them by 100, with anchorX 0.5 by nothing.
Affine Container::childOffset() const {
    if (placement == ChildPlacement::FromOrigin) return {};
    return Affine::translate((0.5 - anchorX) * w_, (0.5 - anchorY) * h_);
}

// Children may reach past the box, but what is clipped away must not be hit, so the point has to
// lie in the box too.
bool Container::hitTest(double cx, double cy) const {
    const Vec2 p = contentToLocal(cx, cy);
    return localBounds().contains(p.x, p.y) && Group::hitTest(cx, cy);
}

void Container::draw(RenderContext& rc, const Affine& toContent, float parentAlpha) {
    if (!isVisible || isRemoved() || alpha() <= 0 || w_ <= 0 || h_ <= 0 || numChildren() == 0) return;
    const float a = parentAlpha * static_cast<float>(alpha());
    const InheritedLookScope look(rc, *this, toContent);
    // Clips children to the box in the container's own frame; each push needs the popClip() below.
    rc.pushClipRect(toContent, localBounds());
    const Affine toChildren = toContent * childOffset();
    const auto& kids = children();
    for (std::size_t i = 0; i < kids.size(); ++i) kids[i]->draw(rc, toChildren * kids[i]->localTransform(), a);
    rc.popClip();
}

std::shared_ptr<Container> newContainer(Group* parent, double w, double h) {
    auto c = std::make_shared<Container>(w, h);
    placeNew(c, parent);
    return c;
}

}  // namespace engine
