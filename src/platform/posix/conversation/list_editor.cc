/*
 * Turns the rename question into editable text and the edited text back into an answer.
 * EditorLines writes the rows out, EditInTextEditor passes them through a temporary file and the
 * user's editor, and ReadEditedLines matches what comes back to the rows by old path. Rows are
 * CP1251 and the editor's text is UTF-8, so both directions must convert alike, or an untouched
 * line would match no row. The same question must serve both ends, because the answer names rows
 * by index.
 */
#include "platform/posix/conversation/list_editor.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <utility>
#include <vector>

#include "platform/posix/conversation/child_process.h"
#include "text/cp1251.h"

namespace zuleko::platform {
namespace {

// A row's paths in UTF-8, as its line shows them.
struct RowPaths {
  std::string old_path;
  std::string new_path;
};

RowPaths PathsOf(const RenameRows& rows, std::size_t i) {
  const std::string_view line = rows.Line(i);
  const std::size_t old_size = rows.OldPathSize(i);
  // The + 1 steps over the "=" between the two paths.
  return {text::Cp1251ToUtf8(line.substr(0, old_size)),
          text::Cp1251ToUtf8(line.substr(old_size + 1))};
}

// What was typed over the offered new path: the name after the offered
// folder; all of it when the folder itself was changed.
std::string_view TypedName(std::string_view typed, std::string_view offered) {
  const std::size_t slash = offered.rfind('/');
  if (slash == std::string_view::npos) return typed;
  const std::string_view folder = offered.substr(0, slash + 1);
  // A typed text shorter than the folder yields a shorter piece here, so it counts as a changed
  // folder. With "docs/b.txt" offered, "docs/c.txt" gives "c.txt", while "other/c.txt" comes back
  // whole.
  if (typed.substr(0, folder.size()) != folder) return typed;
  return typed.substr(folder.size());
}

}  // namespace

std::optional<std::string> EditorLines(const RenameQuestion& question) {
  std::string lines;
  for (std::size_t i = 0; i < question.rows.Count(); ++i) {
    const std::string_view line = question.rows.Line(i);
    if (line.find_first_of("\r\n") != std::string_view::npos) return std::nullopt;
    lines += text::Cp1251ToUtf8(line);
    lines += '\n';
  }
  return lines;
}

EditedList ReadEditedLines(const RenameQuestion& question, std::string_view edited) {
  const std::size_t count = question.rows.Count();
  // Old path to the rows that bear it, in list order.
  std::multimap<std::string, std::size_t> rows_by_old_path;
  std::vector<RowPaths> paths;
  paths.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    paths.push_back(PathsOf(question.rows, i));
    rows_by_old_path.emplace(paths.back().old_path, i);
  }
  std::vector<bool> kept(count, false);
  // The views point into the caller's `edited` text, which must outlive them; the map's order
  // makes the corrections ascend by row.
  std::map<std::size_t, std::string_view> typed_names;
  while (!edited.empty()) {
    const std::size_t end = edited.find('\n');
    std::string_view line = edited.substr(0, end);
    edited.remove_prefix(end == std::string_view::npos ? edited.size() : end + 1);
    // An editor may save with CRLF line ends; the CR would otherwise count as part of the new
    // name.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) continue;
    // The old path ends at the "=" where a row's old path does, the first
    // such; a "=" may stand in a folder before it.
    std::optional<std::size_t> row;
    std::string_view new_part;
    // In "a=b/c.txt=d.txt" the prefix "a" is tried first; if no free row bears it, "a=b/c.txt" is
    // tried, leaving "d.txt" as the new part.
    for (std::size_t at = line.find('='); at != std::string_view::npos && !row;
         at = line.find('=', at + 1)) {
      const auto [first, last] = rows_by_old_path.equal_range(std::string(line.substr(0, at)));
      for (auto it = first; it != last; ++it) {
        // Rows that share an old path are taken in list order, one per line. A line repeated more
        // often than there are such rows finds none free and is refused.
        if (kept[it->second]) continue;
        row = it->second;
        new_part = line.substr(at + 1);
        break;
      }
    }
    if (!row) {
      EditedList refused;
      refused.answer.may_ask_again = false;
      refused.refusal = text::Cp1251ToUtf8(question.answers.not_from_list) + std::string(line);
      return refused;
    }
    kept[*row] = true;
    if (new_part != paths[*row].new_path) typed_names[*row] = new_part;
  }
  EditedList read;
  read.answer.yes = true;
  read.answer.may_ask_again = false;
  for (std::size_t i = 0; i < count; ++i) {
    if (!kept[i]) read.answer.left_out.push_back(i);
  }
  for (const auto& [row, typed] : typed_names) {
    read.answer.corrected.push_back(
        {row, text::Utf8ToCp1251(TypedName(typed, paths[row].new_path))});
  }
  return read;
}

std::optional<std::string> EditInTextEditor(const std::string& lines) {
  const char* tmp = std::getenv("TMPDIR");
  // A relative TMPDIR is passed over for /tmp. mkdtemp overwrites the X's in place, so `folder`
  // then holds the real name.
  std::string folder = std::string(tmp != nullptr && *tmp == '/' ? tmp : "/tmp") + "/zuleko-XXXXXX";
  if (mkdtemp(folder.data()) == nullptr) return std::nullopt;
  const std::string path = folder + "/rename.txt";
  std::optional<std::string> edited;
  {
    std::ofstream file(path, std::ios::binary);
    file << lines;
    // Closing before the check brings out write errors still held in the buffer, and the editor
    // finds the whole file.
    file.close();
    if (file) {
      const char* visual = std::getenv("VISUAL");
      const char* editor = std::getenv("EDITOR");
      const char* chosen = visual != nullptr && *visual != '\0'   ? visual
                           : editor != nullptr && *editor != '\0' ? editor
                                                                  : "vi";
      const std::optional<int> exit_code = RunOnTerminal(chosen, {path});
      std::ifstream read(path, std::ios::binary);
      // An editor that could not be run has no exit code, which compares unequal to 0 just as a
      // failure does.
      if (exit_code == 0 && read) {
        edited.emplace(std::istreambuf_iterator<char>(read), std::istreambuf_iterator<char>());
        if (read.bad()) edited.reset();
      }
    }
  }
  // The file goes first, since rmdir removes an empty folder only.
  unlink(path.c_str());
  rmdir(folder.c_str());
  return edited;
}

}  // namespace zuleko::platform
