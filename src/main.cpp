// A stand-in start-up: one scene with a few shapes and a greeting, until the app's own start.
#include <memory>

#include "engine/App.hpp"
#include "engine/Shapes.hpp"
#include "engine/Text.hpp"

namespace {

class HelloScene : public engine::Scene {
public:
    void create(engine::SceneEvent&) override {
        using engine::Color;
        engine::Group* v = view();
        const auto& area = engine::rt().content();
        const double w = area.width, h = area.height;
        engine::newRect(v, w / 2, h / 2, w, h)->setFillColor(Color::rgb255(40, 110, 200));
        engine::newRoundedRect(v, w / 2, h * 0.3, w * 0.6, h * 0.15, 24)->setFillColor(Color::rgb255(250, 200, 40));
        engine::newCircle(v, w * 0.3, h * 0.65, w * 0.12)->setFillColor(Color::rgb255(230, 70, 90));
        engine::newCircle(v, w * 0.7, h * 0.65, w * 0.12)->setFillColor(Color::rgb255(90, 200, 110));
        engine::TextOptions text;
        text.text = "hello";
        text.fontSize = h * 0.06;
        engine::newText(v, text, w / 2, h * 0.3)->setFillColor(Color::rgb255(60, 40, 20));
    }
};

}  // namespace

int main(int argc, char** argv) {
    return engine::runApp(argc, argv, [](engine::Runtime& rt) {
        rt.scenes().registerScene("hello", [] { return std::make_unique<HelloScene>(); });
        rt.scenes().gotoScene("hello");
    });
}
