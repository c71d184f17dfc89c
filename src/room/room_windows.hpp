#pragma once
// The windows of other parts of the game that the room opens, as the room sees them, and the
// layout names under which those parts register their builders. A window whose layout is not
// registered, or whose builder makes something without this interface, is simply not shown.

#include <string>

#include "base/record.hpp"
#include "engine/core/signal.hpp"

namespace aq {

inline constexpr const char* FISH_UNLOCK_POPUP_LAYOUT = "scenes/ui/fish_unlock_popup";
inline constexpr const char* OFFLINE_REPORT_POPUP_LAYOUT = "scenes/ui/offline_report_popup";
inline constexpr const char* FIRST_CYCLE_COMPLETE_POPUP_LAYOUT = "scenes/ui/first_cycle_complete_popup";

// The notice of a fish species that became available.
class FishUnlockNotice {
public:
  virtual ~FishUnlockNotice() = default;
  virtual void open_for_species(const std::string& species_id, bool show_shop_button) = 0;
  // Sent after the closing animation, also for the platform's cancel action.
  Signal<> closed;
};

// The report of the offline catch-up.
class OfflineReport {
public:
  virtual ~OfflineReport() = default;
  virtual void open_report(const Record& summary) = 0;
  virtual void refresh_language() = 0;
};

// The page shown once the first cycle of the game is complete.
class FirstCyclePage {
public:
  virtual ~FirstCyclePage() = default;
  virtual void open_popup() = 0;
  Signal<> closed;
};

}  // namespace aq
