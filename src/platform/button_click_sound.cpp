#include "platform/button_click_sound.hpp"

#include "base/service_registry.hpp"
#include "engine/ui/base_button.hpp"
#include "platform/aquarium_audio_service.hpp"

namespace aq {

bool connect_button_click_sound(BaseButton& button, const std::string& unlock_reason) {
  if (button.has_marker(SKIP_BUTTON_CLICK_SOUND) || button.has_marker(BUTTON_CLICK_SOUND_CONNECTED)) return false;
  button.set_marker(BUTTON_CLICK_SOUND_CONNECTED, true);
  button.pressed.connect(button, [&button, unlock_reason] {
    // A press that reaches a button taken out of the tree (a window on its way out) is silent.
    if (!button.is_inside_tree()) return;
    auto* audio = find_service<AquariumAudioService>("Aqua_Audio");
    if (audio == nullptr) return;
    audio->unlock_audio_from_user_gesture(unlock_reason);
    audio->play_button_click();
  });
  return true;
}

}  // namespace aq
