#pragma once
// The refusal and outcome texts of a timer speed-up, each a key with its built-in Russian text.

#include <cstdint>
#include <string>

namespace aq {

class SpeedupTexts {
public:
  struct Text {
    const char* key;
    const char* fallback;
  };

  static constexpr Text UNSUPPORTED{"speedup.block.unsupported", "Этот таймер нельзя ускорить."};
  static constexpr Text NO_FISH_UID{"speedup.block.no_fish_uid", "Не удалось найти рыбку для ускорения."};
  static constexpr Text UNAVAILABLE{"speedup.block.unavailable", "Ускорение недоступно."};
  static constexpr Text FISH_MISSING{"speedup.block.fish_missing", "Рыбка для этого таймера не найдена."};
  static constexpr Text ALMOST_DONE{"speedup.block.almost_done", "Событие уже почти завершилось."};
  static constexpr Text NOT_APPLIED{"speedup.result.not_applied", "Ускорение не применилось."};
  static constexpr Text APPLIED{"speedup.result.applied", "Таймер ускорен."};
  static constexpr Text HALF_TIME{"speedup.reward.half_time", "Оставшееся время сократится в 2 раза."};
  static constexpr Text GENERIC_TITLE{"speedup.offer.generic.title", "Ускорить таймер"};
  static constexpr Text NEED_COINS{"speedup.popup.coin_button.need", "Нужно {price}"};

  // The key's text in the current language, the built-in text without the translation service.
  static std::string text(const Text& text);
  // "Нужно {price}" with the price filled in.
  static std::string need_coins(int64_t price);
};

}  // namespace aq
