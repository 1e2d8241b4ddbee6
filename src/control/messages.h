// The program's own fixed texts: captions and messages, in Russian, held as
// CP1251 like every other text of the program.
#ifndef ZULEKO_CONTROL_MESSAGES_H_
#define ZULEKO_CONTROL_MESSAGES_H_

#include <cstddef>
#include <string>

#include "control/program_identity.h"
#include "text/cp1251.h"

namespace zuleko::control {

inline std::string ProgramCaption() { return std::string(kProgramName) + " v" + kProgramVersion; }
inline std::string HelpCaption() {
  return text::Cp1251FromUtf8Literal("О программе ") + ProgramCaption();
}
// The short help after the nothing-to-do warning; its last character is a blank.
inline std::string ShortHelpCaption() { return text::Cp1251FromUtf8Literal("О программе "); }
inline std::string ConfirmCaption() { return text::Cp1251FromUtf8Literal("Переименовать?"); }
inline std::string NothingToDoMessage() {
  return text::Cp1251FromUtf8Literal("Нечего переименовывать!");
}
inline std::string UndoLoadErrorMessage() {
  return text::Cp1251FromUtf8Literal("Ошибка при загрузке файла отмены!");
}
// The report of an error the run did not handle, naming what failed.
inline std::string UnexpectedErrorMessage(const std::string& description) {
  return text::Cp1251FromUtf8Literal("Непредвиденная ошибка: ") + description;
}
inline std::string OutOfMemoryDescription() {
  return text::Cp1251FromUtf8Literal("Недостаточно памяти.");
}
inline std::string UnknownErrorDescription() {
  return text::Cp1251FromUtf8Literal("Неизвестная ошибка.");
}

// The last line of the confirmation asked in lines of text, naming the answers.
inline std::string ConfirmPrompt() {
  return text::Cp1251FromUtf8Literal("Переименовать? (да/нет): ");
}
// The headings of the confirmation table.
inline std::string FolderColumn() { return text::Cp1251FromUtf8Literal("Папка"); }
inline std::string OldNameColumn() { return text::Cp1251FromUtf8Literal("Имя сейчас"); }
inline std::string NewNameColumn() { return text::Cp1251FromUtf8Literal("Новое имя"); }
// Counts the files that the confirmation table leaves out because their name
// does not change: "ещё 3 файла уже названы так" below other rows, "3 файла
// уже названы так" in place of them.
inline std::string AlreadyNamedNote(std::size_t count, bool below_other_rows) {
  const std::size_t last_two = count % 100;
  const std::size_t last = count % 10;
  const bool one = last == 1 && last_two != 11;
  const bool few = last >= 2 && last <= 4 && (last_two < 12 || last_two > 14);
  const char* files = one   ? " файл уже назван так"
                      : few ? " файла уже названы так"
                            : " файлов уже названы так";
  return text::Cp1251FromUtf8Literal(below_other_rows ? "ещё " : "") + std::to_string(count) +
         text::Cp1251FromUtf8Literal(files);
}

}  // namespace zuleko::control

#endif  // ZULEKO_CONTROL_MESSAGES_H_
