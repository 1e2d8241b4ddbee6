// Rename questions made by hand, for the tests of the conversations: the
// rows held whole, in the program's CP1251, as a run would hand them over.
#ifndef ZULEKO_TESTS_SUPPORT_HAND_MADE_QUESTION_H_
#define ZULEKO_TESTS_SUPPORT_HAND_MADE_QUESTION_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "control/messages.h"
#include "platform/conversation.h"
#include "tests/support/test_support.h"

namespace zuleko::testing {

// One file of a question, in UTF-8: its folder ("/m", or empty for a bare
// name), its name and its new name in that folder.
struct HandMadeRow {
  std::string folder;
  std::string old_name;
  std::string new_name;
  bool is_folder = false;  // a folder's own rename
  bool ticked = true;
  std::string reason = {};
};

class ListedRows : public platform::RenameRows {
 public:
  // Each row's line is "folder/old=folder/new", in CP1251.
  explicit ListedRows(const std::vector<HandMadeRow>& rows) {
    for (const HandMadeRow& row : rows) {
      const std::string prefix = row.folder.empty() ? "" : Cp(row.folder) + "/";
      rows_.push_back({Cp(row.folder), Cp(row.old_name), Cp(row.new_name),
                       prefix + Cp(row.old_name) + "=" + prefix + Cp(row.new_name), row.is_folder,
                       row.ticked, Cp(row.reason), prefix.size() + Cp(row.old_name).size()});
    }
  }

  std::size_t Count() const override { return rows_.size(); }
  platform::RenameRow Row(std::size_t i) const override {
    return {rows_[i].folder,    rows_[i].old_name, rows_[i].new_name,
            rows_[i].is_folder, rows_[i].ticked,   rows_[i].reason};
  }
  std::string_view Line(std::size_t i) const override { return rows_[i].line; }
  std::size_t OldPathSize(std::size_t i) const override { return rows_[i].old_path_size; }

 private:
  struct Listed {
    std::string folder;
    std::string old_name;
    std::string new_name;
    std::string line;
    bool is_folder;
    bool ticked;
    std::string reason;
    std::size_t old_path_size;
  };
  std::vector<Listed> rows_;
};

// A question over such rows, with the program's own columns and answers;
// `note`, `caption`, `prompt` and `count` in UTF-8. It holds its rows: never copied.
class HandMadeQuestion {
 public:
  explicit HandMadeQuestion(const std::vector<HandMadeRow>& rows, const std::string& note = "",
                            const std::string& caption = "Переименовать?",
                            const std::string& prompt = "Переименовать? (да/нет): ",
                            const std::string& count = "")
      : rows_(rows),
        question_{Cp(caption),
                  rows_,
                  Cp(prompt),
                  Cp(note),
                  {control::FolderColumn(), control::OldNameColumn(), control::NewNameColumn()},
                  control::ConfirmAnswers(),
                  Cp(count),
                  Cp("Переименовать? (да/нет/номера строк, которые пропустить): "),
                  "",
                  false,
                  SeveralFolders(rows)} {}
  HandMadeQuestion(const HandMadeQuestion&) = delete;

  // The same question asked in a text editor, or naming an undo file given back.
  platform::RenameQuestion& question() { return question_; }
  HandMadeQuestion& operator=(const HandMadeQuestion&) = delete;

  // Handed to a conversation as the question it is.
  operator const platform::RenameQuestion&() const { return question_; }  // NOLINT

 private:
  static bool SeveralFolders(const std::vector<HandMadeRow>& rows) {
    for (const HandMadeRow& row : rows) {
      if (row.folder != rows.front().folder) return true;
    }
    return false;
  }
  ListedRows rows_;
  platform::RenameQuestion question_;
};

}  // namespace zuleko::testing

#endif  // ZULEKO_TESTS_SUPPORT_HAND_MADE_QUESTION_H_
