#pragma once
// Whether the system has a touch screen, asked of the operating system.

namespace aq::os {

bool has_touchscreen();

}  // namespace aq::os
