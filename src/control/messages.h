// The program's own fixed texts: captions and messages, in Russian, held as
// CP1251 like every other text of the program.
#ifndef ZULEKO_CONTROL_MESSAGES_H_
#define ZULEKO_CONTROL_MESSAGES_H_

#include <cstddef>
#include <string>

#include "control/program_identity.h"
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
// The report of an error the run did not handle: what failed, and what has
// become of the files. `undo_file` is the undo file that holds every move
// made before the error, or empty when no move had begun.
inline std::string UnexpectedErrorMessage(const std::string& description,
                                          const std::string& undo_file) {
  const std::string what_became =
      undo_file.empty()
          ? text::Cp1251FromUtf8Literal("Ничего не переименовано.")
          : text::Cp1251FromUtf8Literal(
                "Файлы, переименованные до ошибки, сохранили новые имена; после ошибки "
                "ничего больше не переименовано. Файл отмены ") +
                undo_file +
                text::Cp1251FromUtf8Literal(
                    " хранит сделанные переименования и вернёт старые имена.");
  return text::Cp1251FromUtf8Literal("Непредвиденная ошибка: ") + description + "\r\n\r\n" +
         what_became;
}
// A file operation that failed, for that report; `reason` is the system's.
inline std::string FileErrorDescription(const std::string& operation, const std::string& path,
                                        const std::string& reason) {
  const char* failed = operation == "open"     ? "не удалось открыть файл "
                       : operation == "read"   ? "не удалось прочитать файл "
                       : operation == "create" ? "не удалось создать файл "
                       : operation == "write"  ? "не удалось записать файл "
                       : operation == "remove" ? "не удалось удалить файл "
                                               : "не удалась операция с файлом ";
  return text::Cp1251FromUtf8Literal(failed) + path + ": " + reason;
}
inline std::string OutOfMemoryDescription() {
  return text::Cp1251FromUtf8Literal("Недостаточно памяти.");
}
inline std::string UnknownErrorDescription() {
  return text::Cp1251FromUtf8Literal("Неизвестная ошибка.");
}

// --- What a command-line tool says beside the boxes above ---

// The part of --help that only a command-line tool has: its own options and
// /smart (the Windows help keeps its three texts as they are).
inline std::string ToolHelpText() {
  return text::Cp1251FromUtf8Literal(
      "Ещё (в этой версии):\r\n"
      "/smart, /sm, --smart\r\n"
      "\tИмена, как их пишут люди: Zh, KH, shch, ts, ya, ju, y вместо ы и й,\r\n"
      "\t' вместо ь в любом регистре; спорное (е или э, и или й, пропущенный ь)\r\n"
      "\tрешает словарь русского языка (hunspell-ru). Регистр каждого слова\r\n"
      "\tсохраняется, заглавные не расставляются; действует на файлы и папки после него\r\n"
      "-n, --dry-run\tТолько показать список: ничего не спрашивать и не переименовывать\r\n"
      "-V, --version\tНазвание и версия программы\r\n"
      "--\tВсе следующие аргументы - пути");
}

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
// Under /smart when no Russian dictionary could be read.
inline std::string NoLexiconMessage() {
  return text::Cp1251FromUtf8Literal(
      "Словарь русского языка не найден: /smart читает имена только по правилам.");
}
inline std::string NothingRenamedMessage() {
  return text::Cp1251FromUtf8Literal("Ничего не переименовано.");
}
inline std::string RenamedCountMessage(std::size_t renamed, std::size_t listed) {
  return text::Cp1251FromUtf8Literal("Переименовано файлов: ") + std::to_string(renamed) +
         text::Cp1251FromUtf8Literal(" из ") + std::to_string(listed) + ".";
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

// --- The confirmation ---

// The last line of the confirmation asked in lines of text, naming the answers.
inline std::string ConfirmPrompt() {
  return text::Cp1251FromUtf8Literal("Переименовать? (да/нет): ");
}
// The headings of the confirmation table.
inline std::string FolderColumn() { return text::Cp1251FromUtf8Literal("Папка"); }
inline std::string OldNameColumn() { return text::Cp1251FromUtf8Literal("Имя сейчас"); }
inline std::string NewNameColumn() { return text::Cp1251FromUtf8Literal("Новое имя"); }
// Counts the files the confirmation table shows.
inline std::string FilesToRenameLine(std::size_t count) {
  return text::Cp1251FromUtf8Literal("Файлов к переименованию: ") + std::to_string(count);
}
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
