#pragma once
// Keeps the window's title in the current language: shown at once and again at every language
// change, like every other text of the game.

#include <functional>
#include <string>

#include "engine/core/connection.hpp"

namespace aq {

class AquariumLocalization;

class WindowTitle {
public:
  static constexpr const char* KEY = "common.window_title";
  static constexpr const char* FALLBACK = "Аквариум";

  using Show = std::function<void(const std::string& title)>;
  // The translation service must outlive this object or end its signal first.
  WindowTitle(AquariumLocalization& l10n, Show show);
  ~WindowTitle();
  WindowTitle(const WindowTitle&) = delete;
  WindowTitle& operator=(const WindowTitle&) = delete;

private:
  void show_current() const;

  AquariumLocalization& l10n_;
  Show show_;
  Connection language_link_;
};

}  // namespace aq
