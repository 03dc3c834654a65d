// Snapshots: the canvas group is drawn into a texture target at the screen's pixel density
// when the snapshot is new, invalidated or resized (or its texture was lost with a GL context),
// and the texture is drawn like a picture.
#include "engine/Snapshot.hpp"

#include <cmath>

#include "DrawHelpers.hpp"
#include "GpuTextures.hpp"
#include "PictureQuad.hpp"
#include "engine/Runtime.hpp"
#include "engine/Texture.hpp"

namespace engine {

struct Snapshot::Impl {
    std::shared_ptr<Texture> target;
};

namespace {

double screenDensity() {
    const Runtime* r = Runtime::current();
    return r && r->content().scale > 0 ? r->content().scale : 1.0;
}

bool holdsPixels(Texture& t) {
    const auto& g = t.gpu();
    return g.texture != 0 && g.context == gpu::activeContext();
}

}  // namespace

Snapshot::Snapshot(double w, double h) : w_(w), h_(h), canvas_(std::make_shared<Group>()), impl_(std::make_unique<Impl>()) {}

Snapshot::~Snapshot() = default;

const Texture* Snapshot::texture() const { return impl_->target.get(); }

void Snapshot::onRemoved() {
    canvas_->removeAllChildren();
    impl_->target.reset();
}

void Snapshot::drawSelf(RenderContext& rc, const Affine& m, float alpha) {
    if (!(w_ > 0) || !(h_ > 0)) return;
    if (dirty_ || !impl_->target || !holdsPixels(*impl_->target)) {
        const double density = screenDensity();
        const int pw = std::max(1, static_cast<int>(std::ceil(w_ * density - 1e-9)));
        const int ph = std::max(1, static_cast<int>(std::ceil(h_ * density - 1e-9)));
        if (!impl_->target) impl_->target = Texture::renderTarget(pw, ph, "snapshot");
        else impl_->target->resizeTarget(pw, ph);
        // Canvas units to the target's pixels, the canvas origin at the snapshot's centre.
        const Affine unitsToPixels = Affine::scale(pw / w_, ph / h_) * Affine::translate(w_ / 2, h_ / 2);
        {
            const FreshLookScope fresh;  // what groups around the snapshot hand down stays outside
            rc.pushTarget(*impl_->target, unitsToPixels, clearColor);
            canvas_->draw(rc, canvas_->localTransform(), 1.f);
            rc.popTarget();
        }
        dirty_ = false;
        if (discardCanvas) canvas_->removeAllChildren();
    }
    const Bounds box = localBounds();
    submitPicture(rc, leafState(rc, *this, impl_->target.get()), m, box, box, TexRect{},
                  RenderContext::packColor(fillColor(), alpha), movedCorners(*this));
}

std::shared_ptr<Snapshot> newSnapshot(Group* parent, double w, double h) {
    auto s = std::make_shared<Snapshot>(w, h);
    placeNew(s, parent);
    return s;
}

}  // namespace engine
