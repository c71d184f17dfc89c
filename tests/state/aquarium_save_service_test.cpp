/*
 * Checks how the game record is written to, read from and removed from a JSON file, using a
 * temporary folder and a hand-driven clock. A save is written first and then renamed over the old
 * file, with one hook between the two steps and another after the rename. A file that cannot be
 * read is moved aside under a name holding the clock's second. Results come back as a flag or a
 * load status, while the reasons are read from the captured warnings.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "state/aquarium_save_service.hpp"
#include "state/atomic_file_writer.hpp"
#include "state/state_test_support.hpp"

namespace aq {
namespace {

using testing_support::list_folder;
using testing_support::LogCapture;
using testing_support::read_file;
using testing_support::TempFolder;
using testing_support::write_file;

// GoogleTest builds a new fixture for each test, so a save left by one test is not seen by
// another. The folder and clock are declared before the service because members are built in that
// order and the service takes both.
class SaveFileTest : public ::testing::Test {
protected:
  TempFolder folder;
  FakeClock clock{1'700'000'000};
  AquariumSaveService service{folder.path(), clock};
  LogCapture log;

  // The coin count is what tells one save from another in the tests below.
  Record game(int coins) {
    Record r = Record::object();
    r["fish_coins"] = coins;
    return r;
  }
};

TEST_F(SaveFileTest, saves_and_loads_back_the_record) {
  EXPECT_FALSE(service.has_save());
  ASSERT_TRUE(service.save_game(game(70)));
  EXPECT_TRUE(service.has_save());
  const SaveLoadResult loaded = service.load_game();
  EXPECT_EQ(loaded.status, SaveLoadStatus::Loaded);
  EXPECT_EQ(rec::get_int(loaded.data, "fish_coins"), 70);
  // Comparing the whole listing also shows that no temporary file is left beside the save.
  EXPECT_EQ(list_folder(folder.path()), std::vector<std::string>{"aquarium_save_v1.json"});
}

// A first start has no file, so it must stay quiet: Missing is a status of its own, not a failure
// to report.
TEST_F(SaveFileTest, missing_file_loads_as_missing_without_warning) {
  const SaveLoadResult loaded = service.load_game();
  EXPECT_EQ(loaded.status, SaveLoadStatus::Missing);
  EXPECT_TRUE(loaded.data.empty());
  EXPECT_TRUE(log.warnings.empty());
}

TEST_F(SaveFileTest, failure_between_write_and_rename_keeps_the_previous_file_whole) {
  ASSERT_TRUE(service.save_game(game(10)));
  const std::string before = read_file(service.save_path());
  // Returning false stops the save after the new content is written but before the rename. The old
  // file must then keep its bytes, and the half-done one must be gone from the folder.
  service.set_before_replace([] { return false; });
  EXPECT_FALSE(service.save_game(game(20)));
  EXPECT_TRUE(log.warned("не удалось записать файл сейва"));
  EXPECT_EQ(read_file(service.save_path()), before);
  EXPECT_EQ(list_folder(folder.path()), std::vector<std::string>{"aquarium_save_v1.json"});
}

TEST_F(SaveFileTest, after_write_hook_runs_once_per_replaced_file_and_never_after_a_failed_save) {
  std::vector<std::string> seen;
  // The hook reads the save path itself, so the equality below proves that it runs once the new
  // file is in place and not before the rename.
  service.set_after_write([&] { seen.push_back(read_file(service.save_path())); });
  ASSERT_TRUE(service.save_game(game(10)));
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0], read_file(service.save_path()));
  service.set_before_replace([] { return false; });
  EXPECT_FALSE(service.save_game(game(20)));
  // An array is refused as a record, which is a different way to fail from the stopped rename;
  // neither may call the hook.
  EXPECT_FALSE(service.save_game(Record::array()));
  EXPECT_EQ(seen.size(), 1u);
  // An empty function takes the hook away, so the next save goes through.
  service.set_before_replace({});
  ASSERT_TRUE(service.save_game(game(30)));
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_NE(seen[1], seen[0]);
}

TEST_F(SaveFileTest, unwritable_folder_reports_failure_with_warning) {
  FakeClock other;
  // The service does not create its folder: with "missing/sub" absent, opening the file fails and
  // the warning names the path.
  AquariumSaveService nowhere(folder.file("missing/sub"), other);
  EXPECT_FALSE(nowhere.save_game(game(1)));
  EXPECT_TRUE(log.warned("не удалось открыть файл сейва для записи: " + folder.file("missing/sub")));
}

TEST_F(SaveFileTest, unreadable_files_are_moved_aside_and_never_overwritten) {
  // Three ways to be unreadable: JSON cut off before its closing brace, valid JSON whose root is
  // an array, and a file with no text at all.
  const std::pair<std::string, std::string> cases[] = {
      {"{\"fish_coins\": 5", "Ошибка JSON"},
      {"[1, 2, 3]", "корень не Dictionary"},
      {"", "Ошибка JSON"},
  };
  for (const auto& [text, warning] : cases) {
    write_file(service.save_path(), text);
    const SaveLoadResult loaded = service.load_game();
    EXPECT_EQ(loaded.status, SaveLoadStatus::Unreadable) << text;
    EXPECT_TRUE(log.warned(warning)) << text;
    // The bad file no longer stands at the save path, so a later save cannot write over it.
    EXPECT_FALSE(service.has_save());
    // Each case gets a second of its own, so the names end in 1700000000, 1700000001 and
    // 1700000002 and need no counter.
    clock.advance(1);
  }
  const auto names = list_folder(folder.path());
  ASSERT_EQ(names.size(), 3u);
  EXPECT_EQ(names[0], "aquarium_save_v1.json.unreadable-1700000000");
  EXPECT_EQ(read_file(folder.file(names[0])), "{\"fish_coins\": 5");
}

// The clock stands still here, so both files ask for the same name. The second one gets "-2" added
// instead of replacing the first.
TEST_F(SaveFileTest, two_unreadable_files_in_one_second_keep_both) {
  write_file(service.save_path(), "first");
  service.load_game();
  write_file(service.save_path(), "second");
  service.load_game();
  EXPECT_EQ(list_folder(folder.path()), (std::vector<std::string>{"aquarium_save_v1.json.unreadable-1700000000",
                                                                  "aquarium_save_v1.json.unreadable-1700000000-2"}));
}

// Missing also comes with empty data, so a caller must go by the status to tell an empty save from
// no save.
TEST_F(SaveFileTest, an_empty_object_loads_as_an_empty_record) {
  write_file(service.save_path(), "{}");
  const SaveLoadResult loaded = service.load_game();
  EXPECT_EQ(loaded.status, SaveLoadStatus::Loaded);
  EXPECT_TRUE(loaded.data.empty());
}

TEST_F(SaveFileTest, reset_deletes_the_file_and_ignores_a_missing_one) {
  service.reset_save_file();
  EXPECT_TRUE(log.warnings.empty());
  ASSERT_TRUE(service.save_game(game(1)));
  service.reset_save_file();
  EXPECT_FALSE(service.has_save());
}

// Each failure of the file is reported in a line of its own that begins with the service's name.
TEST_F(SaveFileTest, each_failure_leaves_its_own_line) {
  // The expected text is just the start of the line, because some messages go on with a path or
  // the parser's own words.
  struct FailureCase {
    const char* name;
    const char* folder_below;
    std::function<void(AquariumSaveService&)> fail;
    const char* line_start;
  };
  const FailureCase cases[] = {
      {"not a record", "", [](AquariumSaveService& s) { s.save_game(Record::array()); },
       "SaveService: save_data не удалось привести к Dictionary."},
      {"no folder to write in", "missing/sub", [](AquariumSaveService& s) { s.save_game(Record::object()); },
       "SaveService: не удалось открыть файл сейва для записи: "},
      {"not JSON", "",
       [](AquariumSaveService& s) {
         write_file(s.save_path(), "{");
         s.load_game();
       },
       "SaveService: сейв повреждён или не читается. Ошибка JSON: "},
      {"root not an object", "",
       [](AquariumSaveService& s) {
         write_file(s.save_path(), "[1]");
         s.load_game();
       },
       "SaveService: сейв прочитан, но корень не Dictionary."},
      {"cannot delete", "",
       [](AquariumSaveService& s) {
         // A folder with something inside stands where the save file should be, so deleting it as
         // a file fails.
         std::filesystem::create_directories(s.save_path() + "/inside");
         s.reset_save_file();
       },
       "SaveService: не удалось удалить сейв: "},
  };
  for (const FailureCase& c : cases) {
    TempFolder own;
    AquariumSaveService target(own.file(c.folder_below), clock);
    // The log is shared by all the cases; clearing it makes front() the first warning of the
    // current one.
    log.warnings.clear();
    c.fail(target);
    ASSERT_FALSE(log.warnings.empty()) << c.name;
    const std::string start = c.line_start;
    EXPECT_EQ(log.warnings.front().substr(0, start.size()), start) << c.name;
  }
}

// The check comes before the file is touched, so a refused record leaves no save behind.
TEST_F(SaveFileTest, refuses_a_record_that_is_not_an_object) {
  EXPECT_FALSE(service.save_game(Record::array()));
  EXPECT_TRUE(log.warned("save_data не удалось привести к Dictionary."));
  EXPECT_FALSE(service.has_save());
}

}  // namespace
}  // namespace aq
