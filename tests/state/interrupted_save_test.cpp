#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include <gtest/gtest.h>

#include "state/aquarium_save_service.hpp"
#include "state/state_test_support.hpp"

namespace aq {
namespace {

// A save large enough that a kill often lands in the middle of writing it.
Record numbered_game(int64_t n) {
  Record r = Record::object();
  r["n"] = n;
  Record fish = Record::array();
  for (int i = 0; i < 400; ++i) fish.push_back({{"fish_uid", "f" + std::to_string(i)}, {"n", n}});
  r["fish"] = fish;
  return r;
}

// Saves numbered games forever, reporting each completed save's number through the pipe.
[[noreturn]] void save_forever(const std::string& folder, int64_t first, int report_fd) {
  FakeClock clock;
  AquariumSaveService service(folder, clock);
  for (int64_t n = first;; ++n) {
    if (service.save_game(numbered_game(n))) {
      if (::write(report_fd, &n, sizeof n) != sizeof n) _exit(2);
    }
  }
}

int64_t last_reported(int read_fd) {
  int64_t last = 0, n = 0;
  while (::read(read_fd, &n, sizeof n) == sizeof n) last = n;
  return last;
}

TEST(InterruptedSave, a_killed_save_always_leaves_the_last_completed_save) {
  testing_support::TempFolder folder;
  std::mt19937 random(12345);
  std::uniform_int_distribution<int> wait_us(200, 20000);
  int64_t previous = 0;
  for (int round = 0; round < 25; ++round) {
    const int64_t first = (round + 1) * 1'000'000;
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(fds[0]);
      save_forever(folder.path(), first, fds[1]);
    }
    ::close(fds[1]);
    ::usleep(static_cast<useconds_t>(wait_us(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    const int64_t reported = last_reported(fds[0]);
    ::close(fds[0]);

    FakeClock clock;
    AquariumSaveService reader(folder.path(), clock);
    if (reported == 0 && !reader.has_save()) continue;
    // Before any report, the file holds the previous round's last save or this round's first.
    const int64_t last_complete = reported != 0 ? reported : previous;
    const int64_t next = reported != 0 ? reported + 1 : first;
    const SaveLoadResult loaded = reader.load_game();
    ASSERT_EQ(loaded.status, SaveLoadStatus::Loaded) << "round " << round;
    const int64_t n = rec::get_int(loaded.data, "n");
    // The save after the last report may have landed just before the kill.
    EXPECT_TRUE(n == last_complete || n == next) << n << " vs " << last_complete;
    previous = n;
    const Record& fish = loaded.data["fish"];
    ASSERT_EQ(fish.size(), 400u);
    EXPECT_EQ(rec::get_int(fish.back(), "n"), n);
  }
}

}  // namespace
}  // namespace aq
