#pragma once
// The site build's window in place of a rewarded ad: the maker's channel cards and a continue
// button locked for 6 s with a countdown, ending always with success. It builds its content
// itself and is drawn above every screen.

#include <memory>

#include "engine/core/layout_registry.hpp"
#include "engine/core/node_handle.hpp"
#include "engine/ui/control.hpp"
#include "platform/promo_window.hpp"
#include "platform/site_promo_controller.hpp"

namespace aq {

class Button;
class HBox;
class Label;
class LinkOpener;

inline constexpr const char* SITE_PROMO_LAYOUT = "scenes/ui/site_promo_popup";

class SitePromoPopup final : public Control {
public:
  static constexpr int DRAW_ORDER = 1200;

  explicit SitePromoPopup(LinkOpener* links = nullptr);

  SitePromoController& controller() { return controller_; }
  void set_link_opener(LinkOpener* links);

  void ready() override;
  void process(double dt) override;

private:
  void build();
  void rebuild();
  void build_cards();
  void update_countdown();
  void hide_speedup_offers();

  SitePromoController controller_;
  Label* title_ = nullptr;
  Label* subtitle_ = nullptr;
  HBox* cards_ = nullptr;
  Label* countdown_ = nullptr;
  Button* continue_ = nullptr;
};

// Registers the promo window's layout (the window object alone).
void register_site_promo_layout(LayoutRegistry& layouts);

// Whether a node is a speed-up offer window, by its name.
bool is_speedup_offer_window(const Node& node);

}  // namespace aq
