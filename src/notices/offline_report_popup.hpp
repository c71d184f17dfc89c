#pragma once
// The report of what changed while the game was closed: the time away, a phrase for its
// length, the counts of grown plants, new shoots and fry, and soft hints about water, hunger
// and tired fish. One button, the dimmer and the cancel key close it; it sends nothing back.

#include <string>
#include <vector>

#include "base/record.hpp"
#include "notices/notice_window.hpp"
#include "room/room_windows.hpp"

namespace aq {

class Label;
class VBox;

class OfflineReportPopup final : public NoticeWindow, public OfflineReport {
public:
  static constexpr int64_t MEDIUM_ABSENCE_SECONDS = 900;
  static constexpr int64_t LONG_ABSENCE_SECONDS = 7200;
  static constexpr int64_t VERY_LONG_ABSENCE_SECONDS = 43200;
  static constexpr int FLAVOR_VARIANTS = 5;

  OfflineReportPopup();

  void open_report(const Record& summary) override;
  void close_popup();
  void refresh_language() override;

  // The lines for a summary in the current language, in the order shown.
  static std::vector<std::string> report_lines(const Record& summary);
  // "offline_report.flavor.<bucket>_<variant>" for an elapsed time.
  static std::string flavor_key(int64_t elapsed_seconds);
  // The index (0..2) of the water (offset 11) or hunger (offset 23) phrase.
  static int phrase_index(const Record& summary, int64_t offset);
  static Vector2 window_size_for(Vector2 viewport);

  std::vector<std::string> shown_lines() const;

protected:
  void build() override;
  void on_dimmer_pressed() override { close_popup(); }
  void on_cancel_key() override { close_popup(); }
  void on_language_changed() override { refresh_language(); }

private:
  Record summary_ = Record::object();
  Label* title_ = nullptr;
  VBox* lines_ = nullptr;
  Button* close_ = nullptr;
};

}  // namespace aq
