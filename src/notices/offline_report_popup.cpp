/*
 * Turns a summary of the player's absence into lines of text and shows them in a scrolling notice.
 * open_report stores the summary, and refresh_language rebuilds the labels from it through
 * report_lines, so the texts can be made again without a new summary. The choice among phrase
 * variants is computed from the summary's numbers, not drawn at random, so a rebuild keeps the
 * same variants.
 */
#include "notices/offline_report_popup.hpp"

#include <algorithm>

#include "base/saturating.hpp"
#include "engine/ui/box_container.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/margin.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/scroll.hpp"
#include "notices/notice_looks.hpp"
#include "notices/notice_style.hpp"
#include "platform/countdown_text.hpp"
#include "platform/touch_scroll_normalizer.hpp"
#include "room/room_services.hpp"

namespace aq {

namespace {

// `from` is the shortest absence in seconds that belongs to the bucket, itself included.
struct Bucket {
  int64_t from;
  const char* name;
  const char* fallback;
};

// Longest first: each threshold belongs to the longer bucket.
const Bucket BUCKETS[] = {
    {OfflineReportPopup::VERY_LONG_ABSENCE_SECONDS, "very_long",
     "Тебя не было долго. Аквариумы не сдались, но явно накопили историю."},
    {OfflineReportPopup::LONG_ABSENCE_SECONDS, "long",
     "Ты отсутствовал заметно дольше. Аквариумы жили своей жизнью и немного накопили новостей."},
    {OfflineReportPopup::MEDIUM_ABSENCE_SECONDS, "medium", "Пока тебя не было, жизнь в банках тихо шевелилась."},
    {INT64_BOTTOM, "short", "Ты отлучился ненадолго. Аквариумы даже не успели сделать вид, что их бросили."},
};

const Bucket& bucket_for(int64_t elapsed) {
  // The first threshold reached wins, which is why the order of the rows matters. The last row
  // starts at INT64_BOTTOM and catches the rest, and the return after the loop repeats that row,
  // so its index must follow any change to the table.
  for (const Bucket& bucket : BUCKETS) {
    if (elapsed >= bucket.from) return bucket;
  }
  return BUCKETS[3];
}

// A summary field holding a count, with the text that shows it through "{count}".
struct CountLine {
  const char* field;
  const char* key;
  const char* fallback;
};

const CountLine COUNT_LINES[] = {
    {"grown_plants", "offline_report.grown_plants", "Растения выросли: {count}"},
    {"new_plants", "offline_report.new_plants", "Новые ростки: {count}"},
    {"newborn_count", "offline_report.newborn", "Родились мальки: {count}"},
};

struct Phrase {
  const char* key;
  const char* fallback;
};

// This table and the hunger one need at least three entries each, because phrase_index returns 0
// to 2.
const Phrase WATER_PHRASES[] = {{"offline.report.water_soft_1", "Пока тебя не было, вода местами подустала."},
                                {"offline.report.water_soft_2", "Вода чуть помутнела. Загляни в уход."},
                                {"offline.report.water_soft_3", "Аквариумам не помешает немного внимания."}};
const Phrase HUNGER_PHRASES[] = {{"offline.report.hunger_soft_1", "Некоторые рыбы уже намекают на перекус."},
                                 {"offline.report.hunger_soft_2", "Рыбы слегка проголодались."},
                                 {"offline.report.hunger_soft_3", "Не все успели поесть как следует."}};
constexpr int64_t WATER_OFFSET = 11;
constexpr int64_t HUNGER_OFFSET = 23;

// FNV-1a over the decimal digits: the same elapsed time always picks the same phrase.
uint32_t digits_hash(int64_t value) {
  uint32_t hash = 2166136261u;
  for (char c : std::to_string(value)) {
    // The cast keeps a character from being sign-extended before the xor. The multiplication wraps
    // at 32 bits, which is well defined for unsigned numbers.
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  return hash;
}

// A missing field reads as 0, which report_lines treats as nothing to tell.
int64_t count(const Record& summary, const char* field) { return rec::get_int(summary, field, 0); }

}  // namespace

OfflineReportPopup::OfflineReportPopup() : NoticeWindow("OfflineReportPopup", notice_looks::OFFLINE_REPORT) {}

Vector2 OfflineReportPopup::window_size_for(Vector2 viewport) {
  // Leaves 48 units of the viewport free, within limits: 1280 by 720 gives 520 by 430, and 400 by
  // 300 gives 352 by 260. The lower limits win on very small screens.
  return {std::min(520.0, std::max(320.0, viewport.x - 48.0)), std::min(430.0, std::max(260.0, viewport.y - 48.0))};
}

std::string OfflineReportPopup::flavor_key(int64_t elapsed_seconds) {
  // The remainder is moved up by one, so variants run from 1 to FLAVOR_VARIANTS, as in
  // "offline_report.flavor.short_1". A change to that constant has to match the keys in the text
  // tables.
  const int variant = 1 + static_cast<int>(digits_hash(elapsed_seconds) % FLAVOR_VARIANTS);
  return std::string("offline_report.flavor.") + bucket_for(elapsed_seconds).name + "_" + std::to_string(variant);
}

int OfflineReportPopup::phrase_index(const Record& summary, int64_t offset) {
  // The sums and products saturate, so huge counts cannot overflow. With 3600 seconds, 2 water
  // slots, 1 hunger slot, no newborns and offset 11 the sum is 3600 + 34 + 31 + 11 = 3676, which
  // gives index 1.
  int64_t sum = count(summary, "elapsed_seconds");
  sum = sat_add(sum, sat_mul(17, count(summary, "water_changed_slots")));
  sum = sat_add(sum, sat_mul(31, count(summary, "hunger_changed_slots")));
  sum = sat_add(sum, sat_mul(43, count(summary, "newborn_count")));
  sum = sat_add(sum, offset);
  const int64_t rest = sum % 3;  // |sum| mod 3 without negating the lowest value
  return static_cast<int>(rest < 0 ? -rest : rest);
}

std::vector<std::string> OfflineReportPopup::report_lines(const Record& summary) {
  std::vector<std::string> lines;
  const int64_t elapsed = count(summary, "elapsed_seconds");
  // An absence of zero or less drops both the time and the flavour line, but the other changes are
  // still reported.
  if (elapsed > 0) {
    lines.push_back(room::tf("offline_report.elapsed", {{"time", CountdownText::format_seconds(elapsed)}}, "Прошло времени: {time}"));
    // The flavour variants of one bucket share a single fallback text.
    lines.push_back(room::t(flavor_key(elapsed), bucket_for(elapsed).fallback));
  }
  for (const CountLine& line : COUNT_LINES) {
    const int64_t n = count(summary, line.field);
    if (n > 0) lines.push_back(room::tf(line.key, {{"count", n}}, line.fallback));
  }
  if (count(summary, "water_changed_slots") > 0) {
    const Phrase& phrase = WATER_PHRASES[phrase_index(summary, WATER_OFFSET)];
    lines.push_back(room::t(phrase.key, phrase.fallback));
  }
  if (count(summary, "hunger_changed_slots") > 0) {
    const Phrase& phrase = HUNGER_PHRASES[phrase_index(summary, HUNGER_OFFSET)];
    lines.push_back(room::t(phrase.key, phrase.fallback));
  }
  if (count(summary, "stress_changed_fish") > 0) {
    lines.push_back(room::t("offline_report.fish_tired", "Кое-кому условия дались непросто."));
  }
  // Checked last, so the window has at least one line to show.
  if (lines.empty()) lines.push_back(room::t("offline_report.empty", "Ничего важного не изменилось."));
  return lines;
}

void OfflineReportPopup::build() {
  VBox& rows = rebuild_frame_rows(24, 18, 18, 12);
  title_ = &notice_style::add_label(rows, "Title", FontFace::SemiBold, 26);
  title_->set_align(HAlign::Center);
  auto& scroll = rows.add<Scroll>("Body");
  // The list takes the height left between the title and the button, so a long report scrolls
  // instead of pushing the button out of the panel.
  scroll.set_v_size_flags(SIZE_FILL | SIZE_EXPAND);
  lines_ = &scroll.add<VBox>("Lines");
  lines_->set_separation(8);
  TouchScrollNormalizer::attach_to_scroll(&scroll);
  close_ = &add_button(rows, "CloseButton", 20);
  close_->set_custom_minimum_size({200, 46});
  close_->set_h_size_flags(SIZE_SHRINK_CENTER);
  close_->pressed.connect(*this, [this] { close_popup(); });
  fit_panel(window_size_for(viewport()));
  // Comes last because it writes to title_, close_ and lines_, which must all be set by then.
  refresh_language();
}

void OfflineReportPopup::open_report(const Record& summary) {
  ensure_built();
  // Anything but an object is replaced by an empty one, which leads to the single "nothing
  // changed" line.
  summary_ = summary.is_object() ? summary : Record::object();
  refresh_language();
  // Fitted again because the viewport may have changed since the window was built.
  fit_panel(window_size_for(viewport()));
  show_animated();
}

void OfflineReportPopup::close_popup() {
  // A window already hidden is left alone. The look has no closing time, so a shown one hides at
  // once.
  if (is_shown()) start_close(nullptr, nullptr);
}

void OfflineReportPopup::refresh_language() {
  ensure_built();
  title_->set_text(room::t("offline_report.title", "Пока тебя не было"));
  close_->set_text(room::t("offline_report.close", "Понятно"));
  // The old labels are renamed as they are discarded, which frees the names "Line0", "Line1" and
  // so on for the new ones.
  notice_style::discard_children(*lines_);
  int index = 0;
  for (const std::string& text : report_lines(summary_)) {
    Label& line = notice_style::add_label(*lines_, "Line" + std::to_string(index++), FontFace::Regular, 18);
    line.set_text(text);
  }
}

std::vector<std::string> OfflineReportPopup::shown_lines() const {
  // Needs a built window, since build() is what sets lines_.
  std::vector<std::string> texts;
  for (const auto& child : lines_->children()) {
    // Labels of the previous build stay among the children until they are freed, and would
    // otherwise be listed beside the new ones.
    if (child->is_queued_self()) continue;
    if (const auto* label = dynamic_cast<const Label*>(child.get())) texts.push_back(label->text());
  }
  return texts;
}

}  // namespace aq
