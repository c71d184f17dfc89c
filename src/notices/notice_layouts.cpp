#include "notices/notice_layouts.hpp"

#include <memory>

#include "engine/core/layout_registry.hpp"
#include "notices/first_cycle_complete_popup.hpp"
#include "notices/fish_unlock_popup.hpp"
#include "notices/offline_report_popup.hpp"
#include "room/room_windows.hpp"

namespace aq {

void register_notice_layouts(LayoutRegistry& layouts) {
  layouts.add(FISH_UNLOCK_POPUP_LAYOUT, [] { return std::make_unique<FishUnlockPopup>(); });
  layouts.add(OFFLINE_REPORT_POPUP_LAYOUT, [] { return std::make_unique<OfflineReportPopup>(); });
  layouts.add(FIRST_CYCLE_COMPLETE_POPUP_LAYOUT, [] { return std::make_unique<FirstCycleCompletePopup>(); });
}

}  // namespace aq
