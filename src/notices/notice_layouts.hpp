#pragma once
// Registers the builders of the notice windows that other screens create through their layouts
// (the new-species notice, the offline report and the first-cycle page).

namespace aq {

class LayoutRegistry;

void register_notice_layouts(LayoutRegistry& layouts);

}  // namespace aq
