#include "platform/posix/conversation/boxes.h"

#include <ostream>
#include <string>

#include "text/cp1251.h"

namespace zuleko::platform {

std::string LinesFromCp1251(std::string_view cp1251) {
  std::string lines = text::Cp1251ToUtf8(cp1251);
  // The CR of every CR LF goes: the text between moves down in blocks.
  std::size_t kept = 0;
  std::size_t from = 0;
  for (;;) {
    const std::size_t line_end = lines.find("\r\n", from);
    const std::size_t block_end = line_end == std::string::npos ? lines.size() : line_end;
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
  QuestionMessage message{
      text::Cp1251ToUtf8(question.caption),
      text::Cp1251ToUtf8(question.prompt),
      {},
      text::Cp1251ToUtf8(question.note),
      {text::Cp1251ToUtf8(question.columns.folder), text::Cp1251ToUtf8(question.columns.old_name),
       text::Cp1251ToUtf8(question.columns.new_name)},
      {text::Cp1251ToUtf8(question.answers.yes_label),
       text::Cp1251ToUtf8(question.answers.no_label),
       {}},
      text::Cp1251ToUtf8(question.count),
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
                            text::Cp1251ToUtf8(row.new_name) + mark});
  }
  return message;
}

void WriteBoxAsLines(std::ostream& stream, const std::string& caption, const std::string& text) {
  stream << caption << '\n' << text << '\n' << std::flush;
}

void ErrorStreamBoxes::Show(const BoxMessage& message) {
  WriteBoxAsLines(err_, message.caption, message.text);
}

bool ErrorStreamBoxes::Ask(const RenameQuestion& question) {
  err_ << text::Cp1251ToUtf8(question.caption) << '\n';
  ForEachListLinesPiece(question, [&](const std::string& lines) { err_ << lines; });
  err_ << std::flush;
  return false;
}

void ErrorStreamBoxes::ReportOutcome(const OutcomeMessage& outcome) {
  err_ << outcome.summary << '\n';
  for (const std::string& failure : outcome.failures) err_ << failure << '\n';
  err_ << std::flush;
}

}  // namespace zuleko::platform
