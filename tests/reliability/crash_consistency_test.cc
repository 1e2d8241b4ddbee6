// The program killed at many moments of a run over a few thousand files: the
// undo file it leaves always puts every name back, nothing lost, nothing
// extra, every file with its own content.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <set>

#include "tests/support/child_process.h"
#include "tests/support/run_binary.h"
#include "tests/support/test_support.h"

namespace zuleko::testing {
namespace {

constexpr int kFileCount = 3000;
constexpr int kKillPoints = 24;

// One name whose new form another file bears already: its move fails, so
// that the record of what happened differs from the one written ahead and
// is saved again.
const std::string kBlocked = "yama.mp3";
const std::string kInTheWay = "Яма.Mp3";

// Names the converter and the capitalisation pass both change, some already
// Cyrillic, each file holding its own name as its content; and the blocked
// pair.
Names OriginalNames() {
  const char* stems[] = {"vesna-zima", "noch' i den'", "DDT - Osen'", "pesnya.live", "shchuka",
                         "zhara",      "yolka",        "kino_gruppa", "жара",        "Lyubov'"};
  Names names;
  for (int i = 0; i < kFileCount; ++i) {
    names.push_back(std::string(stems[i % std::size(stems)]) + " " + std::to_string(i) + ".mp3");
  }
  names.push_back(kBlocked);
  names.push_back(kInTheWay);
  std::sort(names.begin(), names.end());
  return names;
}

// Watches a folder for names that arrive in it (renames and the undo file)
// and for the hidden files a save writes before its file takes its name.
class Arrivals {
 public:
  explicit Arrivals(const std::string& folder) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (fd_ < 0 || inotify_add_watch(fd_, folder.c_str(), IN_MOVED_TO | IN_CREATE) < 0) {
      throw std::runtime_error("inotify failed");
    }
  }
  Arrivals(const Arrivals&) = delete;
  Arrivals& operator=(const Arrivals&) = delete;
  ~Arrivals() { close(fd_); }

  // Waits up to `timeout_ms` and counts what arrived meanwhile.
  void Poll(int timeout_ms) {
    pollfd waiting{fd_, POLLIN, 0};
    if (poll(&waiting, 1, timeout_ms) <= 0) return;
    alignas(inotify_event) char buffer[1 << 16];
    for (ssize_t n; (n = read(fd_, buffer, sizeof buffer)) > 0;) {
      for (char* p = buffer; p < buffer + n;) {
        const auto* event = reinterpret_cast<const inotify_event*>(p);
        if (event->len == 0) {
        } else if ((event->mask & IN_CREATE) != 0) {
          if (event->name[0] == '.') ++hidden_files_;
        } else if (kUndoName == event->name) {
          ++undo_saves_;
        } else if (event->name[0] != '.') {
          ++renamed_;
        }
        p += sizeof(inotify_event) + event->len;
      }
    }
  }
  int renamed() const { return renamed_; }
  // How often an undo file took its name: once before the first move, once
  // more with the record of what happened.
  int undo_saves() const { return undo_saves_; }
  int hidden_files() const { return hidden_files_; }

 private:
  int fd_;
  int renamed_ = 0;
  int undo_saves_ = 0;
  int hidden_files_ = 0;
};

// When a kill point strikes: at once, or once the undo file has been saved
// so often, so many files renamed and so many hidden files made.
struct KillPoint {
  bool at_once = false;
  int after_renames = 0;  // 0: as soon as the undo file is in place
  int undo_saves = 1;
  int hidden_files = 0;
};

std::vector<KillPoint> KillPointsOverTheRun() {
  std::vector<KillPoint> points{{true, 0}, {false, 0}};
  const int spread = kKillPoints - static_cast<int>(points.size()) - 2;
  for (int i = 1; i <= spread; ++i) points.push_back({false, i * kFileCount / spread});
  // While the record of what happened is being saved (its hidden file is
  // there, its name not yet), and once it has taken the undo file's name.
  points.push_back({false, kFileCount, 1, 2});
  points.push_back({false, kFileCount, 2, 0});
  return points;
}

// What a killed run had done: the observed moment and the outcome.
struct Outcome {
  bool undo_file_written = false;
  bool record_saved = false;  // the second save, of what happened, had taken the name
  int renamed = 0;            // counted on disk after the kill
};

class CrashConsistency : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const std::string& name : originals_) folder_.Write(name, name);
  }

  // Starts `zuleko /silent` (with `more` arguments) and kills it at the
  // point; returns what it had done.
  Outcome KillARunAt(const KillPoint& point, const std::vector<std::string>& more = {}) {
    Arrivals arrivals(folder_.path());
    std::vector<std::string> arguments{"/silent"};
    arguments.insert(arguments.end(), more.begin(), more.end());
    ChildProcess run(arguments, folder_.path());
    run.Answer("");
    if (!point.at_once) {
      const auto reached = [&] {
        return arrivals.undo_saves() >= point.undo_saves &&
               arrivals.renamed() >= point.after_renames &&
               arrivals.hidden_files() >= point.hidden_files;
      };
      while (!reached() && !run.HasEnded()) arrivals.Poll(20);
    }
    run.Kill();
    run.Wait();
    arrivals.Poll(0);

    Outcome outcome;
    outcome.record_saved = arrivals.undo_saves() >= 2;
    outcome.undo_file_written = folder_.Exists(kUndoName);
    const std::set<std::string> original_set(originals_.begin(), originals_.end());
    for (const std::string& name : folder_.Names()) {
      // A run killed while saving leaves its hidden temporary file; it names
      // nothing and the next save makes its own.
      if (name.rfind(".zuleko-save-", 0) == 0) {
        std::remove((folder_ / name).c_str());
        continue;
      }
      if (name != kUndoName && original_set.count(name) == 0) ++outcome.renamed;
    }
    return outcome;
  }

  // Every original name is back with its own content; the undo file is the
  // only other entry, when a run wrote one.
  void ExpectEveryNameBack(bool with_undo_file, const std::string& context) {
    Names expected = originals_;
    if (with_undo_file) expected.push_back(kUndoName);
    std::sort(expected.begin(), expected.end());
    const Names found = folder_.Names();
    EXPECT_EQ(found.size(), expected.size()) << context;
    EXPECT_TRUE(found == expected) << context << ": the names differ";
    for (const std::string& name : originals_) {
      if (folder_.Read(name) != name) {
        ADD_FAILURE() << context << ": " << name << " lost its content";
        break;
      }
    }
  }

  // Gives the undo file back and expects every original name back. The
  // only line that may stay is that of the blocked file, when a kill left it
  // (its move never happened, and its new name is another file's).
  void ExpectOneGiveBackRestoresAll(const std::string& context) {
    const ProcessResult undo = RunZuleko({"/silent", "/nocap", kUndoName}, folder_.path());
    ASSERT_TRUE(undo.exit_code == 0 || undo.exit_code == 2) << context << undo.err;
    const bool left = folder_.Exists(kUndoName);
    EXPECT_EQ(left, undo.exit_code == 2) << context;
    ExpectEveryNameBack(left, context);
    if (left) {
      const std::string blocked_line = Cp(kBlocked + "=" + kInTheWay + "\r\n");
      const std::string blocked_line_of_caps = Cp("яма.mp3=" + kInTheWay + "\r\n");
      const std::string record = folder_.Read(kUndoName);
      EXPECT_TRUE(record == blocked_line || record == blocked_line_of_caps)
          << context << ": " << Utf8(record).substr(0, 300);
    }
  }

  void FreshFolder() {
    for (const std::string& name : folder_.Names()) std::remove((folder_ / name).c_str());
    SetUp();
  }

  const Names originals_ = OriginalNames();
  TestFolder folder_;
};

TEST_F(CrashConsistency, AKilledRunIsAlwaysUndoneCompletely) {
  int before_undo_file = 0;
  int before_first_rename = 0;
  int during_renames = 0;
  int after_last_rename = 0;
  int after_the_record = 0;
  const std::vector<KillPoint> points = KillPointsOverTheRun();
  for (std::size_t i = 0; i < points.size(); ++i) {
    SCOPED_TRACE("kill point " + std::to_string(i));
    if (i > 0) FreshFolder();
    const Outcome outcome = KillARunAt(points[i]);
    if (!outcome.undo_file_written) {
      // Nothing may have moved without a record of it.
      ++before_undo_file;
      EXPECT_EQ(outcome.renamed, 0);
      ExpectEveryNameBack(false, "killed before the undo file");
      continue;
    }
    if (outcome.renamed == 0) ++before_first_rename;
    if (outcome.renamed > 0 && outcome.renamed < kFileCount) ++during_renames;
    if (outcome.renamed == kFileCount) ++after_last_rename;
    if (outcome.record_saved) ++after_the_record;

    // A run killed before its last move left lines in its undo file whose
    // move never happened: their files bear their old names already, which
    // is no failure. Every line done, the record is used up.
    ExpectOneGiveBackRestoresAll("killed after " + std::to_string(outcome.renamed) + " renames");
    if (outcome.record_saved) {
      EXPECT_FALSE(folder_.Exists(kUndoName));
    }
  }
  std::cout << "[ figures  ] " << points.size() << " kill points survived: " << before_undo_file
            << " before the undo file, " << before_first_rename << " before the first rename, "
            << during_renames << " while renaming, " << after_last_rename
            << " after the last rename, " << after_the_record
            << " of them once the record of what happened was saved\n";
  EXPECT_GT(during_renames, 0) << "no kill point struck while files were being renamed";
  EXPECT_GT(after_the_record, 0) << "no kill point struck after the record was saved";
}

// Kill points for the runs below, which may write nothing ahead: at once, and
// after so many moves.
std::vector<KillPoint> KillPointsByMoves() {
  std::vector<KillPoint> points{{true, 0, 0}};
  for (int moves : {1, kFileCount / 3, 2 * kFileCount / 3, kFileCount}) {
    points.push_back({false, moves, 0});
  }
  return points;
}

TEST_F(CrashConsistency, AKilledSecondRunAndTheFirstAreUndoneByOneGiveBack) {
  // The first run without capitals, the second, killed, gives them: one
  // give-back of the undo file both kept takes every file back through both.
  for (const KillPoint& point : KillPointsByMoves()) {
    SCOPED_TRACE("after " + std::to_string(point.after_renames) + " moves");
    FreshFolder();
    ASSERT_EQ(RunZuleko({"/silent", "/nocap"}, folder_.path()).exit_code, 0);
    KillARunAt(point);
    ExpectOneGiveBackRestoresAll("second run killed");
  }
}

TEST_F(CrashConsistency, AKilledGiveBackIsFinishedByTheNext) {
  // Given back with capitals, the file goes to a name that is not its old
  // one; the undo file written ahead names both, so the next give-back
  // finds the file wherever the kill left it.
  for (const bool with_capitals : {false, true}) {
    for (const KillPoint& point : KillPointsByMoves()) {
      SCOPED_TRACE(std::string(with_capitals ? "capitals, " : "") + "after " +
                   std::to_string(point.after_renames) + " moves");
      FreshFolder();
      ASSERT_EQ(RunZuleko({"/silent"}, folder_.path()).exit_code, 2);  // the blocked file
      KillARunAt(point, with_capitals ? std::vector<std::string>{kUndoName}
                                      : std::vector<std::string>{"/nocap", kUndoName});
      if (!folder_.Exists(kUndoName)) {
        // The kill came after the give-back had finished (a point past its
        // last move): it used the record up, and every name is back already.
        ExpectEveryNameBack(false, "give-back finished before the kill");
        continue;
      }
      ExpectOneGiveBackRestoresAll("give-back killed");
    }
  }
}

}  // namespace
}  // namespace zuleko::testing
