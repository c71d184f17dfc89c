#pragma once
// Whether an asset file exists, asked by rules that choose among pictures by name.

#include <string>

namespace aq {

class AssetLookup {
public:
  virtual ~AssetLookup() = default;
  // True when the asset at this path (relative to the resource root, "assets/...") exists.
  virtual bool exists(const std::string& path) const = 0;
};

}  // namespace aq
