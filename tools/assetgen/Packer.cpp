/*
 * Finds places for the frames that own a region, preferring wide spacing: a gutter of 2 units is
 * tried first, then 1, then 0. For each gutter, two skyline passes from stb run first, then up to
 * 50 runs of the maximal-rectangles packer, and the first complete placement is taken without
 * comparing it with others. The packers know only items, numbered by position in their list;
 * tryPack turns their result back into one region per frame and copies the owner's region to the
 * frames that share it.
 */
#include "Packer.hpp"

#include <algorithm>
#include <climits>
#include <optional>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>

namespace assetgen {

namespace {

struct Item {
    int index;  // frame index (0-based)
    int w, h;   // with the gutter
};

using Placement = std::vector<Rect>;  // by item, with the gutter

// All or nothing: stbrp_pack_rects returns 0 when even one rectangle found no place, and the whole
// attempt is dropped. The id carries each item's index through stb, so the result can be stored by
// item.
std::optional<Placement> packSkyline(const std::vector<Item>& items, int areaW, int areaH, int heuristic) {
    std::vector<stbrp_rect> rects;
    for (size_t i = 0; i < items.size(); ++i) {
        stbrp_rect r{};
        r.id = static_cast<int>(i);
        r.w = items[i].w;
        r.h = items[i].h;
        rects.push_back(r);
    }
    // With one node per unit of width stb works at full resolution; with fewer it may round widths
    // up and waste space. The nodes must outlive the packing call, as the context points to them.
    std::vector<stbrp_node> nodes(areaW);
    stbrp_context ctx;
    stbrp_init_target(&ctx, areaW, areaH, nodes.data(), static_cast<int>(nodes.size()));
    stbrp_setup_heuristic(&ctx, heuristic);
    if (!stbrp_pack_rects(&ctx, rects.data(), static_cast<int>(rects.size()))) return std::nullopt;
    Placement out(items.size());
    for (const auto& r : rects) out[r.id] = Rect{r.x, r.y, r.w, r.h};
    return out;
}

// Maximal rectangles: keeps every largest free rectangle and places items one by one, either
// in a fixed order or, globally, the item whose best spot scores best. Denser than a skyline,
// which the tight sheets need; several scores and orders are tried in a fixed sequence.
enum class Score { ShortSide, LongSide, Area, BottomLeft, Contact };
enum class Order { MaxSide, Area, Perimeter, Height, Width };

// An object is good for one pack() call, since free_ and used_ are never reset; tryPack builds a
// new one per attempt. The free rectangles may overlap one another, but none overlaps a placed
// region.
class MaxRects {
public:
    MaxRects(int w, int h) : w_(w), h_(h), free_{{0, 0, w, h}} {}

    // Greedy, without going back on a placement. With `global` every waiting item is rated against
    // every free rectangle in each round, and the run fails only when none of them fits; otherwise
    // only the front of the queue is tried, and the run fails as soon as that item has no spot.
    std::optional<Placement> pack(const std::vector<Item>& items, Score score, Order order, bool global) {
        std::vector<size_t> queue(items.size());
        for (size_t i = 0; i < queue.size(); ++i) queue[i] = i;
        // Largest key first; the stable sort leaves items with equal keys in manifest order, which
        // keeps the result repeatable.
        std::stable_sort(queue.begin(), queue.end(), [&](size_t a, size_t b) { return key(items[a], order) > key(items[b], order); });
        Placement out(items.size());
        while (!queue.empty()) {
            long best1 = LONG_MAX, best2 = LONG_MAX;
            size_t bestAt = 0;
            bool found = false;
            Rect bestRect;
            for (size_t q = 0; q < (global ? queue.size() : 1); ++q) {
                const Item& it = items[queue[q]];
                for (const Rect& f : free_) {
                    if (it.w > f.w || it.h > f.h) continue;
                    auto [s1, s2] = rate(f, it, score);
                    // Lower scores win and the second one breaks ties. On a full tie the spot
                    // found first stays, so queue order and then the order of free_ decide.
                    if (!found || s1 < best1 || (s1 == best1 && s2 < best2)) {
                        found = true;
                        best1 = s1;
                        best2 = s2;
                        bestAt = q;
                        bestRect = {f.x, f.y, it.w, it.h};
                    }
                }
            }
            if (!found) return std::nullopt;
            out[queue[bestAt]] = bestRect;
            used_.push_back(bestRect);
            queue.erase(queue.begin() + static_cast<long>(bestAt));
            place(bestRect);
        }
        return out;
    }

private:
    static long key(const Item& it, Order order) {
        switch (order) {
            // The factor makes the shorter side a mere tie-breaker: 40x30 gives 4000030 and goes
            // before 40x20 with 4000020. This holds while sides stay below 100000.
            case Order::MaxSide: return long(std::max(it.w, it.h)) * 100000 + std::min(it.w, it.h);
            case Order::Area: return long(it.w) * it.h;
            case Order::Perimeter: return it.w + it.h;
            case Order::Height: return long(it.h) * 100000 + it.w;
            case Order::Width: return long(it.w) * 100000 + it.h;
        }
        return 0;
    }

    // How much of a spot's edges touch the area's border or placed regions.
    long contact(int x, int y, int w, int h) const {
        long c = 0;
        if (x == 0 || x + w == w_) c += h;
        if (y == 0 || y + h == h_) c += w;
        for (const Rect& u : used_) {
            // Counts the length of the shared edge: a spot spanning y 0 to 10 beside a region
            // spanning 4 to 20 gains 6. The max with 0 covers regions that line up but lie apart.
            if (u.x == x + w || u.x + u.w == x) c += std::max(0, std::min(u.y + u.h, y + h) - std::max(u.y, y));
            if (u.y == y + h || u.y + u.h == y) c += std::max(0, std::min(u.x + u.w, x + w) - std::max(u.x, x));
        }
        return c;
    }

    // The item must fit in `f`, so dw and dh are not negative. For a 7x6 item in a 10x8 rectangle
    // they are 3 and 2: ShortSide gives {2, 3}, LongSide {3, 2} and Area {38, 2}. Contact is
    // negated because more contact is better while pack() looks for the lowest score.
    std::pair<long, long> rate(const Rect& f, const Item& it, Score score) const {
        long dw = f.w - it.w, dh = f.h - it.h;
        switch (score) {
            case Score::ShortSide: return {std::min(dw, dh), std::max(dw, dh)};
            case Score::LongSide: return {std::max(dw, dh), std::min(dw, dh)};
            case Score::Area: return {long(f.w) * f.h - long(it.w) * it.h, std::min(dw, dh)};
            case Score::BottomLeft: return {f.y + it.h, f.x};
            case Score::Contact: return {-contact(f.x, f.y, it.w, it.h), 0};
        }
        return {0, 0};
    }

    // Replaces each free rectangle that `used` cuts by up to four strips, each as long as the old
    // rectangle allows. Placing 4x3 in the corner of a free 10x10 leaves {4, 0, 6, 10} and {0, 3,
    // 10, 7}, which overlap in the far corner.
    void place(const Rect& used) {
        std::vector<Rect> next;
        for (const Rect& f : free_) {
            if (!f.overlaps(used)) {
                next.push_back(f);
                continue;
            }
            if (used.x > f.x) next.push_back({f.x, f.y, used.x - f.x, f.h});
            if (used.x + used.w < f.x + f.w) next.push_back({used.x + used.w, f.y, f.x + f.w - used.x - used.w, f.h});
            if (used.y > f.y) next.push_back({f.x, f.y, f.w, used.y - f.y});
            if (used.y + used.h < f.y + f.h) next.push_back({f.x, used.y + used.h, f.w, f.y + f.h - used.y - used.h});
        }
        // drop the free rectangles that lie inside another (of two equal ones, keep the first)
        free_.clear();
        for (size_t i = 0; i < next.size(); ++i) {
            bool inside = false;
            for (size_t j = 0; j < next.size() && !inside; ++j) {
                if (i == j) continue;
                const Rect &a = next[i], &b = next[j];
                bool contained = a.x >= b.x && a.y >= b.y && a.x + a.w <= b.x + b.w && a.y + a.h <= b.y + b.h;
                // Without the index test two equal rectangles would each count as inside the
                // other, and their space would be lost.
                inside = contained && (a != b || j < i);
            }
            if (!inside) free_.push_back(next[i]);
        }
    }

    int w_, h_;
    std::vector<Rect> free_;
    // Read only by contact().
    std::vector<Rect> used_;
};

// Packs every frame that owns its region with `gutter` units between regions.
std::optional<std::vector<Rect>> tryPack(const SheetManifest& sheet, int gutter) {
    // Each region grows by the gutter on its right and bottom; the area grows by the same so
    // that a region may still touch the right and bottom edges.
    const int areaW = sheet.content.w + gutter, areaH = sheet.content.h + gutter;
    // With a gutter of 2 and a content width of 100, two frames 49 wide become 51 each and exactly
    // fill 102: the second starts at 51 and ends at 100.
    std::vector<Item> items;
    for (size_t i = 0; i < sheet.frames.size(); ++i) {
        const FrameSpec& f = sheet.frames[i];
        if (f.shares.empty()) items.push_back({static_cast<int>(i), f.packed.w + gutter, f.packed.h + gutter});
    }
    std::optional<Placement> placed;
    for (int h : {STBRP_HEURISTIC_Skyline_BL_sortHeight, STBRP_HEURISTIC_Skyline_BF_sortHeight})
        if (!placed) placed = packSkyline(items, areaW, areaH, h);
    for (bool global : {true, false})
        for (Score s : {Score::ShortSide, Score::LongSide, Score::Area, Score::BottomLeft, Score::Contact})
            for (Order o : {Order::Area, Order::MaxSide, Order::Perimeter, Order::Height, Order::Width})
                if (!placed) placed = MaxRects(areaW, areaH).pack(items, s, o, global);
    if (!placed) return std::nullopt;

    std::vector<Rect> out(sheet.frames.size());
    for (size_t i = 0; i < items.size(); ++i) {
        const FrameSpec& f = sheet.frames[items[i].index];
        // The position is kept, but the size goes back to the packed size without the gutter.
        out[items[i].index] = Rect{(*placed)[i].x, (*placed)[i].y, f.packed.w, f.packed.h};
    }
    // A second pass, because a frame may come before the owner whose region it copies.
    for (size_t i = 0; i < sheet.frames.size(); ++i)
        if (!sheet.frames[i].shares.empty()) out[i] = out[sheet.indexOf(sheet.frames[i].shares) - 1];
    return out;
}

}  // namespace

std::vector<Rect> packSheet(const SheetManifest& sheet) {
    // The gutter shrinks only after every packer attempt at the wider one has failed.
    for (int gutter : {2, 1, 0})
        if (auto placed = tryPack(sheet, gutter)) return *placed;
    // The area leaves out gutters and shared frames. It can be below the content area and still
    // fail: two 6x6 frames need 72 units but cannot both lie in 10x10.
    long area = 0;
    for (const auto& f : sheet.frames)
        if (f.shares.empty()) area += long(f.packed.w) * f.packed.h;
    throw InputError(sheet.file, sheet.contentLine,
                     "the frames (" + std::to_string(area) + " square units) do not fit the content size " +
                         std::to_string(sheet.content.w) + "x" + std::to_string(sheet.content.h));
}

}  // namespace assetgen
