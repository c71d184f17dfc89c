#pragma once
// A button that is a whole card: it is at least as large as the content laid out inside it, so
// the card grows with its wrapped texts.

#include "engine/ui/button.hpp"

namespace aq {

class CardButton final : public Button {
public:
  explicit CardButton(std::string name = {}) : Button(std::move(name)) {}
  Vector2 content_minimum_size() const override;
};

}  // namespace aq
