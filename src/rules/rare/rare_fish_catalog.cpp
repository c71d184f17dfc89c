/*
 * Serves the fixed data of the rare guest fish from a single row built in code. The lookups go
 * through row_of, which matches the id and otherwise yields an empty record, so an unknown id
 * gives zero delays and lifetimes rather than an error. The row is built on first use and shared
 * afterwards.
 */
#include "rules/rare/rare_fish_catalog.hpp"

#include "base/log.hpp"

namespace aq {

namespace {

Record make_uncle_bulb() {
  const std::string id = RareFishCatalog::RARE_GUEST_UNCLE_BULB_ID;
  // Text keys share this prefix, so the title key becomes "rare_fish.rare_guest_uncle_bulb.title".
  const std::string keys = "rare_fish." + id + ".";
  Record r = Record::object();
  r["id"] = id;
  r["title_key"] = keys + "title";
  r["short_key"] = keys + "short";
  r["desc_key"] = keys + "desc";
  r["active_desc_key"] = keys + "active_desc";
  r["gone_desc_key"] = keys + "gone_desc";
  r["popup_title_key"] = keys + "popup.title";
  r["popup_desc_key"] = keys + "popup.desc";
  r["popup_meta_key"] = keys + "popup.meta";
  r["accept_key"] = keys + "popup.accept";
  r["reject_key"] = keys + "popup.later";
  r["need_aquarium_key"] = keys + "popup.need_aquarium";
  r["left_title_key"] = keys + "left.title";
  r["left_desc_key"] = keys + "left.desc";
  r["texture_path"] = RareFishCatalog::UNCLE_BULB_TEXTURE_PATH;
  r["asset_dir"] = "assets/rare_fish/" + id + "/";
  r["life_seconds_release"] = RareFishCatalog::RELEASE_LIFE_SECONDS;
  r["life_seconds_debug"] = RareFishCatalog::DEBUG_LIFE_SECONDS;
  r["event_delay_seconds_release"] = RareFishCatalog::RELEASE_OFFER_DELAY_SECONDS;
  r["event_delay_seconds_debug"] = RareFishCatalog::DEBUG_OFFER_DELAY_SECONDS;
  // The delays are stored under a second pair of names as well; get_offer_delay_seconds reads the
  // pair with "seconds" in it, so both pairs must stay equal.
  r["event_delay_release"] = RareFishCatalog::RELEASE_OFFER_DELAY_SECONDS;
  r["event_delay_debug"] = RareFishCatalog::DEBUG_OFFER_DELAY_SECONDS;
  r["trigger_id"] = "after_first_bubble_weed";
  r["can_repeat"] = false;
  r["ignores_fish_limit"] = true;
  r["can_breed"] = false;
  r["can_sell"] = false;
  r["can_move_between_slots"] = true;
  r["visual_scale"] = 0.8;
  return r;
}

// The guest's row, built once: the screen reads it every frame.
const Record& uncle_bulb() {
  // A function-local static is initialized once, even when several threads make the first call
  // together.
  static const Record row = make_uncle_bulb();
  return row;
}

const Record& row_of(std::string_view rare_id) {
  // The empty row is static too, because callers receive a reference that must outlive this call.
  static const Record none = Record::object();
  return rare_id == RareFishCatalog::RARE_GUEST_UNCLE_BULB_ID ? uncle_bulb() : none;
}

}  // namespace

std::vector<std::string> RareFishCatalog::get_all_ids() { return {RARE_GUEST_UNCLE_BULB_ID}; }

Record RareFishCatalog::get_data(std::string_view rare_id) { return row_of(rare_id); }

const Record& RareFishCatalog::row(std::string_view rare_id) { return row_of(rare_id); }

int64_t RareFishCatalog::get_offer_delay_seconds(std::string_view rare_id) {
  // Debug builds wait 30 seconds and release builds 7200, which is two hours.
  return rec::get_int(row_of(rare_id), log::is_debug_build() ? "event_delay_seconds_debug" : "event_delay_seconds_release",
                      0);
}

// Reads the release lifetime in either kind of build: 604800 seconds, or seven days.
int64_t RareFishCatalog::get_life_seconds(std::string_view rare_id) {
  return rec::get_int(row_of(rare_id), "life_seconds_release", 0);
}

}  // namespace aq
