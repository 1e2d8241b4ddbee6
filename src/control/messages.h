// The program's own fixed texts: captions and messages, in Russian, held as
// CP1251 like every other text of the program.
#ifndef ZULEKO_CONTROL_MESSAGES_H_
#define ZULEKO_CONTROL_MESSAGES_H_

#include <cstddef>
#include <string>
#include <vector>

#include "control/new_name_check.h"
#include "control/program_identity.h"
#include "control/run_plan.h"
#include "platform/conversation.h"
#include "platform/file_system.h"
#include "sources/undo_file.h"
#include "text/cp1251.h"

namespace zuleko::control {

// The Russian form of a word that goes with `count`: `one` after 1, 21,
// 31..., `few` after 2-4, 22-24..., `many` after the rest (5-20, 25-30...).
inline const char* RussianPlural(std::size_t count, const char* one, const char* few,
                                 const char* many) {
  const std::size_t last_two = count % 100;
  const std::size_t last = count % 10;
  if (last_two >= 11 && last_two <= 14) return many;
  if (last == 1) return one;
  if (last >= 2 && last <= 4) return few;
  return many;
}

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
// An undo file given could not be loaded; `why` is the description of the
// error (FileErrorDescription, OutOfMemoryDescription).
inline std::string UndoLoadErrorMessage(const std::string& why) {
  return text::Cp1251FromUtf8Literal("Ошибка при загрузке файла отмены!\r\n") + why;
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
inline std::string FileErrorDescription(platform::FileOperation operation, const std::string& path,
                                        const std::string& reason) {
  const char* failed = "не удалось удалить файл ";
  switch (operation) {
    case platform::FileOperation::kOpen:
      failed = "не удалось открыть файл ";
      break;
    case platform::FileOperation::kRead:
      failed = "не удалось прочитать файл ";
      break;
    case platform::FileOperation::kCreate:
      failed = "не удалось создать файл ";
      break;
    case platform::FileOperation::kWrite:
      failed = "не удалось записать файл ";
      break;
    case platform::FileOperation::kRemove:
      break;
  }
  return text::Cp1251FromUtf8Literal(failed) + path + ": " + reason;
}
inline std::string OutOfMemoryDescription() {
  return text::Cp1251FromUtf8Literal("Недостаточно памяти.");
}
inline std::string UnknownErrorDescription() {
  return text::Cp1251FromUtf8Literal("Неизвестная ошибка.");
}

// --- What a command-line tool says beside the boxes above ---

// The last line of the help's first box, pointing to the second box; the
// help as one page (--help) goes without it.
inline std::string HelpPageMarker() { return text::Cp1251FromUtf8Literal("[  === Далее ==>  ]"); }
// What --help tells of /smart, which the program's own help predates.
inline std::string SmartHelpText() {
  return text::Cp1251FromUtf8Literal(
      "/smart, /sm, --smart\r\n"
      "\tИмена, как их пишут люди: Zh, KH, shch, ts, ya, ju, y вместо ы и й,\r\n"
      "\t' вместо ь в любом регистре; спорное (е или э, и или й, пропущенный ь)\r\n"
      "\tрешает словарь русского языка (hunspell-ru). Регистр каждого слова\r\n"
      "\tсохраняется, заглавные не расставляются; действует на файлы и папки после него");
}
// What --help tells of whole collections, which the program's own help
// says it does not walk.
inline std::string CollectionsHelpText() {
  return text::Cp1251FromUtf8Literal(
      "Целые коллекции (только если попросить):\r\n"
      "/subdirs, /sd, -r, --recursive\r\n"
      "\tЗагружать файлы папки вместе со всеми вложенными папками\r\n"
      "/dirnames, /dn, --dirnames\r\n"
      "\tПереименовывать и сами папки (без /subdirs - только папки, лежащие\r\n"
      "\tв указанной); указанная папка, текущая и папка программы не\r\n"
      "\tпереименовываются никогда. Действуют на папки после них.\r\n"
      "\tОдин файл \"Старые имена.txt\" в указанной папке возвращает всё дерево.\r\n"
      "\tСкрытые папки и ссылки на папки не посещаются.");
}
// What --help says after the program's own help: /smart, whole collections,
// the forms a Linux tool understands, its exit codes and where the manual is.
inline std::string LinuxFormsHelp() {
  return SmartHelpText() + "\r\n\r\n" + CollectionsHelpText() + "\r\n\r\n" +
         text::Cp1251FromUtf8Literal(
             "Ключи для Linux:\r\n"
             "  -n, --dry-run   вывести список переименования и закончить: ничего\r\n"
             "                  не спрашивать, не переименовывать и не записывать\r\n"
             "  --edit          открыть список в редакторе ($VISUAL, $EDITOR) строками\r\n"
             "                  старое=новое: удалённая строка пропускается, исправленное\r\n"
             "                  новое имя берётся\r\n"
             "  --              все следующие аргументы - пути, даже /work или -n\r\n"
             "  -h, --help      эта справка\r\n"
             "  -V, --version   название и версия программы\r\n"
             "\r\n"
             "Код выхода: 0 - сделано всё, что просили (и когда нечего делать, после\r\n"
             "ответа \"нет\", справки, версии, --dry-run); 1 - непредвиденная ошибка\r\n"
             "(например, не записался файл отмены; тогда ничего не переименовано);\r\n"
             "2 - сделано не всё: аргумент ничего не назвал, файл отмены не загрузился\r\n"
             "или файл остался со старым именем.\r\n"
             "\r\n"
             "Подробно: man zuleko (по-русски: man -L ru zuleko)");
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
  return text::Cp1251FromUtf8Literal("В этой папке уже работает другой запуск ") + kProgramName +
         ": " + folder;
}
// Folders a walk passed over because their names have no Windows-1251 form,
// told once for each folder that holds any.
inline std::string UnnamableFoldersMessage(const std::vector<std::string>& holding_folders) {
  std::string message = text::Cp1251FromUtf8Literal(
      "Пропущены папки (со всем, что в них), чьи имена нельзя записать в кодировке "
      "Windows-1251. Они лежат в:");
  for (const std::string& folder : holding_folders) message += "\r\n" + folder;
  return message;
}
// Folders of a walk that lie on another mount (a bind mount among them),
// which no walk enters.
inline std::string OtherMountFoldersMessage(const std::vector<std::string>& folders) {
  std::string message = text::Cp1251FromUtf8Literal(
      "Не просмотрены папки (со всем, что в них): на них смонтирована другая файловая система:");
  for (const std::string& folder : folders) message += "\r\n" + folder;
  return message;
}
// Folders of a walk that the run lists already, reached by another path.
inline std::string FoldersListedAlreadyMessage(const std::vector<std::string>& folders) {
  std::string message = text::Cp1251FromUtf8Literal(
      "Папки уже в списке (по другому пути), второй раз не просмотрены:");
  for (const std::string& folder : folders) message += "\r\n" + folder;
  return message;
}
// Under /smart when no Russian dictionary could be read.
inline std::string NoLexiconMessage() {
  return text::Cp1251FromUtf8Literal(
      "Словарь русского языка не найден: /smart читает имена только по правилам.");
}
inline std::string NothingRenamedMessage() {
  return text::Cp1251FromUtf8Literal("Ничего не переименовано.");
}

// A folder that was replaced, swapped for a link or moved away since it was
// listed.
inline std::string FolderReplacedReason() {
  return text::Cp1251FromUtf8Literal("папка уже не та, что была в списке");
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
    case platform::RenameResult::kFolderReplaced:
      return FolderReplacedReason();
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

// Why a row is offered unticked.
inline std::string NameTakenReason() { return text::Cp1251FromUtf8Literal("имя занято"); }
// Why a new name cannot be taken, typed over the one offered or made by the
// run.
inline std::string NameProblemReason(NameProblem problem) {
  switch (problem) {
    case NameProblem::kEmpty:
      return text::Cp1251FromUtf8Literal("имя пусто");
    case NameProblem::kSeparator:
      return text::Cp1251FromUtf8Literal("в имени есть знак / или \\");
    case NameProblem::kEqualsSign:
      return text::Cp1251FromUtf8Literal("в имени есть знак =, его нельзя записать в файл отмены");
    case NameProblem::kDotName:
      return text::Cp1251FromUtf8Literal("имена . и .. называют папки");
    case NameProblem::kUndoFileName:
      return text::Cp1251FromUtf8Literal("так называется файл отмены");
    case NameProblem::kTooLong:
      return text::Cp1251FromUtf8Literal("имя длиннее 255 знаков");
    case NameProblem::kControlCharacter:
      return text::Cp1251FromUtf8Literal("в имени есть перевод строки или другой управляющий знак");
    case NameProblem::kNoWindows1251Form:
      return text::Cp1251FromUtf8Literal(
          "в имени есть знак, которого нет в кодировке Windows-1251 файла отмены");
    case NameProblem::kTaken:
      return NameTakenReason();
    case NameProblem::kNone:
      break;
  }
  return std::string();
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
    case LinePlan::kUndoFileName:
      return text::Cp1251FromUtf8Literal("имя \"") + sources::UndoFileName() +
             text::Cp1251FromUtf8Literal("\" принадлежит файлу отмены");
    case LinePlan::kControlBytes:
      return text::Cp1251FromUtf8Literal("в строке есть нулевые или управляющие символы");
    case LinePlan::kInvalidText:
      return text::Cp1251FromUtf8Literal("строка не читается как текст");
    case LinePlan::kNoCp1251Form:
      return text::Cp1251FromUtf8Literal(
          "в строке есть знаки, которых нет в кодировке Windows-1251");
    case LinePlan::kTooLong:
      return text::Cp1251FromUtf8Literal("строка слишком длинная");
    case LinePlan::kNewNameTooLong:
      return NameProblemReason(NameProblem::kTooLong);
    default:
      break;
  }
  return std::string();
}
inline std::string PassedOverLineMessage(std::string_view line, LinePlan plan) {
  return text::Cp1251FromUtf8Literal("Пропущена строка: ") + std::string(line) + " (" +
         PassedOverReason(plan) + ")";
}
// A link stood at the undo file's name: the record took its place.
inline std::string LinkReplacedMessage(const std::string& undo_file) {
  return text::Cp1251FromUtf8Literal(
             "На месте файла отмены была ссылка; она заменена файлом отмены, а то, на что она "
             "указывала, не прочитано и не изменено: ") +
         undo_file;
}
// A file whose name (`in_name`) or path holds "=", which a pair line would
// read as its separator.
inline std::string LeftOutFileMessage(std::string_view path, bool in_name = true) {
  return text::Cp1251FromUtf8Literal("Пропущен файл: ") + std::string(path) +
         text::Cp1251FromUtf8Literal(in_name ? " (в имени" : " (в пути") +
         text::Cp1251FromUtf8Literal(" есть знак =, его нельзя записать в файл отмены)");
}
// The same for a folder of a walk, which then keeps its name.
inline std::string LeftOutFolderMessage(std::string_view path) {
  return text::Cp1251FromUtf8Literal("Пропущена папка: ") + std::string(path) +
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
    case platform::FolderProblem::kOutOfDescriptors:
      why = "открыто слишком много файлов";
      break;
    case platform::FolderProblem::kPathTooLong:
      why = "путь слишком длинный";
      break;
    case platform::FolderProblem::kFailed:
      break;
  }
  return text::Cp1251FromUtf8Literal("Папка не прочитана: ") + folder + " (" +
         text::Cp1251FromUtf8Literal(why) + ")";
}

// --- The confirmation ---

// The last line of the confirmation asked in lines of text: the number of
// files (and folders) to rename, so that the end of a long list still says
// how many, and the answers: "Переименовать 3 файла и 4 папки? (да/нет): ".
// Asked on a terminal, where the rows are numbered, the numbers of the rows
// to leave out are an answer too. Beside it the buttons' labels and every
// answer that counts as Yes when typed, in any letter case.
inline std::string ConfirmPrompt(std::size_t files, std::size_t folders, bool numbered = false) {
  std::string prompt = text::Cp1251FromUtf8Literal("Переименовать ");
  if (files > 0 || folders == 0) {
    prompt += std::to_string(files) +
              text::Cp1251FromUtf8Literal(RussianPlural(files, " файл", " файла", " файлов"));
    if (folders > 0) prompt += text::Cp1251FromUtf8Literal(" и ");
  }
  if (folders > 0) {
    prompt += std::to_string(folders) +
              text::Cp1251FromUtf8Literal(RussianPlural(folders, " папку", " папки", " папок"));
  }
  return prompt + text::Cp1251FromUtf8Literal(
                      numbered ? "? (да/нет/номера строк, которые пропустить): " : "? (да/нет): ");
}
inline std::string ConfirmPrompt(std::size_t files) { return ConfirmPrompt(files, 0); }
inline platform::RenameAnswers ConfirmAnswers() {
  return {text::Cp1251FromUtf8Literal("Да"),
          text::Cp1251FromUtf8Literal("Нет"),
          {"y", "yes", text::Cp1251FromUtf8Literal("д"), text::Cp1251FromUtf8Literal("да")},
          text::Cp1251FromUtf8Literal("Выбрать все"),
          text::Cp1251FromUtf8Literal("Снять все"),
          text::Cp1251FromUtf8Literal("Нет строки с таким номером: "),
          text::Cp1251FromUtf8Literal("Ничего не переименовано: этой строки не было в списке: "),
          text::Cp1251FromUtf8Literal(
              "Список нельзя открыть в редакторе: в имени есть перевод строки.")};
}
inline std::string RefusedNameMessage(std::string_view name, NameProblem problem) {
  return text::Cp1251FromUtf8Literal("Новое имя не подходит: ") + std::string(name) + " (" +
         NameProblemReason(problem) + ")";
}
// The line above the rows of a question that gives an undo file back.
inline std::string GiveBackLine(const std::string& undo_file) {
  return text::Cp1251FromUtf8Literal("Вернуть старые имена из файла ") + undo_file;
}
// The headings of the confirmation table.
inline std::string FolderColumn() { return text::Cp1251FromUtf8Literal("Папка"); }
inline std::string OldNameColumn() { return text::Cp1251FromUtf8Literal("Имя сейчас"); }
inline std::string NewNameColumn() { return text::Cp1251FromUtf8Literal("Новое имя"); }
// Counts the files the confirmation table shows.
inline std::string FilesToRenameLine(std::size_t count) {
  return text::Cp1251FromUtf8Literal("Файлов к переименованию: ") + std::to_string(count);
}
// What the count of a walk's question adds: ", папок: 3".
inline std::string FoldersToRenameSuffix(std::size_t count) {
  return text::Cp1251FromUtf8Literal(", папок: ") + std::to_string(count);
}
// Counts the files that the confirmation table leaves out because their name
// does not change: "ещё 3 файла уже названы так" below other rows, "3 файла
// уже названы так" in place of them.
inline std::string AlreadyNamedNote(std::size_t count, bool below_other_rows) {
  const char* files = RussianPlural(count, " файл уже назван так", " файла уже названы так",
                                    " файлов уже названы так");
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
