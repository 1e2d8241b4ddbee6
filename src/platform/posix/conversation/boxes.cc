#include "platform/posix/conversation/boxes.h"

#include <ostream>

#include "text/cp1251.h"

namespace zuleko::platform {

std::string BoxTextFromCp1251(const std::string& cp1251) {
  const std::string utf8 = text::Cp1251ToUtf8(cp1251);
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    if (utf8[i] == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n') continue;
    out += utf8[i];
  }
  if (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

QuestionMessage QuestionFromCp1251(const RenameQuestion& question) {
  QuestionMessage message{
      text::Cp1251ToUtf8(question.caption),
      BoxTextFromCp1251(std::string(question.list_text)),
      text::Cp1251ToUtf8(question.prompt),
      {},
      text::Cp1251ToUtf8(question.note),
      {text::Cp1251ToUtf8(question.columns.folder), text::Cp1251ToUtf8(question.columns.old_name),
       text::Cp1251ToUtf8(question.columns.new_name)},
      {text::Cp1251ToUtf8(question.answers.yes_label),
       text::Cp1251ToUtf8(question.answers.no_label),
       {}}};
  for (const std::string& word : question.answers.yes_words) {
    message.answers.yes_words.push_back(text::Cp1251ToUtf8(word));
  }
  message.rows.reserve(question.rows.size());
  for (const RenameRow& row : question.rows) {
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

bool ErrorStreamBoxes::Ask(const QuestionMessage& question) {
  WriteBoxAsLines(err_, question.caption, question.list_text);
  return false;
}

void ErrorStreamBoxes::ReportOutcome(const OutcomeMessage& outcome) {
  err_ << outcome.summary << '\n';
  for (const std::string& failure : outcome.failures) err_ << failure << '\n';
  err_ << std::flush;
}

}  // namespace zuleko::platform
