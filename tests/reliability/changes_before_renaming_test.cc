// The folder changes between listing and renaming: a listed file vanishes, or
// a file appears at a listed file's new name. That one file keeps its name,
// the others are renamed, and nothing is overwritten.
#include <gtest/gtest.h>

#include <cstdio>

#include "control/run.h"
#include "tests/support/child_process.h"
#include "tests/support/fake_conversation.h"
#include "tests/support/fake_file_system.h"
#include "tests/support/test_support.h"

namespace zuleko::testing {
namespace {

TEST(ChangesBeforeRenaming, OnlyTheFileConcernedKeepsItsName) {
  FakeFileSystem files;
  FakeConversation conversation;
  files.AddFile("D:\\Music\\vesna.mp3", "vesna");
  files.AddFile("D:\\Music\\zima.mp3", "zima");
  files.AddFile("D:\\Music\\leto.mp3", "leto");
  files.BeforeFirstRename([&files] {
    files.Remove("D:\\Music\\zima.mp3");
    files.AddFile(Cp("D:\\Music\\Лето.mp3"), "intruder");
  });
  const std::vector<control::Argument> arguments{std::string("/s"), std::string("D:\\Music")};
  EXPECT_EQ(control::RunAndReport(arguments, zuleko::control::WindowsProgramConventions(), files,
                                  conversation),
            0);
  EXPECT_EQ(files.ContentOf(Cp("D:\\Music\\Весна.mp3")), "vesna");
  EXPECT_EQ(files.ContentOf("D:\\Music\\leto.mp3"), "leto");
  EXPECT_EQ(files.ContentOf(Cp("D:\\Music\\Лето.mp3")), "intruder");
  EXPECT_FALSE(files.Exists(Cp("D:\\Music\\Зима.mp3")));
  EXPECT_TRUE(conversation.reported_errors().empty());
}

TEST(ChangesBeforeRenaming, TheRealProgramWhileItWaitsForTheAnswer) {
  TestFolder folder;
  folder.Write("vesna.mp3", "vesna");
  folder.Write("zima.mp3", "zima");
  folder.Write("leto.mp3", "leto");
  ChildProcess run({"/nocap", folder.path()}, folder.path());
  const std::string shown = run.ReadUntil("leto.mp3=");  // listed, now asking
  ASSERT_NE(shown.find("zima.mp3="), std::string::npos) << shown;
  ASSERT_EQ(std::remove((folder / "zima.mp3").c_str()), 0);
  folder.Write("лето.mp3", "intruder");
  run.Answer("y\n");
  EXPECT_EQ(run.Wait(), 2);  // two of the moves could not be made
  EXPECT_EQ(folder.Names(), (Names{"leto.mp3", "Старые имена.txt", "весна.mp3", "лето.mp3"}));
  EXPECT_EQ(folder.Read("весна.mp3"), "vesna");
  EXPECT_EQ(folder.Read("leto.mp3"), "leto");
  EXPECT_EQ(folder.Read("лето.mp3"), "intruder");
}

}  // namespace
}  // namespace zuleko::testing
