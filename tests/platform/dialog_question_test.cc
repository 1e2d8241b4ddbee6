// The command lines of the rename question's table and of the outcome dialog.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "platform/posix/conversation/dialog_boxes.h"
#include "platform/posix/conversation/dialog_texts.h"
#include "platform/posix/conversation/zenity_steps.h"
#include "tests/support/test_support.h"

namespace zuleko::platform {
namespace {

// Checks the exact command lines and standard input that a rename question and its outcome turn
// into for zenity and kdialog, without starting either program. Question() builds a message from
// rows, QuestionSteps or OutcomeSteps turns a message into a list of DialogStep, and the tests
// compare the steps with literal values. The last argument of QuestionSteps is a budget in bytes,
// counted as ArgumentBytes does, beyond which zenity gets the table as plain text. QuestionAsText
// makes that text, so its layout has tests of its own, and the dialog tests only compare a step's
// input with its result.
constexpr std::size_t kNoLimit = std::numeric_limits<std::size_t>::max();

const RenameColumns kColumns{"Папка", "Имя сейчас", "Новое имя"};
const RenameAnswers kAnswers = testing::ConfirmAnswersUtf8();
const std::string kYesLabel = kAnswers.yes_label;
const std::string kNoLabel = kAnswers.no_label;

// Fills a message with the fixed title, column headings and button labels, so that a test names
// only its rows and an optional note. Whether the folders differ has to be worked out before
// `rows` is moved into the result. Rows in "/a" and "/b" give true, a single row gives false, and
// with no rows the lambda is never called, so front() is not touched.
QuestionMessage Question(std::vector<QuestionRow> rows, std::string note = "") {
  const bool several_folders = std::any_of(rows.begin(), rows.end(), [&](const QuestionRow& row) {
    return row.folder != rows.front().folder;
  });
  return {"Переименовать?", "?", std::move(rows), std::move(note), kColumns, kAnswers, "", "",
          several_folders};
}

// The arguments before the cells, for a check list with these column options
// between the hidden numbers' columns (the new name is the fourth column).
std::vector<std::string> ZenityTableOptions(const std::string& text,
                                            std::vector<std::string> columns) {
  // Zenity counts columns from one: the check box is 1, the first row number 2, the visible
  // columns start at 3, and the closing row number comes right after them. Two visible columns put
  // it at 2 + 3 = 5, three at 6.
  const std::string last = std::to_string(columns.size() + 3);
  const std::string new_name = "4";
  // The order matters, because the tests compare whole vectors and one of them picks the text by
  // its index. Both number columns are hidden but still printed, with the editable new name
  // between them: "2,4,5" for two visible columns.
  std::vector<std::string> options{"--list",
                                   "--checklist",
                                   "--editable",
                                   "--hide-column=2," + last,
                                   "--print-column=2," + new_name + "," + last,
                                   "--separator=\x1e",
                                   "--title=Переименовать?",
                                   "--window-icon=question",
                                   "--text=" + text,
                                   "--ok-label=" + kYesLabel,
                                   "--cancel-label=" + kNoLabel,
                                   "--width=900",
                                   "--height=560",
                                   "--column=",
                                   "--column=#"};
  options.insert(options.end(), columns.begin(), columns.end());
  options.push_back("--column=#");
  return options;
}

// Takes the first list by value so that it can grow in place and be returned; the second is only
// read.
std::vector<std::string> Cat(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// With one common folder the path goes into the text above the table, followed by the note on a
// line of its own, and the table has no folder column.
TEST(ZenityQuestion, OneFolderStandsAboveATableOfTwoColumns) {
  const QuestionMessage question =
      Question({{"/home/anna/Music", "vesna-zima.mp3", "Весна-Зима.mp3"},
                {"/home/anna/Music", "DDT - Osen'.mp3", "ДДТ - Осень.mp3"}},
               "ещё 2 файла уже названы так");
  const std::vector<DialogStep> steps = QuestionSteps(DialogTool::kZenity, question, kNoLimit);
  ASSERT_EQ(steps.size(), 1u);
  // Each row gives one cell per column: the check mark, its number, both names, and the number
  // again. Two rows therefore make ten cells after the options, numbered from 1.
  EXPECT_EQ(steps[0].arguments,
            Cat(ZenityTableOptions("Папка: /home/anna/Music\nещё 2 файла уже названы так",
                                   {"--column=Имя сейчас", "--column=Новое имя"}),
                {"TRUE", "1", "vesna-zima.mp3", "Весна-Зима.mp3", "1", "TRUE", "2",
                 "DDT - Osen'.mp3", "ДДТ - Осень.mp3", "2"}));
  // The table travels wholly in the arguments, so nothing is to be written to the program's
  // standard input.
  EXPECT_FALSE(steps[0].input.has_value());
}

// Rows from "/a" and "/b" share no folder, so the text falls back to the title and each folder
// becomes a cell after the names. Markup, backslashes, tabs and control characters have to reach
// the cells unchanged; escaping them here would show a name other than the one on disk.
TEST(ZenityQuestion, SeveralFoldersGetAColumnAfterTheNamesAndCellsStayExact) {
  const QuestionMessage question =
      Question({{"/a", "x <b>&amp;</b>.mp3", "Х.mp3"}, {"/b", "y\\n\t\x1b.mp3", "У.mp3"}});
  const std::vector<DialogStep> steps = QuestionSteps(DialogTool::kZenity, question, kNoLimit);
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(steps[0].arguments,
            Cat(ZenityTableOptions("Переименовать?",
                                   {"--column=Имя сейчас", "--column=Новое имя", "--column=Папка"}),
                {"TRUE", "1", "x <b>&amp;</b>.mp3", "Х.mp3", "/a", "1", "TRUE", "2",
                 "y\\n\t\x1b.mp3", "У.mp3", "/b", "2"}));
}

TEST(ZenityQuestion, TheTextAboveTheTableIsShownAsItIs) {
  const QuestionMessage question = Question({{"/m/<i>R&B</i> \\n 'x\"", "a.mp3", "А.mp3"}});
  const std::vector<DialogStep> steps = QuestionSteps(DialogTool::kZenity, question, kNoLimit);
  // Index 8 is the "--text=" option in the order ZenityTableOptions lists them. Unlike the cells,
  // this text is escaped: markup characters become entities and the single backslash before "n" is
  // doubled, so that the path is not shown with a line break or italics.
  EXPECT_EQ(steps[0].arguments[8],
            "--text=Папка: /m/&lt;i&gt;R&amp;B&lt;/i&gt; \\\\n &apos;x&quot;");
}

TEST(ZenityQuestion, WithoutATableItShowsTheTableAsAlignedText) {
  // The whole argument list of the fallback: no cell appears in it, so neither a leading dash nor
  // the length of the table can matter. The monospace font keeps the columns padded with spaces in
  // line.
  const std::vector<std::string> text_info{"--text-info",
                                           "--title=Переименовать?",
                                           "--window-icon=question",
                                           "--ok-label=" + kYesLabel,
                                           "--cancel-label=" + kNoLabel,
                                           "--font=monospace",
                                           "--width=900",
                                           "--height=560"};
  // A cell that would be read as an option.
  for (const QuestionMessage& question :
       {Question({{"/m", "-v.mp3", "-В.mp3"}}), Question({{"/m", "a.mp3", "-А.mp3"}}),
        Question({{"/m", "a.mp3", "А.mp3"}, {"-x", "b.mp3", "Б.mp3"}})}) {
    // The three questions put the dash in a different cell each: the present name, the new name,
    // and the folder, which is a cell only because the second question row lies elsewhere. The
    // budget is unlimited here, so the dash alone causes the fallback.
    const std::vector<DialogStep> steps = QuestionSteps(DialogTool::kZenity, question, kNoLimit);
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].arguments, text_info);
    // The rows removed from the arguments must arrive through standard input instead, in the same
    // form QuestionAsText gives.
    EXPECT_EQ(steps[0].input, QuestionAsText(question));
  }
  // A folder above the table is no cell.
  EXPECT_EQ(QuestionSteps(DialogTool::kZenity, Question({{"-m", "a.mp3", "А.mp3"}}), kNoLimit)
                .front()
                .arguments.front(),
            "--list");

  // More arguments than the budget allows.
  const QuestionMessage question = Question({{"/m", "a.mp3", "А.mp3"}});
  // Measures the table's own arguments to find the exact limit: a budget of that many bytes still
  // gives the table, one byte less gives the text. The limit is inclusive.
  const std::size_t needed =
      ArgumentBytes(QuestionSteps(DialogTool::kZenity, question, kNoLimit)[0].arguments);
  EXPECT_EQ(QuestionSteps(DialogTool::kZenity, question, needed)[0].arguments.front(), "--list");
  EXPECT_EQ(QuestionSteps(DialogTool::kZenity, question, needed - 1)[0].arguments, text_info);
}

TEST(ArgumentBytes, CountsEachStringItsNulAndAPointer) {
  EXPECT_EQ(ArgumentBytes({}), 0u);
  // "ab" takes 2 characters and a NUL, the empty string just its NUL, and each of the two adds one
  // pointer. With 8-byte pointers that is 3 + 1 + 16 = 20.
  EXPECT_EQ(ArgumentBytes({"ab", ""}), 3 + 1 + 2 * sizeof(char*));
}

TEST(QuestionAsText, AlignsTheNewNamesUnderTheirHeading) {
  // The first column is as wide as its longest cell, here the 14 characters of "vesna-zima.mp3".
  // The heading has 10, so it is followed by 4 spaces of padding and the 5 characters the arrow
  // takes with its spaces, 9 in all. There is no line break after the last row.
  EXPECT_EQ(QuestionAsText(Question(
                {{"/m", "vesna-zima.mp3", "Весна-Зима.mp3"}, {"/m", "noch.mp3", "Ночь.mp3"}},
                "ещё 1 файл уже назван так")),
            "Папка: /m\n"
            "ещё 1 файл уже назван так\n"
            "\n"
            "Имя сейчас         Новое имя\n"
            "vesna-zima.mp3  →  Весна-Зима.mp3\n"
            "noch.mp3        →  Ночь.mp3");
  // Widths count characters, not bytes: Cyrillic names align as well.
  EXPECT_EQ(QuestionAsText(Question({{"", "песня-длинная.mp3", "a"}, {"", "ёж.mp3", "b"}})),
            "Имя сейчас            Новое имя\n"
            "песня-длинная.mp3  →  a\n"
            "ёж.mp3             →  b");
}

TEST(QuestionAsText, GroupsRowsUnderTheirFoldersAndLetsOnlyLongNamesStandOut) {
  // Names up to 40 characters are aligned; a longer one pushes only its own
  // arrow out of line.
  const std::string long_name(60, 'x');
  // "a.mp3" has 5 characters, so 35 spaces bring it to the 40-character limit. The heading needs
  // 30 for the same reason, plus 5 in place of the arrow, and "b" needs 39. The name of 60
  // characters gets no padding and does not widen the column for the others.
  const std::string padding_after_a(40 - 5, ' ');
  EXPECT_EQ(QuestionAsText(
                Question({{"/a", "a.mp3", "А.mp3"}, {"/b", long_name, "Х"}, {"/b", "b", "Б"}})),
            "Имя сейчас" + std::string(30 + 5, ' ') + "Новое имя\n" +
                "\n"
                "Папка: /a\n"
                "a.mp3" +
                padding_after_a + "  →  А.mp3\n" +
                "\n"
                "Папка: /b\n" +
                long_name + "  →  Х\n" + "b" + std::string(39, ' ') + "  →  Б");
}

// Each item is a tag, a label and a state. The row built with `false` starts as "off" and shows
// its remark in brackets after the new name. The labels keep "<", ">" and "&" as they are, while
// the heading is rich text inside "<qt>".
TEST(KdialogQuestion, AsksWithACheckListTaggedByRowNumbers) {
  QuestionRow taken{"/m", "b.mp3", "Б.mp3", false, "имя занято"};
  // The budget of 0 shows that kdialog's choice does not follow this argument: the check list is
  // used all the same.
  const std::vector<DialogStep> steps = QuestionSteps(
      DialogTool::kKdialog,
      Question({{"/m", "a<b>.mp3", "А&Б.mp3"}, taken}, "ещё 1 файл уже назван так"), 0);
  ASSERT_EQ(steps.size(), 1u);
  // The caller has to know how to read the answer: the check list prints the tags of the rows left
  // on, whereas the plain question below prints nothing and answers by its exit alone.
  EXPECT_EQ(steps[0].printed, PrintedChoice::kKdialogTags);
  EXPECT_EQ(steps[0].arguments,
            (std::vector<std::string>{
                "--title=Переименовать?", "--ok-label=" + kYesLabel, "--cancel-label=" + kNoLabel,
                "--separate-output", "--geometry=900x560",
                "--checklist=<qt>Папка: /m<br>ещё 1 файл уже назван так</qt>", "1",
                "a<b>.mp3  →  А&Б.mp3", "on", "2", "b.mp3  →  Б.mp3 (имя занято)", "off"}));
  const std::vector<DialogStep> several =
      QuestionSteps(DialogTool::kKdialog, Question({{"/a", "a", "А"}, {"/b", "b", "Б"}}), 0);
  EXPECT_EQ(several[0].arguments.back(), "on");
  // The label stands just before the final state, hence size() - 2. A check list has no folder
  // column, so with several folders each label starts with the path: folder "/b" and name "b" give
  // "/b/b".
  EXPECT_EQ(several[0].arguments[several[0].arguments.size() - 2], "/b/b  →  Б");
}

// A label such as "-a<b>.mp3" starts with a dash and cannot stand as an argument of its own. The
// rows then move into the one "--yesno=" argument as a table, where the names must be escaped
// because rich text would read "<b>" as a tag. There are no check boxes in this form.
TEST(KdialogQuestion, AnItemReadAsAnOptionAsksWithARichTextTable) {
  const std::vector<DialogStep> steps =
      QuestionSteps(DialogTool::kKdialog,
                    Question({{"/m", "-a<b>.mp3", "А&Б.mp3"}}, "ещё 1 файл уже назван так"), 0);
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(steps[0].printed, PrintedChoice::kNothing);
  EXPECT_EQ(steps[0].arguments,
            (std::vector<std::string>{
                "--title=Переименовать?", "--yes-label=" + kYesLabel, "--no-label=" + kNoLabel,
                "--yesno=<qt>Папка: /m<br>ещё 1 файл уже назван так<br>"
                "<table cellspacing=\"0\" cellpadding=\"2\"><tr><th align=\"left\">Имя сейчас</th>"
                "<th align=\"left\">Новое имя</th></tr><tr><td nowrap>-a&lt;b&gt;.mp3</td>"
                "<td nowrap>А&amp;Б.mp3</td></tr></table></qt>"}));

  // The second row's label would start with the folder "-b", so a dash in the folder leads to the
  // table just as one in the name does.
  const std::vector<DialogStep> several =
      QuestionSteps(DialogTool::kKdialog, Question({{"/a", "a", "А"}, {"-b", "b", "Б"}}), 0);
  EXPECT_NE(several[0].arguments.back().find("<qt>Переименовать?<br><table"), std::string::npos);
  // The folder after the names, as in the check list and on Windows.
  EXPECT_NE(several[0].arguments.back().find(
                "<th align=\"left\">Имя сейчас</th><th align=\"left\">Новое имя</th>"
                "<th align=\"left\">Папка</th>"),
            std::string::npos);
  EXPECT_NE(
      several[0].arguments.back().find("<td nowrap>b</td><td nowrap>Б</td><td nowrap>-b</td>"),
      std::string::npos);
}

TEST(KdialogQuestion, ALongListIsShownAsTextBeforeTheQuestion) {
  // With 30000 rows the list is no longer passed as arguments. The first step shows the text
  // through standard input, the second asks, and the second repeats only the folder and the note,
  // without any row.
  std::vector<QuestionRow> rows(30000, {"/m", "vesna-zima.mp3", "Весна-Зима.mp3"});
  const QuestionMessage question = Question(rows, "ещё 1 файл уже назван так");
  const std::vector<DialogStep> steps = QuestionSteps(DialogTool::kKdialog, question, 0);
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[0].arguments,
            (std::vector<std::string>{"--title=Переименовать?", "--geometry=900x560",
                                      "--textbox=/dev/stdin"}));
  EXPECT_EQ(steps[0].input, QuestionAsText(question));
  EXPECT_EQ(steps[1].arguments,
            (std::vector<std::string>{"--title=Переименовать?", "--yes-label=" + kYesLabel,
                                      "--no-label=" + kNoLabel,
                                      "--yesno=<qt>Папка: /m<br>ещё 1 файл уже назван так</qt>"}));
}

TEST(OutcomeSteps, NothingFailedShowsNothing) {
  // An empty list of steps means that no program is run at all, even though the summary has text.
  EXPECT_TRUE(OutcomeSteps(DialogTool::kZenity, {"Переименовано 3 из 3.", {}}).empty());
  EXPECT_TRUE(OutcomeSteps(DialogTool::kKdialog, {"Переименовано 3 из 3.", {}}).empty());
}

TEST(OutcomeSteps, AFewFailuresInAnErrorBoxManyInAScrollingWindow) {
  const OutcomeMessage few{"Переименовано 1 из 2.", {"a.mp3 → А.mp3: <имя> занято"}};
  const std::string text = "Переименовано 1 из 2.\n\na.mp3 → А.mp3: <имя> занято";
  // The summary serves as both the title and the first line. With "--no-markup" zenity shows
  // "<имя>" literally, so the text is not escaped; the kdialog box below has no such switch here
  // and gets entities and "<br>" instead.
  EXPECT_EQ(OutcomeSteps(DialogTool::kZenity, few)[0].arguments,
            (std::vector<std::string>{"--error", "--title=Переименовано 1 из 2.", "--no-markup",
                                      "--text=" + text}));
  EXPECT_EQ(OutcomeSteps(DialogTool::kKdialog, few)[0].arguments,
            (std::vector<std::string>{"--title=Переименовано 1 из 2.",
                                      "--error=<qt>Переименовано 1 из 2.<br><br>a.mp3 → "
                                      "А.mp3: &lt;имя&gt; занято</qt>"}));

  // Eleven failures are enough for the scrolling form, one is not.
  const OutcomeMessage many{"Переименовано 0 из 11.",
                            std::vector<std::string>(11, "a.mp3: файла нет")};
  std::vector<DialogStep> steps = OutcomeSteps(DialogTool::kZenity, many);
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(steps[0].arguments,
            (std::vector<std::string>{"--text-info", "--title=Переименовано 0 из 11.",
                                      "--window-icon=error", "--width=900", "--height=560"}));
  ASSERT_TRUE(steps[0].input.has_value());
  // rfind with position 0 can match only at the start, so a result of 0 means that the input
  // begins with this text; the remaining failures are not compared.
  EXPECT_EQ(steps[0].input->rfind("Переименовано 0 из 11.\n\na.mp3: файла нет\n", 0), 0u);
  steps = OutcomeSteps(DialogTool::kKdialog, many);
  // Kdialog needs two steps where zenity needs one: the scrolling text first, then an error box
  // that holds the summary alone.
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[0].arguments.back(), "--textbox=/dev/stdin");
  EXPECT_EQ(steps[1].arguments.back(), "--error=<qt>Переименовано 0 из 11.</qt>");
}

}  // namespace
}  // namespace zuleko::platform
