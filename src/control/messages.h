// The program's own fixed texts: captions and messages, in Russian, held as
// CP1251 like every other text of the program.
#ifndef ZULEKO_CONTROL_MESSAGES_H_
#define ZULEKO_CONTROL_MESSAGES_H_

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

}  // namespace zuleko::control

#endif  // ZULEKO_CONTROL_MESSAGES_H_
