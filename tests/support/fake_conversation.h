// The user of the unit tests: every box, outcome, printed text and error
// report is recorded, questions are answered from a script, and boxes can be
// made to fail as on a machine without a display.
#ifndef ZULEKO_TESTS_SUPPORT_FAKE_CONVERSATION_H_
#define ZULEKO_TESTS_SUPPORT_FAKE_CONVERSATION_H_

#include <cstddef>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/conversation.h"

namespace zuleko::testing {

// A box shown, or the rename question asked (its list text and caption).
struct RecordedBox {
  std::string text;
  std::string caption;
  std::optional<platform::BoxKind> kind;  // nothing for the rename question
  bool IsQuestion() const { return !kind; }
};

struct RecordedOutcome {
  std::string summary;
  std::vector<std::string> failures;
};

class FakeConversation : public platform::Conversation {
 public:
  // --- Scripting and faults ---
  void SetHelpText(int id, const std::string& text) { help_texts_[id] = text; }
  // Answers to the coming questions, in order; with none left the answer is No.
  void QueueAnswer(bool yes) { answers_.push_back(platform::RenameAnswer{yes, {}, {}, true}); }
  // An answer that leaves rows out or corrects names.
  void QueueAnswer(platform::RenameAnswer answer) { answers_.push_back(std::move(answer)); }
  // Every box from now on fails to show: ShowBox and AskToRename record it
  // and throw.
  void FailBoxes() { boxes_fail_ = true; }

  // --- Looking at what the user saw ---
  const std::vector<RecordedBox>& boxes() const { return boxes_; }
  const std::vector<RecordedOutcome>& outcomes() const { return outcomes_; }
  const std::string& printed() const { return printed_; }
  std::size_t prints() const { return prints_; }  // how many times Print was called
  const std::vector<RecordedBox>& reported_errors() const { return reported_errors_; }

  // --- The conversation ---
  void ShowBox(const std::string& text, const std::string& caption,
               platform::BoxKind kind) override;
  // Records the list text as a box; answered from the script, and Yes only
  // when the question offers a Yes.
  // A plain Yes goes ahead with the rows as offered.
  platform::RenameAnswer AskToRename(const platform::RenameQuestion& question) override;
  // The rows of each question asked, as offered: line, ticked, reason.
  struct AskedRow {
    std::string line;
    bool ticked;
    std::string reason;
  };
  const std::vector<std::vector<AskedRow>>& asked_rows() const { return asked_rows_; }
  void Print(const std::string& text) override {
    printed_ += text;
    ++prints_;
  }
  void ReportOutcome(const std::string& summary, const std::vector<std::string>& failures,
                     const std::string& caption) override;
  // The texts built into the program, unless a test set its own.
  std::string LoadHelpText(int id) override;
  void ReportUnexpectedError(const std::string& text, const std::string& caption) override;

 private:
  std::map<int, std::string> help_texts_;
  std::deque<platform::RenameAnswer> answers_;
  std::vector<std::vector<AskedRow>> asked_rows_;
  bool boxes_fail_ = false;
  std::vector<RecordedBox> boxes_;
  std::vector<RecordedOutcome> outcomes_;
  std::string printed_;
  std::size_t prints_ = 0;
  std::vector<RecordedBox> reported_errors_;
};

}  // namespace zuleko::testing

#endif  // ZULEKO_TESTS_SUPPORT_FAKE_CONVERSATION_H_
