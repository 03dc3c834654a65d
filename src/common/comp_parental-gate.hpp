#pragma once
// The parental gate: a dimmed screen with a panel asking for the product of two numbers and
// four answers. The right one sends `onComplete` on the gate; the close button (50 ms later), a
// touch ending on the dim layer (100 ms later) or the back key send `onCancel`. A wrong answer
// is marked (200 ms), and 400 ms later a new question follows; answers wait meanwhile. There is
// no limit on tries. The waits run on the platform's second tween set (the app's sweeps do not
// stop them) and belong to the gate, so removing it ends them.
//
// The gate's back-key entry comes off only while it is on top: after the right answer, the
// back key or a first close, a later close or dim tap never pops the caller's entry.
#include <memory>
#include <vector>

#include "Classes/Util/Backbutton.hpp"
#include "engine/Display.hpp"
#include "engine/Text.hpp"

namespace common::comp_parental_gate {

inline constexpr const char* kFolder = "common/Images/parent-gate/";
inline constexpr double kCloseWaitMs = 50, kDimWaitMs = 100, kMarkMs = 200, kNextQuestionMs = 400;

struct Question {
    int a = 0, b = 0;          // 4 <= a <= b <= 9
    std::vector<int> answers;  // four distinct products, a x b among them, shuffled
    int right() const { return a * b; }
};

// A question drawn from the run's random generator (factors, three other products, the
// shuffle of the app's utilities).
Question drawQuestion();

class Gate : public engine::Group {
public:
    // Removes the listeners of the close button and the dim layer, and everything but the gate
    // group itself; the back-key entry is left alone.
    void clear();

    const Question& question() const { return question_; }
    bool isBusy() const { return busy_; }
    Classes::Util::Backbutton::Token backEntry() const { return backEntry_; }

private:
    friend std::shared_ptr<Gate> construct(engine::Group* parent);
    struct Answer {
        std::shared_ptr<engine::Group> button;
        std::shared_ptr<engine::DisplayObject> mark;
        std::shared_ptr<engine::Text> number;
        engine::ListenerId touch = 0;
        int value = 0;
    };

    void build(double W, double H);
    void buildAnswers(engine::Group& panel, double rowX, double rowY);
    void showQuestion();
    void answer(std::size_t index);
    void markWrong(std::size_t index);
    void nextQuestion();
    void turnBack(double waitMs);
    void cancelNow();
    void after(double ms, std::function<void()> fn);

    Question question_;
    bool busy_ = false;
    Classes::Util::Backbutton::Token backEntry_ = 0;
    std::shared_ptr<engine::DisplayObject> dim_, picture_, close_;
    std::shared_ptr<engine::Text> questionText_;
    std::shared_ptr<engine::Group> panel_;
    engine::ListenerId dimTouch_ = 0, closeTouch_ = 0, closeTap_ = 0;
    std::vector<Answer> answers_;
};

// Builds the gate in `parent` (the stage when null), pushes its back-key entry, seeds the
// random generator from the clock's whole seconds and asks the first question.
std::shared_ptr<Gate> construct(engine::Group* parent);

}  // namespace common::comp_parental_gate
