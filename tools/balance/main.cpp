// Plays many autoplay runs of the game side by side and prints one table of how they went,
// for the designers' check of the difficulty curve: how long a simple player lasts, how many
// meet the bosses, what they earn, and whether any run crashed, hung or was left with no move.
//
// Each run is its own process with its own temporary data folder, seeds S, S+1, ... The
// harness writes a heartbeat line to stderr per turn; a run with no turn for the hang limit
// is killed and counted hung.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Lines of a failed run's stderr kept for the report.
constexpr std::size_t kTailLines = 6;

struct Options {
  // These defaults are also what the help text shows, except jobs and scratch, which main works
  // out from the machine before it registers their options.
  int runs = 100;
  int jobs = 8;
  std::uint64_t seed = 1;
  // Left empty, no --turns argument is passed on, and the table's label for unfinished runs names
  // no turn.
  std::optional<std::int64_t> turns;
  std::string game = MG_GAME_PATH;
  std::string resources = MG_RESOURCES_DIR;
  double hangSeconds = 10;
  bool verbose = false;
  std::string scratch;  // where the runs' data folders go
};

// Runs save every turn and each save is flushed to the disk: a memory-backed folder keeps
// the disk's flushes out of the figures.
std::string DefaultScratch() {
  std::error_code ec;
  // The folder can exist and still refuse writes, so both are tested. The error_code forms keep a
  // missing folder from throwing.
  if (fs::is_directory("/dev/shm", ec) && access("/dev/shm", W_OK) == 0) return "/dev/shm";
  return fs::temp_directory_path(ec).string();
}

// Over and Playing are the finished runs that the wave and gem figures are drawn from. The other
// three are failures, counted apart and listed with their reason.
enum class Outcome { Over, Playing, Crashed, Hung, NoMove };

// The outcome starts as Crashed, so a run that could not even be started is counted as crashed
// without Start having to say so.
struct Result {
  std::uint64_t seed = 0;
  Outcome outcome = Outcome::Crashed;
  std::map<std::string, std::string> fields;  // of the summary line
  std::string why;                            // for a failed run
  std::deque<std::string> tail;               // of its stderr
};

// One child process from Start to Finish. It owns the read ends of two pipes, out and err; each
// turns to -1 when closed, and both at -1 is the sign that the child can be reaped.
struct Run {
  pid_t pid = -1;
  int out = -1;
  int err = -1;
  fs::path dataDir;
  Clock::time_point lastProgress;
  // Kept whole until the end, because the summary is searched for only in Finish.
  std::string outText;
  std::string errLine;  // the stderr line being read
  bool noMove = false;
  bool killed = false;
  Result result;
};

// The first waves the packaged configuration sends a boss and a mega boss in.
struct BossWaves {
  int boss = 0;
  int mega = 0;
};

// Gives the smallest positive StartingTurn, or 0 when there is none: entries of 40, 0 and 15 give
// 15. Here 0 means unknown, not a wave.
int FirstStartingTurn(const nlohmann::json& list) {
  int first = 0;
  if (!list.is_array()) return 0;
  for (const auto& entry : list) {
    const int turn = entry.value("StartingTurn", 0);
    if (turn > 0 && (first == 0 || turn < first)) first = turn;
  }
  return first;
}

// A missing or malformed file yields a discarded value instead of an exception, so both waves stay
// 0 and the tool still runs, with no run counted as having met a boss.
BossWaves ReadBossWaves(const fs::path& resources) {
  BossWaves waves;
  std::ifstream in(resources / "Configs" / "bossesConfig.json");
  const nlohmann::json config = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
  if (config.is_discarded()) return waves;
  if (config.contains("Boss")) waves.boss = FirstStartingTurn(config["Boss"]);
  if (config.contains("MegaBoss")) waves.mega = FirstStartingTurn(config["MegaBoss"]);
  return waves;
}

// Drain reads until nothing is left, so on a blocking pipe one quiet child would stall the loop
// that serves all the others.
bool SetNonBlocking(int fd) {
  const int flags = fcntl(fd, F_GETFL);
  return flags >= 0 && fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0;
}

// Takes the last "summary:" in the output and splits the rest of that line at spaces: "summary:
// outcome=over turn=120" gives outcome "over" and turn "120". Words without an equals sign are
// dropped, and no summary gives an empty map, which Finish treats as a failure.
std::map<std::string, std::string> ParseSummary(const std::string& text) {
  std::map<std::string, std::string> fields;
  const std::size_t at = text.rfind("summary:");
  if (at == std::string::npos) return fields;
  std::string line = text.substr(at + 8);
  line = line.substr(0, line.find('\n'));
  std::size_t pos = 0;
  while (pos < line.size()) {
    while (pos < line.size() && line[pos] == ' ') ++pos;
    // The last word has no space after it, so find gives npos; the clamp to the line's length lets
    // pos reach the end and the loop stop.
    const std::size_t end = std::min(line.find(' ', pos), line.size());
    const std::string word = line.substr(pos, end - pos);
    const std::size_t eq = word.find('=');
    if (eq != std::string::npos) fields[word.substr(0, eq)] = word.substr(eq + 1);
    pos = end;
  }
  return fields;
}

// A missing field and one that is not a number both read as 0.
long long Field(const Result& r, const char* name) {
  const auto it = r.fields.find(name);
  return it == r.fields.end() ? 0 : std::atoll(it->second.c_str());
}

// On success the run holds a live child, both read ends and its data folder. On failure no pipe
// stays open, but the folder may exist, and PlayAll removes it.
bool Start(const Options& options, std::uint64_t seed, Run& run) {
  run.result.seed = seed;
  std::string pattern = (fs::path(options.scratch) / "mergeguard-balance-XXXXXX").string();
  // mkdtemp replaces the X's in place, so it needs a writable string, which afterwards holds the
  // real folder name.
  if (mkdtemp(pattern.data()) == nullptr) {
    run.result.why = fmt::format("no temporary folder: {}", std::strerror(errno));
    return false;
  }
  run.dataDir = pattern;

  int out[2], err[2];
  // Close-on-exec keeps these descriptors out of the children. The copies made by dup2 below do
  // not carry the flag, so a child keeps just its own stdout and stderr.
  if (pipe2(out, O_CLOEXEC) != 0) return false;
  if (pipe2(err, O_CLOEXEC) != 0) {
    close(out[0]), close(out[1]);
    return false;
  }
  std::vector<std::string> args = {options.game, "--headless", "--autoplay", "--seed", std::to_string(seed),
                                   "--data-dir", run.dataDir.string(), "--resources", options.resources};
  if (options.turns) args.insert(args.end(), {"--turns", std::to_string(*options.turns)});
  std::vector<char*> argv;
  // These pointers reach into the strings of args, so args must not change or go away before the
  // spawn.
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  const int rc = posix_spawn(&run.pid, options.game.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent must drop its copies of the write ends. While one stays open the pipe never reports
  // its end, and the run would never reach Finish.
  close(out[1]);
  close(err[1]);
  // posix_spawn returns the error number itself, so the message is built from rc and not from
  // errno.
  if (rc != 0) {
    close(out[0]), close(err[0]);
    run.pid = -1;
    run.result.why = fmt::format("cannot start {}: {}", options.game, std::strerror(rc));
    return false;
  }
  run.out = out[0];
  run.err = err[0];
  SetNonBlocking(run.out);
  SetNonBlocking(run.err);
  // The hang clock starts at launch, so loading time counts against the wait for the first turn.
  run.lastProgress = Clock::now();
  return true;
}

// Turn lines only reset the hang clock and stay out of the tail, where they would push out the
// useful lines. A "no move" line does not end the run; it only changes how Finish names a run that
// was later killed.
void OnErrLine(Run& run, const std::string& line) {
  if (line.rfind("autoplay: turn ", 0) == 0) {
    run.lastProgress = Clock::now();
    return;
  }
  if (line.rfind("autoplay: no move", 0) == 0) run.noMove = true;
  run.result.tail.push_back(line);
  if (run.result.tail.size() > kTailLines) run.result.tail.pop_front();
}

// Reads what is there; false once the pipe is closed.
bool Drain(Run& run, int& fd, bool isErr) {
  char buffer[16384];
  for (;;) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n > 0) {
      if (!isErr) {
        run.outText.append(buffer, std::size_t(n));
        continue;
      }
      // A read can end in the middle of a line, so the piece waits in errLine for the next one:
      // "autoplay: tu" and then "rn 7" still make one heartbeat. Past 4096 characters the rest of
      // a line is dropped, which bounds the memory a run without line breaks can take.
      for (ssize_t i = 0; i < n; ++i) {
        if (buffer[i] == '\n') {
          OnErrLine(run, run.errLine);
          run.errLine.clear();
        } else if (run.errLine.size() < 4096) {
          run.errLine.push_back(buffer[i]);
        }
      }
      continue;
    }
    // EAGAIN means empty for now, and an interrupted read is simply tried again next round. End of
    // file or another error closes the pipe for good.
    if (n < 0 && (errno == EAGAIN || errno == EINTR)) return true;
    close(fd);
    fd = -1;
    return false;
  }
}

// Called once both pipes are closed; waits for the child, settles the outcome and deletes the data
// folder.
void Finish(Run& run) {
  int status = 0;
  while (waitpid(run.pid, &status, 0) < 0 && errno == EINTR) {
  }
  Result& r = run.result;
  r.fields = ParseSummary(run.outText);
  // This must be tested first: a run killed here also counts as ended by a signal and would
  // otherwise be reported as a crash.
  if (run.killed) {
    r.outcome = run.noMove ? Outcome::NoMove : Outcome::Hung;
    r.why = run.noMove ? "the player had no move and the run was not over" : "no turn within the hang limit";
  } else if (WIFSIGNALED(status)) {
    r.outcome = Outcome::Crashed;
    r.why = fmt::format("signal {} ({})", WTERMSIG(status), strsignal(WTERMSIG(status)));
  } else if (WEXITSTATUS(status) != 0) {
    r.outcome = Outcome::Crashed;
    r.why = fmt::format("exit code {}", WEXITSTATUS(status));
  } else if (r.fields.empty()) {
    r.outcome = Outcome::Crashed;
    r.why = "no summary line";
  } else {
    r.outcome = r.fields["outcome"] == "over" ? Outcome::Over : Outcome::Playing;
  }
  std::error_code ignored;
  fs::remove_all(run.dataDir, ignored);
}

// One thread serves all the children: it fills the free slots, waits for output, drains the pipes,
// kills the hung and reaps the ended. With seed 10, 5 runs and 2 jobs it plays seeds 10 to 14, at
// most two at a time.
std::vector<Result> PlayAll(const Options& options) {
  std::vector<Result> results;
  std::vector<Run> running;
  std::uint64_t next = options.seed;
  const std::uint64_t end = options.seed + std::uint64_t(options.runs);
  const auto hang = std::chrono::duration<double>(options.hangSeconds);
  while (next < end || !running.empty()) {
    while (next < end && int(running.size()) < options.jobs) {
      Run run;
      if (Start(options, next, run)) {
        running.push_back(std::move(run));
      } else {
        // A failed start takes up no slot; its result is recorded and the next seed is tried at
        // once.
        if (!run.dataDir.empty()) fs::remove_all(run.dataDir);
        results.push_back(run.result);
      }
      ++next;
    }
    std::vector<pollfd> fds;
    for (const Run& run : running) {
      if (run.out >= 0) fds.push_back({run.out, POLLIN, 0});
      if (run.err >= 0) fds.push_back({run.err, POLLIN, 0});
    }
    // The 200 ms limit brings the loop round to the hang check even when every child is silent.
    // The result can be ignored, since each open pipe is then read without blocking.
    if (!fds.empty()) poll(fds.data(), fds.size(), 200);
    const auto now = Clock::now();
    for (std::size_t i = 0; i < running.size();) {
      Run& run = running[i];
      if (run.out >= 0) Drain(run, run.out, false);
      if (run.err >= 0) Drain(run, run.err, true);
      // Checked after draining, so a turn line already waiting in the pipe still saves the run.
      // The kill only leads to the pipes closing; the usual path below then reaps the child, and
      // the flag prevents a second kill.
      if (!run.killed && now - run.lastProgress > hang) {
        kill(run.pid, SIGKILL);
        run.killed = true;
      }
      if (run.out < 0 && run.err < 0) {
        Finish(run);
        if (options.verbose) std::fprintf(stderr, "seed %llu done\n", (unsigned long long)run.result.seed);
        results.push_back(std::move(run.result));
        // The next run slides into index i, so i is not advanced. The reference run must not be
        // used after this.
        running.erase(running.begin() + std::ptrdiff_t(i));
        continue;
      }
      ++i;
    }
  }
  // Runs end in any order; sorting by seed keeps the failure list in a steady order.
  std::sort(results.begin(), results.end(), [](const Result& a, const Result& b) { return a.seed < b.seed; });
  return results;
}

// The value at share q of the sorted list (nearest rank).
long long Quantile(const std::vector<long long>& sorted, double q) {
  if (sorted.empty()) return 0;
  // With 5 values the median is rank ceil(2.5) = 3, the third value. A share of 0 would give rank
  // 0, so it is raised to 1, the minimum.
  const std::size_t rank = std::size_t(std::max(1.0, std::ceil(q * double(sorted.size()))));
  return sorted[std::min(rank, sorted.size()) - 1];
}

std::string Percent(std::size_t part, std::size_t whole) {
  return whole == 0 ? "-" : fmt::format("{:.1f}%", 100.0 * double(part) / double(whole));
}

void PrintTable(const Options& options, const std::vector<Result>& results, const BossWaves& bosses,
                double seconds) {
  std::size_t crashed = 0, hung = 0, noMove = 0, playing = 0, finished = 0, metBoss = 0, metMega = 0;
  std::vector<long long> overTurns, gems;
  for (const Result& r : results) {
    // In the failed cases continue goes to the next result, while break only leaves the switch, so
    // finished is Over plus Playing.
    switch (r.outcome) {
      case Outcome::Crashed: ++crashed; continue;
      case Outcome::Hung: ++hung; continue;
      case Outcome::NoMove: ++noMove; continue;
      case Outcome::Playing: ++playing; break;
      case Outcome::Over: overTurns.push_back(Field(r, "turn")); break;
    }
    ++finished;
    const long long wave = Field(r, "wave");
    // Without the test for 0, an unknown boss wave would count every finished run as having met
    // it.
    if (bosses.boss > 0 && wave >= bosses.boss) ++metBoss;
    if (bosses.mega > 0 && wave >= bosses.mega) ++metMega;
    gems.push_back(Field(r, "gems"));
  }
  std::sort(overTurns.begin(), overTurns.end());
  std::sort(gems.begin(), gems.end());
  const auto row = [](const char* name, const std::string& value) { std::printf("%-34s %s\n", name, value.c_str()); };
  row("runs", std::to_string(results.size()));
  row("crashed", std::to_string(crashed));
  row("hung", std::to_string(hung));
  row("no move left (soft lock)", std::to_string(noMove));
  row(options.turns ? fmt::format("still playing at turn {}", *options.turns).c_str() : "still playing",
      std::to_string(playing));
  row("game over", std::to_string(overTurns.size()));
  row("turn at game over  min", std::to_string(Quantile(overTurns, 0)));
  row("                   median", std::to_string(Quantile(overTurns, 0.5)));
  row("                   90th percentile", std::to_string(Quantile(overTurns, 0.9)));
  row("                   max", std::to_string(overTurns.empty() ? 0 : overTurns.back()));
  row(fmt::format("met the first boss (wave {})", bosses.boss).c_str(), Percent(metBoss, finished));
  row(fmt::format("met the first mega boss (wave {})", bosses.mega).c_str(), Percent(metMega, finished));
  row("gems at the end  median", std::to_string(Quantile(gems, 0.5)));
  row("wall time", fmt::format("{:.1f} s with {} jobs", seconds, options.jobs));
  // Failures go to stderr, so the table on stdout can be redirected alone.
  for (const Result& r : results) {
    if (r.outcome != Outcome::Crashed && r.outcome != Outcome::Hung && r.outcome != Outcome::NoMove) continue;
    std::fprintf(stderr, "seed %llu: %s\n", (unsigned long long)r.seed, r.why.c_str());
    for (const std::string& line : r.tail) std::fprintf(stderr, "    %s\n", line.c_str());
  }
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Plays many autoplay runs in parallel and prints a table of how they went"};
  Options options;
  // hardware_concurrency may return 0, hence the floor of one job; 16 threads give 8.
  options.jobs = int(std::max(1u, std::thread::hardware_concurrency() / 2));
  app.add_option("--runs", options.runs, "runs to play")->capture_default_str()->check(CLI::Range(1, 1000000));
  app.add_option("--jobs", options.jobs, "runs at a time")->capture_default_str()->check(CLI::Range(1, 256));
  app.add_option("--seed", options.seed, "seed of the first run; the others count up")->capture_default_str();
  app.add_option("--turns", options.turns, "stop each run after this many turns")->check(CLI::PositiveNumber);
  app.add_option("--game", options.game, "the game's program")->capture_default_str()->check(CLI::ExistingFile);
  app.add_option("--resources", options.resources, "the designer data to play with")
      ->capture_default_str()
      ->check(CLI::ExistingDirectory);
  app.add_option("--hang-seconds", options.hangSeconds, "a run with no turn for this long is hung")
      ->capture_default_str()
      ->check(CLI::PositiveNumber);
  // Set before the option is registered, because capture_default_str records the value as it is at
  // that moment.
  options.scratch = DefaultScratch();
  app.add_option("--scratch", options.scratch, "folder for the runs' temporary data folders")
      ->capture_default_str()
      ->check(CLI::ExistingDirectory);
  app.add_flag("--verbose", options.verbose, "log each finished run on stderr");
  CLI11_PARSE(app, argc, argv);

  // A run closing its pipes early must not end this program.
  signal(SIGPIPE, SIG_IGN);
  const BossWaves bosses = ReadBossWaves(options.resources);
  const auto start = Clock::now();
  const std::vector<Result> results = PlayAll(options);
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  PrintTable(options, results, bosses, seconds);
  return 0;
}
