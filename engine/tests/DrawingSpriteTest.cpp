// Sprites: sequences, events, time scale, frames set by hand, and listeners or the sprite
// itself removed from inside a handler.
#include <string>
#include <vector>

#include "RenderFixture.hpp"
#include "engine/Log.hpp"
#include "engine/Sprite.hpp"
#include "engine/Tween.hpp"
#include "engine/Value.hpp"

using namespace engine;
using namespace engine::test;

namespace {

// Plays sprites by advancing the runtime's clock and checks the events they send and the frame,
// size and sequence they report; nothing is drawn. The fixture's sheet gives every frame its own
// width, so a width tells which frame is shown. A sprite from make records its events in a shared
// list, which tests clear before a stretch they want to compare. Event frames are places in the
// sequence, counted from 1, not numbers in the sheet. The last two tests build sequences from JSON
// and check what is skipped.
struct Seen {
    std::string phase;
    int frame;
    bool operator==(const Seen&) const = default;
};
// Lets GoogleTest print readable events when two lists differ.
std::ostream& operator<<(std::ostream& os, const Seen& s) { return os << s.phase << " " << s.frame; }

class SpriteFixture : public RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        writeSolidPng(resources.file("strip.png"), 40, 10, {200, 100, 0});
        SheetOptions opts;
        opts.contentWidth = 40, opts.contentHeight = 10;
        // Frames 10 units apart, each of another untrimmed width: 10, 12, 14, 16.
        for (int i = 0; i < 4; ++i) {
            SheetFrame f;
            f.name = std::to_string(i + 1);
            f.x = 10 * i, f.width = 10, f.height = 10;
            f.trimmed = true, f.sourceWidth = 10 + 2 * i, f.sourceHeight = 10;
            opts.frames.push_back(f);
        }
        sheet = ImageSheet::create("strip.png", opts);
    }

    // The listener holds a raw pointer, since a shared one stored inside the sprite would keep the
    // sprite alive for ever. It also checks that each event names the sequence the sprite is on at
    // that moment.
    std::shared_ptr<Sprite> make(std::vector<SpriteSequence> seqs) {
        auto s = newSprite(nullptr, sheet, std::move(seqs));
        s->addEventListener("sprite", [this, raw = s.get()](Event& e) {
            seen.push_back({e["phase"].get<std::string>(), e["frame"].get<int>()});
            EXPECT_EQ(e["sequence"].get<std::string>(), raw->sequence());
            return false;
        });
        return s;
    }

    // The time is for one pass through the sequence, not for one frame. A loop count of 0 repeats
    // without end.
    static SpriteSequence seq(std::string name, std::vector<int> frames, double time, int loops, bool bounce = false) {
        SpriteSequence s;
        s.name = std::move(name);
        s.frames = std::move(frames);
        s.time = time;
        s.loopCount = loops;
        s.bounce = bounce;
        return s;
    }

    std::shared_ptr<ImageSheet> sheet;
    std::vector<Seen> seen;
};

TEST_F(SpriteFixture, EventsOfWholeRunsTellEachFrameChangePassAndEnd) {
    struct Case {
        const char* what;
        SpriteSequence sequence;
        double ms;
        std::vector<Seen> expected;
        bool playingAfter;
    };
    // In the first case 300 ms over three frames is 100 ms each: the second pass starts at 300
    // with "loop" and ends at 600 with "ended", still on frame 3. The bounce plays 1, 2, 3, 2 in
    // its 400 ms, so it ends on 2. The endless case shows sheet frames 4 and 2 but reports places
    // 1 and 2.
    const Case cases[] = {
        {"two passes", seq("a", {1, 2, 3}, 300, 2), 700,
         {{"began", 1}, {"next", 2}, {"next", 3}, {"loop", 1}, {"next", 2}, {"next", 3}, {"ended", 3}}, false},
        {"endless", seq("b", {4, 2}, 200, 0), 450, {{"began", 1}, {"next", 2}, {"loop", 1}, {"next", 2}, {"loop", 1}}, true},
        {"bounce", seq("c", {1, 2, 3}, 400, 1, true), 500, {{"began", 1}, {"next", 2}, {"next", 3}, {"next", 2}, {"ended", 2}}, false},
        {"one frame, twice", seq("d", {3}, 100, 2), 300, {{"began", 1}, {"loop", 1}, {"ended", 1}}, false},
        {"start and count", [] { SpriteSequence s; s.name = "e"; s.start = 2; s.count = 2; s.time = 200; s.loopCount = 1; return s; }(),
         300, {{"began", 1}, {"next", 2}, {"ended", 2}}, false},
    };
    for (const auto& c : cases) {
        seen.clear();
        auto s = make({c.sequence});
        s->play();
        runtime->advance(c.ms);
        EXPECT_EQ(seen, c.expected) << c.what;
        EXPECT_EQ(s->isPlaying(), c.playingAfter) << c.what;
        // The endless sprite would otherwise go on adding its events during the later cases.
        s->removeSelf();
    }
}

TEST_F(SpriteFixture, FramesShowTheirSheetIndicesAtTheirUntrimmedSizes) {
    auto s = make({seq("walk", {4, 2, 1}, 300, 0)});
    EXPECT_EQ(s->frameIndex(), 4);
    EXPECT_DOUBLE_EQ(s->width(), 16);
    s->play();
    runtime->advance(100);
    EXPECT_EQ(s->frame(), 2);
    EXPECT_EQ(s->frameIndex(), 2);
    EXPECT_DOUBLE_EQ(s->width(), 12);
    // 24 is twice frame 2's width of 12, and the factor 2 is what carries over: frame 1 is 10 wide
    // and shows at 20.
    s->setWidth(24);  // a stretch carries over to the next frame
    runtime->advance(100);
    EXPECT_EQ(s->frameIndex(), 1);
    EXPECT_DOUBLE_EQ(s->width(), 20);
}

TEST_F(SpriteFixture, TimeScaleChangesTheSpeedButKeepsTheFrameShown) {
    auto s = make({seq("run", {1, 2, 3, 4}, 400, 0)});
    s->play();
    runtime->advance(150);  // frame 2, halfway through it
    ASSERT_EQ(s->frame(), 2);
    // The 50 ms already spent in frame 2 are kept. The first step adds about 33 ms and reaches 83
    // of 100; the second reaches 117, which is 17 ms into frame 3.
    s->timeScale = 2;
    EXPECT_EQ(s->frame(), 2);
    runtime->step();  // 50 + 33 ms of 100: still frame 2
    EXPECT_EQ(s->frame(), 2);
    runtime->step();
    EXPECT_EQ(s->frame(), 3);
    s->timeScale = 1000;  // held to 20 times
    // 17 ms plus 333 ms is 350: past the end of frame 3, through 4 and 1, to the middle of frame
    // 2.
    runtime->step();
    EXPECT_EQ(s->frame(), 2) << "at most 20 x 16.7 ms: three frames on, past the loop";
}

TEST_F(SpriteFixture, SetFrameAndSetSequenceTakeEffectAtOnce) {
    auto s = make({seq("a", {1, 2, 3}, 300, 0), seq("b", {4, 3}, 200, 1)});
    s->play();
    runtime->advance(50);
    // Frame 1 had already used 50 of its 100 ms. If that carried over, the next 50 ms would end
    // frame 3; setting a frame starts its time anew.
    s->setFrame(3);
    EXPECT_EQ(s->frame(), 3);
    EXPECT_EQ(s->frameIndex(), 3);
    runtime->advance(50);
    EXPECT_EQ(s->frame(), 3) << "a set frame gets its full time";
    s->setFrame(99);
    EXPECT_EQ(s->frame(), 3) << "clamped";

    seen.clear();
    // Changing the sequence shows its first frame at once, here sheet frame 4, but also stops the
    // sprite, so play has to be called again.
    s->setSequence("b");
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->sequence(), "b");
    EXPECT_EQ(s->frameIndex(), 4);
    s->play();
    runtime->advance(250);
    EXPECT_EQ(seen, (std::vector<Seen>{{"began", 1}, {"next", 2}, {"ended", 2}}));

    LogCapture log;
    // An unknown name costs one log line and leaves the current sequence in place.
    s->setSequence("nope");
    EXPECT_EQ(s->sequence(), "b");
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(SpriteFixture, PauseHoldsThePlaceAndPlayAfterTheEndStartsAgain) {
    auto s = make({seq("a", {1, 2, 3}, 300, 1)});
    s->play();
    runtime->advance(150);
    s->pause();
    runtime->advance(1000);
    EXPECT_EQ(s->frame(), 2);
    s->play();
    // Frame 2 has 50 ms left and frame 3 takes 100, so the run ends after 150 of these 200 ms. The
    // time spent paused doesn't count.
    runtime->advance(200);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(seen.back(), (Seen{"ended", 3}));
    seen.clear();
    // "began" is sent from inside play, before any time passes, and the run starts again from
    // frame 1.
    s->play();
    EXPECT_EQ(seen, (std::vector<Seen>{{"began", 1}}));
}

TEST_F(SpriteFixture, ListenerRemovedInsideItsHandlerIsNotCalledAgain) {
    auto s = make({seq("a", {1, 2}, 100, 0)});
    int once = 0, always = 0;
    // Declared before the listener so the lambda can refer to it. The value arrives when
    // addEventListener returns, which is before play sends the first event.
    ListenerId id = 0;
    id = s->addEventListener("sprite", [&](Event& e) {
        if (e["phase"] == "loop") {
            ++once;
            // Removal happens while the event is being delivered. The second listener must still
            // get this event and later ones, which its count of 11 shows.
            EXPECT_TRUE(s->removeEventListener(id));
        }
        return false;
    });
    s->addEventListener("sprite", [&](Event&) { return ++always, false; });
    s->play();
    runtime->advance(500);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(always, 11) << "began, and a change every 50 ms for 500 ms";
}

TEST_F(SpriteFixture, SpriteRemovedInsideItsOwnHandlerStopsAndIsFreed) {
    std::weak_ptr<Sprite> watch;
    int calls = 0;
    {
        auto group = newGroup(nullptr);
        auto s = newSprite(group.get(), sheet, {seq("a", {1, 2, 3}, 300, 0)});
        watch = s;
        s->addEventListener("sprite", [&calls, raw = s.get()](Event& e) {
            ++calls;
            // The first "next" comes at 100 ms. After removeSelf the handler no longer touches the
            // sprite, and the rest of the 500 ms must bring no further call.
            if (e["phase"] == "next") raw->removeSelf();  // the tree held the last handle
            return false;
        });
        s->play();
    }
    ASSERT_FALSE(watch.expired());
    runtime->advance(500);
    EXPECT_TRUE(watch.expired()) << "freed once its own handler removed it";
    EXPECT_EQ(calls, 2) << "began, then the change that removed it";
}

TEST_F(SpriteFixture, RemovedSpriteNoLongerAdvancesAndASpriteMayOutliveItsRuntime) {
    auto group = newGroup(nullptr);
    auto s = make({seq("a", {1, 2, 3}, 300, 0)});
    // make puts the sprite on the stage; inserting it here moves it under the group, so that
    // removing the group removes the sprite.
    group->insert(s);
    s->play();
    group->removeSelf();  // the sprite goes with its group
    runtime->advance(500);
    EXPECT_EQ(s->frame(), 1);
    EXPECT_FALSE(s->isPlaying());
    // A removed sprite ignores even a direct advance. The survivor below was not removed by hand:
    // with 50 ms a frame, its 60 ms bring it to frame 2.
    s->advance(200);
    EXPECT_EQ(s->frame(), 1);

    auto survivor = newSprite(nullptr, sheet, {seq("a", {1, 2}, 100, 0)});
    survivor->play();
    runtime.reset();
    survivor->advance(60);  // moved by hand, with no runtime to leave
    EXPECT_EQ(survivor->frame(), 2);
}

TEST_F(SpriteFixture, NoSequencesPlaysEveryFrameAndBadFramesAreToldOnce) {
    // An empty list gives one run over the sheet's four frames.
    auto all = newSprite(nullptr, sheet, {});
    EXPECT_EQ(all->numFrames(), 4);
    LogCapture log;
    // Both numbers lie past the sheet's four frames, yet the sequence gets a single line that
    // names it.
    auto bad = newSprite(nullptr, sheet, {seq("swim", {29, 30}, 200, 0)});
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.contains("swim"));
    bad->play();
    runtime->advance(500);
    EXPECT_EQ(log.lines.size(), 1u) << "playing adds no lines";
    EXPECT_DOUBLE_EQ(bad->width(), 16) << "the placeholder's size";
}

TEST_F(SpriteFixture, SequencesFromDescriptorData) {
    // The two good records show both ways to give frames: a list, or "start" with "count". The
    // third has no name and the fourth is no object, so each is skipped with its own line.
    const Value data = Value::parse(R"([
        {"name": "explodeOut", "frames": [1, 2, 3], "time": 500, "loopCount": 0},
        {"name": "grid", "start": 2, "count": 3, "time": 300, "loopCount": 2, "loopDirection": "bounce"},
        {"frames": [1]},
        "not a sequence"])");
    LogCapture log;
    const auto seqs = sequencesFromJson(data);
    ASSERT_EQ(seqs.size(), 2u);
    EXPECT_EQ(seqs[0].name, "explodeOut");
    EXPECT_EQ(seqs[0].frames, (std::vector<int>{1, 2, 3}));
    EXPECT_DOUBLE_EQ(seqs[0].time, 500);
    EXPECT_EQ(seqs[1].start, 2);
    EXPECT_EQ(seqs[1].count, 3);
    EXPECT_EQ(seqs[1].loopCount, 2);
    EXPECT_TRUE(seqs[1].bounce);
    EXPECT_EQ(log.lines.size(), 2u) << "one line for each entry skipped";
    // Data that is not an array gives no sequences.
    EXPECT_TRUE(sequencesFromJson(Value::object()).empty());
}

// Each wrong field skips its sequence with one line naming the file, the sequence and the
// field; the other sequences stay. Nothing throws, nothing converts out of range.
TEST_F(SpriteFixture, DamagedSequenceDataSkipsTheSequenceWithOneLine) {
    struct Case {
        const char* record;
        const char* field;
    };
    // The numbers probe the limits of int as well as wrong types: 18446744073709551615 doesn't
    // fit, and 2147483647 as a start leaves no room for a count. With 99999 and 5 the message
    // names both fields, because it is the sum that is refused.
    const Case cases[] = {
        {R"({"name": 7, "frames": [1]})", "\"name\""},
        {R"({"frames": [1]})", "\"name\" is missing"},
        {R"({"name": "s", "frames": "1,2"})", "\"frames\""},
        {R"({"name": "s", "frames": []})", "\"frames\""},
        {R"({"name": "s", "frames": [1, "2"]})", "\"frames\" holds \"2\""},
        {R"({"name": "s", "frames": [1, 2.5]})", "\"frames\" holds 2.5"},
        {R"({"name": "s", "frames": [1, 0]})", "\"frames\" holds 0"},
        {R"({"name": "s", "frames": [1, 1e300]})", "\"frames\" holds 1e+300"},
        {R"({"name": "s", "frames": [18446744073709551615]})", "\"frames\""},
        {R"({"name": "s", "start": "1"})", "\"start\""},
        {R"({"name": "s"})", "\"start\" is missing"},
        {R"({"name": "s", "start": 1, "count": 2000000000})", "\"count\""},
        {R"({"name": "s", "start": 2147483647, "count": 2})", "\"start\""},
        {R"({"name": "s", "start": 99999, "count": 5})", "\"start\" + \"count\""},
        {R"({"name": "s", "frames": [1], "time": "fast"})", "\"time\""},
        {R"({"name": "s", "frames": [1], "time": -5})", "\"time\""},
        {R"({"name": "s", "frames": [1], "time": 1e308})", "\"time\""},
        {R"({"name": "s", "frames": [1], "loopCount": 1.5})", "\"loopCount\""},
        {R"({"name": "s", "frames": [1], "loopCount": -1})", "\"loopCount\""},
        {R"({"name": "s", "frames": [1], "loopDirection": 3})", "\"loopDirection\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        // The good record comes first, so the damaged one must be reported as sequence 2, counting
        // from 1, and must not take its neighbour with it.
        const Value list = Value::array({Value::parse(R"({"name": "good", "frames": [1, 2]})"), Value::parse(c.record)});
        LogCapture log;
        const auto seqs = sequencesFromJson(list, "Fx/FX.json");
        ASSERT_EQ(seqs.size(), 1u);
        EXPECT_EQ(seqs[0].name, "good");
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_TRUE(log.contains("Fx/FX.json: sequence 2")) << log.lines[0];
        EXPECT_TRUE(log.contains(c.field)) << log.lines[0];
    }
    // A file damaged throughout says a handful of lines, not one per entry.
    LogCapture log;
    // None of the nine numbers is an object. Five get a line each and the sixth line sums up the
    // other four.
    EXPECT_TRUE(sequencesFromJson(Value::array({1, 2, 3, 4, 5, 6, 7, 8, 9}), "f.json").empty());
    EXPECT_EQ(log.lines.size(), 6u);
    EXPECT_TRUE(log.contains("f.json: 4 more entries skipped"));
}

}  // namespace
