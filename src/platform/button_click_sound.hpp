#pragma once
// The click of a button: on each press while the button is in the tree, unlock audio for the
// gesture and play the button sound. Given once per button; a button marked
// "skip_button_click_sound" plays its own.

#include <string>

namespace aq {

class BaseButton;

inline constexpr const char* SKIP_BUTTON_CLICK_SOUND = "skip_button_click_sound";
inline constexpr const char* BUTTON_CLICK_SOUND_CONNECTED = "button_click_sound_connected";

// False when the button is marked to skip the sound or already has it.
bool connect_button_click_sound(BaseButton& button, const std::string& unlock_reason = "button_click");

}  // namespace aq
