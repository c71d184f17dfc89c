#include "platform/sdl_display_window.hpp"

#include "engine/platform/desktop_window.hpp"

namespace aq {

SdlDisplayWindow::SdlDisplayWindow(DesktopWindow& window) : controls_(window.controls()) {}

}  // namespace aq
