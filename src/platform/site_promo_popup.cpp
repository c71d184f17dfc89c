/*
 * Draws the promo window and passes its events to the controller it holds. The controller calls
 * back through two hooks, one to hide the offer windows and one to rebuild, and its promo_closed
 * signal hides the window. Widgets are created once by build, while texts and cards are filled in
 * anew by rebuild at each opening. In between, process advances the countdown each frame and
 * refreshes its line and the continue button.
 */
#include "platform/site_promo_popup.hpp"

#include "base/paths.hpp"
#include "engine/core/canvas_layer.hpp"
#include "engine/tree/scene_tree.hpp"
#include "engine/ui/box_container.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/dimmer.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/margin.hpp"
#include "engine/ui/panel.hpp"
#include "platform/fitted_panel.hpp"
#include "platform/popup_style.hpp"
#include "platform/site_promo_cards.hpp"

namespace aq {

namespace {

using namespace popup_style;

constexpr Vector2 PANEL_SIZE{660, 470};
// Two cards at this width and the 12 gap take 285 + 12 + 285 = 582, within the 620 the panel
// leaves between its side margins (660 - 20 - 20).
constexpr Vector2 CARD_MINIMUM{285, 185};
const Color DIMMER_COLOR{0.0, 0.0, 0.0, 0.55};

// Changes ASCII letters only; bytes of other characters stay as they are.
std::string lower(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

Label& add_centered(Node& parent, const std::string& name, FontFace face, int size, Color color = INK) {
  Label& label = add_label(parent, name, face, size, color);
  label.set_align(HAlign::Center);
  return label;
}

// Walks the tree depth first. A window that matches is hidden and not entered, since hiding it
// covers its children too.
void hide_offers_under(Node& node) {
  for (const auto& child : node.children()) {
    if (is_speedup_offer_window(*child)) {
      child->set_visible(false);
      continue;
    }
    hide_offers_under(*child);
  }
}

}  // namespace

// The whole name must match, in any case: "SpeedupOfferPopup" does, "SpeedupOfferPopup2" does not.
bool is_speedup_offer_window(const Node& node) {
  const std::string name = lower(node.name());
  return name == "speedupofferpopup" || name == "speedup_offer_popup";
}

// The hooks capture this but run only from open_popup, so neither is called during construction.
// The window starts hidden and is shown by rebuild.
SitePromoPopup::SitePromoPopup(LinkOpener* links)
    : Control("SitePromoPopup"),
      controller_({resource_path(SitePromoCards::FILE), links, [this] { hide_speedup_offers(); }, [this] { rebuild(); }}) {
  set_anchors_preset(AnchorPreset::FullRect);
  set_mouse_filter(MouseFilter::Stop);
  set_z_index(DRAW_ORDER);
  set_visible(false);
  controller_.promo_closed.connect([this](bool) { set_visible(false); });
}

void SitePromoPopup::set_link_opener(LinkOpener* links) { controller_.set_link_opener(links); }

void SitePromoPopup::ready() {
  while (child_count() > 0) {
    // Children a layout may have given the window make way for the built content.
    remove_child(*child(0));
  }
  build();
}

// Creates the fixed widgets with empty texts; rebuild fills them. The member pointers set here do
// not own the widgets, which belong to the tree under this node.
void SitePromoPopup::build() {
  add<Dimmer>("Dimmer", DIMMER_COLOR);  // stops every press outside the panel

  const Vector2 viewport{SceneTree::VIEWPORT_WIDTH, SceneTree::VIEWPORT_HEIGHT};
  auto& panel = add<Panel>("Panel", paper(PAPER, 26, 4));
  // Half of the space left over goes to each side, which centres the panel in the viewport.
  panel.set_rect({(viewport - PANEL_SIZE) * 0.5, PANEL_SIZE});
  auto& margin = panel.add<Margin>("Margin");
  margin.set_margins(20, 18, 20, 18);
  margin.set_anchors_preset(AnchorPreset::FullRect);
  auto& rows = margin.add<VBox>("Rows");
  rows.set_separation(12);
  title_ = &add_centered(rows, "Title", FontFace::SemiBold, 27);
  subtitle_ = &add_centered(rows, "Subtitle", FontFace::Regular, 15, MUTED_INK);
  cards_ = &rows.add<HBox>("Cards");
  cards_->set_separation(12);
  cards_->set_alignment(BoxAlign::Center);
  // The card row takes the spare height, which pushes the countdown and the button to the bottom
  // of the panel.
  cards_->set_v_size_flags(SIZE_FILL | SIZE_EXPAND);
  countdown_ = &add_centered(rows, "Countdown", FontFace::Regular, 15, MUTED_INK);
  continue_ = &rows.add<Button>("ContinueButton");
  style_button(*continue_, FontFace::SemiBold, 20);
  continue_->set_custom_minimum_size({220, 44});
  continue_->set_h_size_flags(SIZE_SHRINK_CENTER);
  continue_->set_marker("skip_button_click_sound", true);
  continue_->pressed.connect(*this, [this] { controller_.press_continue(); });
}

void SitePromoPopup::hide_speedup_offers() {
  // Outside a tree there is no root to search, so nothing is hidden.
  if (tree() != nullptr) hide_offers_under(tree()->root());
}

// Runs as the last step of the controller's open_popup, when the cards and countdown lines are
// already those of this opening.
void SitePromoPopup::rebuild() {
  set_visible(true);
  // An opening may come before ready. build sets all the widget pointers together, so a null
  // title_ stands for all of them.
  if (title_ == nullptr) build();
  title_->set_text(controller_.title());
  subtitle_->set_text(controller_.subtitle());
  continue_->set_text(controller_.continue_text());
  build_cards();
  update_countdown();
}

// The old cards go first, so repeated openings do not pile up cards and each button's index refers
// to the latest reading.
void SitePromoPopup::build_cards() {
  while (cards_->child_count() > 0) cards_->remove_child(*cards_->child(0));
  size_t index = 0;
  for (const PromoCardTexts& texts : controller_.cards()) {
    auto& card = cards_->add<FittedPanel>("Card" + std::to_string(index), paper(CARD, 18, 3));
    card.set_custom_minimum_size(CARD_MINIMUM);
    auto& margin = card.add<Margin>("Margin");
    margin.set_margins(14, 12, 14, 12);
    auto& rows = margin.add<VBox>("Rows");
    rows.set_separation(8);
    add_centered(rows, "Badge", FontFace::SemiBold, 26).set_text(texts.badge);
    add_centered(rows, "Title", FontFace::SemiBold, 22).set_text(texts.title);
    Label& description = add_centered(rows, "Description", FontFace::Regular, 13, MUTED_INK);
    description.set_text(texts.description);
    description.set_v_size_flags(SIZE_FILL | SIZE_EXPAND);
    auto& open = rows.add<Button>("OpenButton", texts.button);
    style_button(open, FontFace::SemiBold, 17);
    open.set_custom_minimum_size({0, 38});
    // The index is captured by value because it grows with the loop; the second card's button
    // keeps calling press_card(1).
    open.pressed.connect(*this, [this, index] { controller_.press_card(index); });
    ++index;
  }
}

void SitePromoPopup::update_countdown() {
  countdown_->set_text(controller_.countdown_line());
  // Disabling the button mirrors the lock for the player; press_continue checks the lock itself as
  // well.
  continue_->set_disabled(!controller_.is_continue_enabled());
}

// Time moves on before the refresh, so the button unlocks in the same frame in which the lock
// ends. Hidden or not yet built, the window does nothing here.
void SitePromoPopup::process(double dt) {
  if (!controller_.is_shown() || countdown_ == nullptr) return;
  controller_.advance(dt);
  update_countdown();
}

void register_site_promo_layout(LayoutRegistry& layouts) {
  // Built without a link opener, so card buttons do nothing until set_link_opener is called, as
  // the host does.
  layouts.add(SITE_PROMO_LAYOUT, [] { return std::make_unique<SitePromoPopup>(); });
}

}  // namespace aq
