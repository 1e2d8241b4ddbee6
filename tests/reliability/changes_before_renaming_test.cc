// The folder changes between listing and renaming: a listed file vanishes, or
// a file appears at a listed file's new name. That one file keeps its name,
// the others are renamed, and nothing is overwritten.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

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

// A folder of the tree swapped for a link to a folder elsewhere while the
// question waits: nothing is renamed through the link, nor the link itself,
// and the folder moved aside keeps its names too.
TEST(ChangesBeforeRenaming, AFolderSwappedForALinkWhileTheQuestionWaits) {
  TestFolder folder;
  for (const char* top : {"sw/Kino", "victim"}) {
    folder.Write(std::string(top) + "/zvezda.mp3", top);
    folder.Write(std::string(top) + "/Gruppa/noch.mp3", top);
  }
  folder.Write("sw/vesna.mp3", "vesna");
  ChildProcess run({"/nocap", "/sd", "/dn", "sw"}, folder.path());
  const std::string shown = run.ReadUntil("(да/нет");  // listed, now asking
  ASSERT_NE(shown.find("zvezda.mp3"), std::string::npos) << shown;
  std::filesystem::rename(folder / "sw/Kino", folder / "sw/Kino_real");
  ASSERT_EQ(symlink((folder / "victim").c_str(), (folder / "sw/Kino").c_str()), 0);
  run.Answer("y\n");
  EXPECT_EQ(run.Wait(), 2);  // the moves in the folder swapped could not be made
  EXPECT_EQ(folder.Names("victim"), (Names{"Gruppa", "zvezda.mp3"}));
  EXPECT_EQ(folder.Names("victim/Gruppa"), Names{"noch.mp3"});
  EXPECT_EQ(folder.Names("sw/Kino_real"), (Names{"Gruppa", "zvezda.mp3"}));
  EXPECT_EQ(folder.Names("sw"), (Names{"Kino", "Kino_real", "Старые имена.txt", "весна.mp3"}));
  EXPECT_EQ(folder.Read("sw/Старые имена.txt"), Cp("vesna.mp3=весна.mp3\r\n"));
}

// The folder given swapped for a link while the question waits: nothing is
// written nor renamed through the link, and the run says why.
TEST(ChangesBeforeRenaming, TheFolderGivenSwappedForALinkWhileTheQuestionWaits) {
  TestFolder folder;
  folder.Write("d/vesna.mp3", "vesna");
  folder.Write("victim/vesna.mp3", "victim");
  ChildProcess run({"/nocap", "d"}, folder.path());
  run.ReadUntil("(да/нет");
  std::filesystem::rename(folder / "d", folder / "d_real");
  ASSERT_EQ(symlink((folder / "victim").c_str(), (folder / "d").c_str()), 0);
  run.Answer("y\n");
  const std::string said = run.ReadToEnd();
  EXPECT_NE(run.Wait(), 0);
  EXPECT_NE(said.find("папка уже не та, что была в списке"), std::string::npos) << said;
  EXPECT_EQ(folder.Names("victim"), Names{"vesna.mp3"});
  EXPECT_EQ(folder.Names("d_real"), Names{"vesna.mp3"});
}

}  // namespace
}  // namespace zuleko::testing
