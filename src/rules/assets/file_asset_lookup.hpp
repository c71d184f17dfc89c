#pragma once
// Asset existence on disk, under the game's resource root.

#include "rules/assets/asset_lookup.hpp"

namespace aq {

class FileAssetLookup final : public AssetLookup {
public:
  bool exists(const std::string& path) const override;
};

}  // namespace aq
