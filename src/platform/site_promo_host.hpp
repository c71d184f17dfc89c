#pragma once
// Makes the site promo window once, under a layer above every screen that outlives screen
// changes, and hands the same window out for every later request.

#include "engine/core/node_handle.hpp"
#include "platform/promo_window.hpp"

namespace aq {

class LinkOpener;
class SceneTree;
class SitePromoPopup;

class SitePromoHost final : public PromoWindowHost {
public:
  SitePromoHost(SceneTree& tree, LinkOpener* links) : tree_(tree), links_(links) {}
  PromoWindow* obtain_promo_window() override;

private:
  SceneTree& tree_;
  LinkOpener* links_;
  Handle<SitePromoPopup> popup_;
};

}  // namespace aq
