/*
 * Finds the image files for a fish from its species, sex and life stage. The folder comes from the
 * fish record or, failing that, from its species row. The stages are then tried in turn, the
 * requested one first, and the first stage with a base image wins. File existence is asked of the
 * AssetLookup passed in, so nothing is loaded here.
 */
#include <array>

#include "base/log.hpp"
#include "rules/fish/fish_factory.hpp"
#include "rules/record_fields.hpp"

namespace aq {

namespace {

constexpr const char* DEFAULT_ASSET_DIR = "assets/fish/test_fish/";
// Both the set of valid states and the fallback order after the requested stage, which is why
// adult comes first.
constexpr std::array<const char*, 4> STAGES = {"adult", "fry", "weak", "dead"};

std::string with_slash(std::string folder) {
  if (folder.empty() || folder.back() != '/') folder.push_back('/');
  return folder;
}

bool is_stage(std::string_view state) {
  for (const char* stage : STAGES) {
    if (state == stage) return true;
  }
  return false;
}

// The first existing of the sexed and the stage-only file name with this suffix.
std::optional<std::string> find_file(const AssetLookup& assets, const std::string& folder, const std::string& sex,
                                     const std::string& stage, const char* suffix) {
  const std::string sexed = folder + sex + "_" + stage + suffix;
  if (assets.exists(sexed)) return sexed;
  const std::string plain = folder + stage + suffix;
  if (assets.exists(plain)) return plain;
  return std::nullopt;
}

// The species named in the warning when the record's id is present but empty: the first row whose
// folder is this folder.
std::string species_for_warning(const Record& fish, const std::string& folder) {
  // A missing id is reported as the default species, matching the default that
  // get_fish_texture_pair() uses to pick the row.
  if (!rec::has(fish, "species_id")) return FishFactory::DEFAULT_SPECIES_ID;
  const std::string id = fields::text(fish, "species_id", "");
  if (!id.empty()) return id;
  for (const Record& row : FishFactory::get_all_shop_species()) {
    if (with_slash(rec::get_string(row, "asset_dir")) == folder) return rec::get_string(row, "id");
  }
  return "";
}

}  // namespace

FishTexturePair FishFactory::get_fish_texture_pair(const Record& fish, const AssetLookup& assets,
                                                   std::string_view preferred_state) {
  // An unknown id gives the first table row, so a folder can still be found.
  const Record& row = species_row(fields::text(fish, "species_id", DEFAULT_SPECIES_ID));
  std::string folder = fields::text(fish, "asset_dir", "");
  if (folder.empty()) folder = rec::get_string(row, "asset_dir", DEFAULT_ASSET_DIR);
  folder = with_slash(folder);
  const std::string sex = fields::text(fish, "sex", "male") == "female" ? "female" : "male";
  std::string requested = preferred_state.empty() ? fields::text(fish, "state", "adult") : std::string(preferred_state);
  // An unknown state is dropped, so the search starts at adult and no missing-texture warning is
  // logged.
  if (!is_stage(requested)) requested.clear();

  std::vector<std::string> order;
  if (!requested.empty()) order.push_back(requested);
  for (const char* stage : STAGES) {
    if (stage != requested) order.emplace_back(stage);
  }
  // For a female fry the tries are female_fry.png, fry.png, female_adult.png, adult.png and so on
  // through weak and dead.
  for (const std::string& stage : order) {
    std::optional<std::string> base = find_file(assets, folder, sex, stage, ".png");
    if (!base) {
      // Only the stage asked for is worth a warning; misses among the fallback stages are
      // expected.
      if (stage == requested && log::is_debug_build()) {
        log::warn("FishFactory", "Fish texture missing: species_id=" + species_for_warning(fish, folder) +
                                     " sex=" + sex + " state=" + stage + " path=" + folder + sex + "_" + stage + ".png");
      }
      continue;
    }
    // The overlay is sought for the same stage as the base, so the two images do not mix stages. A
    // missing overlay leaves the second part empty and the base is still used.
    return {base, find_file(assets, folder, sex, stage, "_overlay.png")};
  }
  return {};
}

}  // namespace aq
