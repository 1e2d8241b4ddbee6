#include "control/run.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "control/help.h"
#include "control/messages.h"
#include "tests/support/fake_conversation.h"
#include "tests/support/fake_file_system.h"
#include "tests/support/small_lexicon.h"
#include "tests/support/test_support.h"

namespace zuleko::control {
namespace {

using platform::BoxKind;
using testing::Cp;
using testing::FakeConversation;
using testing::FakeFileSystem;
using testing::kUndoNameCp1251;
using testing::Utf8;

class RunTest : public ::testing::Test {
 protected:
  int Run(std::vector<std::string> arguments) {
    std::vector<Argument> converted(arguments.begin(), arguments.end());
    return RunAndReport(converted, conventions_, files_, conversation_);
  }
  std::vector<std::string> Captions() const {
    std::vector<std::string> captions;
    for (const auto& box : conversation_.boxes()) captions.push_back(Utf8(box.caption));
    return captions;
  }
  std::string QuestionText() const {
    for (const auto& box : conversation_.boxes()) {
      if (box.IsQuestion()) return box.text;
    }
    return "<no question>";
  }

  // The Windows program's, as the fake file system is Windows-like.
  Conventions conventions_ = WindowsProgramConventions();
  FakeFileSystem files_;

  FakeConversation conversation_;
};

TEST_F(RunTest, AFileArgumentIsConfirmedRenamedAndRecorded) {
  files_.AddFile("C:\\Music\\vesna-zima.mp3", "track");
  conversation_.QueueAnswer(true);
  EXPECT_EQ(Run({"/nocap", "C:\\Music\\vesna-zima.mp3"}), 0);

  const std::string line = Cp("C:\\Music\\vesna-zima.mp3=C:\\Music\\весна-зима.mp3\r\n");
  EXPECT_EQ(QuestionText(), line);
  EXPECT_EQ(Captions(), std::vector<std::string>{"Переименовать?"});
  EXPECT_EQ(files_.ContentOf(Cp("C:\\Music\\весна-зима.mp3")), "track");
  EXPECT_FALSE(files_.Exists("C:\\Music\\vesna-zima.mp3"));
  ASSERT_EQ(files_.written_paths(), std::vector<std::string>{"c:\\music\\" + kUndoNameCp1251});
  // The undo file names the file from its own folder.
  EXPECT_EQ(files_.ContentOf("C:\\Music\\" + kUndoNameCp1251),
            Cp("vesna-zima.mp3=весна-зима.mp3\r\n"));
}

TEST_F(RunTest, TheUndoFileIsWrittenBeforeAnyFileIsMoved) {
  files_.AddFile("C:\\Music\\vesna.mp3");
  files_.FailWritesOf("C:\\Music\\" + kUndoNameCp1251);
  EXPECT_EQ(Run({"/silent", "C:\\Music\\vesna.mp3"}), 1);
  EXPECT_TRUE(files_.renames().empty());
  EXPECT_TRUE(files_.Exists("C:\\Music\\vesna.mp3"));
  ASSERT_EQ(conversation_.reported_errors().size(), 1u);
  const testing::RecordedBox& report = conversation_.reported_errors()[0];
  EXPECT_EQ(Utf8(report.caption), "ZuLeKo v" + std::string(kProgramVersion));
  EXPECT_EQ(Utf8(report.text),
            "Непредвиденная ошибка: не удалось создать файл c:\\music\\Старые имена.txt: "
            "injected fault\r\n\r\nНичего не переименовано.");
}

TEST_F(RunTest, AnErrorAfterTheMovesSaysTheyStandAndTheUndoFileHoldsThem) {
  files_.AddFile("C:\\Music\\leto.mp3");
  files_.AddFile("C:\\Music\\vesna.mp3");
  files_.AddFile("C:\\Music\\zima.mp3");
  // The first save takes; one move fails, so the undo file is written again
  // after the moves, and that save fails.
  files_.FailRenamesOf("C:\\Music\\leto.mp3");
  files_.BeforeFirstRename([this] { files_.FailWritesOf("C:\\Music\\" + kUndoNameCp1251); });
  EXPECT_EQ(Run({"/silent", "C:\\Music"}), 1);
  EXPECT_TRUE(files_.Exists(Cp("C:\\Music\\Весна.Mp3")));
  EXPECT_TRUE(files_.Exists(Cp("C:\\Music\\Зима.Mp3")));
  ASSERT_EQ(conversation_.reported_errors().size(), 1u);
  EXPECT_EQ(Utf8(conversation_.reported_errors()[0].text),
            "Непредвиденная ошибка: не удалось создать файл c:\\music\\Старые имена.txt: "
            "injected fault\r\n\r\nФайлы, переименованные до ошибки, сохранили новые имена; "
            "после ошибки ничего больше не переименовано. Файл отмены "
            "c:\\music\\Старые имена.txt хранит сделанные переименования и вернёт старые имена.");
  // The record written before the moves still holds every move made.
  EXPECT_EQ(files_.ContentOf("C:\\Music\\" + kUndoNameCp1251),
            Cp("zima.mp3=Зима.Mp3\r\nvesna.mp3=Весна.Mp3\r\nleto.mp3=Лето.Mp3\r\n"));
}

TEST_F(RunTest, TheAnswerNoMovesNothingAndWritesNoUndoFile) {
  files_.AddFile("C:\\Music\\vesna.mp3");
  files_.AddFile("C:\\Music\\" + kUndoNameCp1251, "earlier run\r\n");
  conversation_.QueueAnswer(false);
  EXPECT_EQ(Run({"C:\\Music\\vesna.mp3"}), 0);
  EXPECT_TRUE(files_.renames().empty());
  EXPECT_TRUE(files_.written_paths().empty());
  EXPECT_EQ(files_.ContentOf("C:\\Music\\" + kUndoNameCp1251), "earlier run\r\n");
}

TEST_F(RunTest, WithoutSourcesTheCurrentFolderIsListedByBareNames) {
  files_.AddFile("C:\\Work\\vesna.mp3");
  files_.AddFile("C:\\Work\\zima.mp3");
  EXPECT_EQ(Run({"/silent", "/nocap"}), 0);
  EXPECT_TRUE(conversation_.boxes().empty());
  EXPECT_EQ(files_.FileNamesIn("C:\\Work"),
            (std::vector<std::string>{Cp("весна.mp3"), Cp("зима.mp3"), kUndoNameCp1251}));
  // Written ahead of the moves, last move first; every move happened, so
  // the record of what happened is the same and is not written again.
  EXPECT_EQ(files_.written_paths(), (std::vector<std::string>{kUndoNameCp1251}));
  EXPECT_EQ(files_.ContentOf("C:\\Work\\" + kUndoNameCp1251),
            Cp("zima.mp3=зима.mp3\r\nvesna.mp3=весна.mp3\r\n"));
}

// Where arguments that name nothing are passed over in silence.
TEST_F(RunTest, AMistypedPathAsTheOnlyArgumentListsTheCurrentFolder) {
  conventions_.unnamed_paths_reported = false;
  files_.AddFile("C:\\Work\\vesna.mp3");
  for (const char* ignored : {"C:\\Nowhere\\x.mp3", "-h", "/x", "/silent:1", "-s"}) {
    FakeFileSystem fresh_files;
    FakeConversation fresh_conversation;
    fresh_files.AddFile("C:\\Work\\vesna.mp3");
    std::vector<Argument> arguments{std::string(ignored)};
    EXPECT_EQ(RunAndReport(arguments, conventions_, fresh_files, fresh_conversation), 0);
    ASSERT_EQ(fresh_conversation.boxes().size(), 1u) << ignored;
    EXPECT_EQ(fresh_conversation.boxes()[0].text, Cp("vesna.mp3=Весна.Mp3\r\n")) << ignored;
  }
}

TEST_F(RunTest, AnEmptyListIsReportedWithTheShortHelp) {
  EXPECT_EQ(Run({"C:\\Work"}), 0);
  ASSERT_EQ(conversation_.boxes().size(), 2u);
  EXPECT_EQ(conversation_.boxes()[0].kind, BoxKind::kWarning);
  EXPECT_EQ(conversation_.boxes()[0].caption, ProgramCaption());
  EXPECT_EQ(Utf8(conversation_.boxes()[0].text), "Нечего переименовывать!");
  EXPECT_EQ(conversation_.boxes()[1].kind, BoxKind::kInformation);
  EXPECT_EQ(Utf8(conversation_.boxes()[1].caption), "О программе ");
  EXPECT_EQ(conversation_.boxes()[1].text, conversation_.LoadHelpText(kHelpUsageText));
}

TEST_F(RunTest, AnEmptyListUnderSilentEndsWithoutAWord) {
  EXPECT_EQ(Run({"C:\\Work", "/s"}), 0);
  EXPECT_TRUE(conversation_.boxes().empty());
  EXPECT_TRUE(files_.written_paths().empty());
}

TEST_F(RunTest, HelpEndsTheRunWhereItStandsEvenUnderSilent) {
  files_.AddFile("C:\\Music\\vesna.mp3");
  files_.AddFile("C:\\Music\\" + kUndoNameCp1251, "x=y\r\n");
  files_.FailReadsOf("C:\\Music\\" + kUndoNameCp1251);
  EXPECT_EQ(Run({"/silent", "C:\\Music", "/HELP", "C:\\Music\\" + kUndoNameCp1251}), 0);
  EXPECT_EQ(Captions(), std::vector<std::string>(3, Utf8(HelpCaption())));
  EXPECT_TRUE(files_.renames().empty());
  EXPECT_TRUE(files_.written_paths().empty());
}

TEST_F(RunTest, EveryHelpSpellingShowsTheHelp) {
  for (const char* help : {"/?", "/h", "/help", "/Help", " /H "}) {
    FakeFileSystem fresh_files;
    FakeConversation fresh_conversation;
    std::vector<Argument> arguments{std::string(help)};
    EXPECT_EQ(RunAndReport(arguments, conventions_, fresh_files, fresh_conversation), 0);
    EXPECT_EQ(fresh_conversation.boxes().size(), 3u) << help;
  }
}

TEST_F(RunTest, NoDicCountsOnlyForTheSourcesAfterIt) {
  files_.AddFile("C:\\Music\\noch.mp3");
  Run({"/nocap", "/nodic", "C:\\Music\\noch.mp3"});
  EXPECT_EQ(QuestionText(), Cp("C:\\Music\\noch.mp3=C:\\Music\\ноч.mp3\r\n"));

  FakeFileSystem later_files;

  FakeConversation later_conversation;
  later_files.AddFile("C:\\Music\\noch.mp3");
  std::vector<Argument> arguments{std::string("/nocap"), std::string("C:\\Music\\noch.mp3"),
                                  std::string("/nodic")};
  RunAndReport(arguments, conventions_, later_files, later_conversation);
  EXPECT_EQ(later_conversation.boxes().at(0).text,
            Cp("C:\\Music\\noch.mp3=C:\\Music\\ночь.mp3\r\n"));
}

TEST_F(RunTest, NoCapCountsWhereverItStands) {
  files_.AddFile("C:\\Music\\vesna.mp3");
  Run({"C:\\Music\\vesna.mp3", "/NC"});
  EXPECT_EQ(QuestionText(), Cp("C:\\Music\\vesna.mp3=C:\\Music\\весна.mp3\r\n"));
}

TEST_F(RunTest, AFileArgumentKeepsItsCaseWhileTheUndoFolderIsLowered) {
  files_.AddFile("C:\\Music\\Noch.mp3");
  Run({"/s", "\t C:\\Music\\Noch.mp3 "});
  EXPECT_EQ(files_.ContentOf("C:\\Music\\" + kUndoNameCp1251), Cp("Noch.mp3=Ночь.Mp3\r\n"));
  EXPECT_EQ(files_.written_paths(), std::vector<std::string>{"c:\\music\\" + kUndoNameCp1251});
}

TEST_F(RunTest, AFolderArgumentGivesLowerCasedLinesAndTheUndoFileThere) {
  files_.AddFile(Cp("C:\\Музыка\\Vesna.mp3"));
  conversation_.QueueAnswer(true);
  Run({Cp("C:\\Музыка")});
  EXPECT_EQ(QuestionText(), Cp("c:\\музыка\\Vesna.mp3=c:\\музыка\\Весна.Mp3\r\n"));
  EXPECT_EQ(files_.ContentOf(Cp("C:\\Музыка\\") + kUndoNameCp1251), Cp("Vesna.mp3=Весна.Mp3\r\n"));
  EXPECT_TRUE(files_.Exists(Cp("C:\\Музыка\\Весна.Mp3")));
}

TEST_F(RunTest, ABareFileNameMovesInTheCurrentFolderUnlessABaseFolderIsSet) {
  files_.AddFile("C:\\Work\\noch.mp3");
  Run({"/s", "/nc", "noch.mp3"});
  EXPECT_TRUE(files_.Exists(Cp("C:\\Work\\ночь.mp3")));
  EXPECT_EQ(files_.written_paths(), std::vector<std::string>{kUndoNameCp1251});

  // After /prog the same kind of line is applied inside the program's folder.
  FakeFileSystem prog_files;
  FakeConversation prog_conversation;
  prog_files.AddFile("C:\\Work\\noch.mp3");
  prog_files.AddFile("C:\\Tools\\noch.mp3");
  std::vector<Argument> arguments{std::string("/s"), std::string("/nc"), std::string("/p"),
                                  std::string("noch.mp3")};
  RunAndReport(arguments, conventions_, prog_files, prog_conversation);
  EXPECT_TRUE(prog_files.Exists("C:\\Work\\noch.mp3"));
  EXPECT_FALSE(prog_files.Exists("C:\\Tools\\noch.mp3"));
  EXPECT_TRUE(prog_files.Exists(Cp("C:\\Tools\\ночь.mp3")));
}

TEST_F(RunTest, ProgListsTheProgramFolderWithoutTheProgram) {
  files_.AddFile("C:\\Tools\\vesna.mp3");
  Run({"/prog"});
  EXPECT_EQ(QuestionText(), Cp("C:\\Tools\\vesna.mp3=C:\\Tools\\Весна.Mp3\r\n"));
}

TEST_F(RunTest, WorkListsTheCurrentFolderAndAnOptionThatNamesAFolderActsAsBoth) {
  files_.SetCurrentFolder("C:\\Music");
  files_.AddFile("C:\\Music\\vesna.mp3");
  files_.AddFile("C:\\work\\zima.mp3");
  Run({"/nc", "/s", "/work"});
  EXPECT_EQ(files_.ContentOf("C:\\work\\" + kUndoNameCp1251),
            Cp("zima.mp3=зима.mp3\r\nC:\\Music\\vesna.mp3=C:\\Music\\весна.mp3\r\n"));
  EXPECT_TRUE(files_.Exists(Cp("C:\\Music\\весна.mp3")));
  EXPECT_TRUE(files_.Exists(Cp("C:\\work\\зима.mp3")));
}

// A folder is known by who it is: given twice, however spelled, its files
// are listed and moved once, and nothing is reported as missing.
TEST_F(RunTest, TheSameFolderTwiceListsEachFileOnce) {
  files_.AddFile("C:\\Music\\a.mp3");
  EXPECT_EQ(Run({"/s", "/nc", "C:\\Music", "c:\\music\\"}), 0);
  EXPECT_EQ(files_.ContentOf("C:\\Music\\" + kUndoNameCp1251), Cp("a.mp3=а.mp3\r\n"));
  ASSERT_EQ(files_.renames().size(), 1u);
  EXPECT_TRUE(files_.renames()[0].succeeded);
}

TEST_F(RunTest, AFileWhoseNameHoldsAnEqualsSignIsLeftOutWithItsReason) {
  files_.AddFile("C:\\x\\a=b.mp3");
  files_.AddFile("C:\\Work\\vesna.mp3");
  EXPECT_EQ(Run({"C:\\x\\a=b.mp3"}), 0);
  ASSERT_EQ(conversation_.boxes().size(),
            1u);  // the reason, in place of "nothing to do" and the help
  EXPECT_EQ(conversation_.boxes()[0].kind, BoxKind::kWarning);
  EXPECT_EQ(Utf8(conversation_.boxes()[0].text),
            "Пропущен файл: C:\\x\\a=b.mp3 (в имени есть знак =, его нельзя записать в файл "
            "отмены)\r\n");
  EXPECT_TRUE(files_.renames().empty());
}

TEST_F(RunTest, AFileTheUndoFileCouldNotNameIsPassedOverBeforeTheQuestion) {
  // Outside the undo file's folder it would need its absolute path, whose
  // "=" would be read as the separator.
  files_.AddFile("C:\\a=b\\vesna.mp3", "v");
  files_.AddFile("C:\\Music\\zima.mp3", "z");
  conversation_.QueueAnswer(true);
  EXPECT_EQ(Run({"/nc", "C:\\a=b\\vesna.mp3", "C:\\Music"}), 0);
  ASSERT_EQ(conversation_.boxes().size(), 2u);
  EXPECT_EQ(Utf8(conversation_.boxes()[0].text),
            "Пропущена строка: C:\\a=b\\vesna.mp3=C:\\a=b\\весна.mp3 (путь к файлу нельзя "
            "записать в файл отмены)\r\n");
  EXPECT_EQ(QuestionText(), Cp("c:\\music\\zima.mp3=c:\\music\\зима.mp3\r\n"));
  EXPECT_EQ(files_.ContentOf("C:\\a=b\\vesna.mp3"), "v");
  EXPECT_EQ(files_.ContentOf("C:\\Music\\" + kUndoNameCp1251), Cp("zima.mp3=зима.mp3\r\n"));
}

TEST_F(RunTest, AConvertedNameLongerThanAFileSystemKeepsIsPassedOverBeforeTheQuestion) {
  // Each "krov" becomes "кровь": 244 characters become 304.
  std::string long_name;
  for (int i = 0; i < 60; ++i) long_name += "krov";
  files_.AddFile("C:\\Music\\" + long_name + ".mp3", "l");
  files_.AddFile("C:\\Music\\zima.mp3", "z");
  conversation_.QueueAnswer(true);
  EXPECT_EQ(Run({"/nc", "C:\\Music"}), 0);
  ASSERT_EQ(conversation_.boxes().size(), 2u);
  const std::string warning = Utf8(conversation_.boxes()[0].text);
  EXPECT_EQ(warning.rfind("Пропущена строка: c:\\music\\" + long_name + ".mp3=", 0), 0u) << warning;
  EXPECT_NE(warning.find(".mp3 (имя длиннее 255 знаков)\r\n"), std::string::npos) << warning;
  EXPECT_EQ(QuestionText(), Cp("c:\\music\\zima.mp3=c:\\music\\зима.mp3\r\n"));
  EXPECT_EQ(files_.ContentOf("C:\\Music\\" + long_name + ".mp3"), "l");
  EXPECT_EQ(files_.ContentOf("C:\\Music\\" + kUndoNameCp1251), Cp("zima.mp3=зима.mp3\r\n"));
}

TEST_F(RunTest, AFolderWhosePathHoldsAnEqualsSignIsRenamedAndRecordedByBareNames) {
  files_.AddFile("C:\\a=b\\vesna.mp3", "v");
  files_.AddFile("C:\\a=b\\x=y.mp3", "left out");
  EXPECT_EQ(Run({"/s", "/nc", "C:\\a=b"}), 0);
  EXPECT_EQ(files_.ContentOf(Cp("C:\\a=b\\весна.mp3")), "v");
  EXPECT_EQ(files_.ContentOf("C:\\a=b\\" + kUndoNameCp1251), Cp("vesna.mp3=весна.mp3\r\n"));
  EXPECT_EQ(files_.ContentOf("C:\\a=b\\x=y.mp3"), "left out");
}

TEST_F(RunTest, AnArgumentWithoutACp1251FormNamesNothingAndNoFolderIsListedInItsPlace) {
  files_.AddFile("C:\\Work\\vesna.mp3");
  std::vector<Argument> arguments{std::nullopt, std::string("/s")};
  EXPECT_EQ(RunAndReport(arguments, conventions_, files_, conversation_), 0);
  EXPECT_TRUE(files_.Exists("C:\\Work\\vesna.mp3"));
  EXPECT_FALSE(files_.Exists(Cp("C:\\Work\\Весна.Mp3")));
}

TEST_F(RunTest, BlankOrEmptyArgumentsAreIgnored) {
  files_.AddFile("C:\\Work\\vesna.mp3");
  Run({"   ", ""});
  EXPECT_EQ(QuestionText(), Cp("vesna.mp3=Весна.Mp3\r\n"));
}

TEST_F(RunTest, TheQuestionShowsEveryLine) {
  for (int i = 0; i < 500; ++i) files_.AddFile("C:\\Music\\t" + std::to_string(i) + ".mp3");
  Run({"C:\\Music"});
  std::size_t lines = 0;
  for (char c : QuestionText()) lines += c == '\n';
  EXPECT_EQ(lines, 500u);
}

TEST_F(RunTest, AWildcardIsASourceThatAddsNothing) {
  // No Windows file name holds "*" or "?": the argument is a pattern, which
  // names no one file and never stands for the current folder.
  files_.AddFile("C:\\Work\\vesna.mp3");
  EXPECT_EQ(Run({"/silent", "*.mp3"}), 0);
  EXPECT_EQ(Run({"/silent", "C:\\Work\\vesn?.mp3"}), 0);
  EXPECT_TRUE(files_.renames().empty());
  EXPECT_TRUE(files_.Exists("C:\\Work\\vesna.mp3"));
}

TEST_F(RunTest, ARunThatMovesNothingPutsBackTheUndoFileItFound) {
  files_.AddFile("C:\\Music\\vesna.mp3");
  files_.AddFile(Cp("C:\\Music\\Весна.Mp3"), "in the way");
  files_.AddFile("C:\\Music\\" + kUndoNameCp1251, "earlier\r\n");
  EXPECT_EQ(Run({"/silent", "C:\\Music\\vesna.mp3"}), 0);
  EXPECT_EQ(files_.ContentOf("C:\\Music\\" + kUndoNameCp1251), "earlier\r\n");

  files_.Remove("C:\\Music\\" + kUndoNameCp1251);
  EXPECT_EQ(Run({"/silent", "C:\\Music\\vesna.mp3"}), 0);
  EXPECT_FALSE(files_.Exists("C:\\Music\\" + kUndoNameCp1251));
}

// The same core behaves as a command-line tool where the platform says so.
class CommandLineToolRunTest : public RunTest {
 protected:
  CommandLineToolRunTest() { conventions_.command_line_tool = true; }
};

TEST_F(CommandLineToolRunTest, GivingBackAStoppedRunCountsMovesAndFoldsTheFilesAlreadyNamed) {
  // "11" never became "1"; "22" became "2". (Names that take no capitals.)
  files_.AddFile("C:\\Music\\11", "11");
  files_.AddFile("C:\\Music\\2", "22");
  files_.AddFile("C:\\Music\\" + kUndoNameCp1251, "22=2\r\n11=1\r\n");
  conversation_.QueueAnswer(true);
  EXPECT_EQ(Run({"C:\\Music\\" + kUndoNameCp1251}), 0);
  // The line already so is settled before the question: counted, not listed.
  EXPECT_EQ(Utf8(QuestionText()), "c:\\music\\2=c:\\music\\22\r\nещё 1 файл уже назван так\r\n");
  ASSERT_EQ(conversation_.outcomes().size(), 1u);
  EXPECT_EQ(Utf8(conversation_.outcomes()[0].summary),
            "Переименовано файлов: 1 из 1; 1 файл уже назван так.");
  EXPECT_TRUE(conversation_.outcomes()[0].failures.empty());
  EXPECT_EQ(files_.ContentOf("C:\\Music\\22"), "22");
  EXPECT_FALSE(files_.Exists("C:\\Music\\" + kUndoNameCp1251));
}

TEST_F(CommandLineToolRunTest, SaysWhatHappenedAndEndsWithTwoWhenSomethingWasNotDone) {
  files_.AddFile("C:\\Music\\jama.mp3");
  files_.AddFile("C:\\Music\\yama.mp3");
  files_.AddFile("C:\\Music\\leto.mp3");
  conversation_.QueueAnswer(true);
  // yama.mp3 would take the name jama.mp3 is given first: it is offered
  // unticked, and a run that leaves it out has not done everything.
  EXPECT_EQ(Run({"/nc", "C:\\Music"}), 2);
  ASSERT_EQ(conversation_.outcomes().size(), 1u);
  EXPECT_EQ(Utf8(conversation_.outcomes()[0].summary),
            "Переименовано файлов: 2 из 2; пропущено: 1.");
  EXPECT_TRUE(conversation_.outcomes()[0].failures.empty());
  // The rows in the characters' order: jama, leto, yama.
  EXPECT_EQ(Utf8(conversation_.asked_rows()[0][2].reason), "имя занято");
}

TEST_F(CommandLineToolRunTest, ProgWithoutAKnownFolderOrInAFolderOfProgramsListsNothing) {
  files_.AddFile("C:\\Tools\\vesna.mp3");
  files_.SetOwnPath(std::nullopt);
  EXPECT_EQ(Run({"/prog"}), 2);
  // The warning, then the nothing-to-do boxes; no question.
  ASSERT_FALSE(conversation_.boxes().empty());
  EXPECT_EQ(conversation_.boxes()[0].kind, BoxKind::kWarning);
  EXPECT_EQ(QuestionText(), "<no question>");

  files_.SetOwnPath(std::string("C:\\Tools\\zuleko.exe"));
  files_.MarkProgramFolder("C:\\Tools");
  EXPECT_EQ(Run({"/prog", "/silent"}), 2);
  EXPECT_TRUE(files_.renames().empty());
}

TEST_F(CommandLineToolRunTest, AFolderThatCannotBeListedSaysWhyInPlaceOfTheHelp) {
  files_.AddFile("C:\\Music\\vesna.mp3");
  files_.DenyListingOf("C:\\Music");
  EXPECT_EQ(Run({"C:\\Music"}), 2);
  ASSERT_EQ(conversation_.boxes().size(), 1u);
  EXPECT_EQ(conversation_.boxes()[0].kind, BoxKind::kWarning);
  EXPECT_EQ(Utf8(conversation_.boxes()[0].text),
            "Папка не прочитана: c:\\music (нет прав на чтение папки)\r\n");
  EXPECT_TRUE(files_.renames().empty());

  // The current folder, listed for want of arguments, is named as a user knows it.
  files_.DenyListingOf("C:\\Work");
  EXPECT_EQ(Run({}), 2);
  EXPECT_EQ(Utf8(conversation_.boxes().back().text),
            "Папка не прочитана: C:\\Work (нет прав на чтение папки)\r\n");
}

TEST_F(CommandLineToolRunTest, AnUndoFileThatCannotBeLoadedEndsWithTwo) {
  files_.AddFile("C:\\Music\\" + kUndoNameCp1251, "x=y\r\n");
  files_.FailReadsOf("C:\\Music\\" + kUndoNameCp1251);
  EXPECT_EQ(Run({"/silent", "C:\\Music\\" + kUndoNameCp1251}), 2);
}

// The program's own conventions where the platform reports arguments that
// name nothing, as the Windows program does: such an argument is a source
// given, and the current folder is never listed in its place.
class ReportingUnnamedPathsRunTest : public RunTest {
 protected:
  ReportingUnnamedPathsRunTest() { files_.AddFile("C:\\Work\\vesna.mp3"); }
};

TEST_F(ReportingUnnamedPathsRunTest, ArgumentsThatNameNothingAreToldInOneBoxAndNothingIsListed) {
  std::vector<Argument> arguments{std::string("C:\\Music\\no-such-folder"), std::string("Muisc"),
                                  std::nullopt, std::string("*.mp3")};
  EXPECT_EQ(RunAndReport(arguments, conventions_, files_, conversation_),
            0);  // the program's own ends keep 0
  // That box alone: no "nothing to do" and no help after it.
  ASSERT_EQ(conversation_.boxes().size(), 1u);
  EXPECT_EQ(conversation_.boxes()[0].kind, BoxKind::kWarning);
  EXPECT_EQ(Utf8(conversation_.boxes()[0].text),
            "Нет такого файла или папки: C:\\Music\\no-such-folder\r\n"
            "Нет такого файла или папки: Muisc\r\n"
            "Пропущен аргумент с символами, которых нет в кодировке Windows-1251.\r\n"
            "Нет такого файла или папки: *.mp3");
  EXPECT_TRUE(files_.renames().empty());
  EXPECT_TRUE(files_.written_paths().empty());
}

TEST_F(ReportingUnnamedPathsRunTest, AFileWrittenAsAFolderNamesNothing) {
  EXPECT_EQ(Run({"C:\\Work\\vesna.mp3\\"}), 0);
  ASSERT_EQ(conversation_.boxes().size(), 1u);
  EXPECT_EQ(Utf8(conversation_.boxes()[0].text),
            "Нет такого файла или папки: C:\\Work\\vesna.mp3\\");
  EXPECT_TRUE(files_.renames().empty());
}

TEST_F(ReportingUnnamedPathsRunTest, BesideAnEmptyFolderTheMissingPathIsNotAllThereIsToTell) {
  files_.AddFolder("C:\\Empty");
  EXPECT_EQ(Run({"C:\\Nowhere", "C:\\Empty"}), 0);
  EXPECT_EQ(Captions(), (std::vector<std::string>{Utf8(ProgramCaption()), Utf8(ProgramCaption()),
                                                  Utf8(ShortHelpCaption())}));
  EXPECT_EQ(Utf8(conversation_.boxes()[1].text), "Нечего переименовывать!");
}

TEST_F(ReportingUnnamedPathsRunTest, BesideARealFolderTheMissingPathIsToldBeforeTheQuestion) {
  files_.AddFile("C:\\Music\\zima.mp3");
  conversation_.QueueAnswer(true);
  EXPECT_EQ(Run({"C:\\Nowhere", "C:\\Music"}), 0);
  ASSERT_EQ(conversation_.boxes().size(), 2u);
  EXPECT_EQ(Utf8(conversation_.boxes()[0].text), "Нет такого файла или папки: C:\\Nowhere");
  EXPECT_TRUE(conversation_.boxes()[1].IsQuestion());
  EXPECT_TRUE(files_.Exists(Cp("C:\\Music\\Зима.Mp3")));
  EXPECT_TRUE(files_.Exists("C:\\Work\\vesna.mp3"));
}

TEST_F(ReportingUnnamedPathsRunTest, SilentShowsNothingAndStillListsNothingInItsPlace) {
  EXPECT_EQ(Run({"/silent", "C:\\Music\\no-such-folder"}), 0);
  EXPECT_TRUE(conversation_.boxes().empty());
  EXPECT_TRUE(files_.renames().empty());
  EXPECT_TRUE(files_.Exists("C:\\Work\\vesna.mp3"));
}

TEST_F(ReportingUnnamedPathsRunTest, TheWarningComesBeforeBoxesThatEndTheRunEarly) {
  EXPECT_EQ(Run({"C:\\Nowhere", "/help"}), 0);
  EXPECT_EQ(Captions(), (std::vector<std::string>{Utf8(ProgramCaption()), Utf8(HelpCaption()),
                                                  Utf8(HelpCaption()), Utf8(HelpCaption())}));
  // Options alone still list the current folder, and blanks name no path.
  conversation_.QueueAnswer(false);
  EXPECT_EQ(Run({"/nocap", "  "}), 0);
  EXPECT_EQ(QuestionText(), "vesna.mp3=" + Cp("весна.mp3\r\n"));
}

TEST_F(RunTest, AFolderWhereAnotherRunWorksIsLeftAlone) {
  files_.AddFile("C:\\Music\\vesna.mp3");
  files_.AddFile("C:\\Music\\" + kUndoNameCp1251, "earlier\r\n");
  files_.LockFolderByAnotherRun("C:\\Music");
  EXPECT_EQ(Run({"C:\\Music\\vesna.mp3"}), 0);  // the program's own ends keep 0
  ASSERT_EQ(conversation_.boxes().size(), 1u);
  EXPECT_EQ(conversation_.boxes()[0].kind, BoxKind::kWarning);
  EXPECT_EQ(Utf8(conversation_.boxes()[0].text).rfind("В этой папке уже работает другой запуск", 0),
            0u);
  EXPECT_TRUE(files_.renames().empty());
  EXPECT_TRUE(files_.written_paths().empty());

  // Another folder is never held up.
  files_.AddFile("C:\\Pop\\zima.mp3");
  EXPECT_EQ(Run({"/s", "C:\\Pop\\zima.mp3"}), 0);
  EXPECT_TRUE(files_.Exists(Cp("C:\\Pop\\Зима.Mp3")));
}

// --- /smart ---

std::string NoLexiconText() {
  return "Словарь русского языка не найден: /smart читает имена только по правилам.";
}

TEST_F(RunTest, SmartCountsForTheSourcesAfterItAndItsNamesKeepTheirLetterCase) {
  files_.AddFile("C:\\Music\\vesna-zima.mp3");
  files_.AddFile("C:\\Music\\Zhanna - YA SVOBODEN.mp3");
  files_.AddFile("C:\\Pop\\chizh - ulica.mp3");
  EXPECT_EQ(Run({"/silent", "C:\\Music\\vesna-zima.mp3", "/SMART",
                 "C:\\Music\\Zhanna - YA SVOBODEN.mp3", "C:\\Pop"}),
            0);
  // The undo file goes to the folder of the last source.
  EXPECT_EQ(files_.FileNamesIn("C:\\Music"),
            (std::vector<std::string>{Cp("Весна-Зима.mp3"), Cp("Жанна - Я СВОБОДЕН.mp3")}));
  EXPECT_EQ(files_.FileNamesIn("C:\\Pop"),
            (std::vector<std::string>{Cp("чиж - улица.mp3"), kUndoNameCp1251}));
}

TEST_F(RunTest, SmartWithoutADictionarySaysSoOnceAndConvertsByItsRules) {
  files_.AddFile("C:\\Music\\eto.mp3");
  files_.AddFile("C:\\Music\\kon.mp3");
  conversation_.QueueAnswer(true);
  EXPECT_EQ(Run({"/smart", "C:\\Music\\eto.mp3", "/sm", "C:\\Music\\kon.mp3"}), 0);
  ASSERT_GE(conversation_.boxes().size(), 2u);
  EXPECT_EQ(Utf8(conversation_.boxes()[0].text), NoLexiconText());
  EXPECT_EQ(conversation_.boxes()[0].kind, BoxKind::kWarning);
  EXPECT_TRUE(conversation_.boxes()[1].IsQuestion());
  EXPECT_EQ(files_.FileNamesIn("C:\\Music"),
            (std::vector<std::string>{Cp("ето.mp3"), Cp("кон.mp3"), kUndoNameCp1251}));
}

TEST_F(RunTest, SmartUnderSilentSaysNothingOfAMissingDictionary) {
  files_.AddFile("C:\\Music\\eto.mp3");
  EXPECT_EQ(Run({"/silent", "/smart", "C:\\Music\\eto.mp3"}), 0);
  EXPECT_TRUE(conversation_.boxes().empty());
}

TEST_F(RunTest, SmartReadsTheDictionaryBesideTheProgram) {
  files_.AddFile("C:\\Tools\\zuleko.ru_RU.dic", testing::kSmallDic);
  files_.AddFile("C:\\Tools\\zuleko.ru_RU.aff", testing::kSmallAff);
  files_.AddFile("C:\\Music\\Eto - kon.mp3");
  EXPECT_EQ(Run({"/silent", "/smart", "C:\\Music\\Eto - kon.mp3"}), 0);
  EXPECT_EQ(files_.FileNamesIn("C:\\Music"),
            (std::vector<std::string>{Cp("Это - конь.mp3"), kUndoNameCp1251}));
}

TEST_F(RunTest, SmartKeepsTheCompiledDictionaryInTheCacheAndMakesItAgainWhenItIsStale) {
  const std::string cache = "C:\\Users\\Me\\AppData\\Local\\ZuLeKo\\ru_RU.compiled";
  files_.SetCacheFolder("C:\\Users\\Me\\AppData\\Local\\ZuLeKo");
  files_.AddFile("C:\\Tools\\zuleko.ru_RU.dic", testing::kSmallDic);
  files_.AddFile("C:\\Tools\\zuleko.ru_RU.aff", testing::kSmallAff);
  const auto cache_writes = [&] {
    return std::count(files_.written_paths().begin(), files_.written_paths().end(), cache);
  };
  int runs = 0;
  const auto converts = [&](const std::string& latin, const std::string& cyrillic) {
    const std::string folder = "C:\\Music\\" + std::to_string(++runs) + "\\";
    files_.AddFile(folder + latin);
    EXPECT_EQ(Run({"/silent", "/smart", folder + latin}), 0);
    EXPECT_TRUE(files_.Exists(Cp(folder + cyrillic))) << runs << ": " << latin;
  };

  converts("kon.mp3", "конь.mp3");
  ASSERT_EQ(cache_writes(), 1) << "made at first use, folders and all";
  const std::string compiled = files_.ContentOf(cache);
  converts("eto.mp3", "это.mp3");
  EXPECT_EQ(cache_writes(), 1) << "read, not made again";

  for (const std::string& damaged :
       {std::string("ZuLeKo"), compiled.substr(0, compiled.size() / 2)}) {
    files_.AddFile(cache, damaged);
    converts("kon.mp3", "конь.mp3");
    EXPECT_EQ(files_.ContentOf(cache), compiled) << "a damaged cache is made again";
  }

  // Another dictionary: the cache made from the old one is not believed.
  files_.AddFile("C:\\Tools\\zuleko.ru_RU.dic", "1\nкон\n");
  converts("kon.mp3", "кон.mp3");
  EXPECT_NE(files_.ContentOf(cache), compiled);
}

TEST_F(RunTest, SmartConvertsAsWellWhenTheCacheCannotBeWritten) {
  files_.SetCacheFolder("C:\\Cache\\ZuLeKo");
  files_.AddFile("C:\\Cache", "a file where the folder should be");
  files_.AddFile("C:\\Tools\\zuleko.ru_RU.dic", testing::kSmallDic);
  files_.AddFile("C:\\Tools\\zuleko.ru_RU.aff", testing::kSmallAff);
  files_.AddFile("C:\\Music\\kon.mp3");
  EXPECT_EQ(Run({"/silent", "/smart", "C:\\Music\\kon.mp3"}), 0);
  EXPECT_TRUE(files_.Exists(Cp("C:\\Music\\конь.mp3")));
}

TEST_F(CommandLineToolRunTest, SmartReadsTheSystemDictionaryAndIsAlsoSpelledTheLinuxWay) {
  platform::PlatformTraits traits = files_.Traits();
  traits.dictionary_folder = "C:\\Dictionaries";
  files_.SetTraits(traits);
  files_.AddFile("C:\\Dictionaries\\ru_RU.dic", testing::kSmallDic);
  files_.AddFile("C:\\Dictionaries\\ru_RU.aff", testing::kSmallAff);
  files_.AddFile("C:\\Music\\eto.mp3");
  EXPECT_EQ(Run({"--dry-run", "--smart", "C:\\Music"}), 0);
  EXPECT_EQ(Utf8(conversation_.printed()), "c:\\music\\eto.mp3=c:\\music\\это.mp3\r\n");
  EXPECT_TRUE(conversation_.boxes().empty());
}

TEST_F(RunTest, AnUndoFileLoadedUnderSmartGivesBackTheOldNamesExactly) {
  files_.AddFile("C:\\Music\\" + kUndoNameCp1251,
                 Cp("C:\\Music\\vesna.mp3=C:\\Music\\весна.mp3\r\n"));
  files_.AddFile(Cp("C:\\Music\\весна.mp3"));
  EXPECT_EQ(Run({"/silent", "/smart", "C:\\Music\\" + kUndoNameCp1251}), 0);
  EXPECT_EQ(files_.FileNamesIn("C:\\Music"), std::vector<std::string>{"vesna.mp3"});
}

TEST_F(RunTest, AGiveBackAfterAStoppedRunListsOnlyWhatIsLeftToMove) {
  // The stopped run wrote its record, then moved vesna and not zima.
  files_.AddFile(Cp("C:\\Music\\Весна.mp3"));
  files_.AddFile("C:\\Music\\zima.mp3");
  files_.AddFile("C:\\Music\\" + kUndoNameCp1251,
                 Cp("zima.mp3=Зима.mp3\r\nvesna.mp3=Весна.mp3\r\n"));
  conversation_.QueueAnswer(true);
  EXPECT_EQ(Run({"C:\\Music\\" + kUndoNameCp1251}), 0);
  EXPECT_EQ(Utf8(QuestionText()),
            "c:\\music\\Весна.mp3=c:\\music\\vesna.mp3\r\nещё 1 файл уже назван так\r\n");
  EXPECT_EQ(files_.FileNamesIn("C:\\Music"), (std::vector<std::string>{"vesna.mp3", "zima.mp3"}));
  EXPECT_FALSE(files_.Exists("C:\\Music\\" + kUndoNameCp1251));
}

TEST_F(RunTest, AGiveBackWhoseFilesAllBearTheirOldNamesUsesItsRecordUpAskingNothing) {
  // As after a give-back stopped once its last move was made.
  files_.AddFile("C:\\Music\\vesna.mp3");
  files_.AddFile("C:\\Music\\zima.mp3");
  files_.AddFile("C:\\Music\\" + kUndoNameCp1251,
                 Cp("zima.mp3=Зима.mp3\r\nvesna.mp3=Весна.mp3\r\n"));
  EXPECT_EQ(Run({"C:\\Music\\" + kUndoNameCp1251}), 0);
  EXPECT_EQ(QuestionText(), "<no question>");
  ASSERT_EQ(conversation_.outcomes().size(), 1u);
  EXPECT_EQ(Utf8(conversation_.outcomes()[0].summary),
            "Переименовано файлов: 0 из 0; 2 файла уже названы так.");
  EXPECT_TRUE(files_.renames().empty());
  EXPECT_FALSE(files_.Exists("C:\\Music\\" + kUndoNameCp1251));
}

TEST_F(RunTest, AGiveBackLeavesALineToTheMovesWhenAnEarlierLineMovesOneOfItsNames) {
  // Two runs: b.mp3 became c.mp3, then x.mp3 took the name b.mp3; c.mp3 has
  // since been deleted. Giving back frees b.mp3 first, so the file that
  // bears it now is no sign that the older line is settled.
  files_.AddFile("C:\\Music\\b.mp3", "x");
  files_.AddFile("C:\\Music\\" + kUndoNameCp1251, "x.mp3=b.mp3\r\nb.mp3=c.mp3\r\n");
  EXPECT_EQ(Run({"/silent", "C:\\Music\\" + kUndoNameCp1251}), 0);
  EXPECT_EQ(files_.ContentOf("C:\\Music\\x.mp3"), "x");
  // The line of the file that is gone stays on record.
  EXPECT_EQ(files_.ContentOf("C:\\Music\\" + kUndoNameCp1251), "b.mp3=c.mp3\r\n");
}

// Where the file system refuses the rename that cannot replace, a run killed
// between claiming a new name and taking it leaves the claim beside the old
// name (an empty file or folder, or a second name of the file): the give-back
// removes it, so that the folder is as it was before the run.
TEST_F(RunTest, AGiveBackRemovesWhatAKilledClaimLeftBeside) {
  files_.AddFile("C:\\Music\\" + kUndoNameCp1251,
                 Cp("vesna.mp3=Весна.mp3\r\nAlisa=Алиса\r\nzima.mp3=Зима.mp3\r\n"));
  files_.AddFile("C:\\Music\\vesna.mp3", "song");
  files_.AddFile(Cp("C:\\Music\\Весна.mp3"));
  files_.AddFile("C:\\Music\\Alisa\\track.mp3");
  files_.AddFolder(Cp("C:\\Music\\Алиса"));
  // A file of the user's own with content is never taken for a claim.
  files_.AddFile("C:\\Music\\zima.mp3", "zima");
  files_.AddFile(Cp("C:\\Music\\Зима.mp3"), "mine");
  Run({"/silent", "/nocap", "C:\\Music\\" + kUndoNameCp1251});
  EXPECT_EQ(testing::Sorted(files_.FileNamesIn("C:\\Music")),
            testing::Sorted({"vesna.mp3", "zima.mp3", Cp("Зима.mp3"), kUndoNameCp1251}));
  EXPECT_EQ(files_.ContentOf("C:\\Music\\vesna.mp3"), "song");
  EXPECT_FALSE(files_.Exists(Cp("C:\\Music\\Алиса")));
  EXPECT_TRUE(files_.Exists("C:\\Music\\Alisa\\track.mp3"));
  EXPECT_EQ(files_.ContentOf(Cp("C:\\Music\\Зима.mp3")), "mine");
  // Only the line that could not be carried out is kept.
  EXPECT_EQ(files_.ContentOf("C:\\Music\\" + kUndoNameCp1251), Cp("zima.mp3=Зима.mp3\r\n"));
}

class TreeRunTest : public RunTest {
 protected:
  void SetUp() override {
    files_.AddFile("C:\\Music\\Kino\\kukushka.mp3", "track");
    files_.AddFile("C:\\Other\\vesna.mp3");
  }
};

TEST_F(TreeRunTest, TheOptionsCountFromWhereTheyStandInAnyLetterCase) {
  EXPECT_EQ(Run({"/silent", "/nocap", "C:\\Music", "/SUBDIRS", "/Dn", "C:\\Other"}), 0);
  EXPECT_TRUE(files_.Exists("C:\\Music\\Kino\\kukushka.mp3"));

  EXPECT_EQ(Run({"/silent", "/nocap", "/SD", "/DirNames", "C:\\Music"}), 0);
  EXPECT_EQ(files_.ContentOf(Cp("C:\\Music\\Кино\\кукушка.mp3")), "track");
  // The folder given is never renamed; the undo file lies at its top, its
  // lines relative to it, the folder first.
  EXPECT_TRUE(files_.FolderExists("C:\\Music"));
  EXPECT_EQ(files_.ContentOf("C:\\Music\\" + kUndoNameCp1251),
            Cp("Kino=Кино\r\nKino\\kukushka.mp3=Kino\\кукушка.mp3\r\n"));
}

TEST_F(TreeRunTest, AnotherRunInsideTheTreeKeepsThisOneOut) {
  files_.LockFolderByAnotherRun("C:\\Music");
  // The undo file would go to C:\Other, the last source; the tree's top is
  // locked all the same.
  EXPECT_EQ(Run({"/silent", "/sd", "C:\\Music", "C:\\Other\\vesna.mp3"}), 0);
  EXPECT_TRUE(files_.renames().empty());
  EXPECT_TRUE(files_.Exists("C:\\Music\\Kino\\kukushka.mp3"));
}

TEST_F(TreeRunTest, EachTreeRecordsAtItsTopAndTheOtherLinesWhereTheRunRecords) {
  files_.AddFile("C:\\Loose\\zima.mp3");
  EXPECT_EQ(
      Run({"/silent", "/nocap", "/sd", "/dn", "C:\\Music", "C:\\Other", "C:\\Loose\\zima.mp3"}), 0);
  EXPECT_EQ(files_.ContentOf("C:\\Music\\" + kUndoNameCp1251),
            Cp("Kino=Кино\r\nKino\\kukushka.mp3=Kino\\кукушка.mp3\r\n"));
  EXPECT_EQ(files_.ContentOf("C:\\Other\\" + kUndoNameCp1251), Cp("vesna.mp3=весна.mp3\r\n"));
  EXPECT_EQ(files_.ContentOf("C:\\Loose\\" + kUndoNameCp1251), Cp("zima.mp3=зима.mp3\r\n"));
}

TEST_F(TreeRunTest, AnUndoFileThatCannotBeWrittenLeavesEveryFolderAsItWas) {
  files_.AddFile("C:\\Music\\" + kUndoNameCp1251, "earlier");
  // C:\Other, the last source, records first; the tree's top then fails.
  files_.FailWritesOf("C:\\Music\\" + kUndoNameCp1251);
  EXPECT_EQ(Run({"/silent", "/sd", "/dn", "C:\\Music", "C:\\Other"}), 1);
  EXPECT_TRUE(files_.renames().empty());
  EXPECT_EQ(files_.ContentOf("C:\\Music\\" + kUndoNameCp1251), "earlier");
  EXPECT_FALSE(files_.Exists("C:\\Other\\" + kUndoNameCp1251));
}

TEST_F(TreeRunTest, AGiveBackTakesFoldersBackBeforeTheirFilesAndSettlesWhatNeverMoved) {
  EXPECT_EQ(Run({"/silent", "/nocap", "/sd", "/dn", "C:\\Music"}), 0);
  // As if killed before the folder's move: the record names it, the folder
  // still bears its old name.
  ASSERT_EQ(files_.RenameNoReplace(Cp("C:\\Music\\Кино"), "C:\\Music\\Kino"),
            platform::RenameResult::kRenamed);
  EXPECT_EQ(Run({"/silent", "/nocap", "C:\\Music\\" + kUndoNameCp1251}), 0);
  EXPECT_EQ(files_.ContentOf("C:\\Music\\Kino\\kukushka.mp3"), "track");
  EXPECT_FALSE(files_.Exists("C:\\Music\\" + kUndoNameCp1251));
}

// A folder given twice, or given inside another folder walked, is gathered
// once: each file is asked and moved once, and a folder given is never
// renamed, whichever argument came first.
TEST_F(TreeRunTest, AFolderReachedByTwoArgumentsIsGatheredOnceAndAGivenOneNeverRenamed) {
  for (const std::vector<std::string>& folders :
       {std::vector<std::string>{"C:\\Music", "c:\\music\\", "C:\\Music\\Kino"},
        std::vector<std::string>{"C:\\Music\\Kino", "C:\\Music"}}) {
    FakeFileSystem files;
    files.AddFile("C:\\Music\\Kino\\kukushka.mp3", "track");
    files.AddFile("C:\\Music\\DDT\\osen.mp3");
    std::vector<Argument> arguments{std::string("/silent"), std::string("/nocap"),
                                    std::string("/sd"), std::string("/dn")};
    arguments.insert(arguments.end(), folders.begin(), folders.end());
    EXPECT_EQ(RunAndReport(arguments, LinuxToolConventions(), files, conversation_), 0)
        << folders[0];
    for (const testing::RecordedRename& rename : files.renames()) {
      EXPECT_TRUE(rename.succeeded) << rename.from;
    }
    EXPECT_EQ(files.renames().size(), 3u) << folders[0];  // two files and DDT
    EXPECT_EQ(files.ContentOf(Cp("C:\\Music\\Kino\\кукушка.mp3")), "track") << folders[0];
    EXPECT_TRUE(files.FolderExists(Cp("C:\\Music\\ДДТ")));
  }
}

// A folder replaced by another between the question and the moves (as a
// neighbour would, or by a link to a folder elsewhere): its lines fail with
// why, nothing in either folder is touched, and the record holds only the
// moves that were made.
TEST_F(TreeRunTest, AFolderReplacedBeforeTheMovesFailsItsLinesAndNothingBehindItIsTouched) {
  files_.AddFile("C:\\Music\\vesna.mp3");
  files_.BeforeFirstRename([this] {
    files_.MoveAway("C:\\Music\\Kino", "C:\\Music\\Kino_real");
    files_.AddFile("C:\\Music\\Kino\\kukushka.mp3", "victim");
  });
  std::vector<Argument> arguments{std::string("/nocap"), std::string("/sd"), std::string("/dn"),
                                  std::string("C:\\Music")};
  conversation_.QueueAnswer(true);
  EXPECT_EQ(RunAndReport(arguments, LinuxToolConventions(), files_, conversation_), 2);
  EXPECT_EQ(files_.ContentOf("C:\\Music\\Kino\\kukushka.mp3"), "victim");
  EXPECT_EQ(files_.ContentOf("C:\\Music\\Kino_real\\kukushka.mp3"), "track");
  EXPECT_FALSE(files_.Exists(Cp("C:\\Music\\Кино")));
  EXPECT_EQ(files_.ContentOf("C:\\Music\\" + kUndoNameCp1251), Cp("vesna.mp3=весна.mp3\r\n"));
  ASSERT_EQ(conversation_.outcomes().size(), 1u);
  std::string failures;
  for (const std::string& failure : conversation_.outcomes()[0].failures) failures += Utf8(failure);
  EXPECT_NE(failures.find("Kino\\kukushka.mp3 -> "), std::string::npos) << failures;
  EXPECT_NE(failures.find("(папка уже не та, что была в списке)"), std::string::npos) << failures;
}

// The top moved away while the moves are made, and another folder made at
// its path: the moves go on in the folder listed, whose record written ahead
// stays with it, and nothing is written in the other.
TEST_F(TreeRunTest, ATopMovedAwayKeepsItsRecordAndTheFolderAtItsPathGetsNone) {
  files_.BeforeFirstRename([this] {
    files_.MoveAway("C:\\Music", "C:\\Moved");
    files_.AddFolder("C:\\Music");
  });
  Run({"/silent", "/nocap", "/sd", "/dn", "C:\\Music"});
  // (The fake moves away after the first move's path was taken: that one
  // finds nothing; the folder's own move comes later.)
  EXPECT_TRUE(files_.FolderExists(Cp("C:\\Moved\\Кино")));
  EXPECT_TRUE(files_.Exists("C:\\Moved\\" + kUndoNameCp1251));
  EXPECT_TRUE(files_.FileNamesIn("C:\\Music").empty());
}

// The moves of a deep tree close and reopen the folders on the way, each
// checked, when descriptors run short: every name is given all the same.
TEST_F(TreeRunTest, ADeepTreeIsRenamedWhateverTheLimitOfOpenFolders) {
  std::string deep = "C:\\Music\\Kino";
  for (int level = 0; level < 12; ++level) {
    deep += "\\p" + std::to_string(level);
    files_.AddFile(deep + "\\a.mp3");
  }
  files_.LimitOpenFolders(4);
  EXPECT_EQ(Run({"/silent", "/nocap", "/sd", "/dn", "C:\\Music"}), 0);
  for (const testing::RecordedRename& rename : files_.renames()) {
    EXPECT_TRUE(rename.succeeded) << rename.from;
  }
  EXPECT_EQ(files_.renames().size(), 1u + 2 * 12 + 1);  // Kino, each level and its file, kukushka
  EXPECT_LE(files_.most_open_folders(), 4u);
}

// A subfolder that cannot be read is said, with its path, and the run
// counts as not done whole; the rest of the tree is renamed.
TEST_F(TreeRunTest, ASubfolderThatCannotBeReadIsSaid) {
  files_.AddFile("C:\\Music\\DDT\\osen.mp3");
  files_.DenyListingOf("C:\\Music\\Kino");
  std::vector<Argument> arguments{std::string("/nocap"), std::string("/sd"),
                                  std::string("C:\\Music")};
  conversation_.QueueAnswer(true);
  EXPECT_EQ(RunAndReport(arguments, LinuxToolConventions(), files_, conversation_), 2);
  std::string warned;
  for (const auto& box : conversation_.boxes()) {
    if (!box.IsQuestion()) warned += Utf8(box.text);
  }
  EXPECT_NE(warned.find("usic\\Kino (нет прав на чтение папки)"), std::string::npos) << warned;
  EXPECT_EQ(files_.ContentOf(Cp("C:\\Music\\DDT\\осен.mp3")), "");
  EXPECT_TRUE(files_.Exists(Cp("C:\\Music\\DDT\\осен.mp3")));
}

// A folder on another mount (a bind mount of the tree into itself among
// them) is not entered, and said.
TEST_F(TreeRunTest, AFolderOnAnotherMountIsNotEnteredAndSaid) {
  files_.MarkMountRoot("C:\\Music\\Kino");
  EXPECT_EQ(Run({"/nocap", "/sd", "/dn", "C:\\Music", "C:\\Other"}), 0);
  EXPECT_TRUE(files_.Exists("C:\\Music\\Kino\\kukushka.mp3"));
  std::string warned;
  for (const auto& box : conversation_.boxes()) {
    if (!box.IsQuestion()) warned += Utf8(box.text);
  }
  EXPECT_NE(warned.find("смонтирована другая файловая система:\r\nc:\\music\\Kino"),
            std::string::npos)
      << warned;
}

}  // namespace
}  // namespace zuleko::control
