/*
 * Checks how paths are taken apart, tidied and joined under Windows and POSIX rules, on any
 * system, since the syntax is a value chosen in each test and the paths are only text. Tables of
 * cases feed the parameterised suites: one struct for splitting, shared by both syntaxes, and one
 * for plain spelling. Single tests cover the system prefix, joining and extensions.
 */
#include "text/path_syntax.h"

#include <gtest/gtest.h>

#include "tests/support/test_support.h"

namespace zuleko::text {
namespace {

struct PathCase {
  const char* path;
  const char* prefix;
  const char* folder;
  const char* file_name;
};

// googletest finds this overload by the argument's type and uses it to describe the case; its
// default would dump the struct's bytes, pointers included.
void PrintTo(const PathCase& c, std::ostream* os) { testing::PrintCaseText(c.path, os); }

class WindowsPathPieces : public ::testing::TestWithParam<PathCase> {};

// The prefix keeps its closing separator, so prefix and file name together always give the path
// back. The folder is the prefix without that separator, except where dropping it would change the
// meaning: "C:\Music\" gives "C:\Music", but "C:\" stays whole.
TEST_P(WindowsPathPieces, SplitAtBackslashAndColon) {
  const PathSyntax syntax = PathSyntax::Windows();
  const PathCase& c = GetParam();
  EXPECT_EQ(syntax.PathPrefix(c.path), c.prefix);
  EXPECT_EQ(syntax.FolderOf(c.path), c.folder);
  EXPECT_EQ(syntax.FileNamePart(c.path), c.file_name);
}

// A slash does not separate here, so "C:/Music/song.mp3" is cut after the colon and the rest
// counts as the file name. A doubled separator at the end of the prefix stays in the folder as
// well.
INSTANTIATE_TEST_SUITE_P(
    Cases, WindowsPathPieces,
    ::testing::Values(PathCase{"C:\\song.mp3", "C:\\", "C:\\", "song.mp3"},
                      PathCase{"C:\\Music\\song.mp3", "C:\\Music\\", "C:\\Music", "song.mp3"},
                      PathCase{"song.mp3", "", "", "song.mp3"},
                      PathCase{"C:song.mp3", "C:", "C:", "song.mp3"},
                      PathCase{"C:/Music/song.mp3", "C:", "C:", "/Music/song.mp3"},
                      PathCase{"d:\\\\x.mp3", "d:\\\\", "d:\\\\", "x.mp3"},
                      PathCase{"\\\\server\\share\\a", "\\\\server\\share\\", "\\\\server\\share",
                               "a"},
                      PathCase{"C:\\Music\\", "C:\\Music\\", "C:\\Music", ""}));

class PosixPathPieces : public ::testing::TestWithParam<PathCase> {};

TEST_P(PosixPathPieces, SplitAtSlashOnly) {
  const PathSyntax syntax = PathSyntax::Posix();
  const PathCase& c = GetParam();
  EXPECT_EQ(syntax.PathPrefix(c.path), c.prefix);
  EXPECT_EQ(syntax.FolderOf(c.path), c.folder);
  EXPECT_EQ(syntax.FileNamePart(c.path), c.file_name);
}

// Backslash and colon are ordinary characters in a POSIX name, so "music/c:\a.mp3" is cut only at
// the slash.
INSTANTIATE_TEST_SUITE_P(
    Cases, PosixPathPieces,
    ::testing::Values(PathCase{"/song.mp3", "/", "/", "song.mp3"},
                      PathCase{"/home/anna/song.mp3", "/home/anna/", "/home/anna", "song.mp3"},
                      PathCase{"song.mp3", "", "", "song.mp3"},
                      PathCase{"music/c:\\a.mp3", "music/", "music", "c:\\a.mp3"},
                      PathCase{"a//b.mp3", "a//", "a//", "b.mp3"},
                      PathCase{"/music/", "/music/", "/music", ""}));

// A path written plainly, and whether it names its place by itself.
struct PlainCase {
  // Chooses the syntax the case is read with: Windows when true, POSIX when false.
  bool windows;
  const char* path;
  const char* plain;
  bool absolute;
};

void PrintTo(const PlainCase& c, std::ostream* os) { testing::PrintCaseText(c.path, os); }

class PlainPaths : public ::testing::TestWithParam<PlainCase> {};

// IsAbsolute is asked about the path as written, not about its plain form.
TEST_P(PlainPaths, HaveOneSeparatorBetweenPiecesAndNoDotPieces) {
  const PlainCase& c = GetParam();
  const PathSyntax syntax = c.windows ? PathSyntax::Windows() : PathSyntax::Posix();
  EXPECT_EQ(syntax.Plain(c.path), c.plain);
  EXPECT_EQ(syntax.IsAbsolute(c.path), c.absolute);
}

// ".." stays, because behind a symbolic link "Music/../Pop" need not be "Pop". A closing separator
// goes unless it is the root's own, so "d:\\" becomes "d:\". The doubled backslash opening a
// server or "\\?\" path is kept. On Windows a drive letter or a leading separator is enough to
// count as absolute, even in "C:song".
INSTANTIATE_TEST_SUITE_P(
    Cases, PlainPaths,
    ::testing::Values(
        PlainCase{false, "/home//anna/./Music/", "/home/anna/Music", true},
        PlainCase{false, "./Music", "Music", false},
        PlainCase{false, "Music/../Pop", "Music/../Pop", false}, PlainCase{false, "/", "/", true},
        PlainCase{false, "", "", false}, PlainCase{false, "back\\slash", "back\\slash", false},
        PlainCase{true, "C:\\Music\\\\Sub\\", "C:\\Music\\Sub", true},
        PlainCase{true, "c:/music/./sub", "c:\\music\\sub", true},
        PlainCase{true, "d:\\\\", "d:\\", true}, PlainCase{true, "C:song", "C:song", true},
        PlainCase{true, "\\\\server\\share\\a", "\\\\server\\share\\a", true},
        PlainCase{true, "\\\\?\\C:\\x", "\\\\?\\C:\\x", true},
        PlainCase{true, "\\top", "\\top", true}, PlainCase{true, "/top", "\\top", true},
        PlainCase{true, "Sub\\a.mp3", "Sub\\a.mp3", false}));

// The two prefixes differ only under Windows rules: SystemPathPrefix cuts "x/b.mp3" after the
// slash, while PathPrefix sees no separator in it. A backslash means nothing to the POSIX form.
TEST(SystemPathPrefix, OnWindowsEndsAtASlashToo) {
  EXPECT_EQ(PathSyntax::Windows().SystemPathPrefix("x/b.mp3"), "x/");
  EXPECT_EQ(PathSyntax::Windows().PathPrefix("x/b.mp3"), "");
  EXPECT_EQ(PathSyntax::Posix().SystemPathPrefix("x\\b.mp3"), "");
}

// The folder comes with its closing separator, so joining is "Music/" followed by "Sub/a.mp3". An
// absolute second part is returned alone, even when it is on another drive.
TEST(Resolved, PutsTheFolderBeforeARelativePartOnly) {
  const PathSyntax posix = PathSyntax::Posix();
  EXPECT_EQ(posix.Resolved("Music/", "Sub/a.mp3"), "Music/Sub/a.mp3");
  EXPECT_EQ(posix.Resolved("Music/", "/srv/a.mp3"), "/srv/a.mp3");
  EXPECT_EQ(PathSyntax::Windows().Resolved("c:\\music\\", "D:\\a.mp3"), "D:\\a.mp3");
}

// The dot belongs to the extension, so "vesna." has "." and only a name without a dot has none. A
// leading dot counts too, which makes all of ".hidden" an extension.
TEST(Extension, RunsFromTheLastDotOfTheFileName) {
  EXPECT_EQ(PathSyntax::Extension("a.b.mp3"), ".mp3");
  EXPECT_EQ(PathSyntax::Extension(".hidden"), ".hidden");
  EXPECT_EQ(PathSyntax::Extension("vesna."), ".");
  EXPECT_EQ(PathSyntax::Extension("vesna"), "");
}

}  // namespace
}  // namespace zuleko::text
