/*
 * Plays the user for tests: what would be shown is recorded, and questions take their answers from
 * a queue filled beforehand. Recording comes before any injected failure, so a test can see what
 * was attempted even when the call throws.
 */
#include "tests/support/fake_conversation.h"

#include "platform/embedded_help_texts.h"
#include "text/cp1251.h"

namespace zuleko::testing {

void FakeConversation::ShowBox(const std::string& text, const std::string& caption,
                               platform::BoxKind kind) {
  boxes_.push_back({text, caption, kind});
  if (boxes_fail_) throw platform::BoxError(caption, "no display");
}

platform::RenameAnswer FakeConversation::AskToRename(const platform::RenameQuestion& question) {
  boxes_.push_back({platform::ListText(question), question.caption, std::nullopt});
  std::vector<AskedRow>& rows = asked_rows_.emplace_back();
  for (std::size_t i = 0; i < question.rows.Count(); ++i) {
    const platform::RenameRow row = question.rows.Row(i);
    rows.push_back({std::string(question.rows.Line(i)), row.ticked, std::string(row.reason)});
  }
  if (boxes_fail_) throw platform::BoxError(question.caption, "no display");
  // A question without a Yes label leaves the queued answer in place for the next one. The default
  // answer returned here stands for No.
  if (answers_.empty() || question.answers.yes_label.empty()) return {};
  platform::RenameAnswer answer = std::move(answers_.front());
  answers_.pop_front();
  // A Yes that names no rows is turned into the answer for the rows as offered, so rows offered
  // without a tick are treated as the question set them.
  if (answer.yes && answer.left_out.empty() && answer.corrected.empty()) {
    return platform::AnswerAsOffered(question.rows, true);
  }
  return answer;
}

void FakeConversation::ReportOutcome(const std::string& summary,
                                     const std::vector<std::string>& failures,
                                     const std::string& /*caption*/) {
  outcomes_.push_back({summary, failures});
}

std::string FakeConversation::LoadHelpText(int id) {
  const auto it = help_texts_.find(id);
  if (it != help_texts_.end()) return it->second;
  // A text that code page 1251 cannot hold comes back empty.
  return text::Utf8ToCp1251(platform::EmbeddedHelpText(id)).value_or(std::string());
}

void FakeConversation::ReportUnexpectedError(const std::string& text, const std::string& caption) {
  reported_errors_.push_back({text, caption, platform::BoxKind::kError});
}

}  // namespace zuleko::testing
