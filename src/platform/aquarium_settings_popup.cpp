/*
 * Builds the whole control tree in the constructor and keeps pointers to the controls that change
 * later. The controls pass the user's choices to a SettingsEditor, which holds the record being
 * edited; the popup is handed to it as its view, with refresh_texts for the wording and
 * fill_controls for the values. The editor is made in ready or at the first opening, whichever
 * comes first, so code that may run earlier checks for it. Changes reported by the editor are
 * passed on through the popup's own settings_changed.
 */
#include "platform/aquarium_settings_popup.hpp"

#include <algorithm>

#include "base/service_registry.hpp"
#include "engine/tree/scene_tree.hpp"
#include "engine/tree/tween.hpp"
#include "engine/ui/box_container.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/dimmer.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/margin.hpp"
#include "engine/ui/option_list.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/scroll.hpp"
#include "engine/ui/slider.hpp"
#include "platform/aquarium_audio_service.hpp"
#include "platform/aquarium_localization.hpp"
#include "platform/button_click_sound.hpp"
#include "platform/fitted_panel.hpp"
#include "platform/popup_style.hpp"
#include "platform/touch_scroll_normalizer.hpp"
#include "platform/window_mode_service.hpp"

namespace aq {

namespace {

using namespace popup_style;

constexpr const char* UNLOCK_REASON = "settings";
constexpr double MAX_WIDTH = 600.0;
constexpr double MIN_WIDTH = 320.0;
constexpr double MAX_HEIGHT = 500.0;
constexpr double MIN_HEIGHT = 360.0;
// Taken off the full width and height once, so a centred window between its limits keeps 24 free
// on each side.
constexpr double SCREEN_MARGIN = 48.0;
constexpr double POP_SCALE = 0.96;
constexpr double POP_SECONDS = 0.16;
const Color DIMMER_COLOR{0.0, 0.0, 0.0, 0.34};
// The mute button is at least 98 x 40 and grows with its font.
constexpr int MUTE_FONT_SIZE = 25;
constexpr int LANGUAGE_ITEM_FONT_SIZE = 16;
constexpr double LANGUAGE_ITEM_SEPARATION = 8.0;
// The credit button is a 34 x 34 square: a narrower padding leaves its "?" room.
const Vector2 SQUARE_BUTTON_PADDING{4, 4};

// A card: a rounded panel with inner margins holding a column of rows.
VBox& add_card(Node& parent, const std::string& name) {
  auto& card = parent.add<FittedPanel>(name, paper(CARD, 18, 3));
  auto& margin = card.add<Margin>("Margin", 12);
  auto& rows = margin.add<VBox>("Rows");
  rows.set_separation(8);
  return rows;
}

Button& add_button(Node& parent, const std::string& name, Vector2 minimum, int font_size,
                   Vector2 padding = BUTTON_PADDING) {
  auto& button = parent.add<Button>(name);
  style_button(button, FontFace::Regular, font_size, padding);
  button.set_custom_minimum_size(minimum);
  return button;
}

// The least width of a volume title; align_volume_titles widens both titles when a translation
// needs more.
constexpr double VOLUME_TITLE_MIN_WIDTH = 104.0;
const Vector2 CREDIT_BUTTON_SIZE{34, 34};

// A row of the sound card: title, the credit button (or an empty place of its size, so both
// rows' sliders line up), slider and percent label.
Slider& add_volume_row(Node& card, const std::string& name, Label*& title, Label*& percent, Button** credit) {
  // Fills the caller's pointers for title, percent and credit button. A null credit means that the
  // row has no such button and gets the spacer.
  auto& row = card.add<HBox>(name);
  row.set_separation(8);
  title = &add_label(row, "Title", FontFace::SemiBold, 16);
  title->set_custom_minimum_size({VOLUME_TITLE_MIN_WIDTH, 34});
  title->set_align(HAlign::Left, VAlign::Center);
  if (credit != nullptr) {
    *credit = &add_button(row, "CreditButton", CREDIT_BUTTON_SIZE, 16, SQUARE_BUTTON_PADDING);
  } else {
    auto& space = row.add<Control>("CreditSpace");
    space.set_mouse_filter(MouseFilter::Ignore);
    space.set_custom_minimum_size(CREDIT_BUTTON_SIZE);
  }
  auto& slider = row.add<Slider>("Slider");
  style_slider(slider);
  slider.set_range(0.0, 1.0);
  // One step is one percent of the volume range.
  slider.set_step(0.01);
  slider.set_custom_minimum_size({0, 34});
  // The slider takes what the fixed-width neighbours leave, so both rows' sliders match only while
  // their titles are equally wide.
  slider.set_h_size_flags(SIZE_FILL | SIZE_EXPAND);
  percent = &add_label(row, "Percent", FontFace::SemiBold, 15);
  percent->set_custom_minimum_size({54, 34});
  percent->set_align(HAlign::Right, VAlign::Center);
  return slider;
}

}  // namespace

// Covers its whole parent and stops the mouse, so controls underneath get no presses while the
// window is open. It starts hidden until open_settings. The tree is built here so that the control
// pointers are set before ready or open_settings uses them.
AquariumSettingsPopup::AquariumSettingsPopup() : Control("SettingsPopup") {
  set_anchors_preset(AnchorPreset::FullRect);
  set_mouse_filter(MouseFilter::Stop);
  set_z_index(DRAW_ORDER);
  set_visible(false);
  build();
}

AquariumSettingsPopup::~AquariumSettingsPopup() = default;

void AquariumSettingsPopup::build() {
  // Added before the window so that it lies behind it: a press beside the window closes the popup.
  auto& dimmer = add<Dimmer>("Dimmer", DIMMER_COLOR);
  dimmer.set_anchors_preset(AnchorPreset::FullRect);
  dimmer.pressed.connect(*this, [this] { close_popup(); });

  window_ = &add<Panel>("Window", paper(PAPER, 26, 4));
  auto& margin = window_->add<Margin>("Margin");
  margin.set_margins(20, 16, 20, 16);
  margin.set_anchors_preset(AnchorPreset::FullRect);
  auto& rows = margin.add<VBox>("Rows");
  rows.set_separation(8);
  title_ = &add_label(rows, "Title", FontFace::SemiBold, 27);
  title_->set_align(HAlign::Center);

  // Only the cards scroll. The title and the close button are siblings of the scroll area, so they
  // stay in view when the cards are taller than the window.
  auto& body = rows.add<Scroll>("Body");
  body.set_v_size_flags(SIZE_FILL | SIZE_EXPAND);
  auto& cards = body.add<VBox>("Cards");
  cards.set_separation(8);
  build_sound_card(cards);
  build_display_card(cards);
  build_language_card(cards);
  TouchScrollNormalizer::attach_to_scroll(&body);

  close_ = &add_button(rows, "CloseButton", {220, 44}, 20);
  close_->set_h_size_flags(SIZE_SHRINK_CENTER);
  close_->pressed.connect(*this, [this] { close_popup(); });
}

void AquariumSettingsPopup::build_sound_card(Node& cards) {
  VBox& card = add_card(cards, "SoundCard");
  auto& head = card.add<HBox>("Head");
  sound_title_ = &add_label(head, "Title", FontFace::SemiBold, 21);
  sound_title_->set_h_size_flags(SIZE_FILL | SIZE_EXPAND);
  sound_title_->set_align(HAlign::Left, VAlign::Center);
  mute_ = &add_button(head, "MuteButton", {98, 40}, MUTE_FONT_SIZE);
  // The handlers are connected before the editor exists, hence the check here and in the ones
  // below.
  mute_->pressed.connect(*this, [this] {
    if (editor_) editor_->toggle_mute();
  });
  // This call also sets credit_button_, so it has to come before the connection to that button's
  // pressed signal.
  music_ = &add_volume_row(card, "MusicRow", music_title_, music_percent_, &credit_button_);
  music_->value_changed.connect(*this, [this](double value) {
    // Values that arrive while the editor is filling the controls are not sent back to it as if
    // the user had moved the slider.
    if (editor_ && !editor_->is_filling()) editor_->set_music_volume(value);
  });
  credit_button_->pressed.connect(*this, [this] {
    if (!editor_) return;
    // The editor holds whether the credit is shown; the panel follows its answer instead of
    // flipping its own visibility.
    editor_->toggle_credit();
    credit_->set_visible(editor_->is_credit_shown());
    fit_window();
  });
  credit_ = &card.add<FittedPanel>("Credit", paper(PAPER, 8, 2));
  auto& credit_margin = credit_->add<Margin>("Margin", 8);
  credit_text_ = &add_label(credit_margin, "Text", FontFace::Regular, 12);
  credit_->set_visible(false);
  effects_ = &add_volume_row(card, "EffectsRow", effects_title_, effects_percent_, nullptr);
  effects_->value_changed.connect(*this, [this](double value) {
    if (editor_ && !editor_->is_filling()) editor_->set_effects_volume(value);
  });
}

void AquariumSettingsPopup::build_display_card(Node& cards) {
  VBox& card = add_card(cards, "DisplayCard");
  display_title_ = &add_label(card, "Title", FontFace::SemiBold, 21);
  fullscreen_ = &add_button(card, "FullscreenButton", {0, 42}, 18);
  fullscreen_->pressed.connect(*this, [this] { on_fullscreen_pressed(); });
}

void AquariumSettingsPopup::build_language_card(Node& cards) {
  VBox& card = add_card(cards, "LanguageCard");
  language_title_ = &add_label(card, "Title", FontFace::SemiBold, 21);
  languages_ = &card.add<OptionList>("LanguageList");
  style_button(*languages_, FontFace::Regular, 17);
  languages_->set_custom_minimum_size({0, 42});
  languages_->set_popup_style(paper(PAPER, 14, 3));
  // Copied from the list's own style after style_button has set it, so the items differ from the
  // button only in size.
  TextStyle item_text = languages_->text_style();
  item_text.size = LANGUAGE_ITEM_FONT_SIZE;
  languages_->set_item_text_style(item_text);
  languages_->set_item_separation(LANGUAGE_ITEM_SEPARATION);
  languages_->item_selected.connect(*this, [this](int index) {
    if (!editor_) return;
    // The index is a position in language_items, the same order in which rebuild_language_list
    // adds the entries. The range check turns away an index such as -1.
    const std::vector<LanguageItem> items = editor_->language_items();
    if (index >= 0 && index < static_cast<int>(items.size())) editor_->choose_language(items[static_cast<size_t>(index)].id);
  });
  auto_hint_ = &add_label(card, "AutoHint", FontFace::Regular, 13, MUTED_INK);
  auto_hint_->set_align(HAlign::Center);
  auto_hint_->set_custom_minimum_size({0, 18});
}

// The editor comes first because refresh_texts does nothing without it. Running this again is
// harmless: the editor is kept, and buttons that already have the click sound are skipped.
void AquariumSettingsPopup::ready() {
  make_editor();
  refresh_texts();
  fit_window();
  give_buttons_click_sound();
}

void AquariumSettingsPopup::make_editor() {
  // One editor serves the popup for its whole life. It is given the address of port_, which is
  // declared before editor_ and therefore outlives it on destruction.
  if (editor_) return;
  SettingsEditor::Links links{&port_, find_service<AquariumLocalization>("Aqua_L10n"),
                              find_service<AquariumAudioService>("Aqua_Audio"),
                              find_service<WindowModeService>("WindowModeService")};
  editor_ = std::make_unique<SettingsEditor>(links, *this);
  editor_->settings_changed.connect([this](const Record& settings) { settings_changed.emit(settings); });
}

void AquariumSettingsPopup::give_buttons_click_sound() {
  // The casts give the braced list a single element type, which the range loop needs to deduce it.
  for (BaseButton* button : {static_cast<BaseButton*>(mute_), static_cast<BaseButton*>(credit_button_),
                             static_cast<BaseButton*>(fullscreen_), static_cast<BaseButton*>(close_),
                             static_cast<BaseButton*>(languages_)}) {
    connect_button_click_sound(*button, UNLOCK_REASON);
  }
}

// May come before ready, so it makes sure of the editor itself. The credit starts folded away at
// each opening, and the window is measured against the present viewport before it is shown.
void AquariumSettingsPopup::open_settings(const Record& settings) {
  make_editor();
  credit_->set_visible(false);
  editor_->open(settings);
  fit_window();
  set_visible(true);
  pop_in();
}

void AquariumSettingsPopup::close_popup() { set_visible(false); }

// Centres the window at the viewport size less the margin, held between the limits. A 1280 x 720
// viewport gives 600 x 500 at (340, 110); a width of 360 leaves 312, which is raised to 320 and
// starts at x = 20. Outside a tree the standard viewport size is used.
void AquariumSettingsPopup::fit_window() {
  const Vector2 viewport = tree() != nullptr ? tree()->viewport_size() : Vector2{SceneTree::VIEWPORT_WIDTH, SceneTree::VIEWPORT_HEIGHT};
  const double width = std::min(MAX_WIDTH, std::max(MIN_WIDTH, viewport.x - SCREEN_MARGIN));
  const double height = std::min(MAX_HEIGHT, std::max(MIN_HEIGHT, viewport.y - SCREEN_MARGIN));
  window_->set_rect({{(viewport.x - width) / 2.0, (viewport.y - height) / 2.0}, {width, height}});
  // The pivot follows the size, so pop_in scales the window about its centre.
  window_->set_pivot({width / 2.0, height / 2.0});
}

void AquariumSettingsPopup::pop_in() {
  window_->set_scale({POP_SCALE, POP_SCALE});
  window_->set_alpha(0.0);
  if (tree() == nullptr) return;
  auto tween = tree()->create_tween(*window_);
  tween->tween_property(*window_, TweenProperty::Scale, Vector2{1.0, 1.0}, POP_SECONDS, Ease::SineOut);
  // parallel makes the fade run together with the scaling instead of after it.
  tween->parallel().tween_property(*window_, TweenProperty::Alpha, 1.0, POP_SECONDS, Ease::SineOut);
}

// Sets the wording only; slider values, percents and the mute text are left to fill_controls.
void AquariumSettingsPopup::refresh_texts() {
  if (!editor_) return;
  const SettingsEditor& e = *editor_;
  title_->set_text(e.text("settings.title", "Настройки"));
  sound_title_->set_text(e.text("settings.sound.title", "Звук"));
  music_title_->set_text(e.text("settings.sound.music", "Музыка"));
  credit_button_->set_text(e.text("settings.music.info_button", "?"));
  effects_title_->set_text(e.text("settings.sound.effects", "Эффекты"));
  // Must come after both volume titles have their new text, since it measures them.
  align_volume_titles();
  display_title_->set_text(e.text("settings.display.title", "Экран"));
  language_title_->set_text(e.text("settings.language.title", "Язык"));
  close_->set_text(e.text("common.close", "Закрыть"));
  credit_text_->set_text(e.credit_text());
  // Fills in the entries without choosing one; fill_controls selects the current language.
  rebuild_language_list();
  fullscreen_->set_text(e.fullscreen_text());
  auto_hint_->set_text(e.auto_hint());
}

// Both volume titles take the width of the wider one, so the sliders start at one x.
void AquariumSettingsPopup::align_volume_titles() {
  Label* titles[] = {music_title_, effects_title_};
  double width = VOLUME_TITLE_MIN_WIDTH;
  for (Label* title : titles) {
    // The old width is cleared before measuring, and the wider need then goes to both. Needs of 90
    // and 130 give 130 twice; 80 and 95 give the floor of 104.
    title->set_custom_minimum_size({0, 34});
    width = std::max(width, title->content_minimum_size().x);
  }
  for (Label* title : titles) title->set_custom_minimum_size({width, 34});
}

void AquariumSettingsPopup::rebuild_language_list() {
  languages_->clear_items();
  int index = 0;
  // The ids count up from 0 in the order of language_items, matching the index used for selecting
  // and choosing.
  for (const LanguageItem& item : editor_->language_items()) languages_->add_item(item.title, index++);
}

void AquariumSettingsPopup::fill_controls() {
  if (!editor_) return;
  const SettingsEditor& e = *editor_;
  const Record& copy = e.settings();
  mute_->set_text(e.mute_text());
  music_->set_value(rec::get_real(copy, "music_volume", 0.8));
  effects_->set_value(rec::get_real(copy, "effects_volume", 0.85));
  music_percent_->set_text(e.music_percent());
  effects_percent_->set_text(e.effects_percent());
  languages_->select(e.selected_language_index());
  fullscreen_->set_text(e.fullscreen_text());
  auto_hint_->set_text(e.auto_hint());
}

void AquariumSettingsPopup::on_fullscreen_pressed() {
  if (!editor_) return;
  editor_->press_fullscreen();
  // Read from the window right after the press and once more after the delay, so a switch that
  // takes effect late still gets the right text. Outside a tree there is only the first reading.
  fullscreen_->set_text(editor_->fullscreen_text_from_window());
  if (tree() == nullptr) return;
  tree()->after(FULLSCREEN_REREAD_SECONDS, *this, [this] {
    if (editor_) fullscreen_->set_text(editor_->fullscreen_text_from_window());
  });
}

}  // namespace aq
