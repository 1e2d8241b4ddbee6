// Helpers shared by the tests.
#ifndef ZULEKO_TESTS_SUPPORT_TEST_SUPPORT_H_
#define ZULEKO_TESTS_SUPPORT_TEST_SUPPORT_H_

#include <algorithm>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "control/messages.h"
#include "platform/conversation.h"
#include "platform/name_list.h"
#include "text/cp1251.h"

namespace zuleko::testing {

// The undo file's name on a POSIX disk (UTF-8), and as the program holds it
// (CP1251).
inline const std::string kUndoName = "Старые имена.txt";
inline const std::string kUndoNameCp1251 = text::Cp1251FromUtf8Literal(kUndoName);

// Folder contents, compared in sorted order.
using Names = std::vector<std::string>;
inline Names Sorted(Names names) {
  std::sort(names.begin(), names.end());
  return names;
}

// A folder's listing as strings, to compare.
inline Names Strings(const platform::NameList& list) {
  Names names;
  for (const std::string_view name : list) names.emplace_back(name);
  return names;
}

// The tests are written in UTF-8; the program speaks CP1251.
inline std::string Cp(std::string_view utf8) { return text::Cp1251FromUtf8Literal(utf8); }
inline std::string Utf8(std::string_view cp1251) { return text::Cp1251ToUtf8(cp1251); }

// What the program says, as the tests compare it (UTF-8), from the functions
// the program itself takes it from: a new version or a reworded label
// changes no test.
inline std::string ProgramCaptionUtf8() { return Utf8(control::ProgramCaption()); }
inline std::string HelpCaptionUtf8() { return Utf8(control::HelpCaption()); }
// The rename question's answers as a POSIX conversation receives them: UTF-8.
inline platform::RenameAnswers ConfirmAnswersUtf8() {
  platform::RenameAnswers answers = control::ConfirmAnswers();
  answers.yes_label = Utf8(answers.yes_label);
  answers.no_label = Utf8(answers.no_label);
  for (std::string& word : answers.yes_words) word = Utf8(word);
  return answers;
}

// Prints a test case's text for test names that ctest can hold: the bytes
// that CMake reads as escapes or list separators become "_".
inline void PrintCaseText(std::string_view text, std::ostream* os) {
  for (char c : text) {
    const bool unsafe = static_cast<unsigned char>(c) < 0x20 || c == '\\' || c == ';' || c == '#' ||
                        c == '[' || c == ']' || c == '$' || c == '"';
    *os << (unsafe ? '_' : c);
  }
}

// Every name in a folder (not below it), hidden ones too, sorted: for folders
// that are no TestFolder, such as a mounted image.
std::vector<std::string> NamesIn(const std::string& folder);

// A fresh folder under the system's temporary folder, removed with everything
// in it when the object goes.
class TestFolder {
 public:
  TestFolder();
  TestFolder(const TestFolder&) = delete;
  TestFolder& operator=(const TestFolder&) = delete;
  ~TestFolder();

  const std::string& path() const { return path_; }  // UTF-8
  std::string operator/(std::string_view name) const { return path_ + "/" + std::string(name); }

  // Creates a file (and its folders) with the given content; names in UTF-8.
  void Write(std::string_view name, std::string_view content = "") const;
  std::string Read(std::string_view name) const;
  bool Exists(std::string_view name) const;
  // The names in the folder (not below it), sorted.
  std::vector<std::string> Names(std::string_view subfolder = "") const;

 private:
  std::string path_;
};

}  // namespace zuleko::testing

#endif  // ZULEKO_TESTS_SUPPORT_TEST_SUPPORT_H_
