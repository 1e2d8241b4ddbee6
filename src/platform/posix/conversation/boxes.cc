/*
 * Carries the rename question and other box texts from CP1251 with CR LF to UTF-8 with LF, and a
 * dialog's printed rows back to CP1251 as an answer. Rows are known by their position in
 * question.rows on both ways, so the answer must be built from the same question that was shown.
 * The slash put after a folder's names on the way out is taken off on the way back.
 * ErrorStreamBoxes needs no way back: it writes its lines and returns an answer with nothing
 * filled in.
 */
#include "platform/posix/conversation/boxes.h"

#include <ostream>
#include <string>

#include "text/cp1251.h"

namespace zuleko::platform {

std::string LinesFromCp1251(std::string_view cp1251) {
  std::string lines = text::Cp1251ToUtf8(cp1251);
  // The CR of every CR LF goes: the text between moves down in blocks.
  std::size_t kept = 0;
  // For "a\r\nb" the first block is "a" (kept 1), the next starts at the LF, index 2, and moves
  // "\nb" to index 1; kept ends at 3, giving "a\nb".
  std::size_t from = 0;
  for (;;) {
    const std::size_t line_end = lines.find("\r\n", from);
    const std::size_t block_end = line_end == std::string::npos ? lines.size() : line_end;
    // Source and target may overlap, which move allows and copy does not. kept never passes from,
    // so no unread text is overwritten.
    std::char_traits<char>::move(lines.data() + kept, lines.data() + from, block_end - from);
    kept += block_end - from;
    if (line_end == std::string::npos) break;
    from = line_end + 1;  // the LF stays
  }
  lines.resize(kept);
  return lines;
}

std::string BoxTextFromCp1251(const std::string& cp1251) {
  std::string out = LinesFromCp1251(cp1251);
  // Just one line break goes, so a blank last line in the text survives as a final LF.
  if (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

void ForEachListLinesPiece(const RenameQuestion& question,
                           const std::function<void(const std::string&)>& take) {
  bool any = false;
  ForEachListTextPiece(question, kListTextPieceSize, [&](std::string_view piece) {
    take(LinesFromCp1251(piece));
    any = true;
  });
  if (!any) take("\n");
}

QuestionMessage QuestionFromCp1251(const RenameQuestion& question) {
  // The values go by position and must follow the order of the fields; the empty braces hold the
  // places of lists filled below.
  QuestionMessage message{
      text::Cp1251ToUtf8(question.caption),
      text::Cp1251ToUtf8(question.prompt),
      {},
      text::Cp1251ToUtf8(question.note),
      {text::Cp1251ToUtf8(question.columns.folder), text::Cp1251ToUtf8(question.columns.old_name),
       text::Cp1251ToUtf8(question.columns.new_name)},
      {text::Cp1251ToUtf8(question.answers.yes_label),
       text::Cp1251ToUtf8(question.answers.no_label),
       {},
       text::Cp1251ToUtf8(question.answers.select_all_label),
       text::Cp1251ToUtf8(question.answers.clear_all_label),
       text::Cp1251ToUtf8(question.answers.no_such_row),
       text::Cp1251ToUtf8(question.answers.not_from_list),
       text::Cp1251ToUtf8(question.answers.not_editable)},
      text::Cp1251ToUtf8(question.count),
      text::Cp1251ToUtf8(question.give_back),
      question.several_folders};
  for (const std::string& word : question.answers.yes_words) {
    message.answers.yes_words.push_back(text::Cp1251ToUtf8(word));
  }
  message.rows.reserve(question.rows.Count());
  for (std::size_t i = 0; i < question.rows.Count(); ++i) {
    const RenameRow row = question.rows.Row(i);
    // A folder's own rename shows its names as a file manager marks folders.
    const char* mark = row.is_folder ? "/" : "";
    message.rows.push_back({text::Cp1251ToUtf8(row.folder), text::Cp1251ToUtf8(row.old_name) + mark,
                            text::Cp1251ToUtf8(row.new_name) + mark, row.ticked,
                            text::Cp1251ToUtf8(row.reason)});
  }
  return message;
}

RenameAnswer AnswerFromChosenRows(const RenameQuestion& question,
                                  const std::vector<ChosenRow>& kept) {
  RenameAnswer answer;
  answer.yes = true;
  auto next_kept = kept.begin();
  for (std::size_t i = 0; i < question.rows.Count(); ++i) {
    // One pass suffices because kept ascends without repeats: of four rows with 0 and 2 kept, 1
    // and 3 are left out. A row out of order would never match, and every later one would be left
    // out too.
    if (next_kept == kept.end() || next_kept->row != i) {
      answer.left_out.push_back(i);
      continue;
    }
    const std::optional<std::string>& printed = (next_kept++)->new_name;
    if (!printed) continue;
    const RenameRow row = question.rows.Row(i);
    std::string_view name = *printed;
    // A folder's name is shown with its mark, which is no part of it.
    if (row.is_folder && !name.empty() && name.back() == '/') name.remove_suffix(1);
    std::optional<std::string> typed = text::Utf8ToCp1251(name);
    // A name that has no CP1251 form is not skipped: it goes into corrected as an empty optional,
    // so the row does not quietly keep the offered name.
    if (typed && *typed == row.new_name) continue;
    answer.corrected.push_back({i, std::move(typed)});
  }
  return answer;
}

void WriteBoxAsLines(std::ostream& stream, const std::string& caption, const std::string& text) {
  stream << caption << '\n' << text << '\n' << std::flush;
}

void ErrorStreamBoxes::Show(const BoxMessage& message) {
  WriteBoxAsLines(err_, message.caption, message.text);
}

RenameAnswer ErrorStreamBoxes::Ask(const RenameQuestion& question) {
  err_ << text::Cp1251ToUtf8(question.caption) << '\n';
  ForEachListLinesPiece(question, [&](const std::string& lines) { err_ << lines; });
  err_ << std::flush;
  return {};
}

void ErrorStreamBoxes::ReportOutcome(const OutcomeMessage& outcome) {
  err_ << outcome.summary << '\n';
  for (const std::string& failure : outcome.failures) err_ << failure << '\n';
  err_ << std::flush;
}

}  // namespace zuleko::platform
