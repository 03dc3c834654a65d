#include "Classes/Games/CandyCatch/Unicorn.hpp"

#include "Assets/Images/Games/CandyCatch/CandyCatch.hpp"
#include "engine/Runtime.hpp"
#include "engine/Tween.hpp"

namespace Classes::Games::CandyCatch::Unicorn {

void Face::eat() {
    waiting->isVisible = false;
    eating->isVisible = true;
    engine::TweenOptions later;
    later.time = kEatMs;
    const std::weak_ptr<Face> weak = std::static_pointer_cast<Face>(self());
    later.onComplete = [weak] {
        if (const auto face = weak.lock()) face->wait();
    };
    engine::rt().tweens().to(self(), later);
}

void Face::wait() {
    eating->isVisible = false;
    waiting->isVisible = true;
}

std::shared_ptr<Face> construct() {
    auto face = std::make_shared<Face>();
    engine::placeNew(face, nullptr);
    face->waiting = Assets::Images::Games::CandyCatch::frameImage(face.get(), "Unicorn3");
    face->eating = Assets::Images::Games::CandyCatch::frameImage(face.get(), "Unicorn1");
    face->eating->isVisible = false;
    return face;
}

}  // namespace Classes::Games::CandyCatch::Unicorn
