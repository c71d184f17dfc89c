/*
 * Loads damaged, outdated and complete save files the way the game does and checks what becomes of
 * them. A table pairs each file with the values expected after loading and with what should be
 * left beside the save; one test walks the table, another mutates four of the files at random.
 * Both hand the text to the round-trip helper, which writes it into a temporary folder, loads and
 * saves twice, and reports whether the two saves agree and hold nothing a load would replace. The
 * folder listing and the captured log then show what happened to the original text.
 */
#include <functional>
#include <random>

#include "state/game_state_fixture.hpp"
#include "state/save_round_trip.hpp"

namespace aq {
namespace {

using testing_support::list_folder;
using testing_support::read_file;
using testing_support::SaveRoundTrip;
using testing_support::TempFolder;

std::string corpus_file(const std::string& name) {
  return read_file(std::string(AQUARIUM_TEST_DATA_DIR) + "/saves/" + name);
}

// What a load keeps beside the save: nothing, the file moved aside as unreadable, or a copy of
// the file whose values loading replaced.
enum class KeptAside { Nothing, Unreadable, ReplacedValues };

// An unreadable file needs no check function, because the loop moves on before calling it. A
// readable one must have it, as calling an empty std::function throws.
struct CorpusCase {
  const char* file;
  bool readable;
  std::function<void(const Record& save)> check;
  KeptAside kept = KeptAside::Nothing;
};

const CorpusCase CORPUS[] = {
    {"empty_object.json", false, {}},
    {"array_root.json", false, {}},
    {"text_root.json", false, {}},
    {"truncated.json", false, {}},
    {"empty_file.json", false, {}},
    {"non_finite_literals.json", false, {}},
    {"invalid_utf8.json", false, {}},
    {"deep_nesting.json", false, {}},
    {"wrong_types.json", true,
     [](const Record& s) {
       // 55 coins is also what a file that cannot be read ends up with, so this value alone does
       // not prove that the save was loaded.
       EXPECT_EQ(s["fish_coins"], 55);
       EXPECT_EQ(s["feed_stock"], 0);
       EXPECT_EQ(s["current_slot_id"], -1);
       EXPECT_EQ(s["unlocked_room_slot_count"], 2);
       EXPECT_EQ(s["slot_data"]["1"]["aquarium_id"], "5");
       EXPECT_EQ(s["slot_data"]["1"]["water_state"], 100.0);
       EXPECT_EQ(s["slot_data"]["1"]["fish"], Record::array());
       EXPECT_EQ(s["slot_data"]["0"]["aquarium_id"], "");
       EXPECT_EQ(s["app_settings"]["language_id"], "auto");
       EXPECT_EQ(s["unlocked_fish_species"], Record::parse(R"({"kotfish": true})"));
       EXPECT_EQ(s["pending_fish_species_unlocks"], Record::array());
     },
     KeptAside::ReplacedValues},
    {"huge_numbers.json", true,
     [](const Record& s) {
       EXPECT_EQ(s["fish_coins"], 55);
       EXPECT_EQ(s["unlocked_room_slot_count"], 1);
       EXPECT_EQ(s["current_slot_id"], -1);
       EXPECT_EQ(s["slot_data"]["0"]["hunger_value"], 100.0);
       EXPECT_EQ(s["slot_data"]["0"]["water_state"], 100.0);
       EXPECT_EQ(s["app_settings"]["music_volume"], 1.0);
       EXPECT_EQ(s["app_settings"]["effects_volume"], 0.85);
       EXPECT_EQ(s["timer_speedup_counts"], Record::object());
     },
     KeptAside::ReplacedValues},
    {"old_feed_per_place.json", true,
     [](const Record& s) {
       // The feed is found in the game-wide stock and the place's own count reads 0. The round
       // trip then shows that a second load changes neither.
       EXPECT_EQ(s["feed_stock"], 5);
       EXPECT_EQ(s["slot_data"]["0"]["feed_stock"], 0);
       EXPECT_EQ(s["fish_coins"], 40);
     }},
    {"old_legacy_posters.json", true,
     [](const Record& s) {
       EXPECT_EQ(s["unlocked_decor"], Record::parse(R"({"poster_04_pineapple_house_01": true})"));
       EXPECT_EQ(s["applied_room_decor"]["room_poster_left"], "poster_04_pineapple_house_01");
     }},
    {"old_legacy_grounds.json", true,
     [](const Record& s) {
       EXPECT_EQ(s["slot_data"]["0"]["ground_id"], "cat_litter_sand");
       EXPECT_EQ(s["slot_data"]["0"]["owned_ground_ids"],
                 Record::parse(R"(["cat_litter_sand", "pebbles_brown"])"));
     }},
    {"old_progression_species.json", true,
     [](const Record& s) {
       EXPECT_EQ(s["unlocked_fish_species"],
                 Record::parse(R"({"fish_02_spoon_tail": true, "fish_03_mosquito_tail": true, "fish_05_bubble_loach": true,
                                   "kotfish": true})"));
     }},
    {"old_aquarium_beyond_open_places.json", true,
     [](const Record& s) {
       EXPECT_EQ(s["unlocked_room_slot_count"], 4);
       // Place 0 is false although the unlocked count of 4 covers it, so these states do not
       // simply follow from the count.
       EXPECT_EQ(s["slot_states"]["0"], false);
       EXPECT_EQ(s["slot_states"]["3"], true);
       EXPECT_EQ(s["current_aquarium_type"], "jar3l");
     }},
    {"full_game_v1.json", true,
     [](const Record& s) {
       EXPECT_EQ(s["fish_coins"], 512);
       EXPECT_EQ(s["app_settings"]["language_id"], "tr");
       EXPECT_EQ(s["slot_data"]["1"]["visitor_notes"], "kept as it is");
       // A name outside ASCII shows that UTF-8 text comes through loading and saving unchanged.
       EXPECT_EQ(s["slot_data"]["0"]["fish"][0]["house_pet_name"], "Мурзик");
       EXPECT_EQ(s["slot_data"]["1"]["decor"].size(), 1u);
       EXPECT_EQ(s["pending_fish_species_unlocks"], Record::parse(R"(["fish_02_spoon_tail"])"));
       EXPECT_EQ(s["timer_speedup_counts"], Record::parse(R"({"fish:f_2:pregnancy": 2})"));
     }},
    // Written by the game: four 3-litre jars at their fish and plant limits, about 64 KB.
    {"full_four_jars_v1.json", true,
     [](const Record& s) {
       EXPECT_EQ(s["fish_coins"], 4321);
       for (const char* place : {"0", "1", "2", "3"}) {
         EXPECT_EQ(s["slot_data"][place]["aquarium_id"], "jar3l");
         EXPECT_EQ(s["slot_data"][place]["fish"].size(), 10u);
       }
     }},
};

TEST(SaveCorpus, every_hand_made_save_loads_safely_and_round_trips) {
  for (const CorpusCase& c : CORPUS) {
    SCOPED_TRACE(c.file);
    // Folder and log are new for each case, so the file count and the warnings below belong to
    // this save alone.
    TempFolder folder;
    testing_support::LogCapture log;
    const std::string text = corpus_file(c.file);
    const auto outcome = SaveRoundTrip(folder.path()).run(text);
    EXPECT_TRUE(outcome.stable());
    EXPECT_TRUE(outcome.clean());
    // The values are read from the first save after loading, not from the file's text, so the
    // checks see what loading made of it.
    const Record save = SaveCodec::decode(outcome.first_save).value;
    const auto names = list_folder(folder.path());
    if (!c.readable) {
      EXPECT_EQ(save["fish_coins"], 55);
      // The listing is sorted, so the file set aside is expected second, after the save itself. It
      // must hold the original text byte for byte, so that nothing of the player's is lost.
      const bool kept_aside = names.size() == 2 && names[1].find(".unreadable-") != std::string::npos &&
                              read_file(folder.file(names[1])) == text;
      // An empty object has nothing worth keeping, so for the text {} alone it is accepted that no
      // copy exists.
      EXPECT_TRUE(kept_aside || text == "{}");
      continue;
    }
    EXPECT_TRUE(outcome.loaded);
    if (c.kept == KeptAside::ReplacedValues) {
      // Fatal, because the next lines index the second name.
      ASSERT_EQ(names.size(), 2u);
      EXPECT_NE(names[1].find(".replaced-values-"), std::string::npos);
      EXPECT_EQ(read_file(folder.file(names[1])), text);
      EXPECT_TRUE(log.warned("replaces stored values"));
    } else {
      EXPECT_EQ(names.size(), 1u);
      // A save that is merely old must load without this warning and without a copy: bringing it
      // up to date does not count as replacing values.
      EXPECT_FALSE(log.warned("replaces stored values"));
    }
    c.check(save);
  }
}

// Flips, drops and duplicates bytes of the corpus saves; every result must load without a crash
// and, when it loads, save and load back to the same game.
TEST(SaveCorpus, mutated_saves_never_crash_and_round_trip) {
  // The fixed seed lets the same build repeat the same edits, so a failure can be reproduced; the
  // failing text is printed as well.
  std::mt19937 random(2024);
  TempFolder folder;
  testing_support::LogCapture log;
  SaveRoundTrip round_trip(folder.path());
  const std::string seeds[] = {corpus_file("full_game_v1.json"), corpus_file("wrong_types.json"),
                               corpus_file("huge_numbers.json"), corpus_file("old_feed_per_place.json")};
  // JSON punctuation, digits, and the letters of true, false and null, so that many edits stay
  // close to valid JSON and get past the parser.
  const char alphabet[] = "{}[]\",:0123456789.eE-+ntfaulsr\\ \t\n";
  for (int i = 0; i < 300; ++i) {
    std::string text = seeds[i % 4];
    const int edits = 1 + static_cast<int>(random() % 4);
    // An erase can empty the text, and the remainder by a size of 0 below would be undefined.
    for (int e = 0; e < edits && !text.empty(); ++e) {
      const size_t at = random() % text.size();
      switch (random() % 3) {
        // The array's size includes the closing zero byte, which must not be picked.
        case 0: text[at] = alphabet[random() % (sizeof alphabet - 1)]; break;
        case 1: text.erase(at, 1 + random() % 8); break;
        default: text.insert(at, text.substr(random() % text.size(), 1 + random() % 16)); break;
      }
    }
    const auto outcome = round_trip.run(text);
    ASSERT_TRUE(outcome.stable()) << text;
    ASSERT_TRUE(outcome.clean()) << text;
    // One folder serves all 300 rounds, so files set aside are removed to keep them from piling
    // up. The save itself can stay, since the next round overwrites it.
    for (const auto& name : list_folder(folder.path())) {
      if (name != AquariumSaveService::SAVE_FILE_NAME) std::remove(folder.file(name).c_str());
    }
  }
}

}  // namespace
}  // namespace aq
