/*
 * Builds the tutorial card, fills it with the texts of one of two kinds and reports when it
 * appears or goes. The kind is chosen first, then the card is fitted to the viewport and shown.
 * Its button only emits a signal; hiding the card is left to the listener. Changes of visibility
 * are found by comparing the current state with the last one reported, so a change made by a plain
 * set_visible is noticed too.
 */
#include "aquarium/stories/first_residents_events_tutorial_overlay.hpp"

#include "aquarium/screen/top_buttons.hpp"
#include "aquarium/stories/story_look.hpp"
#include "engine/tree/scene_tree.hpp"
#include "engine/ui/box_container.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/margin.hpp"
#include "engine/ui/panel.hpp"
#include "platform/button_click_sound.hpp"
#include "platform/popup_style.hpp"
#include "room/room_services.hpp"

namespace aq {
namespace {

struct KindTexts {
  const char* kind;
  const char* title_key;
  const char* title;
  const char* desc_key;
  const char* desc;
  const char* button_key;
  const char* button;
};

constexpr KindTexts TEXTS[] = {
    {"residents", "first_residents_tutorial.title", "Загляни к жителям", "first_residents_tutorial.desc",
     "Там живут твои рыбки, растения, цены и таймеры.", "first_residents_tutorial.button", "Открыть жителей"},
    {"events", "first_events_tutorial.title", "Проверь события", "first_events_tutorial.desc",
     "Здесь видно, когда кто вырастет, восстановится или принесёт малька.", "first_events_tutorial.button",
     "Открыть события"},
};

// Whatever is not "events" gets the first row, so the order of the table matters.
const KindTexts& texts_of(const std::string& kind) { return kind == "events" ? TEXTS[1] : TEXTS[0]; }

}  // namespace

FirstResidentsEventsTutorialOverlay::FirstResidentsEventsTutorialOverlay()
    : Control("FirstResidentsEventsTutorialOverlay") {
  set_anchors_preset(AnchorPreset::FullRect);
  set_mouse_filter(MouseFilter::Stop);
  set_visible(false);
  card_ = &add<Panel>("Card", popup_style::paper(popup_style::PAPER, 16, 3));
  card_->set_mouse_filter(MouseFilter::Stop);
  auto& margin = card_->add<Margin>("Margin", 18);
  margin.set_anchors_preset(AnchorPreset::FullRect);
  auto& content = margin.add<VBox>("Content");
  content.set_separation(10);
  title_ = &popup_style::add_label(content, "Title", FontFace::SemiBold, 22, story_look::TEXT_COLOR);
  title_->set_align(HAlign::Center, VAlign::Center);
  desc_ = &popup_style::add_label(content, "Desc", FontFace::Regular, 16, story_look::TEXT_COLOR);
  desc_->set_align(HAlign::Center, VAlign::Center);
  desc_->set_v_size_flags(SIZE_FILL | SIZE_EXPAND);
  action_ = &content.add<Button>("ActionButton");
  TopButtons::style_common(*action_);
  action_->set_custom_minimum_size({0, 44});
  action_->set_h_size_flags(SIZE_FILL);
  connect_button_click_sound(*action_);
  action_->pressed.connect(*this, [this] { primary_pressed.emit(); });
  // The card is not in a tree yet, so this uses the default viewport size; it has to be fitted
  // again before it is shown.
  fit_card();
  refresh_language();
}

void FirstResidentsEventsTutorialOverlay::set_kind(const std::string& kind) {
  // Stores one of the two known kinds, so an unknown or empty one reads back as "residents".
  kind_ = kind == "events" ? "events" : "residents";
  refresh_language();
}

void FirstResidentsEventsTutorialOverlay::refresh_language() {
  const KindTexts& texts = texts_of(kind_);
  title_->set_text(room::t(texts.title_key, texts.title));
  desc_->set_text(room::t(texts.desc_key, texts.desc));
  action_->set_text(room::t(texts.button_key, texts.button));
}

void FirstResidentsEventsTutorialOverlay::fit_card() {
  const Vector2 viewport = tree() != nullptr ? tree()->viewport_size()
                                             : Vector2{SceneTree::VIEWPORT_WIDTH, SceneTree::VIEWPORT_HEIGHT};
  set_rect({{0, 0}, viewport});
  const Vector2 size{CARD_WIDTH, CARD_HEIGHT};
  // Half of the space left over goes on each side: in a 1280 by 720 viewport the 430 by 210 card
  // starts at 425, 255.
  card_->set_rect({(viewport - size) * 0.5, size});
}

void FirstResidentsEventsTutorialOverlay::show_overlay() {
  set_visible(true);
  // Run by hand so that listeners hear of the change now and not at the next frame.
  process(0.0);
}

void FirstResidentsEventsTutorialOverlay::hide_overlay() {
  set_visible(false);
  process(0.0);
}

void FirstResidentsEventsTutorialOverlay::process(double) {
  const bool visible = is_visible();
  if (visible == was_visible_) return;
  // Stored before the signal goes out, so a listener that shows or hides the card again is
  // compared with the new state, and the same change is not reported twice.
  was_visible_ = visible;
  visibility_changed.emit(visible);
}

}  // namespace aq
