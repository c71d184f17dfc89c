#pragma once
// Where the nodes of one cached layer keep its picture: they mark it changed or let it go, and
// the tree makes the picture (a CachedLayer of the drawing folder) when it first draws the layer.

#include <memory>

namespace aq {

// The picture as the nodes drawn into it see it.
class LayerPicture {
public:
  virtual ~LayerPicture() = default;
  // Something inside the layer changed.
  virtual void mark_changed() = 0;
  // The renderer the picture was made for is no longer the one: let it go.
  virtual void forget() = 0;
};

class LayerSlot {
public:
  // A picture not made yet is drawn afresh anyway.
  void mark_changed() {
    if (picture_) picture_->mark_changed();
  }
  void forget() {
    if (picture_) picture_->forget();
  }
  // The picture of the layer, made on first use.
  template <typename T>
  T& picture() {
    if (!picture_) picture_ = std::make_unique<T>();
    return static_cast<T&>(*picture_);
  }

private:
  std::unique_ptr<LayerPicture> picture_;
};

}  // namespace aq
