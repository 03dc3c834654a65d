/*
 * Fires the star spray from a repeating engine timer, and speaks the cheer through the app's sound
 * controls using names supplied by the legacy settings. Neither function keeps state between
 * calls, and without sound controls the cheer does nothing.
 */
#include "Classes/functions.hpp"

#include "AppContext.hpp"
#include "Classes/Sound/SoundControl.hpp"
#include "Classes/_____OLD___Games/LegacySettings.hpp"
#include "common/comp_lib_emitter.hpp"
#include "engine/Runtime.hpp"

namespace Classes::functions {
namespace {

constexpr double kTickMs = 10;
constexpr int kTicks = 10, kStarsATick = 3;

Sound::SoundControl* sounds() { return hasCtx() ? ctx().sound_controls.get() : nullptr; }

}  // namespace

void SprayStyleEmitter(double x, double y, engine::Group& group, const std::string& picture) {
    // Loaded here, when the spray runs, not with this module.
    auto emitter = common::comp_lib_emitter::createEmitter(120, 1, 800, 1, 0.3, picture, 20, 20);
    emitter->setColor(-1);
    auto spray = engine::newGroup(&group);
    // The callback can hold the group as a raw pointer because the timer's life is tied to that
    // same group.
    engine::rt().timers().performWithDelay(
        kTickMs,
        [emitter, s = spray.get(), x, y](engine::TimerEvent&) {
            for (int i = 0; i < kStarsATick; ++i) emitter->emit(s, x, y);
        },
        kTicks, spray);  // owned by the new group: it stops with it
}

void play_cheer() {
    const old_games::LegacySettings& legacy = old_games::settings();
    const auto cheers = legacy.get_random_cheer ? legacy.get_random_cheer() : std::nullopt;
    Sound::SoundControl* s = sounds();
    if (!s) return;
    if (!cheers || cheers->empty()) {
        s->play_effect("aplause");
        return;
    }
    // The draw counts from 1 and the vector from 0: with three names, draws 1 to 3 give indexes 0
    // to 2. The empty list has already returned above.
    const auto pick = static_cast<std::size_t>(engine::rt().random().range(1, static_cast<double>(cheers->size())) - 1);
    s->prepare_effect({{"cheer", "Assets/Sounds/Speech/" + legacy.GSelectedLanguage + "/cheer/" + (*cheers)[pick] + ".mp3"}});
    s->play_effectseq({"cheer", "aplause"});
}

}  // namespace Classes::functions
