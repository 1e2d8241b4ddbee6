// The built program where the file system has neither a no-replace rename nor
// hard links (FUSE file systems, SMB shares): a library put in front of its C
// library refuses both, as such file systems do. Every file is still renamed,
// a taken name is still never replaced, each refusal is met once per run and
// not once per file, and the undo file still restores every name. The same
// holds on a real FUSE file system of the tests' own that refuses both.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "tests/reliability/refusing_fuse_mount.h"
#include "tests/reliability/small_disk.h"
#include "tests/support/run_binary.h"
#include "tests/support/test_support.h"

namespace zuleko::testing {
namespace {

class RefusedMoves : public ::testing::Test {
 protected:
  ProcessResult Run(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), ZulekoBinary());
    return RunCommand(arguments, folder_.path(),
                      {std::string("LD_PRELOAD=") + ZULEKO_REFUSING_LIBRARY,
                       // A sanitized program otherwise insists on loading first.
                       "ASAN_OPTIONS=verify_asan_link_order=0",
                       "ZULEKO_REFUSALS_LOG=" + (log_folder_ / "refusals")});
  }
  // How often the program was refused `call` so far.
  long Refusals(const std::string& call) const {
    if (!log_folder_.Exists("refusals")) return 0;
    std::istringstream log(log_folder_.Read("refusals"));
    std::string line;
    long count = 0;
    while (std::getline(log, line)) count += line == call ? 1 : 0;
    return count;
  }
  Names HiddenNames() const {
    Names hidden;
    for (const std::string& name : folder_.Names()) {
      if (name[0] == '.') hidden.push_back(name);
    }
    return hidden;
  }

  TestFolder folder_;
  TestFolder log_folder_;  // apart, so that no run lists the log
};

TEST_F(RefusedMoves, EveryFileIsRenamedATakenNameKeptAndTheUndoRestoresAll) {
  Names originals{"vesna.mp3"};
  Names renamed{"vesna.mp3", "весна.mp3"};
  for (int i = 0; i < 40; ++i) {
    const std::string number = std::to_string(i);
    folder_.Write("pesnya-" + number + ".mp3", number);
    originals.push_back("pesnya-" + number + ".mp3");
    renamed.push_back("песня-" + number + ".mp3");
  }
  originals.push_back("весна.mp3");
  folder_.Write("vesna.mp3", "to be renamed");
  folder_.Write("весна.mp3", "already here");

  ProcessResult result = Run({"/s", "/nc"});
  ASSERT_EQ(result.exit_code, 2) << result.out << result.err;  // vesna.mp3 found its name taken
  renamed.push_back(kUndoName);
  EXPECT_EQ(folder_.Names(), Sorted(renamed));
  EXPECT_EQ(folder_.Read("песня-7.mp3"), "7");
  EXPECT_EQ(folder_.Read("весна.mp3"), "already here");
  EXPECT_EQ(folder_.Read("vesna.mp3"), "to be renamed");
  EXPECT_EQ(HiddenNames(), Names{}) << "a claim or temporary file was left behind";
  // Each method is found refused once; every later file goes straight to
  // the one that works. (A build for a system without renameat2 never asks.)
  EXPECT_LE(Refusals("renameat2"), 1);
  EXPECT_EQ(Refusals("link"), 1);

  // The undo run meets the same taken name and replaces nothing either.
  result = Run({"/s", "/nc", kUndoName});
  ASSERT_EQ(result.exit_code, 0) << result.out << result.err;
  EXPECT_EQ(folder_.Names(), Sorted(originals));  // the record used up
  EXPECT_EQ(folder_.Read("pesnya-7.mp3"), "7");
  EXPECT_EQ(folder_.Read("весна.mp3"), "already here");
  EXPECT_EQ(folder_.Read("vesna.mp3"), "to be renamed");
  EXPECT_EQ(HiddenNames(), Names{});
}

TEST_F(RefusedMoves, ALetterCaseOnlyChangeIsMade) {
  folder_.Write("весна-зима.mp3", "v");
  const ProcessResult result = Run({"/s"});
  ASSERT_EQ(result.exit_code, 0) << result.out << result.err;
  EXPECT_EQ(folder_.Names(), Sorted(Names{kUndoName, "Весна-Зима.mp3"}));
  EXPECT_EQ(folder_.Read("Весна-Зима.mp3"), "v");
  EXPECT_GE(Refusals("link"), 1) << "the library was not in front";
}

TEST_F(RefusedMoves, ALineToAnotherFileSystemIsNeverTriedNorItsNameClaimed) {
  // Another folder, on another file system: a claim could be made there and
  // the rename would then fail, but no move between folders is tried.
  SmallDisk disk("size=64k");
  if (!disk.mounted()) GTEST_SKIP() << disk.refusal();
  folder_.Write("vesna.mp3", "v");
  const std::string line = (disk.folder() / "Весна.mp3") + "=" + (folder_ / "vesna.mp3") + "\r\n";
  folder_.Write(kUndoName, Cp(line));

  const ProcessResult result = Run({"/s", "/nc", kUndoName});
  ASSERT_EQ(result.exit_code, 2) << result.out << result.err;
  EXPECT_EQ(folder_.Read("vesna.mp3"), "v");
  EXPECT_EQ(folder_.Read(kUndoName), Cp(line));  // kept: it was not carried out
  EXPECT_EQ(disk.folder().Names(), Names{});
  EXPECT_EQ(Refusals("link"), 0);
}

TEST(RefusedMovesOnFuse, EveryFileIsRenamedATakenNameKeptAndTheUndoRestoresAll) {
  std::string why_not;
  const std::unique_ptr<RefusingFuseMount> fuse = RefusingFuseMount::TryMount(why_not);
  if (!fuse) GTEST_SKIP() << why_not;
  const std::string& folder = fuse->mount_point();
  const auto write = [&](const std::string& name, const std::string& content) {
    std::ofstream(folder + "/" + name, std::ios::binary) << content;
  };
  const auto read = [&](const std::string& name) {
    std::ifstream in(fuse->backing() + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  };
  write("vesna-zima.mp3", "1");
  write("vesna.mp3", "to be renamed");
  write("весна.mp3", "already here");

  ProcessResult result = RunCommand({ZulekoBinary(), "/s", "/nc"}, folder);
  ASSERT_EQ(result.exit_code, 2) << result.out << result.err;  // vesna.mp3 found its name taken
  EXPECT_EQ(NamesIn(fuse->backing()),
            Sorted(Names{kUndoName, "vesna.mp3", "весна-зима.mp3", "весна.mp3"}));
  EXPECT_EQ(read("весна-зима.mp3"), "1");
  EXPECT_EQ(read("весна.mp3"), "already here");

  result = RunCommand({ZulekoBinary(), "/s", "/nc", kUndoName}, folder);
  ASSERT_EQ(result.exit_code, 0) << result.out << result.err;
  EXPECT_EQ(NamesIn(fuse->backing()), Sorted(Names{"vesna-zima.mp3", "vesna.mp3", "весна.mp3"}));
  EXPECT_EQ(read("vesna-zima.mp3"), "1");
  EXPECT_EQ(read("vesna.mp3"), "to be renamed");
  EXPECT_EQ(read("весна.mp3"), "already here");
}

TEST_F(RefusedMoves, FoldersAreRenamedOverAnEmptyClaimAndATakenNameIsKept) {
  folder_.Write("Kino/Zvezda/kukushka.mp3", "track");
  folder_.Write("DDT/osen.mp3", "osen");
  folder_.Write("ДДТ/моё.txt", "mine");  // DDT's new name is taken
  folder_.Write("Звезда/.keep");         // not where Zvezda goes: no clash

  ProcessResult result = Run({"/s", "/nc", "/sd", "/dn", folder_.path()});
  ASSERT_EQ(result.exit_code, 2) << result.out << result.err;
  EXPECT_EQ(folder_.Read("Кино/Звезда/кукушка.mp3"), "track");
  EXPECT_EQ(folder_.Read("DDT/осен.mp3"), "osen");
  EXPECT_EQ(folder_.Names("ДДТ"), Names{"моё.txt"});
  EXPECT_EQ(folder_.Read("ДДТ/моё.txt"), "mine");
  EXPECT_EQ(HiddenNames(), Names{}) << "a claim or temporary file was left behind";
  EXPECT_GE(Refusals("renameat2"), 1);

  result = Run({"/s", "/nc", folder_ / kUndoName});
  ASSERT_EQ(result.exit_code, 0) << result.out << result.err;
  EXPECT_EQ(folder_.Read("Kino/Zvezda/kukushka.mp3"), "track");
  EXPECT_EQ(folder_.Read("DDT/osen.mp3"), "osen");
  EXPECT_EQ(folder_.Names("ДДТ"), Names{"моё.txt"});
}

}  // namespace
}  // namespace zuleko::testing
