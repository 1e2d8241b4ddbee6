/*
 * Prints boxes as lines and reads the answers to rename questions. Each text is turned into UTF-8
 * and goes through Write, which escapes it if the target stream is marked as a terminal's. Ask
 * picks its target once, prints the list and prompt there, then reads lines until one settles the
 * answer; a question marked for the editor goes through the list editor's functions instead. An
 * answer returned as {} stands for No.
 */
#include "platform/posix/conversation/terminal_boxes.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <istream>
#include <iterator>
#include <optional>
#include <ostream>
#include <utility>

#include "platform/posix/conversation/list_editor.h"
#include "platform/posix/conversation/row_numbers.h"
#include "text/cp1251.h"
#include "text/text_ops.h"

namespace zuleko::platform {
namespace {

// The high four bits come first: 0x1B after "\x" gives "\x1b".
void AppendHexEscape(const char* prefix, unsigned char byte, std::string& out) {
  static constexpr char kDigits[] = "0123456789abcdef";
  out += prefix;
  out += kDigits[byte >> 4];
  out += kDigits[byte & 0x0F];
}

}  // namespace

std::string VisibleOnTerminal(std::string_view utf8, bool keep_tabs) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto byte = static_cast<unsigned char>(utf8[i]);
    if (byte == '\\') {
      out += "\\\\";
    } else if (byte == '\n' || (byte == '\t' && keep_tabs)) {
      out += static_cast<char>(byte);
    } else if (byte == '\t') {
      out += "\\t";
    } else if (byte == '\r') {
      out += "\\r";
    } else if (byte < 0x20 || byte == 0x7F) {
      AppendHexEscape("\\x", byte, out);
    } else if (byte == 0xC2 && i + 1 < utf8.size()) {
      // U+0080 to U+00BF: the C1 controls and the soft hyphen are escaped.
      const auto next = static_cast<unsigned char>(utf8[i + 1]);
      if (next <= 0x9F || next == 0xAD) {
        AppendHexEscape("\\u00", next, out);
      } else {
        out += utf8.substr(i, 2);
      }
      // The second byte has been dealt with; going over it again would write it twice.
      ++i;
    } else {
      out += static_cast<char>(byte);
    }
  }
  return out;
}

bool IsYesAnswer(const std::string& line, const std::vector<std::string>& yes_words) {
  // Both sides are compared in CP1251, the encoding LowerCase is given here. An answer with
  // characters outside it cannot be a Yes word.
  const std::optional<std::string> answer = text::Utf8ToCp1251(text::TrimControlBytes(line));
  if (!answer) return false;
  const std::string lowered = text::LowerCase(*answer);
  for (const std::string& yes : yes_words) {
    const std::optional<std::string> word = text::Utf8ToCp1251(yes);
    if (word && lowered == text::LowerCase(*word)) return true;
  }
  return false;
}

std::unique_ptr<std::ostream> OpenInputTerminalForQuestions(TerminalStreams terminals) {
  // Needed only when the answer is typed on a terminal and neither output stream shows there;
  // otherwise QuestionTarget finds a place without it.
  if (!terminals.input || terminals.output || terminals.error) return nullptr;
  const char* name = ttyname(STDIN_FILENO);
  if (name == nullptr) return nullptr;
  auto terminal = std::make_unique<std::ofstream>(name);
  if (!*terminal) return nullptr;
  return terminal;
}

TerminalBoxes::TerminalBoxes(std::istream& in, std::ostream& out, std::ostream& err,
                             TerminalStreams terminals,
                             std::unique_ptr<std::ostream> input_terminal)
    : in_(in),
      out_(out),
      err_(err),
      terminals_(terminals),
      input_terminal_(std::move(input_terminal)) {}

// Prefers `out`, then `err`, then the input's own terminal, and falls back to `out` when none of
// them is a terminal.
TerminalBoxes::Target TerminalBoxes::QuestionTarget() {
  // Sent to a file, the question would leave the user waiting for a prompt
  // that never shows.
  if (terminals_.output || !terminals_.input) return Out();
  if (terminals_.error) return Err();
  if (input_terminal_) return {*input_terminal_, true};
  return Out();
}

std::ostream& TerminalBoxes::Write(Target target, std::string_view text, bool keep_tabs) {
  // Line ends that callers add after Write go to the raw stream, outside the escaping.
  if (target.terminal) return target.stream << VisibleOnTerminal(text, keep_tabs);
  return target.stream << text;
}

std::optional<std::string> TerminalBoxes::ReadAnswer() {
  std::string line;
  if (!std::getline(in_, line)) return std::nullopt;
  return line;
}

void TerminalBoxes::Show(const BoxMessage& message) {
  const bool to_error_stream = message.kind == BoxKind::kWarning || message.kind == BoxKind::kError;
  const Target stream = to_error_stream ? Err() : Out();
  // Only the help, in information boxes, is laid out with tabs; elsewhere a
  // tab may come from a name, where it must not pass for blanks.
  const bool keep_tabs = message.kind == BoxKind::kInformation;
  Write(stream, message.caption, keep_tabs) << '\n';
  Write(stream, message.text, keep_tabs) << '\n' << std::flush;
}

void TerminalBoxes::WriteNumberedRows(Target target, const RenameQuestion& question) {
  const std::size_t count = question.rows.Count();
  // Numbers are aligned on the right: with 120 rows the width is 3, so row 7 gets three blanks
  // before it and row 120 gets one.
  const std::size_t width = std::to_string(count).size();
  std::string lines;
  for (std::size_t i = 0; i < count; ++i) {
    const std::string number = std::to_string(i + 1);
    lines.append(width + 1 - number.size(), ' ').append(number).append("  ");
    lines += text::Cp1251ToUtf8(question.rows.Line(i));
    const RenameRow row = question.rows.Row(i);
    if (!row.reason.empty()) lines += "  (" + text::Cp1251ToUtf8(row.reason) + ")";
    lines += '\n';
    // A long list is written in pieces, cut between rows, so that the whole text is not held in
    // memory.
    if (lines.size() >= kListTextPieceSize) {
      Write(target, lines, false);
      lines.clear();
    }
  }
  if (!question.note.empty()) lines += text::Cp1251ToUtf8(question.note) + '\n';
  Write(target, lines, false);
}

RenameAnswer TerminalBoxes::Ask(const RenameQuestion& question) {
  if (question.in_editor) return AskInEditor(question);
  const Target target = QuestionTarget();
  // Numbered where the one who answers reads them; a script reading a pipe
  // gets the list's own lines.
  const bool numbered = terminals_.input && !question.numbered_prompt.empty();
  Write(target, text::Cp1251ToUtf8(question.caption), false) << '\n';
  if (!question.give_back.empty()) {
    Write(target, text::Cp1251ToUtf8(question.give_back), false) << '\n';
  }
  if (numbered) {
    WriteNumberedRows(target, question);
  } else {
    ForEachListLinesPiece(question, [&](const std::string& lines) { Write(target, lines, false); });
  }
  std::vector<std::string> yes_words;
  for (const std::string& word : question.answers.yes_words) {
    yes_words.push_back(text::Cp1251ToUtf8(word));
  }
  const std::string prompt =
      text::Cp1251ToUtf8(numbered ? question.numbered_prompt : question.prompt);
  // Comes round again only after a number that names no row was typed on a terminal; any other
  // answer, or the end of input, returns.
  for (;;) {
    Write(target, prompt, false) << std::flush;
    const std::optional<std::string> answer = ReadAnswer();
    // A terminal echoes the line typed; otherwise the prompt's line is ended
    // here, so that whatever follows starts on a line of its own.
    if (!answer || !terminals_.input) target.stream << '\n' << std::flush;
    if (!answer) return {};  // no answer is No
    // Yes words are tried before numbers, so a Yes word made of digits would count as Yes.
    if (IsYesAnswer(*answer, yes_words)) return AnswerAsOffered(question.rows, true);
    const TypedRowNumbers typed = ReadRowNumbers(*answer, question.rows.Count());
    // Any text that is neither a Yes word nor numbers is No.
    if (!typed.numbers) return {};
    if (typed.wrong.empty()) {
      RenameAnswer chosen = AnswerAsOffered(question.rows, true);
      std::vector<std::size_t> left_out;
      // Typed numbers add to the rows already left out by the offer. With 1 and 4 left out, typing
      // "2 3" adds 1 and 2 and gives 1, 2, 4. set_union needs both lists ascending, and keeps a
      // row found in both once.
      std::set_union(chosen.left_out.begin(), chosen.left_out.end(), typed.rows.begin(),
                     typed.rows.end(), std::back_inserter(left_out));
      chosen.left_out = std::move(left_out);
      return chosen;
    }
    Write(target, text::Cp1251ToUtf8(question.answers.no_such_row) + typed.wrong, false) << '\n';
    // Nobody at a keyboard to ask again: a wrong number renames nothing.
    if (!terminals_.input) return {};
  }
}

// Goes through three steps: lines out, editor, lines back. A failure in the first is reported and
// gives No; an editor that fails gives No without a message from here.
RenameAnswer TerminalBoxes::AskInEditor(const RenameQuestion& question) {
  const std::optional<std::string> lines = EditorLines(question);
  if (!lines) {
    Write(Err(), text::Cp1251ToUtf8(question.answers.not_editable), false) << '\n' << std::flush;
    return {};
  }
  const std::optional<std::string> edited = EditInTextEditor(*lines);
  if (!edited) return {};
  EditedList read = ReadEditedLines(question, *edited);
  // The refusal is already UTF-8, unlike the question's own texts, so it is written unconverted.
  // The answer that comes with it does not say Yes.
  if (!read.refusal.empty()) Write(Err(), read.refusal, false) << '\n' << std::flush;
  return std::move(read.answer);
}

void TerminalBoxes::ReportOutcome(const OutcomeMessage& outcome) {
  for (const std::string& failure : outcome.failures) Write(Err(), failure, false) << '\n';
  // Flushed before the summary, so that the summary comes last where both streams show on one
  // terminal.
  err_ << std::flush;
  Write(Out(), outcome.summary, false) << '\n' << std::flush;
}

}  // namespace zuleko::platform
