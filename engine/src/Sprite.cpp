// Frame-animated sprites and the clock that moves them on once a frame.
#include "engine/Sprite.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Log.hpp"
#include "engine/Runtime.hpp"

namespace engine {

// The sprites of one runtime. Sprites hold it weakly, so that a sprite outliving its runtime
// (a test's handle) has nothing to leave.
struct SpriteList {
    std::vector<Sprite*> sprites;  // null: a sprite that left; compacted after a step
    bool holes = false;
};

namespace {

constexpr double kDefaultFrameMs = 1000.0 / 30;
constexpr double kShortestFrameMs = 1;  // shorter frames could not be seen at 60 per second
constexpr double kEpsilonMs = 1e-6;     // sums of frame steps miss exact times by a hair

class SpriteClock : public Service {
public:
    static std::shared_ptr<SpriteList> listOf(Runtime& rt) {
        auto* clock = rt.service<SpriteClock>();
        if (!clock) clock = &rt.addService(FramePhase::Tweens, std::make_unique<SpriteClock>());
        return clock->list_;
    }

    void step(double dtMs) override {
        auto& sprites = list_->sprites;
        // Sprites made by a handler during the step start moving next frame.
        const std::size_t count = sprites.size();
        for (std::size_t i = 0; i < count; ++i) {
            Sprite* s = sprites[i];
            if (!s) continue;
            const auto keep = s->weak_from_this().lock();  // a handler may drop the last handle
            s->advance(dtMs);
        }
        if (list_->holes) {
            std::erase(sprites, nullptr);
            list_->holes = false;
        }
    }

private:
    std::shared_ptr<SpriteList> list_ = std::make_shared<SpriteList>();
};

std::vector<int> framesOf(const SpriteSequence& s) {
    if (!s.frames.empty()) return s.frames;
    std::vector<int> frames;
    for (int k = 0; k < std::max(1, s.count); ++k) frames.push_back(s.start + k);
    return frames;
}

// Frames listed, sheet resolved, and one line for a sequence that names frames its sheet lacks.
std::vector<SpriteSequence> normalised(std::vector<SpriteSequence> seqs, const std::shared_ptr<ImageSheet>& sheet) {
    if (seqs.empty()) {
        SpriteSequence all;
        all.count = sheet ? std::max(1, sheet->frameCount()) : 1;
        seqs.push_back(std::move(all));
    }
    for (auto& s : seqs) {
        s.frames = framesOf(s);
        if (!s.sheet) s.sheet = sheet;
        if (!(s.time >= 0)) s.time = 0;
        const auto bad = std::find_if(s.frames.begin(), s.frames.end(),
                                      [&](int f) { return !s.sheet || !s.sheet->hasFrame(f); });
        if (bad != s.frames.end())
            logLine("sprite: sequence \"" + s.name + "\" names frame " + std::to_string(*bad) + ", but its sheet has " +
                    std::to_string(s.sheet ? s.sheet->frameCount() : 0) + " frames; drawing a placeholder there");
    }
    return seqs;
}

bool readSequence(const Value& j, SpriteSequence& s) {
    if (!j.is_object()) return false;
    if (auto it = j.find("name"); it != j.end() && it->is_string()) s.name = it->get<std::string>();
    else return false;
    if (auto it = j.find("frames"); it != j.end()) {
        if (!it->is_array() || it->empty()) return false;
        for (const auto& f : *it) {
            if (!f.is_number_integer()) return false;
            s.frames.push_back(f.get<int>());
        }
    } else {
        const auto start = j.find("start"), count = j.find("count");
        if (start == j.end() || !start->is_number_integer()) return false;
        s.start = start->get<int>();
        s.count = count != j.end() && count->is_number_integer() ? count->get<int>() : 1;
    }
    if (auto it = j.find("time"); it != j.end()) {
        if (!it->is_number()) return false;
        s.time = it->get<double>();
    }
    if (auto it = j.find("loopCount"); it != j.end()) {
        if (!it->is_number_integer()) return false;
        s.loopCount = it->get<int>();
    }
    if (auto it = j.find("loopDirection"); it != j.end() && it->is_string()) s.bounce = it->get<std::string>() == "bounce";
    return true;
}

}  // namespace

std::vector<SpriteSequence> sequencesFromJson(const Value& list) {
    std::vector<SpriteSequence> out;
    if (!list.is_array()) {
        logLine("sprite: sequence data is not a list");
        return out;
    }
    int skipped = 0;
    for (const auto& j : list) {
        SpriteSequence s;
        if (readSequence(j, s)) out.push_back(std::move(s));
        else ++skipped;
    }
    if (skipped > 0) logLine("sprite: skipped " + std::to_string(skipped) + " entries of sequence data that are not sequences");
    return out;
}

// --- Sprite ------------------------------------------------------------------------------------

Sprite::Sprite(std::shared_ptr<ImageSheet> sheet, std::vector<SpriteSequence> sequences)
    : SheetImage(sheet), sequences_(normalised(std::move(sequences), sheet)) {
    showCurrent();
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

const std::string& Sprite::sequence() const {
    static const std::string none;
    const SpriteSequence* s = current();
    return s ? s->name : none;
}

int Sprite::numFrames() const {
    const SpriteSequence* s = current();
    return s ? static_cast<int>(s->frames.size()) : 0;
}

int Sprite::passLength() const {
    const int n = numFrames();
    const SpriteSequence* s = current();
    return s && s->bounce && n > 1 ? 2 * n - 2 : n;
}

void Sprite::showCurrent() {
    const SpriteSequence* s = current();
    if (!s || s->frames.empty()) return;
    const int n = numFrames();
    frameInSeq_ = position_ < n ? position_ + 1 : 2 * n - 1 - position_;
    showFrame(s->sheet, s->frames[frameInSeq_ - 1]);
}

void Sprite::emit(const char* phase) {
    if (!hasEventListener("sprite")) return;  // no fields to build for nobody
    dispatchEvent("sprite", Value{{"phase", phase}, {"frame", frameInSeq_}, {"sequence", sequence()}});
}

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
        begun_ = true;
        emit("began");
    }
}

void Sprite::pause() {
    if (!playing_) return;
    playing_ = false;
    ++generation_;
}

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
    position_ = std::clamp(frameInSequence, 1, numFrames()) - 1;
    elapsed_ = 0;
    ++generation_;
    showCurrent();
}

void Sprite::stepFrame() {
    if (position_ + 1 < passLength()) {
        ++position_;
        showCurrent();
        emit("next");
        return;
    }
    ++pass_;
    const SpriteSequence* s = current();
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
    const double perFrame = std::max(kShortestFrameMs, s->time > 0 ? s->time / passLength() : kDefaultFrameMs);
    elapsed_ += dtMs * scale;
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
