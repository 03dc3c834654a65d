// Frame-animated sprites and the clock that moves them on once a frame.
#include "engine/Sprite.hpp"

#include <algorithm>
#include <cmath>

#include "DescriptorFields.hpp"
#include "engine/Log.hpp"
#include "engine/Runtime.hpp"

namespace engine {

// The sprites of one runtime. Sprites hold it weakly, so that a sprite outliving its runtime
// (a test's handle) has nothing to leave.
struct SpriteList {
    std::vector<Sprite*> sprites;  // null: a sprite that left; compacted after a step
    // Set whenever an entry is nulled, so that a step in which nobody left skips the compaction.
    bool holes = false;
};

namespace {

// Used for a sequence whose time is 0: about 33.3 ms a frame, whatever the number of frames.
constexpr double kDefaultFrameMs = 1000.0 / 30;
constexpr double kShortestFrameMs = 1;  // shorter frames could not be seen at 60 per second
constexpr double kEpsilonMs = 1e-6;     // sums of frame steps miss exact times by a hair

// Holds the one lasting strong reference to the list. Sprites keep a weak one, so their lock fails
// once the clock is gone.
class SpriteClock : public Service {
public:
    // The clock is made when the first sprite of a runtime asks for it; later sprites find the
    // same service and share its list.
    static std::shared_ptr<SpriteList> listOf(Runtime& rt) {
        auto* clock = rt.service<SpriteClock>();
        if (!clock) clock = &rt.addService(FramePhase::Tweens, std::make_unique<SpriteClock>());
        return clock->list_;
    }

    void step(double dtMs) override {
        auto& sprites = list_->sprites;
        // Sprites made by a handler during the step start moving next frame.
        const std::size_t count = sprites.size();
        // Goes by index because a handler may create a sprite, and the push_back can move the
        // vector's storage. Entries are only nulled while this runs, so an index keeps meaning the
        // same sprite.
        for (std::size_t i = 0; i < count; ++i) {
            Sprite* s = sprites[i];
            if (!s) continue;
            const auto keep = s->selfAs<Sprite>();  // a handler may drop the last handle
            s->advance(dtMs);
        }
        // Compacts only after the loop; erasing inside it would shift later sprites down and make
        // the index skip one.
        if (list_->holes) {
            std::erase(sprites, nullptr);
            list_->holes = false;
        }
    }

private:
    std::shared_ptr<SpriteList> list_ = std::make_shared<SpriteList>();
};

// An explicit list wins over start and count. Without one, start 5 and count 3 give 5, 6, 7. A
// count below 1 still gives one frame, so the result is not empty, and the clamp in setFrame
// relies on that.
std::vector<int> framesOf(const SpriteSequence& s) {
    if (!s.frames.empty()) return s.frames;
    std::vector<int> frames;
    for (int k = 0; k < std::max(1, s.count); ++k) frames.push_back(s.start + k);
    return frames;
}

// Frames listed, sheet resolved, and one line for a sequence that names frames its sheet lacks.
std::vector<SpriteSequence> normalised(std::vector<SpriteSequence> seqs, const std::shared_ptr<ImageSheet>& sheet) {
    // With no sequences given, one is made as long as the sheet's frame count, or one frame long
    // without a sheet, so that the sprite has something current to show.
    if (seqs.empty()) {
        SpriteSequence all;
        all.count = sheet ? std::max(1, sheet->frameCount()) : 1;
        seqs.push_back(std::move(all));
    }
    for (auto& s : seqs) {
        s.frames = framesOf(s);
        if (!s.sheet) s.sheet = sheet;
        // Written as a negation so that NaN is caught along with negative times. Zero then selects
        // the default frame length in advance.
        if (!(s.time >= 0)) s.time = 0;
        // Finds the first missing frame only, so a sequence logs at most one line. The frame stays
        // in the list, which keeps the sequence's length and timing.
        const auto bad = std::find_if(s.frames.begin(), s.frames.end(),
                                      [&](int f) { return !s.sheet || !s.sheet->hasFrame(f); });
        if (bad != s.frames.end())
            logLine("sprite: sequence \"" + s.name + "\" names frame " + std::to_string(*bad) + ", which its sheet (of " +
                    std::to_string(s.sheet ? s.sheet->frameCount() : 0) +
                    " frames) lacks or skipped; drawing a placeholder there");
    }
    return seqs;
}

// Frame numbers, counts and loops in a sequence stay within this, so that a damaged number
// neither overflows nor makes a list of millions of frames.
constexpr int kMostFrames = 100000;
constexpr int kMostLoops = 1000000000;
constexpr double kLongestSequenceMs = 24.0 * 60 * 60 * 1000;

// Returns nothing on success and the reason otherwise. Frames read before a bad entry stay in the
// output, so the caller has to drop the record on failure.
std::optional<std::string> readFrameList(const Value& list, std::vector<int>& frames) {
    if (!list.is_array() || list.empty() || list.size() > static_cast<std::size_t>(kMostFrames))
        return "\"frames\" is " + descriptor::shown(list) + ", not a list of 1 to " + std::to_string(kMostFrames) +
               " frame numbers";
    for (const auto& f : list) {
        const std::optional<long long> n = wholeNumberIn(f, 1, kMostFrames);
        if (!n)
            return "\"frames\" holds " + descriptor::shown(f) + ", not a frame number from 1 to " +
                   std::to_string(kMostFrames);
        frames.push_back(static_cast<int>(*n));
    }
    return std::nullopt;
}

// One sequence record into s; the reason when a field is wrong.
std::optional<std::string> readSequence(const Value& j, SpriteSequence& s) {
    if (!j.is_object()) return "it is " + descriptor::shown(j) + ", not a record";
    const auto name = j.find("name");
    if (name == j.end() || !name->is_string())
        return "\"name\" is " + (name == j.end() ? std::string("missing") : descriptor::shown(*name) + ", not a text");
    s.name = name->get<std::string>();
    // When "frames" is present, "start" and "count" are neither read nor checked.
    if (const auto frames = j.find("frames"); frames != j.end()) {
        if (auto why = readFrameList(*frames, s.frames)) return why;
    } else {
        if (auto why = descriptor::wholeField(j, "start", true, 1, kMostFrames, s.start)) return why;
        if (auto why = descriptor::wholeField(j, "count", false, 1, kMostFrames, s.count)) return why;
        // The last frame is start + count - 1: start 99990 with count 11 ends at 100000 and
        // passes, while count 12 is refused.
        if (static_cast<long long>(s.start) + s.count - 1 > kMostFrames)
            return "\"start\" + \"count\" runs past frame " + std::to_string(kMostFrames);
    }
    if (auto why = descriptor::numberField(j, "time", false, 0, false, kLongestSequenceMs, s.time)) return why;
    if (auto why = descriptor::wholeField(j, "loopCount", false, 0, kMostLoops, s.loopCount)) return why;
    if (const auto direction = j.find("loopDirection"); direction != j.end()) {
        if (!direction->is_string()) return "\"loopDirection\" is " + descriptor::shown(*direction) + ", not a text";
        // Text other than "bounce" is accepted and means plain forward loops.
        s.bounce = direction->get<std::string>() == "bounce";
    }
    return std::nullopt;
}

}  // namespace

// A bad record costs only itself: it is reported with its position counted from 1, and the others
// are kept in order. If nothing is left, the empty result makes a Sprite fall back to one sequence
// over its sheet.
std::vector<SpriteSequence> sequencesFromJson(const Value& list, const std::string& source) {
    std::vector<SpriteSequence> out;
    if (!list.is_array()) {
        logLine("sprite: " + source + ": the sequence data is not a list");
        return out;
    }
    SkipReport report("sprite: " + source);
    for (std::size_t i = 0; i < list.size(); ++i) {
        SpriteSequence s;
        if (auto why = readSequence(list[i], s))
            report.skip("sequence " + std::to_string(i + 1) + (s.name.empty() ? "" : " \"" + s.name + "\""), *why);
        else
            out.push_back(std::move(s));
    }
    return out;
}

// --- Sprite ------------------------------------------------------------------------------------

Sprite::Sprite(std::shared_ptr<ImageSheet> sheet, std::vector<SpriteSequence> sequences)
    : SheetImage(sheet), sequences_(normalised(std::move(sequences), sheet)) {
    showCurrent();
    // Without a current runtime the sprite shows its first frame but joins no clock, so only
    // direct calls to advance move it.
    if (Runtime* r = Runtime::current()) {
        auto list = SpriteClock::listOf(*r);
        list->sprites.push_back(this);
        clock_ = list;
    }
}

Sprite::~Sprite() { leaveClock(); }

void Sprite::onRemoved() {
    playing_ = false;
    leaveClock();
}

// May run twice, on removal and again in the destructor: the first call clears clock_, so the
// second finds no list. The entry is nulled rather than erased because this can happen inside a
// handler while the clock is walking the list.
void Sprite::leaveClock() {
    auto list = clock_.lock();
    clock_.reset();
    if (!list) return;
    auto it = std::find(list->sprites.begin(), list->sprites.end(), this);
    if (it == list->sprites.end()) return;
    *it = nullptr;
    list->holes = true;
}

const SpriteSequence* Sprite::current() const {
    return seq_ >= 0 && seq_ < static_cast<int>(sequences_.size()) ? &sequences_[seq_] : nullptr;
}

// Returns a reference, so the case without a sequence needs a string that outlives the call.
const std::string& Sprite::sequence() const {
    static const std::string none;
    const SpriteSequence* s = current();
    return s ? s->name : none;
}

int Sprite::numFrames() const {
    const SpriteSequence* s = current();
    return s ? static_cast<int>(s->frames.size()) : 0;
}

// Counts the positions in one pass. A bounce shows neither end twice: 4 frames give 6 positions, 1
// 2 3 4 3 2, and the next pass starts at 1 again.
int Sprite::passLength() const {
    const int n = numFrames();
    const SpriteSequence* s = current();
    return s && s->bounce && n > 1 ? 2 * n - 2 : n;
}

void Sprite::showCurrent() {
    const SpriteSequence* s = current();
    if (!s || s->frames.empty()) return;
    const int n = numFrames();
    // Positions count from 0, frames from 1. With 4 frames, positions 0 to 3 show 1 to 4; on a
    // bounce's way back position 4 shows 8 - 1 - 4 = 3 and position 5 shows 2.
    frameInSeq_ = position_ < n ? position_ + 1 : 2 * n - 1 - position_;
    showFrame(s->sheet, s->frames[frameInSeq_ - 1]);
}

void Sprite::emit(const char* phase) {
    if (!hasEventListener("sprite")) return;  // no fields to build for nobody
    dispatchEvent("sprite", Value{{"phase", phase}, {"frame", frameInSeq_}, {"sequence", sequence()}});
}

// After an end this starts over and sends "began" again. After a pause it carries on from the same
// position and the time already gathered, without a second "began".
void Sprite::play() {
    if (playing_ || isRemoved() || !current()) return;
    if (ended_) {
        position_ = pass_ = 0;
        elapsed_ = 0;
        ended_ = begun_ = false;
        showCurrent();
    }
    playing_ = true;
    ++generation_;
    if (!begun_) {
        // Set before the event, so a handler that pauses and plays again does not trigger another
        // "began".
        begun_ = true;
        emit("began");
    }
}

// Position and elapsed time are kept for the next play. The new generation makes a running advance
// stop after the current handler.
void Sprite::pause() {
    if (!playing_) return;
    playing_ = false;
    ++generation_;
}

// Picks the first sequence of that name and leaves it stopped on its first frame; play must be
// called again. An unknown name changes nothing.
void Sprite::setSequence(const std::string& name) {
    const auto it = std::find_if(sequences_.begin(), sequences_.end(), [&](const auto& s) { return s.name == name; });
    if (it == sequences_.end()) {
        logLine("sprite: no sequence named \"" + name + "\"");
        return;
    }
    seq_ = static_cast<int>(it - sequences_.begin());
    position_ = pass_ = 0;
    elapsed_ = 0;
    playing_ = begun_ = ended_ = false;
    ++generation_;
    showCurrent();
}

void Sprite::setFrame(int frameInSequence) {
    if (!current()) return;
    // Out-of-range numbers go to the nearest end. In a bounce the position is on the way forward,
    // and the passes already counted and the play state are kept.
    position_ = std::clamp(frameInSequence, 1, numFrames()) - 1;
    elapsed_ = 0;
    ++generation_;
    showCurrent();
}

// Needs a current sequence, which advance has checked. State is complete before each event, since
// a handler may change the sprite. Three frames with loopCount 2 send next, next, loop, next,
// next, ended.
void Sprite::stepFrame() {
    if (position_ + 1 < passLength()) {
        ++position_;
        showCurrent();
        emit("next");
        return;
    }
    ++pass_;
    const SpriteSequence* s = current();
    // A loopCount of 0 repeats without end. At the end the last position stays on show: the last
    // frame going forward, but frame 2 for a bounce of 4.
    if (s->loopCount > 0 && pass_ >= s->loopCount) {
        playing_ = false;
        ended_ = true;
        elapsed_ = 0;
        emit("ended");
        return;
    }
    position_ = 0;
    showCurrent();
    emit("loop");
}

void Sprite::advance(double dtMs) {
    const SpriteSequence* s = current();
    if (!playing_ || isRemoved() || !s || !(dtMs > 0)) return;
    const double scale = std::isfinite(timeScale) ? std::clamp(timeScale, 0.05, 20.0) : 1.0;
    // The time covers a whole pass, so 1000 ms over 4 frames is 250 ms each, but about 167 ms each
    // when they bounce over 6 positions.
    const double perFrame = std::max(kShortestFrameMs, s->time > 0 ? s->time / passLength() : kDefaultFrameMs);
    elapsed_ += dtMs * scale;
    // Catches up after a long frame: 100 ms at 40 ms a frame makes two steps and keeps 20 ms for
    // the next call. perFrame stays right throughout, because a change of sequence ends the loop.
    while (playing_ && elapsed_ + kEpsilonMs >= perFrame) {
        elapsed_ -= perFrame;
        const unsigned generation = generation_;
        stepFrame();
        // A handler that set the sequence, the frame or the play state, or removed the
        // sprite, has the last word for this frame.
        if (generation != generation_ || isRemoved()) return;
    }
}

std::shared_ptr<Sprite> newSprite(Group* parent, const std::shared_ptr<ImageSheet>& sheet,
                                  std::vector<SpriteSequence> sequences) {
    auto s = std::make_shared<Sprite>(sheet, std::move(sequences));
    placeNew(s, parent);
    return s;
}

}  // namespace engine
