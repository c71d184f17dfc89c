/*
 * Turns the build's preprocessor switches into BuildFlags: an undefined switch counts as 0 and
 * gives false, a non-zero one gives true.
 */
#include "platform/build_flags.hpp"

#ifndef AQUARIUM_WEB
#define AQUARIUM_WEB 0
#endif
#ifndef AQUARIUM_YANDEX_GAMES
#define AQUARIUM_YANDEX_GAMES 0
#endif
#ifndef AQUARIUM_SITE_WEB
#define AQUARIUM_SITE_WEB 0
#endif
#ifndef AQUARIUM_SITE_PROMO
#define AQUARIUM_SITE_PROMO 0
#endif

namespace aq {

BuildFlags BuildFlags::of_this_build() {
  // Values go in by position, so their order must match the fields.
  return BuildFlags{AQUARIUM_WEB != 0, AQUARIUM_YANDEX_GAMES != 0, AQUARIUM_SITE_WEB != 0, AQUARIUM_SITE_PROMO != 0};
}

}  // namespace aq
