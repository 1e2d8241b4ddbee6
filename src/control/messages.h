// The program's own fixed texts: captions and messages, in Russian, held as
// CP1251 like every other text of the program.
#ifndef ZULEKO_CONTROL_MESSAGES_H_
#define ZULEKO_CONTROL_MESSAGES_H_

#include <cstddef>
#include <string>

#include "control/program_identity.h"
#include "control/run_plan.h"
#include "platform/file_system.h"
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

// --- What a command-line tool says beside the boxes above ---

// The answer to --version, on standard output.
inline std::string VersionLine() {
  return std::string(kProgramName) + " " + kProgramVersion + "\r\n";
}
inline std::string NoSuchPathMessage(const std::string& path) {
  return text::Cp1251FromUtf8Literal("Нет такого файла или папки: ") + path;
}
inline std::string UnusableArgumentMessage() {
  return text::Cp1251FromUtf8Literal(
      "Пропущен аргумент с символами, которых нет в кодировке Windows-1251.");
}
inline std::string OwnFolderUnknownMessage() {
  return text::Cp1251FromUtf8Literal(
      "Не удалось узнать папку программы, поэтому /prog ничего не добавляет.");
}
inline std::string ProgramFolderRefusedMessage(const std::string& folder) {
  return text::Cp1251FromUtf8Literal("Папка программы ") + folder +
         text::Cp1251FromUtf8Literal(
             " - папка установленных программ; /prog не переименовывает программы.");
}
inline std::string AnotherRunMessage(const std::string& folder) {
  return text::Cp1251FromUtf8Literal("В этой папке уже работает другой запуск ZuLeKo: ") + folder;
}
inline std::string NothingRenamedMessage() {
  return text::Cp1251FromUtf8Literal("Ничего не переименовано.");
}

// Why a move did not happen, in plain words.
inline std::string RenameFailureReason(platform::RenameResult result) {
  switch (result) {
    case platform::RenameResult::kRenamed:
      break;
    case platform::RenameResult::kTargetExists:
      return text::Cp1251FromUtf8Literal("новое имя уже занято");
    case platform::RenameResult::kSourceMissing:
      return text::Cp1251FromUtf8Literal("файла больше нет");
    case platform::RenameResult::kNameTooLong:
      return text::Cp1251FromUtf8Literal("имя слишком длинное для файловой системы");
    case platform::RenameResult::kNotPermitted:
      return text::Cp1251FromUtf8Literal("нет прав на переименование");
    case platform::RenameResult::kFailed:
      break;
  }
  return text::Cp1251FromUtf8Literal("файловая система отказала");
}
inline std::string FailedMoveMessage(std::string_view old_path, std::string_view new_path,
                                     platform::RenameResult result) {
  return text::Cp1251FromUtf8Literal("Не переименован: ") + std::string(old_path) + " -> " +
         std::string(new_path) + " (" + RenameFailureReason(result) + ")";
}

// Why a line is passed over without being carried out.
inline std::string PassedOverReason(LinePlan plan) {
  switch (plan) {
    case LinePlan::kEmptyPart:
      return text::Cp1251FromUtf8Literal("в строке нет старого или нового имени");
    case LinePlan::kSecondSeparator:
      return text::Cp1251FromUtf8Literal("в строке больше одного знака =");
    case LinePlan::kAnotherFolder:
      return text::Cp1251FromUtf8Literal("строка переносит файл в другую папку");
    case LinePlan::kUnrecordable:
      return text::Cp1251FromUtf8Literal("путь к файлу нельзя записать в файл отмены");
    default:
      break;
  }
  return std::string();
}
inline std::string PassedOverLineMessage(std::string_view line, LinePlan plan) {
  return text::Cp1251FromUtf8Literal("Пропущена строка: ") + std::string(line) + " (" +
         PassedOverReason(plan) + ")";
}
// A file whose name holds "=", which a pair line would read as its separator.
inline std::string LeftOutFileMessage(std::string_view path) {
  return text::Cp1251FromUtf8Literal("Пропущен файл: ") + std::string(path) +
         text::Cp1251FromUtf8Literal(" (в имени есть знак =, его нельзя записать в файл отмены)");
}

// A folder that could not be listed, and why.
inline std::string UnlistedFolderMessage(const std::string& folder,
                                         platform::FolderProblem problem) {
  const char* why = "файловая система отказала";
  switch (problem) {
    case platform::FolderProblem::kMissing:
      why = "такой папки нет";
      break;
    case platform::FolderProblem::kNotAFolder:
      why = "это не папка";
      break;
    case platform::FolderProblem::kNotPermitted:
      why = "нет прав на чтение папки";
      break;
    case platform::FolderProblem::kFailed:
      break;
  }
  return text::Cp1251FromUtf8Literal("Папка не прочитана: ") + folder + " (" +
         text::Cp1251FromUtf8Literal(why) + ")";
}

// --- The confirmation ---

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

// What a run did: the moves made of the moves asked, then the files that
// bore their names already and the lines and files passed over, when any.
inline std::string RenamedCountMessage(std::size_t renamed, std::size_t moves,
                                       std::size_t already_named, std::size_t passed_over) {
  std::string message = text::Cp1251FromUtf8Literal("Переименовано файлов: ") +
                        std::to_string(renamed) + text::Cp1251FromUtf8Literal(" из ") +
                        std::to_string(moves);
  if (already_named > 0) message += "; " + AlreadyNamedNote(already_named, false);
  if (passed_over > 0) {
    message += text::Cp1251FromUtf8Literal("; пропущено: ") + std::to_string(passed_over);
  }
  return message + ".";
}

}  // namespace zuleko::control

#endif  // ZULEKO_CONTROL_MESSAGES_H_
