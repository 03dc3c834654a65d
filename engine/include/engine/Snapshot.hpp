#pragma once
// A snapshot: objects in its canvas group are rendered into a texture of the snapshot's size,
// which is then drawn like a picture (with the snapshot's own blend mode, alpha and tint).
// Children of the canvas may use any blend mode against what the canvas already holds
// (source-in paints only where the canvas is already covered). The canvas is redrawn when
// invalidate() is called; otherwise the last texture is kept. With discardCanvas, the canvas
// objects are removed after each render (they live on only in the texture).
#include <memory>

#include "engine/Display.hpp"

namespace engine {

class Texture;

class Snapshot : public DisplayObject {
public:
    Snapshot(double w, double h);
    ~Snapshot() override;
    Group& canvas() { return *canvas_; }
    std::shared_ptr<Group> canvasRef() { return canvas_; }
    void invalidate() { dirty_ = true; }
    bool discardCanvas = false;
    Color clearColor{0, 0, 0, 0};
    double width() const override { return w_; }
    double height() const override { return h_; }
    void setWidth(double w) override { w_ = w; dirty_ = true; }
    void setHeight(double h) override { h_ = h; dirty_ = true; }
    // The texture the canvas was last drawn into (null before the first draw); its pixels are
    // the snapshot's size times the screen's pixels per unit.
    const Texture* texture() const;

protected:
    void drawSelf(RenderContext& rc, const Affine& toContent, float alpha) override;
    void onRemoved() override;

private:
    double w_, h_;
    std::shared_ptr<Group> canvas_;  // children in the snapshot's box, origin at its centre
    bool dirty_ = true;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

std::shared_ptr<Snapshot> newSnapshot(Group* parent, double w, double h);

}  // namespace engine
