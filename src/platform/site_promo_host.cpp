/*
 * Keeps one promo window alive in a persistent layer and returns its controller, building the
 * window at the first request or when the handle has died.
 */
#include "platform/site_promo_host.hpp"

#include "engine/core/canvas_layer.hpp"
#include "engine/tree/scene_tree.hpp"
#include "platform/site_promo_popup.hpp"

namespace aq {

namespace {
constexpr const char* LAYER_NAME = "SitePromoLayer";
}  // namespace

PromoWindow* SitePromoHost::obtain_promo_window() {
  if (!popup_.alive()) {
    std::unique_ptr<Node> built = tree_.layouts().build(SITE_PROMO_LAYOUT);
    // A null result or a node of another type fails the cast and is replaced, which makes the
    // static_cast below valid.
    if (!dynamic_cast<SitePromoPopup*>(built.get())) built = std::make_unique<SitePromoPopup>();
    auto* popup = static_cast<SitePromoPopup*>(built.get());
    popup->set_link_opener(links_);
    tree_.persistent_layer(SitePromoPopup::DRAW_ORDER, LAYER_NAME).add_child(std::move(built));
    // The layer owns the node now; popup still points to it, since moving the unique_ptr does not
    // move the node.
    popup_ = popup->handle<SitePromoPopup>();
  }
  Node& layer = tree_.persistent_layer(SitePromoPopup::DRAW_ORDER, LAYER_NAME);
  tree_.root().raise_to_front(layer);
  return &popup_.get()->controller();
}

}  // namespace aq
