/*
 * Works out what to say about a fry and lays it out as a notice. open_for_fish stores the record
 * and calls fill, which takes the texts and prices from facts_for and hands the normalized record
 * to the picture. The stored record lets refresh_language run fill again in the new language, with
 * prices taken at that later moment. facts_for touches no widget, so it can be called without a
 * window.
 */
#include "notices/fish_birth_popup.hpp"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "base/clock.hpp"
#include "base/number_format.hpp"
#include "base/random_source.hpp"
#include "base/saturating.hpp"
#include "engine/ui/box_container.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/margin.hpp"
#include "engine/ui/panel.hpp"
#include "notices/notice_looks.hpp"
#include "notices/notice_style.hpp"
#include "notices/notice_text.hpp"
#include "platform/fish_picture.hpp"
#include "room/room_services.hpp"
#include "rules/fish/fish_color_catalog.hpp"
#include "rules/fish/fish_display_text_service.hpp"
#include "rules/fish/fish_economy.hpp"
#include "rules/fish/fish_factory.hpp"
#include "state/game_state.hpp"

namespace aq {

namespace {

// Ties a colour's rarity rank to a translation key and the text used when there is no translation.
struct RankTitle {
  int rank;
  const char* key;
  const char* fallback;
};

// Rank 0 has no row here, so title_for gives such a colour the default title.
const RankTitle RANK_TITLES[] = {
    {-1, "fish_birth.title.bad", "Странный малёк..."},   {1, "fish_birth.title.uncommon", "Необычный малёк!"},
    {2, "fish_birth.title.rare", "Редкий окрас!"},        {3, "fish_birth.title.epic", "Эпический малёк!"},
    {4, "fish_birth.title.legendary", "Легендарный малёк!"},
};

// The names in braces must match the keys of the values record in facts_for.
constexpr const char* META_FALLBACK =
    "{sex}\nОкрас: {color}\nРедкость: {rarity}\nМножитель окраса x{mult}\nМалёк сейчас: {current} {coin}\nВзрослым: {adult} {coin}";
// Both prices are computed with these same water and hunger values, so the fry's age is what sets
// them apart.
constexpr double WATER = 100.0;
constexpr double HUNGER = 100.0;
const Vector2 PREVIEW_SIZE{150, 120};

// Uses the running game's rule context when there is one; otherwise a local clock and random
// source stand in, and both live until the call returns.
Record normalized(const Record& fish) {
  if (GameState* state = room::game_state()) return FishFactory::normalize_fish_dict(fish, state->rule_context());
  SystemClock clock;
  SeededRandom random;
  return FishFactory::normalize_fish_dict(fish, RuleContext{clock, random});
}

int64_t now_unix() {
  if (GameState* state = room::game_state()) return state->now_unix();
  return static_cast<int64_t>(std::time(nullptr));
}

std::string title_for(const std::string& color_id) {
  const int rank = FishColorCatalog::get_rarity_rank(color_id);
  for (const RankTitle& title : RANK_TITLES) {
    if (title.rank == rank) return room::t(title.key, title.fallback);
  }
  return notice_text::t_or_blank("fish_birth.title.default", FishColorCatalog::get_birth_announcement_title(color_id));
}

// Prices the fish as if it had been created just over its species' adult age ago. With the default
// 24 hours that is 86400 seconds plus 1, so at now = 1000000 created_unix becomes 913599. The
// extra second puts the age past the threshold rather than exactly on it, and sat_sub keeps
// extreme times from overflowing.
int64_t adult_price(const Record& fish, int64_t now) {
  Record adult = fish;
  const Record species = FishFactory::get_species(rec::get_string(fish, "species_id", FishFactory::DEFAULT_SPECIES_ID));
  const double hours = rec::get_real(species, "adult_age_hours", 24.0);
  adult["created_unix"] = sat_sub(sat_sub(now, static_cast<int64_t>(std::llround(hours * 3600.0))), 1);
  return FishEconomy::get_sell_price(adult, WATER, HUNGER, now);
}

}  // namespace

FishBirthPopup::FishBirthPopup() : NoticeWindow("FishBirthPopup", notice_looks::SPECIAL_BIRTH) {}

FishBirthPopup::Facts FishBirthPopup::facts_for(const Record& fish, int64_t now) {
  // Everything below reads the normalized record, so the texts and both prices describe the same
  // fish.
  const Record norm = normalized(fish);
  const std::string color_id = rec::get_string(norm, "color_id");
  Facts facts;
  facts.price_now = FishEconomy::get_sell_price(norm, WATER, HUNGER, now);
  facts.price_adult = adult_price(norm, now);
  facts.title = title_for(color_id);
  const Record values{{"sex", FishDisplayTextService::get_sex_label(rec::get_string(norm, "sex"))},
                      {"color", FishDisplayTextService::get_color_title(norm)},
                      {"rarity", FishDisplayTextService::get_color_rarity(norm)},
                      {"mult", format_fixed(FishColorCatalog::get_price_mult(color_id), 2)},
                      {"current", facts.price_now},
                      {"adult", facts.price_adult},
                      {"coin", room::t("common.fishcoins", "рыбкоинов")}};
  facts.meta = room::tf("fish_birth.meta", values, META_FALLBACK);
  // The translation key is built from the colour id, and the catalog's own announcement text is
  // the fallback.
  facts.announcement =
      notice_text::t_or_blank("fish_birth.color." + color_id + ".text", FishColorCatalog::get_birth_announcement_text(color_id));
  return facts;
}

void FishBirthPopup::build() {
  VBox& rows = rebuild_frame_rows(22, 18, 18, 10);
  title_ = &notice_style::add_label(rows, "Title", FontFace::SemiBold, 26);
  title_->set_align(HAlign::Center);
  auto& row = rows.add<HBox>("Row");
  row.set_separation(14);
  preview_ = &row.add<FishPicture>("Fish");
  preview_->set_custom_minimum_size(PREVIEW_SIZE);
  preview_->set_v_size_flags(SIZE_SHRINK_CENTER);
  meta_ = &notice_style::add_label(row, "Meta", FontFace::Regular, 16);
  meta_->set_h_size_flags(SIZE_FILL | SIZE_EXPAND);
  announcement_ = &notice_style::add_label(rows, "Announcement", FontFace::Regular, 16, notice_style::MUTED_INK);
  announcement_->set_align(HAlign::Center, VAlign::Center);
  announcement_->set_v_size_flags(SIZE_FILL | SIZE_EXPAND);
  close_ = &add_button(rows, "CloseButton", 20);
  notice_style::style_primary_button(*close_, 20);
  close_->set_custom_minimum_size({180, 46});
  close_->set_h_size_flags(SIZE_SHRINK_CENTER);
  close_->pressed.connect(*this, [this] { close_popup(); });
  const Vector2 screen = viewport();
  // The screen less 48, held to 320..500 wide and 300..400 high: a 480 by 400 screen gives 432 by
  // 352.
  fit_panel({std::min(500.0, std::max(320.0, screen.x - 48.0)), std::min(400.0, std::max(300.0, screen.y - 48.0))});
  // Must come after close_ is set, since it writes that button's text. It also calls ensure_built
  // while build is still running, and so relies on that call not starting build again.
  refresh_language();
}

void FishBirthPopup::open_for_fish(const Record& fish_data) {
  ensure_built();
  clear_closing();
  // A value that is not an object is replaced by an empty record, so fill has an object to work
  // on.
  fish_ = fish_data.is_object() ? fish_data : Record::object();
  // Set before fill and kept from then on; until the first opening there is no fish to describe,
  // and refresh_language updates just the close button.
  opened_once_ = true;
  fill();
  show_animated();
}

void FishBirthPopup::fill() {
  const Facts facts = facts_for(fish_, now_unix());
  title_->set_text(facts.title);
  meta_->set_text(facts.meta);
  announcement_->set_text(facts.announcement);
  const Record norm = normalized(fish_);
  preview_->set_fish(norm, "fry");
  // Without a line drawing the preview stays empty, even when a colour layer exists.
  preview_->set_visible(preview_->has_picture());
}

void FishBirthPopup::refresh_language() {
  ensure_built();
  close_->set_text(room::t("fish_birth.close", "Ура"));
  if (opened_once_) fill();
}

void FishBirthPopup::close_popup() {
  // A window that is not shown starts no close and emits nothing; otherwise closed is emitted from
  // the callback given to start_close.
  if (is_shown()) start_close(nullptr, [this] { closed.emit(); });
}

}  // namespace aq
