/*
 * Checks the spellings SpellArgument derives from one typed argument: one to compare with options,
 * one for the file system, one to show and one in lower case. The same kind of input goes through
 * two sets of platform traits, with options still allowed or already ended.
 */
#include "control/argument_spellings.h"

#include <gtest/gtest.h>

#include "tests/support/test_support.h"

namespace zuleko::control {
namespace {

using testing::Cp;

const platform::PlatformTraits kWindows{/*names_ignore_case=*/true,
                                        /*paths_exactly_as_given=*/false};
const platform::PlatformTraits kPosix{/*names_ignore_case=*/false,
                                      /*paths_exactly_as_given=*/true};

TEST(SpellArgument, WindowsTrimsAndAsksTheFileSystemInLowerCase) {
  const ArgumentSpellings spellings =
      SpellArgument(Cp(" \tC:\\Музыка\\Vesna.MP3 "), kWindows, true);
  EXPECT_EQ(spellings.option, Cp("c:\\музыка\\vesna.mp3"));
  EXPECT_EQ(spellings.path, Cp("c:\\музыка\\vesna.mp3"));
  EXPECT_EQ(spellings.shown, Cp("C:\\Музыка\\Vesna.MP3"));
  EXPECT_EQ(spellings.lowered, Cp("c:\\музыка\\vesna.mp3"));
}

TEST(SpellArgument, PosixKeepsThePathExactlyAsTyped) {
  const ArgumentSpellings spellings = SpellArgument(Cp(" /Музыка/Vesna.MP3 "), kPosix, true);
  // Only the option spelling is trimmed. The lowered one keeps its blanks, since here it follows
  // the path as typed.
  EXPECT_EQ(spellings.option, Cp("/музыка/vesna.mp3"));
  EXPECT_EQ(spellings.path, Cp(" /Музыка/Vesna.MP3 "));
  EXPECT_EQ(spellings.shown, Cp(" /Музыка/Vesna.MP3 "));
  EXPECT_EQ(spellings.lowered, Cp(" /музыка/vesna.mp3 "));
}

TEST(SpellArgument, AfterTheEndOfOptionsAnArgumentIsAPathAsTyped) {
  for (const platform::PlatformTraits& traits : {kWindows, kPosix}) {
    // With `false` the platform makes no difference: even the Windows traits neither trim nor
    // lower the path, and the empty option spelling keeps "/Work" from being taken for an option.
    const ArgumentSpellings spellings = SpellArgument(" /Work ", traits, false);
    EXPECT_EQ(spellings.option, "");
    EXPECT_EQ(spellings.path, " /Work ");
    EXPECT_EQ(spellings.shown, " /Work ");
    EXPECT_EQ(spellings.lowered, " /work ");
  }
}

}  // namespace
}  // namespace zuleko::control
