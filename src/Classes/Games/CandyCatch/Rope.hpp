#pragma once
// The chain the candy hangs from: an invisible hook above the top edge that swings from side to
// side, segments joined by pivots, and the candy at the end. A swipe anywhere on the screen lays
// a short sensor line along the finger's path; the first segment it touches loses the joint that
// holds the piece below it, so the candy falls with the segments below the cut.
#include <memory>
#include <optional>
#include <vector>

#include "engine/Input.hpp"
#include "engine/Physics.hpp"
#include "engine/Sheet.hpp"
#include "engine/Shapes.hpp"

namespace Classes::Games::CandyCatch {

class Candy;

inline constexpr const char* kCutEvent = "onCut";
inline constexpr const char* kSegmentName = "ropeSeg";
inline constexpr const char* kCandyTag = "Candy";

// 15 up to a ratio of 1.5, 27 from 2 on, 23 between.
int segmentCountFor(double aspectRatio);

// One link of the chain; `thejoint` holds the piece below it.
class RopeSegment : public engine::SheetImage {
public:
    using engine::SheetImage::SheetImage;
    std::shared_ptr<engine::PivotJoint> thejoint;
};

class Rope : public engine::Group {
public:
    static constexpr double kHookRadius = 20;
    static constexpr double kSwingMs = 4000;
    static constexpr double kCutLineThickness = 5;
    static constexpr double kCutLineFadeMs = 150;
    static constexpr double kFadeOutMs = 500;
    // A swipe narrower than this lays no line: a tap or a straight vertical swipe would make a
    // body without area.
    static constexpr double kMinCutWidth = 1;

    // Builds the hook, the segments and the hook joint, listens to touches and joins the
    // segments; the chain hangs still until animate().
    static std::shared_ptr<Rope> construct();
    // Joins each segment to the next (called once, by construct).
    void addJoints();
    // Hangs the candy below the last segment.
    void addCandy(const std::shared_ptr<Candy>& candy);
    // The endless swing of the hook (tag "Candy").
    void animate();
    void pause();
    void resume();
    // Fades the segments out and removes them (the hook with the first); the group stays with
    // the candy. Safe to call again.
    void removeRope();

    // For the game and for tests.
    double swingOffset() const { return d_; }
    double centreX() const;  // the hook's rest line, W/2
    engine::DisplayObject* hook() const { return hook_.get(); }
    const std::vector<std::shared_ptr<RopeSegment>>& segments() const { return segments_; }
    std::shared_ptr<engine::PivotJoint> hookJoint() const { return hookJoint_; }
    bool isListening() const { return touchListener_ != 0; }
    bool isCut() const { return cut_; }
    // The cut lines still on screen.
    int cutLineCount() const;

private:
    void listen();
    void stopListening();
    bool onTouch(engine::TouchEvent& e);
    void layCutLine(double x0, double y0, double x1, double y1);
    // True when this report cut the chain.
    bool onLineCollision(engine::CollisionEvent& e);
    void swingTo(double x, double back);

    double d_ = 0;
    std::shared_ptr<engine::Circle> hook_;
    std::vector<std::shared_ptr<RopeSegment>> segments_;
    std::shared_ptr<engine::PivotJoint> hookJoint_;
    engine::ListenerId touchListener_ = 0;
    std::optional<engine::Vec2> swipeStart_;
    std::vector<std::weak_ptr<engine::Polygon>> lines_;
    bool cut_ = false;
};

}  // namespace Classes::Games::CandyCatch
