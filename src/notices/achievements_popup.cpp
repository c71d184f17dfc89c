/*
 * Shows four lists of records as cards under tabs and turns presses on the cards into signals.
 * update_data copies the lists, picks the goal to highlight and calls rebuild_cards, which
 * discards the old cards and makes those of the active tab; a change of tab, language or attention
 * ends in the same rebuild. The cards get their callbacks and the current time from card_context.
 * Between rebuilds, process only rewrites the countdown labels. Calls that bring data, name a tab
 * or change attention run ensure_built first, because build makes the widgets they use.
 */
#include "notices/achievements_popup.hpp"

#include <algorithm>
#include <cctype>
#include <ctime>

#include "engine/tree/scene_tree.hpp"
#include "engine/tree/tween.hpp"
#include "engine/ui/box_container.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/margin.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/scroll.hpp"
#include "notices/collection_cards.hpp"
#include "notices/notice_looks.hpp"
#include "notices/notice_style.hpp"
#include "platform/touch_scroll_normalizer.hpp"
#include "room/room_services.hpp"
#include "state/game_state.hpp"

namespace aq {

namespace {

// One tab's strings: the name show_tab matches, the button's node name, then a text key and
// fallback for the caption and for the empty list.
struct TabInfo {
  const char* name;
  const char* node;
  const char* key;
  const char* fallback;
  const char* empty_key;
  const char* empty_fallback;
};

// Indexed by TabId, and the loops below cast positions back to TabId, so the rows must keep the
// order of the enum. Names stay in lower case, because show_tab lowers its input before comparing.
const TabInfo TABS[] = {
    {"available", "Available", "goals.tab.available", "Доступно", "goals.empty.available", "Пока нет доступных достижений."},
    {"claimed", "Claimed", "goals.tab.claimed", "Получено", "goals.empty.claimed", "Пока пусто. Рыбы делают вид, что заняты."},
    {"decor", "Decor", "goals.tab.decor", "Декор", "goals.empty.decor",
     "Декора пока нет. Комната ждёт, когда её перестанут игнорировать."},
    {"rare", "Rare", "goals.tab.rare", "Редкости", "goals.empty.rare",
     "Редкостей пока нет. Самая странная рыба ещё притворяется обычной."},
};

const TabInfo& info(AchievementsPopup::TabId tab) { return TABS[static_cast<int>(tab)]; }

constexpr double HEADER_SIDE = 44.0;
constexpr double TOAST_FADE_IN = 0.12;
constexpr double TOAST_HOLD = 1.25;
constexpr double TOAST_FADE_OUT = 0.22;

// Gives an empty list when the data is not an object or the key is missing or holds no array.
// Elements that are not objects are dropped, so the card code gets only objects.
std::vector<Record> records_under(const Record& data, const char* key) {
  std::vector<Record> out;
  if (!data.is_object() || !data.contains(key) || !data[key].is_array()) return out;
  for (const Record& element : data[key]) {
    if (element.is_object()) out.push_back(element);
  }
  return out;
}

std::string trimmed_lower(const std::string& text) {
  const size_t begin = text.find_first_not_of(" \t\r\n");
  if (begin == std::string::npos) return "";
  const size_t end = text.find_last_not_of(" \t\r\n");
  std::string out = text.substr(begin, end - begin + 1);
  // The unsigned char parameter matters: std::tolower is undefined for a negative char, which
  // bytes of non-ASCII text can be.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

}  // namespace

AchievementsPopup::AchievementsPopup() : NoticeWindow("AchievementsPopup", notice_looks::GOALS_WINDOW) {}

Vector2 AchievementsPopup::window_size_for(Vector2 viewport) {
  // The viewport share and the safe margin both limit the size, and the smaller wins: 800x600
  // allows 704 (not 756) by 492 (not 556), both under the full 760x520. On a very small viewport
  // the floors of 320 and 300 win.
  const double largest_w = std::max(320.0, std::min(WINDOW_MAX_VIEWPORT_WIDTH_MULT * viewport.x, viewport.x - 2 * WINDOW_SAFE_MARGIN));
  const double largest_h = std::max(300.0, std::min(WINDOW_MAX_VIEWPORT_HEIGHT_MULT * viewport.y, viewport.y - 2 * WINDOW_SAFE_MARGIN));
  return {std::min(WINDOW_WIDTH, largest_w), std::min(WINDOW_HEIGHT, largest_h)};
}

// Cards made before the window entered a drawn tree had no pictures to load.
void AchievementsPopup::ready() {
  NoticeWindow::ready();
  rebuild_cards();
}

void AchievementsPopup::build() {
  VBox& rows = rebuild_frame_rows(18, 14, 16, 10);
  build_header(rows);
  build_tabs(rows);
  list_ = &rows.add<Scroll>("List");
  list_->set_v_size_flags(SIZE_FILL | SIZE_EXPAND);
  list_->set_custom_minimum_size({0, 100});
  cards_ = &list_->add<VBox>("Cards");
  cards_->set_separation(10);
  TouchScrollNormalizer::attach_to_scroll(list_);
  // The toast hangs on the panel and not in the rows, so it takes no room from the list;
  // fit_window places it by hand.
  auto& toast = panel()->add<Panel>("Toast", StyleBox::flat(notice_style::TOAST, 12));
  toast.set_mouse_filter(MouseFilter::Ignore);
  toast.set_visible(false);
  toast_ = &toast;
  toast_text_ = &notice_style::add_label(toast, "Text", FontFace::SemiBold, 17, notice_style::PAPER, false);
  toast_text_->set_align(HAlign::Center, VAlign::Center);
  toast_text_->set_anchors_preset(AnchorPreset::FullRect);
  // These two come last: fit_window places the toast, and refresh_language sets the title and
  // fills the cards, so the widgets must exist.
  fit_window();
  refresh_language();
}

void AchievementsPopup::build_header(Node& rows) {
  auto& header = rows.add<HBox>("Header");
  // Balances the close button on the other side, so the title is centred in the header.
  auto& reserve = header.add<Control>("Reserve");
  reserve.set_custom_minimum_size({HEADER_SIDE, HEADER_SIDE});
  reserve.set_mouse_filter(MouseFilter::Ignore);
  title_ = &notice_style::add_label(header, "Title", FontFace::SemiBold, 26, notice_style::INK, false);
  title_->set_align(HAlign::Center, VAlign::Center);
  title_->set_h_size_flags(SIZE_FILL | SIZE_EXPAND);
  close_ = &add_button(header, "CloseButton", 24);
  close_->set_text(popup_style::CLOSE_GLYPH);
  close_->set_custom_minimum_size({HEADER_SIDE, HEADER_SIDE});
  close_->pressed.connect(*this, [this] { close_popup(); });
}

void AchievementsPopup::build_tabs(Node& rows) {
  auto& tabs = rows.add<HBox>("Tabs");
  tabs.set_separation(8);
  for (int i = 0; i < 4; ++i) {
    const auto tab = static_cast<TabId>(i);
    Button& button = add_button(tabs, info(tab).node, 17);
    button.set_h_size_flags(SIZE_FILL | SIZE_EXPAND);
    button.set_custom_minimum_size({0, 42});
    // The tab is captured by value, since the loop's variable is gone when a press comes. Pressing
    // the active tab keeps its cards and scroll position.
    button.pressed.connect(*this, [this, tab] {
      if (tab != active_tab_) select_tab(tab);
    });
    tabs_[i] = &button;
  }
}

void AchievementsPopup::fit_window() {
  const Vector2 size = window_size_for(viewport());
  fit_panel(size);
  // In a 704x492 window the toast sits at x 24, y 418 and is 656 wide, leaving 28 below it.
  toast_->set_rect({{24, size.y - 74}, {size.x - 48, 46}});
}

// Returns a reference to the member list, so a later update_data changes what it refers to.
const std::vector<Record>& AchievementsPopup::list_of(TabId tab) const {
  switch (tab) {
    case TabId::AVAILABLE: return available_;
    case TabId::CLAIMED: return claimed_;
    case TabId::DECOR: return decor_;
    case TabId::RARE: break;
  }
  return rare_;
}

// The cards are rebuilt before the window is shown, so it opens on the new data. The tab chosen
// earlier stays active, with its list back at the top.
void AchievementsPopup::open_with_data(const Record& data) {
  ensure_built();
  update_data(data);
  fit_window();
  list_->set_scroll_offset(0);
  show_animated();
}

// Replaces all four lists, so a key missing from the data empties its tab. The attention id has to
// be found before the rebuild, which hands it to the cards and the tab styling.
void AchievementsPopup::update_data(const Record& data) {
  ensure_built();
  available_ = records_under(data, "available");
  claimed_ = records_under(data, "claimed");
  decor_ = records_under(data, "decor");
  rare_ = records_under(data, "rare");
  // The rebuild writes fresh countdown texts, so the next refresh is a full interval away.
  refresh_accumulator_ = 0.0;
  recompute_attention();
  rebuild_cards();
}

// An unknown name changes nothing, and "collection" is accepted for "rare". Unlike a press, naming
// the active tab still scrolls to the top and rebuilds.
void AchievementsPopup::show_tab(const std::string& tab_name) {
  ensure_built();
  std::string name = trimmed_lower(tab_name);
  if (name == "collection") name = "rare";
  for (int i = 0; i < 4; ++i) {
    if (name == TABS[i].name) {
      select_tab(static_cast<TabId>(i));
      return;
    }
  }
}

void AchievementsPopup::select_tab(TabId tab) {
  active_tab_ = tab;
  list_->set_scroll_offset(0);
  rebuild_cards();
}

void AchievementsPopup::set_attention_enabled(bool enabled) {
  ensure_built();
  attention_enabled_ = enabled;
  recompute_attention();
  rebuild_cards();
}

// Takes the first ready goal in list order. The id stays empty when attention is off or no goal is
// ready, and restyle_tabs reads that as no highlight.
void AchievementsPopup::recompute_attention() {
  attention_id_.clear();
  if (!attention_enabled_) return;
  for (const Record& item : available_) {
    if (rec::get_string(item, "status") == "ready") {
      attention_id_ = rec::get_string(item, "id");
      return;
    }
  }
}

// Gathers what the cards need at this moment. The callbacks capture this window and only emit its
// signals, so listeners carry out the action.
GoalCardContext AchievementsPopup::card_context() {
  GoalCardContext context;
  context.make_button = [this](Node& parent, const std::string& name, bool skip_click) -> Button& {
    Button& button = add_button(parent, name, 16, skip_click);
    return button;
  };
  // Points at the member, so the same warnings object serves one rebuild after another.
  context.warnings = &warnings_;
  context.attention_id = attention_id_;
  if (GameState* state = room::game_state()) {
    context.current_slot_id = state->current_slot_id;
    // The sign is tested first, so has_aquarium is not asked about a negative slot id.
    context.current_has_aquarium = state->current_slot_id >= 0 && state->has_aquarium(state->current_slot_id);
    context.now_unix = state->now_unix();
  } else {
    // Without a game state the system clock stands in for the game's own time.
    context.now_unix = static_cast<int64_t>(std::time(nullptr));
  }
  context.claim = [this](const std::string& id) { achievement_claim_requested.emit(id); };
  context.apply_decor = [this](const std::string& id) { decor_apply_requested.emit(id); };
  context.rare_action = [this](const std::string& id, const std::string& action) { rare_fish_action_requested.emit(id, action); };
  return context;
}

void AchievementsPopup::rebuild_cards() {
  notice_style::discard_children(*cards_);
  // The entries belong to the discarded cards. Only the rare tab fills the list again, so on the
  // other tabs there is nothing to refresh.
  countdowns_.clear();
  restyle_tabs();
  const GoalCardContext context = card_context();
  const std::vector<Record>& items = list_of(active_tab_);
  if (items.empty()) {
    Label& empty = notice_style::add_label(*cards_, "EmptyText", FontFace::Regular, 17, notice_style::MUTED_INK);
    empty.set_text(room::t(info(active_tab_).empty_key, info(active_tab_).empty_fallback));
    empty.set_align(HAlign::Center);
    return;
  }
  switch (active_tab_) {
    case TabId::AVAILABLE:
      for (const Record& item : items) goal_cards::add_goal_card(*cards_, item, context);
      break;
    case TabId::CLAIMED:
      for (const Record& item : items) goal_cards::add_claimed_card(*cards_, item, context);
      break;
    case TabId::DECOR:
      collection_cards::add_decor_sections(*cards_, items, context);
      break;
    case TabId::RARE:
      for (const Record& item : items) {
        Label* bottom = collection_cards::add_rare_card(*cards_, item, context);
        // Only an active guest's line is kept for refreshing. The record is stored beside the
        // label so the text can be made again later, and the handle lets refresh_countdowns skip a
        // label that is gone.
        if (bottom != nullptr && rec::get_string(item, "rare_status") == "active") {
          countdowns_.push_back({bottom->handle<Label>(), item});
        }
      }
      break;
  }
}

void AchievementsPopup::restyle_tabs() {
  for (int i = 0; i < 4; ++i) {
    const bool selected = static_cast<int>(active_tab_) == i;
    // Only the first tab can be highlighted, since the attention id is picked from the available
    // goals.
    const bool attention = i == 0 && attention_enabled_ && !attention_id_.empty();
    Button& tab = *tabs_[i];
    notice_style::style_flat_button(tab, selected ? notice_style::TAB_SELECTED : notice_style::CARD,
                                    attention ? notice_style::ATTENTION_BORDER : notice_style::BORDER,
                                    attention ? notice_style::ATTENTION_BORDER_WIDTH : notice_style::BORDER_WIDTH, 17);
    tab.set_marker("selected", selected);
    tab.set_marker("attention", attention);
    tab.set_text(room::t(TABS[i].key, TABS[i].fallback));
  }
}

bool AchievementsPopup::any_rare_visiting() const {
  return std::any_of(rare_.begin(), rare_.end(), [](const Record& item) { return rec::get_string(item, "rare_status") == "active"; });
}

// Time adds up only while the window is shown on the rare tab with an active guest. The sum
// restarts from zero instead of keeping the excess, so frames of 0.4 seconds give a refresh every
// 1.2 seconds.
void AchievementsPopup::process(double dt) {
  if (!is_shown() || active_tab_ != TabId::RARE || !any_rare_visiting()) return;
  refresh_accumulator_ += dt;
  if (refresh_accumulator_ < RARE_TIMER_REFRESH_INTERVAL) return;
  refresh_accumulator_ = 0.0;
  refresh_countdowns();
}

// Only the countdown lines change with the clock, so they are rewritten where they stand and
// the card buttons (one may be under a pressing pointer) stay as they are.
void AchievementsPopup::refresh_countdowns() {
  // Made anew for each refresh, because the context holds the time the countdown is worked out
  // from.
  const GoalCardContext context = card_context();
  for (LiveCountdown& live : countdowns_) {
    if (Label* label = live.label.get()) label->set_text(collection_cards::rare_bottom_text(live.item, context));
  }
}

void AchievementsPopup::show_status_toast(const std::string& message) {
  if (toast_ == nullptr) return;
  // The tween of an earlier toast would go on fading and then hide the new message.
  if (toast_tween_) toast_tween_->kill();
  toast_text_->set_text(message);
  toast_->set_visible(true);
  toast_->set_alpha(0.0);
  if (tree() == nullptr) return;
  toast_tween_ = tree()->create_tween(*toast_);
  // Fade in, hold and fade out run in turn and take 0.12 + 1.25 + 0.22 = 1.59 seconds; the
  // callback then hides the toast.
  toast_tween_->tween_property(*toast_, TweenProperty::Alpha, 1.0, TOAST_FADE_IN);
  toast_tween_->tween_interval(TOAST_HOLD);
  toast_tween_->tween_property(*toast_, TweenProperty::Alpha, 0.0, TOAST_FADE_OUT);
  toast_tween_->tween_callback([this] { toast_->set_visible(false); });
}

void AchievementsPopup::show_reward_received_toast() {
  show_status_toast(room::t("goals.reward_received.toast", "Награда получена"));
}

void AchievementsPopup::show_refusal_toast(const std::string& message) {
  show_status_toast(message.empty() ? room::t("goals.rare.action.need_aquarium", "Нужен аквариум") : message);
}

void AchievementsPopup::refresh_language() {
  ensure_built();
  title_->set_text(room::t("goals.title", "Достижения"));
  // The rebuild also renames the tabs through restyle_tabs and writes the empty-list text, so only
  // the title is set here.
  rebuild_cards();
}

// A window that is not shown is left alone, so popup_closed is not emitted for it.
void AchievementsPopup::close_popup() {
  if (!is_shown()) return;
  start_close(nullptr, [this] { popup_closed.emit(); });
}

}  // namespace aq
