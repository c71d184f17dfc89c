/*
 * Holds the constant looks that NoticeWindow reads at each stage of a window's life. Its
 * constructor takes the draw order and mouse filter, rebuild_frame the dimmer, and
 * play_open_animation and start_close the scales and times. A field left out of a row keeps the
 * default from NoticeLook, so changing a default there changes these windows too. Designated
 * initialisers must follow the order in which the struct declares its fields.
 */
#pragma once
// The values in which the goal and notice windows differ: drawing order, dimmer, cancel key,
// click sound, language listener, and their opening and closing animations, one row a window.

#include "notices/notice_window.hpp"

namespace aq::notice_looks {

// With no close_seconds, start_close hides the window at once and never refuses.
inline constexpr NoticeLook GOALS_WINDOW{.draw_order = 88, .dimmer_alpha = 0.36, .dimmer_press = DimmerPress::Close,
                                         .open_from_scale = 0.97, .open_scale_seconds = 0.14,
                                         .open_fade_seconds = 0.14};
// Closing shrinks the panel to 0.97 of its size while it fades over 0.10 seconds.
inline constexpr NoticeLook WAITING_REWARD{.draw_order = 89, .dimmer_alpha = 0.22, .dimmer_press = DimmerPress::Close,
                                           .open_from_scale = 0.94, .open_scale_seconds = 0.14,
                                           .open_fade_seconds = 0.14, .close_seconds = 0.10, .close_to_scale = 0.97};
// The negative alpha means no dimmer is built and the window ignores the mouse, so the screen
// beneath stays usable.
inline constexpr NoticeLook SAVE_UP_HINT{.draw_order = 84, .dimmer_alpha = -1.0, .open_from_scale = 0.98,
                                         .open_scale_seconds = 0.14, .open_fade_seconds = 0.14};
// The panel alone grows from 0.92 while the whole window, dimmer included, fades in. Closing fades
// the whole window without shrinking it, as close_to_scale stays 1.0.
inline constexpr NoticeLook FIRST_DAY_GOAL{.draw_order = 95, .dimmer_alpha = 0.30, .takes_cancel_key = true,
                                           .open_part = AnimatedPart::Panel, .open_fade_part = AnimatedPart::Window,
                                           .open_from_scale = 0.92, .open_scale_seconds = 0.24,
                                           .open_fade_seconds = 0.18, .open_overshoot = true, .close_seconds = 0.14,
                                           .close_part = AnimatedPart::Window};
// Opens with the default growth from 0.96 over 0.16 seconds.
inline constexpr NoticeLook OFFLINE_REPORT{.draw_order = 94, .dimmer_alpha = 0.34, .dimmer_press = DimmerPress::Close,
                                           .takes_cancel_key = true};
inline constexpr NoticeLook ACCOUNTANT{.draw_order = 90, .dimmer_alpha = 0.30, .dimmer_press = DimmerPress::Close};
// Its own layer draws it above everything; the white page takes the dimmer's place.
inline constexpr NoticeLook FIRST_CYCLE_PAGE{.draw_order = 0, .dimmer_alpha = -1.0, .click_sound = false,
                                             .listens_to_language = false, .open_part = AnimatedPart::Window,
                                             .open_fade_part = AnimatedPart::Window, .open_from_scale = 1.0,
                                             .open_scale_seconds = 0.35, .open_fade_seconds = 0.35,
                                             .close_seconds = 0.25, .close_part = AnimatedPart::Window};
// A press on the dimmer is swallowed by default, so it does not close this window.
inline constexpr NoticeLook SPECIAL_BIRTH{.draw_order = 120, .dimmer_alpha = 0.38, .takes_cancel_key = true,
                                          .open_from_scale = 0.72, .open_scale_seconds = 0.26,
                                          .open_fade_seconds = 0.22, .open_overshoot = true, .close_seconds = 0.14,
                                          .close_to_scale = 0.86};
// Its order of 125 beats the 120 of SPECIAL_BIRTH, so when both are shown side by side Esc goes to
// this one first.
inline constexpr NoticeLook NEW_SPECIES{.draw_order = 125, .dimmer_alpha = 0.38, .takes_cancel_key = true,
                                        .listens_to_language = false, .open_from_scale = 0.72,
                                        .open_scale_seconds = 0.25, .open_fade_seconds = 0.22, .open_overshoot = true,
                                        .close_seconds = 0.14, .close_to_scale = 0.86};
// 130 is the highest order in this table.
inline constexpr NoticeLook RARE_GUEST{.draw_order = 130, .dimmer_alpha = 0.38, .click_sound = false,
                                       .open_from_scale = 0.78, .open_scale_seconds = 0.22, .open_fade_seconds = 0.18,
                                       .open_overshoot = true, .close_seconds = 0.14, .close_to_scale = 0.86};

}  // namespace aq::notice_looks
