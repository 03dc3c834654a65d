#include "engine/Display.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "Decorations.hpp"
#include "engine/Log.hpp"
#include "engine/Runtime.hpp"
#include "engine/Value.hpp"

namespace engine {
namespace {

Vec2 g_defaultAnchor{0.5, 0.5};
std::uint64_t g_nextIdentity = 1;

void addTransformedBox(Bounds& out, const Bounds& box, const Affine& m) {
    if (!box.valid) return;
    const Vec2 corners[4] = {m.apply(box.xMin, box.yMin), m.apply(box.xMax, box.yMin),
                             m.apply(box.xMax, box.yMax), m.apply(box.xMin, box.yMax)};
    for (const auto& c : corners) out.add(c.x, c.y);
}

}  // namespace

void setDefaultAnchor(double ax, double ay) { g_defaultAnchor = {ax, ay}; }
Vec2 defaultAnchor() { return g_defaultAnchor; }

// --- Tweenable -----------------------------------------------------------------------------

bool Tweenable::getProperty(std::string_view, double&) const { return false; }
bool Tweenable::setProperty(std::string_view, double) { return false; }

// --- DisplayObject ---------------------------------------------------------------------------

DisplayObject::DisplayObject()
    : anchorX(g_defaultAnchor.x),
      anchorY(g_defaultAnchor.y),
      identity_("object: " + std::to_string(g_nextIdentity++)),
      data_(Value::object()) {}

DisplayObject::~DisplayObject() = default;

Decorations& DisplayObject::decorate() {
    if (!decorations_) decorations_ = std::make_unique<Decorations>();
    return *decorations_;
}

void DisplayObject::setAlpha(double a) { alpha_ = std::clamp(a, 0.0, 1.0); }

double DisplayObject::width() const { return 0; }
double DisplayObject::height() const { return 0; }

Bounds DisplayObject::localBounds() const {
    const double w = width(), h = height();
    Bounds b;
    b.add(-anchorX * w, -anchorY * h);
    b.add((1 - anchorX) * w, (1 - anchorY) * h);
    return b;
}

Affine DisplayObject::localTransform() const {
    Affine m = Affine::translate(x, y);
    if (rotation != 0) m = m * Affine::rotateDegrees(rotation);
    if (xScale != 1 || yScale != 1) m = m * Affine::scale(xScale, yScale);
    return m;
}

Affine DisplayObject::contentTransform() const {
    Affine m = localTransform();
    for (const Group* p = parent_; p; p = p->parent_) m = p->localTransform() * p->childFrame() * m;
    return m;
}

Bounds DisplayObject::contentBounds() const {
    Bounds b;
    addTransformedBox(b, localBounds(), contentTransform());
    if (!b.valid) {
        const Vec2 o = localToContent(0, 0);
        b.add(o.x, o.y);
    }
    return b;
}

Vec2 DisplayObject::localToContent(double lx, double ly) const { return contentTransform().apply(lx, ly); }
Vec2 DisplayObject::contentToLocal(double cx, double cy) const { return contentTransform().inverse().apply(cx, cy); }

void DisplayObject::removeSelf() {
    if (removed_) return;
    // Keep ourselves alive while the parent lets go of us.
    auto keep = selfAs<DisplayObject>();
    if (parent_) parent_->detach(this);
    markRemoved();
}

void DisplayObject::markRemoved() {
    if (removed_) return;
    removed_ = true;
    onRemoved();
    if (Runtime* r = Runtime::current()) r->objectRemoved(*this);
    removeAllEventListeners();
    dropOwnedListeners();
}

void DisplayObject::toFront() {
    if (!parent_ || removed_) return;
    auto& kids = parent_->children_;
    auto it = std::find_if(kids.begin(), kids.end(), [this](const auto& c) { return c.get() == this; });
    if (it == kids.end()) return;
    std::rotate(it, it + 1, kids.end());
}

void DisplayObject::toBack() {
    if (!parent_ || removed_) return;
    auto& kids = parent_->children_;
    auto it = std::find_if(kids.begin(), kids.end(), [this](const auto& c) { return c.get() == this; });
    if (it == kids.end()) return;
    std::rotate(kids.begin(), it, it + 1);
}

bool DisplayObject::hitTest(double cx, double cy) const {
    const Vec2 p = contentToLocal(cx, cy);
    return localBounds().contains(p.x, p.y);
}

bool DisplayObject::acceptsTouches() const {
    if (removed_) return false;
    double effectiveAlpha = alpha_;
    for (const Group* p = parent_; p; p = p->parent_) {
        if (!p->isVisible && !p->isHitTestable) return false;
        effectiveAlpha *= p->alpha_;
    }
    if (isHitTestable) return true;
    return isVisible && effectiveAlpha > 0;
}

bool DisplayObject::getProperty(std::string_view n, double& out) const {
    if (n == "x") out = x;
    else if (n == "y") out = y;
    else if (n == "rotation") out = rotation;
    else if (n == "alpha") out = alpha_;
    else if (n == "xScale") out = xScale;
    else if (n == "yScale") out = yScale;
    else if (n == "width") out = width();
    else if (n == "height") out = height();
    else if (n == "anchorX") out = anchorX;
    else if (n == "anchorY") out = anchorY;
    else return getDecorationProperty(*this, n, out);
    return true;
}

bool DisplayObject::setProperty(std::string_view n, double v) {
    if (n == "x") x = v;
    else if (n == "y") y = v;
    else if (n == "rotation") rotation = v;
    else if (n == "alpha") setAlpha(v);
    else if (n == "xScale") xScale = v;
    else if (n == "yScale") yScale = v;
    else if (n == "width") setWidth(v);
    else if (n == "height") setHeight(v);
    else if (n == "anchorX") anchorX = v;
    else if (n == "anchorY") anchorY = v;
    else return setDecorationProperty(*this, n, v);
    return true;
}

void DisplayObject::draw(RenderContext& rc, const Affine& toContent, float parentAlpha) {
    if (!isVisible || removed_ || alpha_ <= 0) return;
    drawSelf(rc, toContent, parentAlpha * static_cast<float>(alpha_));
}

// --- Group ---------------------------------------------------------------------------------------

void Group::insert(const std::shared_ptr<DisplayObject>& child) { takeChild(child, numChildren()); }

void Group::insert(int index, const std::shared_ptr<DisplayObject>& child) { takeChild(child, index - 1); }

void Group::takeChild(const std::shared_ptr<DisplayObject>& child, int pos) {
    if (!child || child.get() == this || child->isRemoved() || isRemoved()) return;
    for (const Group* p = this; p; p = p->parent_) {
        if (p == child.get()) {
            logLine("display: cannot insert a group into its own subtree");
            return;
        }
    }
    auto keep = child;
    if (child->parent_) child->parent_->detach(child.get());
    pos = std::clamp(pos, 0, numChildren());
    children_.insert(children_.begin() + pos, keep);
    keep->parent_ = this;
}

std::shared_ptr<DisplayObject> Group::detach(DisplayObject* child) {
    auto it = std::find_if(children_.begin(), children_.end(), [child](const auto& c) { return c.get() == child; });
    if (it == children_.end()) return nullptr;
    auto kept = *it;
    children_.erase(it);
    kept->parent_ = nullptr;
    return kept;
}

std::shared_ptr<DisplayObject> Group::child(int index) const {
    if (index < 1 || index > numChildren()) return nullptr;
    return children_[index - 1];
}

int Group::indexOf(const DisplayObject* c) const {
    for (int i = 0; i < numChildren(); ++i)
        if (children_[i].get() == c) return i + 1;
    return 0;
}

Bounds Group::localBounds() const {
    Bounds b;
    for (const auto& c : children_) addTransformedBox(b, c->localBounds(), c->localTransform());
    return b;
}

double Group::width() const { return localBounds().width(); }
double Group::height() const { return localBounds().height(); }

bool Group::hitTest(double cx, double cy) const {
    for (auto it = children_.rbegin(); it != children_.rend(); ++it)
        if ((*it)->acceptsTouches() && (*it)->hitTest(cx, cy)) return true;
    return false;
}

void Group::draw(RenderContext& rc, const Affine& toContent, float parentAlpha) {
    if (!isVisible || isRemoved() || alpha() <= 0) return;
    const float a = parentAlpha * static_cast<float>(alpha());
    // A group's blend mode and mask reach every leaf drawn below it.
    const InheritedLookScope look(rc, *this, toContent);
    for (std::size_t i = 0; i < children_.size(); ++i) {
        DisplayObject* c = children_[i].get();
        c->draw(rc, toContent * c->localTransform(), a);
    }
}

void Group::removeAllChildren() {
    auto kids = std::move(children_);
    children_.clear();
    for (auto& c : kids) {
        c->parent_ = nullptr;
        c->markRemoved();
    }
}

void Group::onRemoved() {
    // Children leave the tree with their group: first them, then the group itself.
    removeAllChildren();
}

// --- factories -----------------------------------------------------------------------------------

void placeNew(const std::shared_ptr<DisplayObject>& obj, Group* parent) {
    if (parent) {
        parent->insert(obj);
    } else if (Runtime* r = Runtime::current()) {
        r->stage().insert(obj);
    }
}

std::shared_ptr<Group> newGroup(Group* parent) {
    auto g = std::make_shared<Group>();
    placeNew(g, parent);
    return g;
}

}  // namespace engine
