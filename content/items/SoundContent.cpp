#include "content/items/SoundContent.h"

#include "engine/audio/AudioClipRegistry.h"

#include <array>
#include <utility>

namespace content {

namespace {

// The paths the audio settings ("VendelAudioLibrary", "AudioLibrary") name, with their
// lengths in seconds.
constexpr std::array<std::pair<const char*, float>, 11> Clips{{
    {"music/main_theme", 96.0f},
    {"sfx/success_purchase", 0.8f},
    {"sfx/item_grab", 0.15f},
    {"sfx/item_release", 0.15f},
    {"sfx/wrong_item", 0.4f},
    {"sfx/target_completed", 0.9f},
    {"sfx/cheers", 2.0f},
    {"sfx/go_to_cash_box", 0.6f},
    {"sfx/cash_box_money_tap", 0.2f},
    {"sfx/button_click", 0.1f},
    {"sfx/toggle_click", 0.1f},
}};

}  // namespace

void RegisterSoundClips() {
    for (const auto& [path, length] : Clips) {
        engine::AudioClipRegistry::Register(path, length);
    }
}

}  // namespace content
