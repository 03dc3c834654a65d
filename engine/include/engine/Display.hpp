#pragma once
// The display tree: every drawn thing is a DisplayObject; groups hold ordered children.
//
// Ownership: a group owns its children (shared_ptr). Other code may keep handles; removing an
// object (removeSelf, or removing an ancestor) removes its subtree, cancels the tweens, timers
// and listeners that target it and its physics body, drops the listeners it owns elsewhere, and
// leaves every handle inert: setters still work on plain fields, but nothing is drawn, hit or
// called back for it again.
//
// Coordinates: x, y place the object's anchor point in its parent's frame. A leaf's own box is
// width x height with the anchor point at its origin: it spans (-anchorX*w, -anchorY*h) to
// ((1-anchorX)*w, (1-anchorY)*h). Scale and rotation (degrees, clockwise on screen since y
// points down) turn about that origin. Groups have no box of their own: their origin is their
// (x, y), and their bounds are those of their children.
#include <cassert>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Color.hpp"
#include "engine/Events.hpp"
#include "engine/Geometry.hpp"
#include "engine/ValueHolder.hpp"

namespace engine {

class Group;
class RenderContext;
struct Decorations;

enum class BlendMode { Normal, Add, Multiply, Screen, SourceIn, Overlay };

// Something whose numeric properties a tween can read and write by name.
class Tweenable : public EventTarget {
public:
    // Known names: x, y, rotation, alpha, xScale, yScale, width, height, plus whatever a
    // subclass adds (a fill effect's "progress", a mesh's vertices, ...). False if unknown.
    virtual bool getProperty(std::string_view name, double& out) const;
    virtual bool setProperty(std::string_view name, double value);
};

class DisplayObject : public Tweenable {
public:
    DisplayObject();
    ~DisplayObject() override;

    // --- transform and look -------------------------------------------------------------
    double x = 0, y = 0;
    double rotation = 0;  // degrees
    double xScale = 1, yScale = 1;
    double anchorX, anchorY;  // 0..1 over the object's box; the global default at creation
    bool isVisible = true;
    bool isHitTestable = false;  // receives touches even when hidden by alpha 0
    BlendMode blendMode = BlendMode::Normal;

    double alpha() const { return alpha_; }
    void setAlpha(double a);  // clamped to 0..1

    // Fill of a shape, tint of an image or text. Default white.
    const Color& fillColor() const { return fill_; }
    virtual void setFillColor(const Color& c) { fill_ = c; }

    // --- names and loose fields -----------------------------------------------------------
    std::string name;   // plain fields that games set to tell colliding objects apart
    std::string cname;
    // Any other named field: an object.
    Value& data() { return data_.get(); }
    const Value& data() const { return data_.get(); }
    // A text unique to this object for its lifetime (registries, dumps).
    const std::string& identity() const { return identity_; }

    // --- size and bounds ------------------------------------------------------------------
    // A leaf's unscaled size; a group's is its children's bounding box in its own frame.
    virtual double width() const;
    virtual double height() const;
    // Sets a leaf's size (stretches a picture); ignored by groups.
    virtual void setWidth(double w) {}
    virtual void setHeight(double h) {}
    // The object's box in its own frame (before its own transform).
    virtual Bounds localBounds() const;

    Affine localTransform() const;    // own frame -> parent frame
    Affine contentTransform() const;  // own frame -> content (stage) frame
    Bounds contentBounds() const;     // axis-aligned box on screen, in content units
    Vec2 localToContent(double lx, double ly) const;
    Vec2 contentToLocal(double cx, double cy) const;

    // --- tree -------------------------------------------------------------------------------
    Group* parent() const { return parent_; }
    std::shared_ptr<DisplayObject> self() { return std::static_pointer_cast<DisplayObject>(shared_from_this()); }
    // This object as the T it is (a class of its own, or a base), for a caller to keep or a
    // callback to hold weakly; null and empty when no shared pointer holds it.
    template <class T>
    std::shared_ptr<T> selfAs() {
        static_assert(std::is_base_of_v<DisplayObject, T> || std::is_base_of_v<T, DisplayObject>);
        assert(dynamic_cast<T*>(this));
        return std::static_pointer_cast<T>(weak_from_this().lock());
    }
    template <class T>
    std::weak_ptr<T> weakSelf() {
        return selfAs<T>();
    }
    void removeSelf();
    bool isRemoved() const { return removed_; }
    bool isAlive() const override { return !removed_; }
    void toFront();
    void toBack();

    // --- input --------------------------------------------------------------------------------
    // True when a content-space point falls on this object (leaves: inside their box).
    virtual bool hitTest(double cx, double cy) const;
    // Whether the object may receive touches now: visible with all its ancestors, and seen
    // (effective alpha above 0) or hit-testable; never once removed.
    bool acceptsTouches() const;

    // --- properties for tweens ---------------------------------------------------------------
    bool getProperty(std::string_view name, double& out) const override;
    bool setProperty(std::string_view name, double value) override;

    // --- drawing --------------------------------------------------------------------------------
    // Draws the object with `toContent` as its own-frame -> content transform and `alpha` as
    // the product of its ancestors' alpha. Leaves override drawSelf.
    virtual void draw(RenderContext& rc, const Affine& toContent, float parentAlpha);
    virtual bool isGroup() const { return false; }

    // --- decorations (Effects.hpp) -----------------------------------------------------------
    // Fill effect, mask, picture corners and repeated fill: null until one is first attached.
    Decorations* decorations() const { return decorations_.get(); }
    Decorations& decorate();

protected:
    virtual void drawSelf(RenderContext& rc, const Affine& toContent, float alpha) {}
    // Called once when the object leaves the tree for good (subtree order: children first).
    virtual void onRemoved() {}

private:
    friend class Group;
    void markRemoved();

    Group* parent_ = nullptr;
    double alpha_ = 1;
    Color fill_ = Color::white();
    bool removed_ = false;
    std::string identity_;
    ValueHolder data_;
    std::unique_ptr<Decorations> decorations_;
};

class Group : public DisplayObject {
public:
    // Appends (on top); an object that has a parent is moved here.
    void insert(const std::shared_ptr<DisplayObject>& child);
    // Inserts at a 1-based position (1 = bottom); clamped to the range.
    void insert(int index, const std::shared_ptr<DisplayObject>& child);
    // Detaches without removing (the child stays alive, with no parent).
    std::shared_ptr<DisplayObject> detach(DisplayObject* child);
    int numChildren() const { return static_cast<int>(children_.size()); }
    // 1-based, like insert; nullptr out of range.
    std::shared_ptr<DisplayObject> child(int index) const;
    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }
    int indexOf(const DisplayObject* child) const;  // 1-based, 0 if absent

    double width() const override;
    double height() const override;
    Bounds localBounds() const override;
    bool hitTest(double cx, double cy) const override;
    void draw(RenderContext& rc, const Affine& toContent, float parentAlpha) override;
    bool isGroup() const override { return true; }
    // Transform from the children's frame to the group's own frame: identity, except where a
    // clipping container places its children.
    virtual Affine childFrame() const { return {}; }

    // Removes (for good) every child.
    void removeAllChildren();

protected:
    void onRemoved() override;

private:
    friend class DisplayObject;
    void takeChild(const std::shared_ptr<DisplayObject>& child, int pos);
    std::vector<std::shared_ptr<DisplayObject>> children_;
};

// The root of the tree. Scenes live in its scene layer; objects created with no parent go here.
class Stage : public Group {};

// The global default anchor for objects created from now on.
void setDefaultAnchor(double ax, double ay);
Vec2 defaultAnchor();

// A new empty group in `parent` (the current stage when null).
std::shared_ptr<Group> newGroup(Group* parent = nullptr);

// Adds `obj` to `parent`, or to the current stage when parent is null and a runtime exists.
void placeNew(const std::shared_ptr<DisplayObject>& obj, Group* parent);

}  // namespace engine
