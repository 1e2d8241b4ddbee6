/*
 * Runs PosixPlatform against a real folder on disk, with string streams in place of the console.
 * Entries are put in place through the folder helper or plain POSIX calls, the platform acts on
 * them, and where a test checks the result on disk it looks there without the platform's help.
 * Paths go in as CP1251 and printed text comes out as UTF-8, so P and Cp convert on the way in.
 * The parser of typed answers is tested on its own, without the fixture.
 */
#include "platform/posix/posix_platform.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <sstream>

#include "tests/support/test_support.h"

namespace zuleko::platform {
namespace {

using testing::Cp;
using testing::TestFolder;

class PosixPlatformTest : public ::testing::Test {
 protected:
  // value() throws for a character without a CP1251 form, so names of that kind are made through
  // folder_ directly.
  std::string P(std::string_view name) const { return text::Utf8ToCp1251(folder_ / name).value(); }
  TestFolder folder_;
  std::istringstream in_;
  std::ostringstream out_;
  std::ostringstream err_;
  // Must stay below the streams: members are built in order of declaration, and this one is built
  // from them.
  PosixPlatform platform_{in_, out_, err_};
};

// The whole word has to match once the blanks and the \r around it are dropped: " y \r" is a yes,
// "ye" and "yess" are not.
TEST(IsYesAnswer, AcceptsYesInEitherLanguageAndAnyCase) {
  for (const char* yes : {"y", "Y", "yes", "YES", "д", "Д", "да", "ДА", "Да", " y \r"}) {
    EXPECT_TRUE(IsYesAnswer(yes)) << yes;
  }
  for (const char* no : {"", "n", "no", "нет", "yess", "ye", "д а", "\xFF"}) {
    EXPECT_FALSE(IsYesAnswer(no)) << no;
  }
}

TEST_F(PosixPlatformTest, BoxesGoToTheirStreamsAsUtf8Lines) {
  EXPECT_FALSE(
      platform_.ShowBox(Cp("строка 1\r\nстрока 2"), Cp("Заголовок"), BoxKind::kInformation));
  EXPECT_FALSE(platform_.ShowBox("careful", "ZuLeKo v0.2", BoxKind::kWarning));
  EXPECT_EQ(out_.str(), "Заголовок\nстрока 1\nстрока 2\n");
  EXPECT_EQ(err_.str(), "ZuLeKo v0.2\ncareful\n");
}

TEST_F(PosixPlatformTest, AQuestionReadsOneLineAndTheEndOfInputMeansNo) {
  // Two lines for three questions, so the third call meets the end of input.
  in_.str("да\nn\n");
  EXPECT_TRUE(platform_.ShowBox("a=b\r\n", Cp("Переименовать?"), BoxKind::kQuestion));
  EXPECT_FALSE(platform_.ShowBox("a=b\r\n", Cp("Переименовать?"), BoxKind::kQuestion));
  EXPECT_FALSE(platform_.ShowBox("a=b\r\n", Cp("Переименовать?"), BoxKind::kQuestion));
  EXPECT_EQ(out_.str(), "Переименовать?\na=b\nПереименовать?\na=b\nПереименовать?\na=b\n");
}

TEST_F(PosixPlatformTest, TheFileTestIsTrueForAnythingButAFolder) {
  folder_.Write("a.mp3");
  folder_.Write("sub/x");
  // A link to nothing still occupies its name; a check that followed the link would call the name
  // free.
  ASSERT_EQ(symlink("nowhere", (folder_ / "dangling").c_str()), 0);
  ASSERT_EQ(mkfifo((folder_ / "pipe").c_str(), 0600), 0);
  EXPECT_TRUE(platform_.FileExists(P("a.mp3")));
  EXPECT_TRUE(platform_.FileExists(P("dangling")));
  EXPECT_TRUE(platform_.FileExists(P("pipe")));
  EXPECT_FALSE(platform_.FileExists(P("sub")));
  EXPECT_FALSE(platform_.FileExists(P("missing")));
  EXPECT_TRUE(platform_.FolderExists(P("sub")));
  EXPECT_FALSE(platform_.FolderExists(P("a.mp3")));
}

TEST_F(PosixPlatformTest, ListingGivesSortedPlainFilesOnly) {
  // Neither é nor the emoji has a CP1251 form, and \xFF is not valid UTF-8; these names are left
  // out of the list, as are the hidden one and those with a CR or LF.
  for (const char* name :
       {"b.mp3", "a.mp3", ".hidden.mp3", "sub/inner.mp3", "Ж.mp3", "caf\xC3\xA9.mp3",
        "\xF0\x9F\x8E\xB5.mp3", "bad\xFF.mp3", "cr\r.mp3", "lf\n.mp3"}) {
    folder_.Write(name);
  }
  ASSERT_EQ(symlink("a.mp3", (folder_ / "link.mp3").c_str()), 0);
  ASSERT_EQ(symlink("sub", (folder_ / "dirlink").c_str()), 0);
  ASSERT_EQ(mkfifo((folder_ / "pipe").c_str(), 0600), 0);
  const int sock = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string socket_path = folder_ / "socket";
  socket_path.copy(address.sun_path, sizeof address.sun_path - 1);
  ASSERT_EQ(bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  // Closing the descriptor leaves the socket's entry in the folder, which is what the listing has
  // to skip.
  close(sock);

  // Ж is byte 0xC6 in CP1251, above the Latin letters, so it sorts last. link.mp3 is listed
  // because it leads to a plain file, while dirlink leads to a folder.
  EXPECT_EQ(platform_.ListPlainFiles(P("")),
            (std::vector<std::string>{"a.mp3", "b.mp3", "link.mp3", Cp("Ж.mp3")}));
  EXPECT_TRUE(platform_.ListPlainFiles(P("missing")).empty());
}

TEST_F(PosixPlatformTest, RenamingNeverReplacesAndMovesALinkAsALink) {
  folder_.Write("a", "A");
  folder_.Write("b", "B");
  ASSERT_EQ(symlink("a", (folder_ / "link").c_str()), 0);
  EXPECT_EQ(platform_.RenameNoReplace(P("a"), P("b")), RenameResult::kTargetExists);
  EXPECT_EQ(folder_.Read("b"), "B");
  EXPECT_EQ(platform_.RenameNoReplace(P("link"), P("ссылка")), RenameResult::kRenamed);
  // readlink writes no terminating zero; the zeroed array and the byte held back supply it.
  char target[16] = {};
  ASSERT_GT(readlink((folder_ / "ссылка").c_str(), target, sizeof target - 1), 0);
  EXPECT_STREQ(target, "a");
  EXPECT_EQ(platform_.RenameNoReplace(P("missing"), P("c")), RenameResult::kSourceMissing);
}

TEST_F(PosixPlatformTest, ALetterCaseOnlyRenameWorks) {
  folder_.Write("vesna.mp3", "v");
  EXPECT_EQ(platform_.RenameNoReplace(P("vesna.mp3"), P("Vesna.mp3")), RenameResult::kRenamed);
  EXPECT_EQ(folder_.Names(), std::vector<std::string>{"Vesna.mp3"});
}

TEST_F(PosixPlatformTest, ReadingTakesTheWholeFileAndRefusesWhatIsNoFile) {
  // The zero byte in the middle catches a reader that takes the content for a C string.
  std::string big(300000, 'x');
  big[123456] = '\0';
  folder_.Write("big", big);
  EXPECT_EQ(platform_.ReadWholeFile(P("big")), big);
  ASSERT_EQ(mkfifo((folder_ / "pipe").c_str(), 0600), 0);
  EXPECT_THROW(platform_.ReadWholeFile(P("pipe")), FileError);  // and does not hang
  folder_.Write("sub/x");
  EXPECT_THROW(platform_.ReadWholeFile(P("sub")), FileError);
  EXPECT_THROW(platform_.ReadWholeFile(P("missing")), FileError);
}

TEST_F(PosixPlatformTest, WritingReplacesTheFileAndNeverWritesThroughALink) {
  folder_.Write("target", "keep me");
  ASSERT_EQ(symlink("target", (folder_ / "name").c_str()), 0);
  platform_.WriteWholeFile(P("name"), "new\r\n");
  EXPECT_EQ(folder_.Read("target"), "keep me");
  EXPECT_EQ(folder_.Read("name"), "new\r\n");
  // lstat looks at the name itself; stat would follow a link that had survived and report a
  // regular file.
  struct stat st {};
  ASSERT_EQ(lstat((folder_ / "name").c_str(), &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode));
  EXPECT_EQ(folder_.Names(), (std::vector<std::string>{"name", "target"}));  // no leftovers
}

TEST_F(PosixPlatformTest, WritingOverAFolderOrIntoAMissingOneFails) {
  folder_.Write("sub/x");
  EXPECT_THROW(platform_.WriteWholeFile(P("sub"), "x"), FileError);
  EXPECT_THROW(platform_.WriteWholeFile(P("missing/file"), "x"), FileError);
  EXPECT_EQ(folder_.Names(), std::vector<std::string>{"sub"});
}

TEST_F(PosixPlatformTest, OwnPathIsTheRunningProgram) {
  const std::optional<std::string> own = platform_.OwnPath();
  ASSERT_TRUE(own.has_value());
  // Tied to the name of the test executable, so renaming that target means changing this too.
  EXPECT_EQ(platform_.Syntax().FileNamePart(*own), "zuleko_unit_tests");
}

}  // namespace
}  // namespace zuleko::platform
