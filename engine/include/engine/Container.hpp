#pragma once
// A clipping container: a group whose children show only inside its box. The box's width and
// height can be set and tweened ("width", "height"); anchors place the box around (x, y).
//
// Children are placed in one of two ways:
// - ChildPlacement::Centered (the default): the children's origin sits at the box's centre, so
//   a child at (0, 0) sits in the middle of the box whatever the anchors; when the box's size
//   changes, the children move with its centre.
// - ChildPlacement::FromOrigin: the children's origin is the container's own origin (x, y),
//   so the clip box moves over children that stay put when the box's size changes.
//
// The clip follows any transform of the container and its groups (turned too), and nested
// containers show the intersection of their boxes. Touches reach children only inside the box.
#include <memory>

#include "engine/Display.hpp"

namespace engine {

enum class ChildPlacement { Centered, FromOrigin };

class Container : public Group {
public:
    Container(double w, double h) : w_(w), h_(h) {}
    ChildPlacement placement = ChildPlacement::Centered;
    double width() const override { return w_; }
    double height() const override { return h_; }
    void setWidth(double w) override { w_ = w > 0 ? w : 0; }
    void setHeight(double h) override { h_ = h > 0 ? h : 0; }
    Bounds localBounds() const override;  // the clip box
    bool hitTest(double cx, double cy) const override;
    void draw(RenderContext& rc, const Affine& toContent, float parentAlpha) override;
    // Transform from the children's frame to the container's own frame.
    Affine childOffset() const;
    Affine childFrame() const override { return childOffset(); }

private:
    double w_, h_;
};

std::shared_ptr<Container> newContainer(Group* parent, double w, double h);

}  // namespace engine
