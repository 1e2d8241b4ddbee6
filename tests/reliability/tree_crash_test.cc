// A tree run killed at several moments, before it starts and from its first
// move on: the one undo file at the top always takes every folder and every
// file back to its name, each with its content.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <thread>

#include "tests/support/child_process.h"
#include "tests/support/run_binary.h"
#include "tests/support/test_support.h"

namespace zuleko::testing {
namespace {

namespace fs = std::filesystem;

constexpr int kArtists = 6;
constexpr int kAlbums = 5;
constexpr int kTracks = 80;
constexpr int kEntries = kArtists + kArtists * kAlbums * (1 + kTracks);

// Every path below `top`, relative to it, sorted.
Names TreeBelow(const std::string& top) {
  Names paths;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(top)) {
    paths.push_back(fs::relative(entry.path(), top).string());
  }
  return Sorted(paths);
}

// Waits until the run gives a first entry of the tree below `top` its new
// name (the undo file, written before any move, is no such entry), or ends.
// Every folder is watched from before the run starts, so that the kills that
// follow are timed from the first move wherever the walk begins.
class FirstMoveWatch {
 public:
  explicit FirstMoveWatch(const std::string& top) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (fd_ < 0) throw std::runtime_error("inotify failed");
    Watch(top);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(top)) {
      if (entry.is_directory()) Watch(entry.path().string());
    }
  }
  FirstMoveWatch(const FirstMoveWatch&) = delete;
  FirstMoveWatch& operator=(const FirstMoveWatch&) = delete;
  ~FirstMoveWatch() { close(fd_); }

  void Wait(ChildProcess& run) {
    bool seen = false;
    while (!seen && !run.HasEnded()) {
      pollfd waiting{fd_, POLLIN, 0};
      if (poll(&waiting, 1, 5) <= 0) continue;
      alignas(inotify_event) char buffer[1 << 14];
      for (ssize_t n; (n = read(fd_, buffer, sizeof buffer)) > 0;) {
        for (char* p = buffer; p < buffer + n;) {
          const auto* event = reinterpret_cast<const inotify_event*>(p);
          const std::string name = event->len > 0 ? event->name : "";
          if (name != kUndoName && name.rfind(".zuleko", 0) != 0) seen = true;
          p += sizeof(inotify_event) + event->len;
        }
      }
    }
  }

 private:
  void Watch(const std::string& folder) {
    if (inotify_add_watch(fd_, folder.c_str(), IN_MOVED_TO) < 0) {
      throw std::runtime_error("inotify failed");
    }
  }
  int fd_;
};

class TreeCrash : public ::testing::Test {
 protected:
  void MakeTree() {
    for (int artist = 0; artist < kArtists; ++artist) {
      for (int album = 0; album < kAlbums; ++album) {
        for (int track = 0; track < kTracks; ++track) {
          const std::string path = "Music/artist " + std::to_string(artist) + "/albom " +
                                   std::to_string(album) + "/pesnya " + std::to_string(track) +
                                   ".mp3";
          folder_.Write(path, path);
        }
      }
    }
  }
  std::string Music() const { return folder_ / "Music"; }
  TestFolder folder_;
};

TEST_F(TreeCrash, AKilledTreeRunIsAlwaysUndoneCompletely) {
  const std::vector<int> delays_ms = {-1, 0, 0, 1, 2, 5, 10, 40};
  int during = 0;
  for (const int delay : delays_ms) {
    SCOPED_TRACE("killed " + std::to_string(delay) + " ms after the first move");
    fs::remove_all(Music());
    MakeTree();
    const Names originals = TreeBelow(Music());
    {
      FirstMoveWatch watch(Music());
      ChildProcess run({"/silent", "/subdirs", "/dirnames", Music()}, folder_.path());
      run.Answer("");
      if (delay >= 0) {
        watch.Wait(run);
        std::this_thread::sleep_for(std::chrono::milliseconds(delay));
      }
      run.Kill();
      run.Wait();
    }
    // A save killed half way leaves its hidden temporary file; it names
    // nothing.
    for (const std::string& name : folder_.Names("Music")) {
      if (name.rfind(".zuleko-save-", 0) == 0) std::remove((folder_ / "Music/" + name).c_str());
    }
    Names now = TreeBelow(Music());
    int renamed = 0;
    for (const std::string& path : now) {
      if (!std::binary_search(originals.begin(), originals.end(), path)) ++renamed;
    }
    if (!folder_.Exists("Music/" + kUndoName)) {
      EXPECT_EQ(now, originals) << "something moved without a record";
      continue;
    }
    if (renamed > 1 && renamed < kEntries) ++during;
    const ProcessResult back =
        RunZuleko({"/silent", "/nocap", Music() + "/" + kUndoName}, folder_.path());
    // A line whose move never happened finds its entry at the old name: it
    // has settled, and the give-back ends with nothing left to give back.
    ASSERT_EQ(back.exit_code, 0) << back.err;
    EXPECT_EQ(TreeBelow(Music()), originals) << "after " << renamed << " renamed";
    for (const std::string& path : originals) {
      if (path.size() > 4 && path.substr(path.size() - 4) == ".mp3" &&
          folder_.Read("Music/" + path) != "Music/" + path) {
        ADD_FAILURE() << path << " lost its content";
        break;
      }
    }
  }
  std::cout << "[ figures  ] " << delays_ms.size() << " kills, " << during
            << " of them while the tree was being renamed\n";
  EXPECT_GT(during, 0) << "no kill struck while the tree was being renamed";
}

}  // namespace
}  // namespace zuleko::testing
