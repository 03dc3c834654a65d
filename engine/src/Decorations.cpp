// Decorations as tweenable properties, and as shaders in a leaf's draw state.
//
// One shader family covers every combination: a repeated fill, a fill effect (radial gradient
// or linear wipe) and a mask (the leaf's own, placed by its box, or a group's, placed on the
// target's pixels). Their parameters share the u_params slots below.
#include "Decorations.hpp"

#include <cmath>
#include <string>
#include <vector>

#include "engine/Image.hpp"
#include "engine/Sheet.hpp"
#include "engine/Snapshot.hpp"
#include "engine/Texture.hpp"

namespace engine {
namespace {

// --- properties ------------------------------------------------------------------------------

struct EffectField {
    std::string_view name;
    // A pointer to member lets one lookup serve every field: the table turns a name into the place
    // of a double within the struct.
    double FillEffect::*field;
};
// Names as they stand after the "effect." prefix, which decorationField() strips;
// "effect.progress" is found as "progress".
constexpr EffectField kEffectFields[] = {
    {"progress", &FillEffect::progress},       {"centerX", &FillEffect::centerX},
    {"centerY", &FillEffect::centerY},         {"innerRadius", &FillEffect::innerRadius},
    {"outerRadius", &FillEffect::outerRadius}, {"aspectRatio", &FillEffect::aspectRatio},
    {"directionX", &FillEffect::directionX},   {"directionY", &FillEffect::directionY},
    {"smoothness", &FillEffect::smoothness},
};

struct MaskField {
    std::string_view name;
    double Mask::*field;
};
constexpr MaskField kMaskFields[] = {
    {"maskX", &Mask::maskX},           {"maskY", &Mask::maskY},           {"maskScaleX", &Mask::maskScaleX},
    {"maskScaleY", &Mask::maskScaleY}, {"maskRotation", &Mask::maskRotation},
};

struct CornerField {
    std::string_view name;
    double CornerOffsets::*field;
};
// Unlike the effect names, these are matched whole, with their "path." prefix.
constexpr CornerField kCornerFields[] = {
    {"path.x1", &CornerOffsets::x1}, {"path.y1", &CornerOffsets::y1}, {"path.x2", &CornerOffsets::x2},
    {"path.y2", &CornerOffsets::y2}, {"path.x3", &CornerOffsets::x3}, {"path.y3", &CornerOffsets::y3},
    {"path.x4", &CornerOffsets::x4}, {"path.y4", &CornerOffsets::y4},
};

template <class Table>
auto findField(const Table& table, std::string_view name) -> decltype(&table[0]) {
    for (const auto& f : table)
        if (f.name == name) return &f;
    return nullptr;
}

// The leaves drawn as one picture, whose corners can move.
bool hasCorners(const DisplayObject& obj) {
    return dynamic_cast<const Image*>(&obj) || dynamic_cast<const SheetImage*>(&obj) || dynamic_cast<const Snapshot*>(&obj);
}

// Gives the address of the named value, or null if the name is unknown or the object lacks that
// decoration. Both the getter and the setter use it; the pointer is good only while the decoration
// exists.
double* decorationField(const DisplayObject& obj, std::string_view name) {
    Decorations* d = obj.decorations();
    if (!d) return nullptr;
    constexpr std::string_view kEffect = "effect.";
    if (name.starts_with(kEffect)) {
        const auto* f = findField(kEffectFields, name.substr(kEffect.size()));
        return f && d->effect ? &(d->effect.get()->*(f->field)) : nullptr;
    }
    if (const auto* f = findField(kMaskFields, name)) return d->mask ? &(d->mask.get()->*(f->field)) : nullptr;
    if (const auto* f = findField(kCornerFields, name)) return d->corners ? &(d->corners.get()->*(f->field)) : nullptr;
    if (d->fill && name == "fill.x") return &d->fill->offsetX;
    if (d->fill && name == "fill.y") return &d->fill->offsetY;
    return nullptr;
}

// --- shaders ---------------------------------------------------------------------------------

enum Feature : unsigned { kRepeat = 1, kGradient = 2, kWipe = 4, kMaskLocal = 8, kMaskScreen = 16, kFeatureCombos = 32 };

// u_params slots (vec4 each).
enum Slot { kMaskRowX = 0, kMaskRowY = 1, kTile = 2, kEffectA = 3, kEffectB = 4, kEffectC = 5, kEffectD = 6 };

// The blocks run in this order: a repeated fill replaces the base colour, then gradient, wipe and
// mask each multiply the whole vec4, as premultiplied colour needs. The factor 1 + soft lets a
// soft wipe finish: with soft 0.2, progress 1 gives at least (1.2 - 1) / 0.2 = 1 everywhere and
// progress 0 gives 0. At progress 0.5 the middle gets (0.6 - 0.5) / 0.2 = 0.5. The mask counts by
// its brightness, and places outside its picture give 0.
constexpr const char* kShadeBody = R"(
vec4 shade(vec4 base) {
    vec4 c = base;
#ifdef FX_REPEAT
    // Derivatives of the unwrapped place keep mipmapping smooth across tile edges.
    vec2 tile = v_extra * u_params[2].xy - u_params[2].zw;
    c = textureGrad(u_texture, fract(tile), dFdx(tile), dFdy(tile)) * v_color;
#endif
#ifdef FX_GRADIENT
    vec2 d = v_extra - u_params[5].xy;
    d.x /= max(u_params[6].x, 1e-5);
    float t = clamp((length(d) - u_params[5].z) / max(u_params[5].w - u_params[5].z, 1e-5), 0.0, 1.0);
    c *= mix(u_params[3], u_params[4], t);
#endif
#ifdef FX_WIPE
    float along = (dot(v_extra, u_params[3].xy) - u_params[3].z) / max(u_params[3].w - u_params[3].z, 1e-5);
    float p = u_params[4].x, soft = u_params[4].y;
    float shown = soft > 0.0 ? clamp((p * (1.0 + soft) - along) / soft, 0.0, 1.0)
                             : ((p >= 1.0 || along < p) ? 1.0 : 0.0);
    c *= shown;
#endif
#if defined(FX_MASK_LOCAL) || defined(FX_MASK_SCREEN)
#ifdef FX_MASK_LOCAL
    vec3 from = vec3(v_extra, 1.0);
#else
    vec3 from = vec3(gl_FragCoord.xy, 1.0);
#endif
    vec2 muv = vec2(dot(u_params[0].xyz, from), dot(u_params[1].xyz, from));
    float inside = step(0.0, muv.x) * step(muv.x, 1.0) * step(0.0, muv.y) * step(muv.y, 1.0);
    vec4 m = texture(u_texture2, muv);
    c *= dot(m.rgb, vec3(0.299, 0.587, 0.114)) * inside;
#endif
    return c;
}
)";

struct ShaderSource {
    std::string name, body;
};

// Builds the sources for all 32 combinations on first use and keeps them for the life of the
// program, so the references stay valid. `features` must be below kFeatureCombos. Gradient with a
// local mask is 2 + 8, named "decorations-10".
const ShaderSource& shaderSource(unsigned features) {
    static const std::vector<ShaderSource> sources = [] {
        std::vector<ShaderSource> all(kFeatureCombos);
        for (unsigned f = 0; f < kFeatureCombos; ++f) {
            std::string defines;
            if (f & kRepeat) defines += "#define FX_REPEAT 1\n";
            if (f & kGradient) defines += "#define FX_GRADIENT 1\n";
            if (f & kWipe) defines += "#define FX_WIPE 1\n";
            if (f & kMaskLocal) defines += "#define FX_MASK_LOCAL 1\n";
            if (f & kMaskScreen) defines += "#define FX_MASK_SCREEN 1\n";
            all[f] = {"decorations-" + std::to_string(f), defines + kShadeBody};
        }
        return all;
    }();
    return sources[features];
}

using Params = std::array<float, 32>;

// Slot n fills floats 4n to 4n + 3, so kTile starts at 8 and the last slot, kEffectD, ends at 27,
// within the 32.
void putSlot(Params& p, Slot slot, double a, double b, double c, double d) {
    float* s = &p[static_cast<std::size_t>(slot) * 4];
    s[0] = static_cast<float>(a), s[1] = static_cast<float>(b), s[2] = static_cast<float>(c), s[3] = static_cast<float>(d);
}

// The shader blends and multiplies premultiplied colours: red 1 at alpha 0.5 is stored as 0.5.
void putPremultiplied(Params& p, Slot slot, const Color& c) { putSlot(p, slot, c.r * c.a, c.g * c.a, c.b * c.a, c.a); }

// Mask picture place (0..1) of a point in the masked object's frame, the mask centred at `centre`.
Affine maskFromLocal(const Mask& m, Vec2 centre) {
    const double sx = m.width * m.maskScaleX, sy = m.height * m.maskScaleY;
    // Every point maps to (-1, -1), outside the 0..1 picture, and the division by zero below is
    // avoided.
    if (sx == 0 || sy == 0) return Affine{0, 0, 0, 0, -1, -1};  // a flat mask hides everything
    // Read from right to left: move the mask's centre to the origin, undo its rotation, scale its
    // size to 1, then shift -0.5..0.5 to 0..1. With width 100, scale 1, centre 0 and maskX 20, x =
    // 70 becomes 50, then 0.5, then 1, the mask's right edge.
    return Affine::translate(0.5, 0.5) * Affine::scale(1 / sx, 1 / sy) * Affine::rotateDegrees(-m.maskRotation) *
           Affine::translate(-(centre.x + m.maskX), -(centre.y + m.maskY));
}

void putMaskRows(Params& p, const Affine& m) {
    // Each row is laid out for a dot product with (x, y, 1), which is how the shader applies it.
    putSlot(p, kMaskRowX, m.a, m.c, m.tx, 0);
    putSlot(p, kMaskRowY, m.b, m.d, m.ty, 0);
}

// Returns the feature bit that goes with the values written. Gradient and wipe share slots 3 and
// 4, which works because an effect has a single kind.
unsigned putEffect(Params& p, const FillEffect& e) {
    if (e.kind == FillEffect::Kind::RadialGradient) {
        putPremultiplied(p, kEffectA, e.color1);
        putPremultiplied(p, kEffectB, e.color2);
        putSlot(p, kEffectC, e.centerX, e.centerY, e.innerRadius, e.outerRadius);
        putSlot(p, kEffectD, e.aspectRatio, 0, 0, 0);
        return kGradient;
    }
    // The wipe runs from the box corner lowest along the direction to the highest one.
    const double dx = e.directionX, dy = e.directionY;
    // Corner places are dotted with the direction. For (-1, 0) they give 0 and -1, so lo is -1 and
    // hi 0; the right edge then comes out as 0 and is shown first.
    const double lo = std::min({0.0, dx, dy, dx + dy}), hi = std::max({0.0, dx, dy, dx + dy});
    putSlot(p, kEffectA, dx, dy, lo, hi);
    // A negative smoothness becomes 0, which the shader draws as a hard edge.
    putSlot(p, kEffectB, e.progress, std::max(0.0, e.smoothness), 0, 0);
    return kWipe;
}

// --- what groups hand down ---------------------------------------------------------------------

struct InheritedLook {
    BlendMode blend = BlendMode::Normal;
    // Not owned: the group's decorations must keep the texture alive while the look is on the
    // stack.
    const Texture* mask = nullptr;
    Affine maskFromFragCoord;
};
// Each entry holds the full look at its depth, not just the change, so drawing reads only the top.
// A push may move the entries, so pointers from currentLook() must not be held across one.
thread_local std::vector<InheritedLook> t_looks;

const InheritedLook* currentLook() { return t_looks.empty() ? nullptr : &t_looks.back(); }

}  // namespace

bool getDecorationProperty(const DisplayObject& obj, std::string_view name, double& out) {
    if (const double* f = decorationField(obj, name)) {
        out = *f;
        return true;
    }
    // Corners read as 0 until they are first moved.
    if (findField(kCornerFields, name) && hasCorners(obj)) {
        // Reading does not create the corner offsets.
        out = 0;
        return true;
    }
    return false;
}

bool setDecorationProperty(DisplayObject& obj, std::string_view name, double value) {
    // Makes sure the offsets exist before the lookup. No other decoration is created this way, so
    // setting a field of a missing mask or effect returns false.
    if (findField(kCornerFields, name) && hasCorners(obj)) corners(obj);
    if (double* f = decorationField(obj, name)) {
        *f = value;
        return true;
    }
    return false;
}

bool lookIsInherited() {
    const InheritedLook* l = currentLook();
    return l && (l->blend != BlendMode::Normal || l->mask);
}

bool InheritedLookScope::push(RenderContext& rc, const DisplayObject& group, const Affine& toContent) {
    // Starts from a copy of the outer look, so a group without a blend or mask of its own passes
    // on what it was given.
    InheritedLook next = t_looks.empty() ? InheritedLook{} : t_looks.back();
    if (group.blendMode != BlendMode::Normal) next.blend = group.blendMode;
    const Decorations* d = group.decorations();
    if (d && d->mask && d->mask->texture) {
        // The group's frame is where its mask is fixed; its leaves reach it through the pixels.
        next.mask = d->mask->texture.get();
        // Read from right to left: pixel to content units, content to the group's frame, then to
        // the mask picture.
        next.maskFromFragCoord = maskFromLocal(*d->mask, {0, 0}) * toContent.inverse() * rc.unitsToFragCoord().inverse();
    }
    t_looks.push_back(next);
    return true;
}

void InheritedLookScope::pop() { t_looks.pop_back(); }

// An empty look on top hides those of the groups outside until this scope ends.
FreshLookScope::FreshLookScope() { t_looks.push_back(InheritedLook{}); }
FreshLookScope::~FreshLookScope() { t_looks.pop_back(); }

// Combines the leaf's own decorations with the look of its groups; the leaf's own blend and mask
// win over inherited ones.
void decorateLeafState(RenderContext& rc, const DisplayObject& obj, DrawState& s) {
    const InheritedLook* look = currentLook();
    if (look && s.blend == BlendMode::Normal) s.blend = look->blend;
    const Decorations* d = obj.decorations();
    Params params{};
    unsigned features = 0;
    const Bounds box = obj.localBounds();
    if (d && d->fill && d->fill->texture && d->fill->tileWidth > 0 && d->fill->tileHeight > 0) {
        features |= kRepeat;
        s.texture = d->fill->texture.get();
        // Tiles per box: a box 300 wide with tiles of 100 gives 3 repeats. The check above keeps a
        // tile size of 0 out of this division.
        putSlot(params, kTile, box.width() / d->fill->tileWidth, box.height() / d->fill->tileHeight, d->fill->offsetX,
                d->fill->offsetY);
    }
    if (d && d->effect) features |= putEffect(params, *d->effect);
    if (d && d->mask && d->mask->texture) {
        features |= kMaskLocal;
        s.texture2 = d->mask->texture.get();
        // From the place in the box (what v_extra holds) to the mask, centred on the box.
        const Affine boxToLocal{box.width(), 0, 0, box.height(), box.xMin, box.yMin};
        const Vec2 centre{(box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2};
        // Joins both steps into one matrix, so the shader goes straight from the 0..1 place in the
        // box to the mask.
        putMaskRows(params, maskFromLocal(*d->mask, centre) * boxToLocal);
    } else if (look && look->mask) {
        features |= kMaskScreen;
        s.texture2 = look->mask;
        putMaskRows(params, look->maskFromFragCoord);
    }
    // A plain leaf keeps the shader it came with; only its blend may have changed.
    if (features == 0) return;
    const ShaderSource& src = shaderSource(features);
    s.shader = rc.shader(src.name, src.body);
    s.params = params;
}

}  // namespace engine
