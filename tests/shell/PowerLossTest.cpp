// The game is killed at random moments while it saves, and its writes fail as on a full disk. Each time the next
// launch must start, and every file must be whole: the one from before, or the new one.

#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/system/Random.h"
#include "play/Room.h"
#include "support/GameTest.h"

namespace lumo {
namespace {

namespace fs = std::filesystem;

/// Opens the kitchen, says where the teddy is once it can be played, and then saves over and over.
constexpr std::string_view kSaving = R"(open Apartment_Kitchen
where Teddy
drag Teddy to WindowSill
return
drag Apple to Trolley
relaunch
drag Teddy to Counter
open SelectionScreen
open Apartment_Kitchen
drag Apple to Counter
return
relaunch
drag Teddy to WindowSill
return
)";

/// A run of the developer's tool, which keeps its saves in `dataDir`.
class ToolRun {
 public:
  /// With `largestFile`, a write that would make a file larger fails as on a full disk.
  ToolRun(const std::string& script, const std::string& dataDir, std::optional<rlim_t> largestFile = std::nullopt) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) throw std::runtime_error("no pipe");
    const std::string tool = ProgramDir() + "/lumo-tool";
    pid = fork();
    if (pid == 0) {
      dup2(pipeEnds[1], STDOUT_FILENO);
      close(pipeEnds[0]);
      if (largestFile) {
        signal(SIGXFSZ, SIG_IGN);  // so that the write fails instead
        const rlimit limit{*largestFile, *largestFile};
        setrlimit(RLIMIT_FSIZE, &limit);
      }
      execl(tool.c_str(), tool.c_str(), "play", script.c_str(), "--data-dir", dataDir.c_str(), nullptr);
      _exit(127);
    }
    close(pipeEnds[1]);
    out = pipeEnds[0];
  }
  ToolRun(const ToolRun&) = delete;
  ToolRun& operator=(const ToolRun&) = delete;
  ~ToolRun() {
    if (pid > 0) Kill();
    close(out);
  }

  /// Whether the run has come into the room and said so within the time.
  bool HasStarted(std::chrono::seconds within = std::chrono::seconds(60)) {
    pollfd ready{out, POLLIN, 0};
    char letter = 0;
    return poll(&ready, 1, static_cast<int>(std::chrono::milliseconds(within).count())) == 1 &&
           read(out, &letter, 1) == 1;
  }

  void Kill() {
    kill(pid, SIGKILL);
    Wait();
  }

  /// The exit status, or -1 when it was killed.
  int Wait() {
    int status = 0;
    waitpid(std::exchange(pid, -1), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  pid_t pid = -1;
  int out = -1;
};

/// Tells of each file that the game begins to write in the data folder.
class WriteWatch {
 public:
  explicit WriteWatch(const std::string& dataDir) : watch(inotify_init1(IN_CLOEXEC)) {
    inotify_add_watch(watch, dataDir.c_str(), IN_CREATE);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(dataDir)) {
      if (entry.is_directory()) inotify_add_watch(watch, entry.path().c_str(), IN_CREATE);
    }
  }
  WriteWatch(const WriteWatch&) = delete;
  WriteWatch& operator=(const WriteWatch&) = delete;
  ~WriteWatch() { close(watch); }

  /// Waits until the game has begun that many drafts in all, and answers false if it stops writing before.
  bool AwaitDrafts(int count) {
    alignas(inotify_event) char events[4096];
    while (begun < count) {
      pollfd ready{watch, POLLIN, 0};
      if (poll(&ready, 1, 10'000) != 1) return false;
      const ssize_t size = read(watch, events, sizeof(events));
      for (ssize_t at = 0; at < size;) {
        const auto* event = reinterpret_cast<const inotify_event*>(events + at);
        if (event->len > 0 && std::string_view(event->name).ends_with(".tmp")) ++begun;
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
    return true;
  }

 private:
  int watch;
  int begun = 0;
};

/// What is not whole JSON among the files of the data folder, with files set aside as damaged.
std::vector<std::string> Damaged(const std::string& dataDir) {
  std::vector<std::string> damaged;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(dataDir)) {
    const std::string path = entry.path().string();
    if (!entry.is_regular_file() || path.ends_with(".tmp") || path.find(".jsonl") != std::string::npos) continue;
    if (path.ends_with(".damaged")) damaged.push_back(path);
    if (!Json::Parse(ReadFile(path).value_or(""))) damaged.push_back(path);
  }
  return damaged;
}

struct PowerLoss : testing::Test {
  PowerLoss() { WriteFile(script, kSaving); }

  /// In this process, as a player would find it.
  void ExpectTheNextLaunchToStart() {
    play::Game game(TestEnvironment(dataDir.Path()));
    EXPECT_NO_THROW(game.Open("Apartment_Kitchen"));
    EXPECT_EQ(play::Room::Count("Teddy"), 1);
    game.GetEngine().Close();
    EXPECT_THAT(game.TakeErrors(), testing::IsEmpty());
  }

  TemporaryDir dataDir;
  TemporaryDir scratch;
  std::string script = scratch.Path() + "/saving";
};

TEST_F(PowerLoss, AKillAtAnyMomentOfSavingLeavesEveryFileWholeAndTheGameStarting) {
#ifdef LUMO_SANITIZED
  constexpr int kKills = 20;  // each run takes many times as long
#else
  constexpr int kKills = 200;
#endif
  // A whole run makes the folders, and the next shows how many files a run writes.
  {
    ToolRun run(script, dataDir.Path());
    ASSERT_TRUE(run.HasStarted());
    ASSERT_EQ(run.Wait(), 0);
  }
  int writes = 0;
  {
    WriteWatch watch(dataDir.Path());
    ToolRun run(script, dataDir.Path());
    ASSERT_TRUE(run.HasStarted());
    while (watch.AwaitDrafts(writes + 1)) ++writes;
    ASSERT_EQ(run.Wait(), 0);
    ASSERT_GT(writes, 10);
    std::cout << writes << " writes in a run\n";
  }
  // The kill comes just after one of those writes has begun: within it, or between it and the next.
  RandomGenerator random(7);
  for (int kill = 1; kill <= kKills; ++kill) {
    WriteWatch watch(dataDir.Path());
    ToolRun run(script, dataDir.Path());
    ASSERT_TRUE(run.HasStarted()) << "the launch after kill " << kill - 1 << " did not start";
    watch.AwaitDrafts(random.Range(1, writes + 1));
    std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 3000)));
    run.Kill();
    ASSERT_THAT(Damaged(dataDir.Path()), testing::IsEmpty()) << "after kill " << kill;
  }
  // A kill in the middle of a write leaves its draft behind, under a name of its own; where writes are quick, few do.
  const auto drafts = std::ranges::count_if(fs::recursive_directory_iterator(dataDir.Path()),
                                            [](const auto& entry) { return entry.path().extension() == ".tmp"; });
  std::cout << drafts << " of " << kKills << " kills fell within a write\n";
  ExpectTheNextLaunchToStart();
}

TEST_F(PowerLoss, AFullDiskKeepsTheOldFilesAndTheGameGoesOn) {
  {
    ToolRun run(script, dataDir.Path());
    ASSERT_TRUE(run.HasStarted());
    ASSERT_EQ(run.Wait(), 0);
  }
  const std::string room = dataDir.Path() + "/Storage/Apartment_Kitchen.json";
  const std::optional<std::string> before = ReadFile(room);
  ASSERT_TRUE(before);
  ASSERT_GT(before->size(), 1000U);
  // The settings and such still fit, the room's record does not.
  WriteFile(script, std::string(kSaving).replace(kSaving.find("WindowSill"), 10, "Trolley"));
  {
    ToolRun run(script, dataDir.Path(), 1000);
    ASSERT_TRUE(run.HasStarted());
    EXPECT_EQ(run.Wait(), 0);
  }
  EXPECT_EQ(ReadFile(room), before);
  EXPECT_THAT(Damaged(dataDir.Path()), testing::IsEmpty());
  ExpectTheNextLaunchToStart();
}

}  // namespace
}  // namespace lumo
