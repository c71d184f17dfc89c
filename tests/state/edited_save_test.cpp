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

// The clock starts here and moves only where a test advances it, so expected file names that end
// in a time can be built exactly.
constexpr int64_t NOW = 1'700'000'000;
constexpr const char* SAVE = AquariumSaveService::SAVE_FILE_NAME;

// Googletest builds a new fixture for each test, so no test sees another's folder, clock or random
// sequence. Within one test the folder outlives the states, and that is how several starts of the
// game on one save are played.
class EditedSave : public ::testing::Test {
protected:
  TempFolder folder;
  FakeClock clock{NOW};
  SeededRandom random{9};

  // Each call stands for one start of the game on the same folder. The state holds pointers to the
  // fixture's clock and random source, so it must not outlive the fixture.
  std::unique_ptr<GameState> started() {
    auto state = std::make_unique<GameState>(GameState::Setup{&clock, &random, folder.path(), nullptr});
    state->load_or_create();
    return state;
  }
  std::string save_path() const { return folder.file(SAVE); }

  // A game with coins, a jar holding two fish, a plant, a filter, a lamp and a moss pot, and a
  // goal claimed, as the game saves it.
  std::string game_written_save() {
    // The file stays in the folder after the state is gone, and several tests call this for that
    // effect alone and drop the returned text.
    auto state = started();
    const RuleContext ctx{clock, random};
    state->fish_coins = 987;
    // The place is changed in a local record and handed back in one call; until then the state
    // knows nothing of the additions.
    SlotRecord slot = state->get_slot_data(0);
    slot["aquarium_id"] = "jar3l";
    slot["equipment"] = Record::array({"filter_small", "lamp_basic"});
    slot["decor"] = Record::array({Record{{"decor_id", "honest_moss_pot_01"}}});
    slot["fish"].push_back(FishFactory::create_new_fish(ctx));
    slot["fish"].push_back(FishFactory::create_new_fish(ctx));
    slot["plants"].push_back(AquariumPlantRuntime::create_basic_bush(ctx));
    state->set_slot_data(0, slot, false);
    // This gives the edits a real claimed goal to spoil: one case below turns this true into the
    // number 1.
    state->claimed_achievements["first_sale_progress"] = true;
    state->save_now();
    return read_file(save_path());
  }
  // The names in the folder other than the save itself.
  std::vector<std::string> kept_aside() const {
    // Whatever is not the save counts, including a leftover temporary file, so a check on the size
    // of this list also catches litter.
    std::vector<std::string> out;
    for (const std::string& name : list_folder(folder.path())) {
      if (name != SAVE) out.push_back(name);
    }
    return out;
  }
};

TEST_F(EditedSave, a_save_left_as_the_game_wrote_it_replaces_nothing_and_copies_nothing) {
  const std::string text = game_written_save();
  // The audit is asked directly first, then through a whole start, so a failure shows whether the
  // audit or the loading is at fault.
  EXPECT_TRUE(SaveValueAudit::replaced_keys(SaveCodec::decode(text).value).empty());
  // The capture begins after the first game has saved, so only warnings of the second start are
  // counted.
  LogCapture log;
  // Half a minute passes between the two starts, which must not look like an edit.
  clock.advance(30);
  auto state = started();
  EXPECT_EQ(state->fish_coins, 987);
  EXPECT_EQ(state->get_slot_data(0)["fish"].size(), 2u);
  EXPECT_EQ(state->get_slot_data(0)["equipment"].size(), 2u);
  EXPECT_EQ(state->get_slot_data(0)["decor"].size(), 1u);
  EXPECT_TRUE(kept_aside().empty());
  // Googletest evaluates the streamed text only when the check fails, so front() is not called on
  // an empty list.
  EXPECT_TRUE(log.warnings.empty()) << log.warnings.front();
}

// An edit of the game's own save: a member of the record changed, or the text itself replaced.
struct EditCase {
  const char* name;
  // This changes the decoded record, which is then encoded again, so it can only make values that
  // a Record is able to hold.
  std::function<void(Record& save)> edit;
  // This works from the original text and its result replaces that of the other edit, so a row
  // fills in one of the two and leaves the other empty.
  std::function<std::string(const std::string& text)> edit_text;
  // The text includes the brackets and the order of the keys, so a missing, extra or reordered key
  // fails the row. Members are joined with dots and list entries appear by index, as in
  // slot_data.0.fish.1.quality.
  const char* named;  // the warning names these keys
  std::function<void(const GameState& state)> check;
  size_t warnings = 1;  // with the missing-schema line when the edit takes the schema away
};

// Every row starts again from the same game-written save, so rows do not build on each other.
// Indexes in the expected keys follow from that save: fish 0 and 1, plant 0, equipment 0 and 1,
// decor 0.
const EditCase VALUE_EDITS[] = {
    {"coins as a text", [](Record& s) { s["fish_coins"] = "987654321"; }, {}, "(fish_coins)",
     [](const GameState& g) { EXPECT_EQ(g.fish_coins, GameState::STARTING_FISH_COINS); }},
    {"coins beyond any real", {},
     [](const std::string& t) {
       std::string out = t;
       // The 17 characters are the quoted key (12), the colon, the space and 987. The edit is made
       // in the text because 1e400 is beyond the largest double, about 1.8e308, and no Record
       // could carry it there. If the save stopped writing the key this way, find would return
       // npos and replace would throw.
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
       // A number outside its range goes to the nearest end, not to a default: water 250 becomes
       // 100, as feed -3 becomes 0 and 9 places become SLOT_COUNT. A value of the wrong kind has
       // no nearest end, so coins given as text fall back to the starting amount.
       EXPECT_EQ(g.slot_data.at(0)["water_state"], 100.0);
       EXPECT_EQ(g.slot_data.at(0)["fish"].size(), 2u);
       // Plants that are not a list are lost as a whole, while the fish beside them stay.
       EXPECT_TRUE(g.slot_data.at(0)["plants"].empty());
     }},
    {"a claimed goal that is a number", [](Record& s) { s["claimed_achievements"]["first_sale_progress"] = 1; }, {},
     "(claimed_achievements.first_sale_progress)",
     [](const GameState& g) { EXPECT_TRUE(rec::get_bool(g.claimed_achievements, "first_sale_progress")); }},
    {"a timer start as a text and music louder than full",
     [](Record& s) {
       s["progression_state"]["fish_04_puddle_pancake_unlock_started_unix"] = "soon";
       // Music is brought down from 3 to 1.0, the top of its range, which the check reads back
       // through the settings.
       s["app_settings"]["music_volume"] = 3;
     },
     {}, "(progression_state.fish_04_puddle_pancake_unlock_started_unix, app_settings.music_volume)",
     [](const GameState& g) { EXPECT_EQ(g.get_app_settings()["music_volume"], 1.0); }},
    {"a fish's quality in words, its sex a number and its times beyond any clock",
     [](Record& s) {
       // The reference points into the save record, so these assignments edit the save itself and
       // not a copy of the fish.
       Record& fish = s["slot_data"]["0"]["fish"][0];
       fish["quality"] = "very good";
       fish["sex"] = 12345;
       // This is a valid double but far beyond the int64_t maximum of about 9.2e18, so it must be
       // caught before any conversion to a whole number of seconds.
       fish["born_unix"] = 9.9e300;
       fish["created_unix"] = 9.9e300;
     },
     {},
     "(slot_data.0.fish.0.born_unix, slot_data.0.fish.0.created_unix, slot_data.0.fish.0.quality, "
     "slot_data.0.fish.0.sex)",
     [](const GameState& g) { EXPECT_EQ(g.slot_data.at(0)["fish"][0]["quality"], 1.0); }},
    {"a fish of a quality above the best, of no known colour, its flag a number and its uid empty",
     [](Record& s) {
       Record& fish = s["slot_data"]["0"]["fish"][1];
       // Quality 3.5 is a number, so it is cut to the best value, 1.25; the words in the row above
       // cannot be cut and become 1.0.
       fish["quality"] = 3.5;
       fish["color_id"] = "no_such_colour";
       fish["starter_fish"] = 1;
       fish["stress_age_hours"] = -4;
     },
     {},
     "(slot_data.0.fish.1.color_id, slot_data.0.fish.1.quality, slot_data.0.fish.1.starter_fish, "
     "slot_data.0.fish.1.stress_age_hours)",
     [](const GameState& g) {
       const Record& fish = g.slot_data.at(0)["fish"][1];
       EXPECT_EQ(fish["quality"], 1.25);
       EXPECT_EQ(fish["stress_age_hours"], 0.0);
     }},
    {"a plant's time beyond any clock and its stage past the last",
     [](Record& s) {
       Record& plant = s["slot_data"]["0"]["plants"][0];
       plant["created_unix"] = 9.9e300;
       // The check asks only for a stage below 40 and does not fix which one, so it holds however
       // many stages this plant has.
       plant["stage_index"] = 40;
     },
     {}, "(slot_data.0.plants.0.created_unix, slot_data.0.plants.0.stage_index)",
     [](const GameState& g) { EXPECT_LT(g.slot_data.at(0)["plants"][0]["stage_index"].get<double>(), 40); }},
    {"residents that are no record",
     [](Record& s) {
       // Two fish and one plant are already there, so the strays land at fish index 2 and plant
       // index 1. They are dropped, and the real residents before them stay.
       s["slot_data"]["0"]["fish"].push_back(7);
       s["slot_data"]["0"]["plants"].push_back("bush");
     },
     {}, "(slot_data.0.fish.2, slot_data.0.plants.1)",
     [](const GameState& g) {
       EXPECT_EQ(g.slot_data.at(0)["fish"].size(), 2u);
       EXPECT_EQ(g.slot_data.at(0)["plants"].size(), 1u);
     }},
    {"equipment unknown, of the wrong kind and twice",
     [](Record& s) {
       // The filter and the lamp hold indexes 0 and 1, so the three additions are 2, 3 and 4. For
       // the repeated lamp it is the later entry that goes, which keeps the original order.
       Record& equipment = s["slot_data"]["0"]["equipment"];
       equipment.push_back("no_such_item");
       equipment.push_back(5);
       equipment.push_back("lamp_basic");
     },
     {}, "(slot_data.0.equipment.2, slot_data.0.equipment.3, slot_data.0.equipment.4)",
     [](const GameState& g) {
       EXPECT_EQ(g.slot_data.at(0)["equipment"], Record::array({"filter_small", "lamp_basic"}));
     }},
    {"decor unknown, twice and with a stray member",
     [](Record& s) {
       Record& decor = s["slot_data"]["0"]["decor"];
       // Only the stray member is named for the first pot, and the pot itself stays. The unknown
       // item and the repeat are named as whole entries, which leaves one decor of three.
       decor[0]["glow"] = true;
       decor.push_back(Record{{"decor_id", "no_such_pot"}});
       decor.push_back(Record{{"decor_id", "honest_moss_pot_01"}});
     },
     {}, "(slot_data.0.decor.0.glow, slot_data.0.decor.1, slot_data.0.decor.2)",
     [](const GameState& g) { EXPECT_EQ(g.slot_data.at(0)["decor"].size(), 1u); }},
    {"wrong kinds everywhere",
     [](Record& s) {
       // Only slot_data is spared, so the check can also show that the fish survive when all the
       // rest is spoiled. The warning spells out five keys and counts the others, 25 in all, so
       // the expected 20 depends on which top-level keys the save holds.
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
    // The capture starts after the edited file is written, so it holds the warnings of this load
    // alone.
    LogCapture log;
    auto state = started();
    c.check(*state);
    const auto aside = kept_aside();
    // This has to stop the test on failure, because the lines after it read aside[0].
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(aside[0], std::string(SAVE) + ".replaced-values-" + std::to_string(clock.unix_now()));
    // The copy must equal the edited text byte for byte, which proves it was taken before any
    // value was replaced.
    EXPECT_EQ(read_file(folder.file(aside[0])), text);
    ASSERT_EQ(log.warnings.size(), c.warnings);
    EXPECT_TRUE(log.warned(c.named)) << log.warnings.front();
    EXPECT_TRUE(log.warned("the file as it was is kept as " + folder.file(aside[0])));
    // The game as loaded was written back: the next load replaces nothing more.
    started();
    EXPECT_EQ(kept_aside().size(), 1u);
    // The clock stands still, so every row expects the same copy name. Removing the copy keeps one
    // row's file from being taken for the next row's.
    std::remove(folder.file(aside[0]).c_str());
    write_file(save_path(), original);
  }
}

struct SetAsideCase {
  const char* name;
  // Puts the unusable thing at the save's own path, before any state exists in that folder.
  std::function<void(const std::string& path)> make;
  const char* suffix;
  const char* warning;
};

// The oversized file is two brackets around MAX_SAVE_BYTES - 1 spaces, so one byte over the limit.
// It is still valid JSON, so only its size can be the reason to refuse it. The pipe has no writer,
// and an ordinary open for reading would wait for one and hang the test.
const SetAsideCase UNUSABLE_FILES[] = {
    {"a folder", [](const std::string& p) { ::mkdir(p.c_str(), 0755); }, ".folder-",
     "a folder stands where the save file should be"},
    {"a pipe", [](const std::string& p) { ::mkfifo(p.c_str(), 0644); }, ".not-a-file-",
     "something that is not a file stands where the save file should be"},
    {"a file one byte over the limit",
     [](const std::string& p) { write_file(p, "{" + std::string(AquariumSaveService::MAX_SAVE_BYTES - 1, ' ') + "}"); },
     ".too-large-", "far more than any game holds"},
    {"text that is not JSON", [](const std::string& p) { write_file(p, "{\"fish_coins\": "); }, ".unreadable-",
     "Ошибка JSON"},
};

TEST_F(EditedSave, what_cannot_be_a_save_is_moved_aside_as_what_it_is_and_a_new_game_starts) {
  for (const SetAsideCase& c : UNUSABLE_FILES) {
    SCOPED_TRACE(c.name);
    // Each row has its own folder, so exactly two names can be expected: the new game's save and
    // the thing moved aside.
    TempFolder own;
    c.make(own.file(SAVE));
    LogCapture log;
    GameState state(GameState::Setup{&clock, &random, own.path(), nullptr});
    state.load_or_create();
    EXPECT_EQ(state.fish_coins, GameState::STARTING_FISH_COINS);
    const auto names = list_folder(own.path());
    ASSERT_EQ(names.size(), 2u);
    // The save's name is the beginning of the other name, so it comes first in a sorted listing.
    EXPECT_EQ(names[0], SAVE);
    EXPECT_EQ(names[1], std::string(SAVE) + c.suffix + std::to_string(NOW));
    ASSERT_EQ(log.warnings.size(), 1u);
    EXPECT_TRUE(log.warned(c.warning)) << log.warnings[0];
    EXPECT_TRUE(log.warned("it was moved aside as " + own.file(names[1])));
    // Only text that failed to parse may be blamed on JSON; a folder, a pipe or an oversized file
    // must be reported as what it is.
    EXPECT_EQ(log.warned("JSON"), std::string(c.suffix) == ".unreadable-");
  }
}

TEST_F(EditedSave, a_save_at_the_limit_still_loads) {
  Record save = SaveCodec::decode(game_written_save()).value;
  const size_t room = AquariumSaveService::MAX_SAVE_BYTES - SaveCodec::encode(save).size();
  // The 40 bytes held back cover the new key, its quotes, the separators and the indentation, so
  // the file ends just under the limit. The key is not one the game wrote, yet it is not treated
  // as a replaced value.
  save["slot_data"]["0"]["visitor_notes"] = std::string(room - 40, 'x');
  const std::string text = SaveCodec::encode(save);
  ASSERT_LE(text.size(), AquariumSaveService::MAX_SAVE_BYTES);
  write_file(save_path(), text);
  auto state = started();
  EXPECT_EQ(state->fish_coins, 987);
  EXPECT_TRUE(kept_aside().empty());
}

// A place edited to hold 680 named fish: a compact file well under 1 MiB that the game writes
// back indented, beyond 1 MiB. What it writes, the next start reads.
TEST_F(EditedSave, a_save_of_680_fish_loads_and_is_kept_through_two_starts) {
  Record save = SaveCodec::decode(game_written_save()).value;
  Record& fish = save["slot_data"]["0"]["fish"];
  // The model must be a copy, since fish refers to the list that the next statement empties.
  const Record model = fish[0];
  fish = Record::array();
  for (int i = 0; i < 680; ++i) {
    Record copy = model;
    copy["fish_uid"] = "edited_" + std::to_string(i);
    copy["keeper_name"] = "Fish number " + std::to_string(i) + ", named by hand in the save file";
    fish.push_back(copy);
  }
  // Written without indentation, so the first start reads the compact form and the second reads
  // the indented file that the first one saved.
  write_file(save_path(), save.dump());
  for (int start = 1; start <= 2; ++start) {
    SCOPED_TRACE(start);
    LogCapture log;
    clock.advance(60);
    auto state = started();
    EXPECT_EQ(state->fish_coins, 987);
    EXPECT_EQ(state->get_slot_data(0)["fish"].size(), 680u);
    ASSERT_TRUE(state->save_now());
    EXPECT_TRUE(kept_aside().empty());
    EXPECT_FALSE(log.warned("larger than"));
    const size_t written = read_file(save_path()).size();
    // Shows that the file really passed 1 MiB; otherwise the test would prove nothing about saves
    // of that size.
    EXPECT_GT(written, size_t{1024 * 1024});
    EXPECT_LE(written, AquariumSaveService::MAX_SAVE_BYTES);
  }
}

TEST_F(EditedSave, a_game_larger_than_a_start_reads_is_not_written_and_the_previous_save_stays) {
  game_written_save();
  auto state = started();
  // Read after the start and not before it, since a start may itself write the save.
  const std::string before = read_file(save_path());
  // The notes alone fill the limit, so the rest of the game is certain to push the text past it.
  state->slot_data[0]["visitor_notes"] = std::string(AquariumSaveService::MAX_SAVE_BYTES, 'x');
  LogCapture log;
  EXPECT_FALSE(state->save_now());
  EXPECT_EQ(read_file(save_path()), before);
  EXPECT_TRUE(log.warned("so it is not saved and the previous save stays"));
  // The next save that fits is written again.
  state->slot_data[0].erase("visitor_notes");
  state->fish_coins = 3;
  ASSERT_TRUE(state->save_now());
  EXPECT_EQ(rec::get_int(SaveCodec::decode(read_file(save_path())).value, "fish_coins"), 3);
  EXPECT_TRUE(kept_aside().empty());
}

TEST_F(EditedSave, temporary_files_left_by_an_interrupted_save_are_removed_at_start) {
  const std::string text = game_written_save();
  const std::string save_temp = AtomicFileWriter::temporary_path(save_path());
  // A copy set aside can be interrupted as well as the save, so its temporary file has to be
  // recognised too.
  const std::string copy_temp = AtomicFileWriter::temporary_path(save_path() + ".replaced-values-5");
  write_file(save_temp, text.substr(0, 100));
  write_file(copy_temp, text.substr(0, 50));
  // This file shares the ending but not the game's naming, and it must survive: the cleaning may
  // not go by .tmp alone.
  write_file(folder.file("notes.tmp"), "not the game's");
  auto state = started();
  EXPECT_EQ(state->fish_coins, 987);
  EXPECT_EQ(list_folder(folder.path()), (std::vector<std::string>{SAVE, "notes.tmp"}));
}

TEST_F(EditedSave, replacing_a_read_only_save_keeps_it_read_only) {
  game_written_save();
  // With mode 0440 not even the owner may write into the file, so an ordinary user's save has to
  // put a new file in its place, and that file must take over the old mode.
  ASSERT_EQ(::chmod(save_path().c_str(), 0440), 0);
  auto state = started();
  state->fish_coins = 5;
  ASSERT_TRUE(state->save_now());
  struct stat info {};
  ASSERT_EQ(::stat(save_path().c_str(), &info), 0);
  // The mask removes the file type bits that st_mode also carries.
  EXPECT_EQ(info.st_mode & 0777, 0440u);
  EXPECT_EQ(rec::get_int(SaveCodec::decode(read_file(save_path())).value, "fish_coins"), 5);
}

}  // namespace
}  // namespace aq
