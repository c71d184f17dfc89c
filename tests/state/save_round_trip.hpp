#pragma once
// Loads a save text the way the game does and checks that whatever it loaded saves and loads
// back to the same game. Shared by the corpus tests and the loader's fuzz target.

#include <fstream>
#include <string>

#include "base/clock.hpp"
#include "base/random_source.hpp"
#include "state/game_state.hpp"
#include "state/save_codec.hpp"
#include "state/save_value_audit.hpp"

namespace aq::testing_support {

struct RoundTripOutcome {
  // The text loaded as a saved game (not a new game started in its place).
  bool loaded = false;
  // The game saved after loading, and the same game saved after loading that save.
  // What loading the text replaced (in memory only; loading the file copies it aside).
  std::vector<std::string> replaced_keys;
  std::string first_save;
  std::string second_save;
  // The same game: equal once read back, where a place without an aquarium may be missing from
  // the aquarium-type mirror (a new game's mirror starts empty).
  bool stable() const { return canonical(first_save) == canonical(second_save); }
  // The game's own save of what it loaded holds nothing a load would replace.
  bool clean() const { return SaveValueAudit::replaced_keys(SaveCodec::decode(first_save).value).empty(); }

  static Record canonical(const std::string& save_text) {
    Record save = SaveCodec::decode(save_text).value;
    Record types = Record::object();
    for (auto it = save["slot_aquarium_types"].begin(); it != save["slot_aquarium_types"].end(); ++it) {
      if (it.value() != "") types[it.key()] = it.value();
    }
    save["slot_aquarium_types"] = types;
    return nlohmann::json::parse(save.dump());
  }
};

class SaveRoundTrip {
public:
  static constexpr int64_t NOW = 1'700'000'000;

  explicit SaveRoundTrip(std::string folder) : folder_(std::move(folder)) {}

  RoundTripOutcome run(const std::string& text) {
    RoundTripOutcome outcome;
    const std::string path = folder_ + "/" + AquariumSaveService::SAVE_FILE_NAME;
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    const DecodeResult decoded = SaveCodec::decode(text);
    outcome.loaded = decoded.ok && decoded.value.is_object() && !decoded.value.empty();
    outcome.first_save = load_and_save();
    outcome.second_save = load_and_save();
    return outcome;
  }

  // The same check without the file: the text is decoded and applied as a load applies it.
  RoundTripOutcome run_in_memory(const std::string& text) {
    RoundTripOutcome outcome;
    const DecodeResult decoded = SaveCodec::decode(text);
    outcome.loaded = decoded.ok && decoded.value.is_object() && !decoded.value.empty();
    if (!outcome.loaded) return outcome;
    outcome.replaced_keys = SaveValueAudit::replaced_keys(decoded.value);
    outcome.first_save = apply_and_save(decoded.value);
    outcome.second_save = apply_and_save(SaveCodec::decode(outcome.first_save).value);
    return outcome;
  }

private:
  std::string apply_and_save(const Record& save) {
    FakeClock clock(NOW);
    SeededRandom random(3);
    GameState state(GameState::Setup{&clock, &random, folder_, nullptr});
    state._apply_save_data(save);
    state._initial_offline_progress_checked = true;
    return SaveCodec::encode(state._make_save_data());
  }

  std::string load_and_save() {
    FakeClock clock(NOW);
    SeededRandom random(3);
    GameState state(GameState::Setup{&clock, &random, folder_, nullptr});
    state.load_or_create();
    return SaveCodec::encode(state._make_save_data());
  }

  std::string folder_;
};

}  // namespace aq::testing_support
