/*
 * Registers a builder for each notice window under its layout constant, so a screen can create the
 * window through LayoutRegistry without naming its class. Each builder returns a new
 * default-constructed window in a unique_ptr, so ownership passes to the caller and two calls
 * never share a window. The data a window shows is therefore not part of its creation and has to
 * be given to it afterwards.
 */
#include "notices/notice_layouts.hpp"

#include <memory>

#include "notices/story_window_faces.hpp"
#include "engine/core/layout_registry.hpp"
#include "notices/achievement_ready_popup.hpp"
#include "notices/aquarium_goal_advisor_popup.hpp"
#include "notices/first_cycle_complete_popup.hpp"
#include "notices/first_day_goal_popup.hpp"
#include "notices/fish_accountant_popup.hpp"
#include "notices/fish_birth_popup.hpp"
#include "notices/fish_unlock_popup.hpp"
#include "notices/offline_report_popup.hpp"
#include "notices/rare_fish_offer_popup.hpp"
#include "room/room_windows.hpp"

namespace aq {

// The lambdas capture nothing, so they do not depend on the lifetime of any object here.
void register_notice_layouts(LayoutRegistry& layouts) {
  layouts.add(FISH_UNLOCK_POPUP_LAYOUT, [] { return std::make_unique<FishUnlockPopup>(); });
  layouts.add(OFFLINE_REPORT_POPUP_LAYOUT, [] { return std::make_unique<OfflineReportPopup>(); });
  layouts.add(FIRST_CYCLE_COMPLETE_POPUP_LAYOUT, [] { return std::make_unique<FirstCycleCompletePopup>(); });
  // The aquarium screen's story windows.
  layouts.add(FISH_BIRTH_POPUP_LAYOUT, [] { return std::make_unique<FishBirthPopup>(); });
  layouts.add(ACHIEVEMENT_READY_POPUP_LAYOUT, [] { return std::make_unique<AchievementReadyPopup>(); });
  layouts.add(FIRST_DAY_GOAL_POPUP_LAYOUT, [] { return std::make_unique<FirstDayGoalPopup>(); });
  layouts.add(RARE_FISH_OFFER_POPUP_LAYOUT, [] { return std::make_unique<RareFishOfferPopup>(); });
  layouts.add(FISH_ACCOUNTANT_POPUP_LAYOUT, [] { return std::make_unique<FishAccountantPopup>(); });
  layouts.add(GOAL_ADVISOR_POPUP_LAYOUT, [] { return std::make_unique<AquariumGoalAdvisorPopup>(); });
}

}  // namespace aq
