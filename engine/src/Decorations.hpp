#pragma once
// What Effects.hpp attaches to a display object, and how drawing picks it up: a leaf's draw
// state gains a shader for its fill effect, mask or repeated fill, and groups hand their blend
// mode and mask down to the leaves they draw.
#include <array>
#include <memory>
#include <string_view>

#include "engine/Effects.hpp"
#include "engine/Render.hpp"

namespace engine {

struct RepeatedFill {
    std::shared_ptr<Texture> texture;
    double tileWidth = 0, tileHeight = 0;
    double offsetX = 0, offsetY = 0;  // "fill.x", "fill.y": fractions of a tile
};

struct Decorations {
    std::shared_ptr<FillEffect> effect;
    std::unique_ptr<Mask> mask;
    std::unique_ptr<CornerOffsets> corners;
    std::unique_ptr<RepeatedFill> fill;
};

// "effect.<name>", "mask...", "path.x1".."path.y4", "fill.x"/"fill.y"; false for other names
// and for decorations the object does not have (corners are made on first set).
bool getDecorationProperty(const DisplayObject& obj, std::string_view name, double& out);
bool setDecorationProperty(DisplayObject& obj, std::string_view name, double value);

// True while a group being drawn hands down a blend mode or a mask.
bool lookIsInherited();
// Adds the object's decorations, and what its groups hand down, to a leaf's draw state.
void decorateLeafState(RenderContext& rc, const DisplayObject& obj, DrawState& state);

// While alive, the leaves drawn inherit `group`'s blend mode (where theirs is normal) and mask
// (where they have none of their own).
class InheritedLookScope {
public:
    InheritedLookScope(RenderContext& rc, const DisplayObject& group, const Affine& toContent) {
        const Decorations* d = group.decorations();
        if (group.blendMode != BlendMode::Normal || (d && d->mask)) pushed_ = push(rc, group, toContent);
    }
    ~InheritedLookScope() {
        if (pushed_) pop();
    }
    InheritedLookScope(const InheritedLookScope&) = delete;
    InheritedLookScope& operator=(const InheritedLookScope&) = delete;

private:
    static bool push(RenderContext& rc, const DisplayObject& group, const Affine& toContent);
    static void pop();
    bool pushed_ = false;
};

// While alive, nothing is handed down: a snapshot's canvas draws afresh into its own target.
class FreshLookScope {
public:
    FreshLookScope();
    ~FreshLookScope();
    FreshLookScope(const FreshLookScope&) = delete;
    FreshLookScope& operator=(const FreshLookScope&) = delete;
};

}  // namespace engine
