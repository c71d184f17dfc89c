// Saves the game wrote, then edited by hand: what each load keeps aside, warns and loads. A save
// left as the game wrote it copies nothing.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

#include "base/random_source.hpp"
#include "rules/fish/fish_factory.hpp"
#include "rules/plants/aquarium_plant_runtime.hpp"
#include "rules/rule_context.hpp"
#include "state/game_state.hpp"
#include "state/save_codec.hpp"
#include "state/save_value_audit.hpp"
#include "state/state_test_support.hpp"

namespace aq {
namespace {

using testing_support::list_folder;
using testing_support::LogCapture;
using testing_support::read_file;
using testing_support::TempFolder;
using testing_support::write_file;

constexpr int64_t NOW = 1'700'000'000;
constexpr const char* SAVE = AquariumSaveService::SAVE_FILE_NAME;

class EditedSave : public ::testing::Test {
protected:
  TempFolder folder;
  FakeClock clock{NOW};
  SeededRandom random{9};

  std::unique_ptr<GameState> started() {
    auto state = std::make_unique<GameState>(GameState::Setup{&clock, &random, folder.path(), nullptr});
    state->load_or_create();
    return state;
  }
  std::string save_path() const { return folder.file(SAVE); }

  // A game with coins, a cup holding two fish and a plant, and a goal claimed, as the game saves it.
  std::string game_written_save() {
    auto state = started();
    const RuleContext ctx{clock, random};
    state->fish_coins = 987;
    SlotRecord slot = state->get_slot_data(0);
    slot["aquarium_id"] = "cup";
    slot["fish"].push_back(FishFactory::create_new_fish(ctx));
    slot["fish"].push_back(FishFactory::create_new_fish(ctx));
    slot["plants"].push_back(AquariumPlantRuntime::create_basic_bush(ctx));
    state->set_slot_data(0, slot, false);
    state->claimed_achievements["first_sale_progress"] = true;
    state->save_now();
    return read_file(save_path());
  }
  // The names in the folder other than the save itself.
  std::vector<std::string> kept_aside() const {
    std::vector<std::string> out;
    for (const std::string& name : list_folder(folder.path())) {
      if (name != SAVE) out.push_back(name);
    }
    return out;
  }
};

TEST_F(EditedSave, a_save_left_as_the_game_wrote_it_replaces_nothing_and_copies_nothing) {
  const std::string text = game_written_save();
  EXPECT_TRUE(SaveValueAudit::replaced_keys(SaveCodec::decode(text).value).empty());
  LogCapture log;
  clock.advance(30);
  auto state = started();
  EXPECT_EQ(state->fish_coins, 987);
  EXPECT_EQ(state->get_slot_data(0)["fish"].size(), 2u);
  EXPECT_TRUE(kept_aside().empty());
  EXPECT_TRUE(log.warnings.empty()) << log.warnings.front();
}

// An edit of the game's own save: a member of the record changed, or the text itself replaced.
struct EditCase {
  const char* name;
  std::function<void(Record& save)> edit;
  std::function<std::string(const std::string& text)> edit_text;
  const char* named;  // the warning names these keys
  std::function<void(const GameState& state)> check;
  size_t warnings = 1;  // with the missing-schema line when the edit takes the schema away
};

const EditCase VALUE_EDITS[] = {
    {"coins as a text", [](Record& s) { s["fish_coins"] = "987654321"; }, {}, "(fish_coins)",
     [](const GameState& g) { EXPECT_EQ(g.fish_coins, GameState::STARTING_FISH_COINS); }},
    {"coins beyond any real", {},
     [](const std::string& t) {
       std::string out = t;
       out.replace(out.find("\"fish_coins\": 987"), 17, "\"fish_coins\": 1e400");
       return out;
     },
     "(fish_coins)", [](const GameState& g) { EXPECT_EQ(g.fish_coins, GameState::STARTING_FISH_COINS); }},
    {"feed below zero", [](Record& s) { s["feed_stock"] = -3; }, {}, "(feed_stock)",
     [](const GameState& g) { EXPECT_EQ(g.feed_stock, 0); }},
    {"more places than the room has", [](Record& s) { s["unlocked_room_slot_count"] = 9; }, {},
     "(unlocked_room_slot_count)", [](const GameState& g) { EXPECT_EQ(g.unlocked_room_slot_count, SLOT_COUNT); }},
    {"water above full and fish as a map",
     [](Record& s) {
       s["slot_data"]["0"]["water_state"] = 250;
       s["slot_data"]["0"]["plants"] = Record::object();
     },
     {}, "(slot_data.0.water_state, slot_data.0.plants)",
     [](const GameState& g) {
       EXPECT_EQ(g.slot_data.at(0)["water_state"], 100.0);
       EXPECT_EQ(g.slot_data.at(0)["fish"].size(), 2u);
       EXPECT_TRUE(g.slot_data.at(0)["plants"].empty());
     }},
    {"a claimed goal that is a number", [](Record& s) { s["claimed_achievements"]["first_sale_progress"] = 1; }, {},
     "(claimed_achievements.first_sale_progress)",
     [](const GameState& g) { EXPECT_TRUE(rec::get_bool(g.claimed_achievements, "first_sale_progress")); }},
    {"a timer start as a text and music louder than full",
     [](Record& s) {
       s["progression_state"]["fish_04_puddle_pancake_unlock_started_unix"] = "soon";
       s["app_settings"]["music_volume"] = 3;
     },
     {}, "(progression_state.fish_04_puddle_pancake_unlock_started_unix, app_settings.music_volume)",
     [](const GameState& g) { EXPECT_EQ(g.get_app_settings()["music_volume"], 1.0); }},
    {"wrong kinds everywhere",
     [](Record& s) {
       for (auto it = s.begin(); it != s.end(); ++it) {
         // A list of one text: the wrong kind for every key but the list of pending species.
         if (it.key() != "slot_data") it.value() = Record::array({"wrong"});
       }
     },
     {}, "(schema_version, saved_unix, last_progress_unix, fish_coins, feed_stock and 20 more)",
     [](const GameState& g) {
       EXPECT_EQ(g.fish_coins, GameState::STARTING_FISH_COINS);
       EXPECT_EQ(g.slot_data.at(0)["fish"].size(), 2u);
     },
     2},
};

TEST_F(EditedSave, replaced_values_are_copied_aside_first_and_named_in_one_warning) {
  const std::string original = game_written_save();
  for (const EditCase& c : VALUE_EDITS) {
    SCOPED_TRACE(c.name);
    std::string text = original;
    if (c.edit) {
      Record save = SaveCodec::decode(original).value;
      c.edit(save);
      text = SaveCodec::encode(save);
    }
    if (c.edit_text) text = c.edit_text(original);
    write_file(save_path(), text);
    LogCapture log;
    auto state = started();
    c.check(*state);
    const auto aside = kept_aside();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(aside[0], std::string(SAVE) + ".replaced-values-" + std::to_string(clock.unix_now()));
    EXPECT_EQ(read_file(folder.file(aside[0])), text);
    ASSERT_EQ(log.warnings.size(), c.warnings);
    EXPECT_TRUE(log.warned(c.named)) << log.warnings.front();
    EXPECT_TRUE(log.warned("the file as it was is kept as " + folder.file(aside[0])));
    // The game as loaded was written back: the next load replaces nothing more.
    started();
    EXPECT_EQ(kept_aside().size(), 1u);
    std::remove(folder.file(aside[0]).c_str());
    write_file(save_path(), original);
  }
}

struct SetAsideCase {
  const char* name;
  std::function<void(const std::string& path)> make;
  const char* suffix;
  const char* warning;
};

const SetAsideCase UNUSABLE_FILES[] = {
    {"a folder", [](const std::string& p) { ::mkdir(p.c_str(), 0755); }, ".folder-",
     "a folder stands where the save file should be"},
    {"a pipe", [](const std::string& p) { ::mkfifo(p.c_str(), 0644); }, ".not-a-file-",
     "something that is not a file stands where the save file should be"},
    {"a file one byte over the limit",
     [](const std::string& p) { write_file(p, "{" + std::string(AquariumSaveService::MAX_SAVE_BYTES - 1, ' ') + "}"); },
     ".too-large-", "larger than 1048576 bytes"},
    {"text that is not JSON", [](const std::string& p) { write_file(p, "{\"fish_coins\": "); }, ".unreadable-",
     "Ошибка JSON"},
};

TEST_F(EditedSave, what_cannot_be_a_save_is_moved_aside_as_what_it_is_and_a_new_game_starts) {
  for (const SetAsideCase& c : UNUSABLE_FILES) {
    SCOPED_TRACE(c.name);
    TempFolder own;
    c.make(own.file(SAVE));
    LogCapture log;
    GameState state(GameState::Setup{&clock, &random, own.path(), nullptr});
    state.load_or_create();
    EXPECT_EQ(state.fish_coins, GameState::STARTING_FISH_COINS);
    const auto names = list_folder(own.path());
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0], SAVE);
    EXPECT_EQ(names[1], std::string(SAVE) + c.suffix + std::to_string(NOW));
    ASSERT_EQ(log.warnings.size(), 1u);
    EXPECT_TRUE(log.warned(c.warning)) << log.warnings[0];
    EXPECT_TRUE(log.warned("it was moved aside as " + own.file(names[1])));
    EXPECT_EQ(log.warned("JSON"), std::string(c.suffix) == ".unreadable-");
  }
}

TEST_F(EditedSave, a_save_at_the_limit_still_loads) {
  Record save = SaveCodec::decode(game_written_save()).value;
  const size_t room = AquariumSaveService::MAX_SAVE_BYTES - SaveCodec::encode(save).size();
  save["slot_data"]["0"]["visitor_notes"] = std::string(room - 40, 'x');
  const std::string text = SaveCodec::encode(save);
  ASSERT_LE(text.size(), AquariumSaveService::MAX_SAVE_BYTES);
  write_file(save_path(), text);
  auto state = started();
  EXPECT_EQ(state->fish_coins, 987);
  EXPECT_TRUE(kept_aside().empty());
}

TEST_F(EditedSave, replacing_a_read_only_save_keeps_it_read_only) {
  game_written_save();
  ASSERT_EQ(::chmod(save_path().c_str(), 0440), 0);
  auto state = started();
  state->fish_coins = 5;
  ASSERT_TRUE(state->save_now());
  struct stat info {};
  ASSERT_EQ(::stat(save_path().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0440u);
  EXPECT_EQ(rec::get_int(SaveCodec::decode(read_file(save_path())).value, "fish_coins"), 5);
}

}  // namespace
}  // namespace aq
