// A whole run on the in-memory platform, from a fuzzed small file system and
// a fuzzed command line. Whatever they hold: no file is lost or overwritten,
// only files named by the list shown are moved, nothing moves without a
// record, and the run ends with 0, or with 1 after a report.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "control/command_line.h"
#include "control/run.h"
#include "tests/fuzz/check.h"
#include "tests/support/fake_conversation.h"
#include "tests/support/fake_file_system.h"
#include "tests/support/test_support.h"
#include "text/cp1251.h"

namespace {

using zuleko::testing::FakeConversation;
using zuleko::testing::FakeFileSystem;

const char* const kFolders[] = {"C:\\Work\\", "C:\\Music\\", "C:\\Music\\Sub\\", "D:\\"};
// Names the converter rewrites, to give the run something to do besides the
// fuzzed ones.
const char* const kNames[] = {"vesna.mp3", "Zima.mp3", "noch' i den'.mp3", "a=b.mp3",
                              "desktop.ini"};

bool EndsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Whether a normalised path names a file called like the undo file.
bool IsUndoFileName(const std::string& normalized_path) {
  return EndsWith(zuleko::text::LowerCase(normalized_path),
                  "\\" + zuleko::text::LowerCase(zuleko::testing::kUndoNameCp1251));
}

// How many files hold each content. Every file but the undo files has a
// content of its own, starting with "#".
std::map<std::string, int> ContentCounts(const FakeFileSystem& files) {
  std::map<std::string, int> counts;
  for (const std::string& path : files.AllFiles()) ++counts[files.ContentOf(path)];
  return counts;
}

// The last piece of a normalised path: the name the entry bears.
std::string NamePart(const std::string& path) { return path.substr(path.rfind('\\') + 1); }

// Whether a rename is one that a line of the question asked for: its source
// and target name what the line's old and new paths name, as the file system
// reads both (a line shows "." or a relative folder as given, a move may
// report the folder's full path), the new name in its exact letter case. A
// "=" may stand in a folder or a name too, so every place of one is tried.
bool IsAskedFor(const zuleko::testing::RecordedRename& rename, const std::string& question_text,
                const FakeFileSystem& files) {
  using zuleko::text::LowerCase;
  const std::string from = files.Normalize(rename.from);
  const std::string to = files.Normalize(rename.to);
  std::size_t begin = 0;
  while (begin < question_text.size()) {
    std::size_t end = question_text.find("\r\n", begin);
    if (end == std::string::npos) end = question_text.size();
    const std::string line = question_text.substr(begin, end - begin);
    for (std::size_t at = line.find('='); at != std::string::npos; at = line.find('=', at + 1)) {
      const std::string old_path = files.Normalize(line.substr(0, at));
      const std::string new_path = files.Normalize(line.substr(at + 1));
      if (!old_path.empty() && LowerCase(from) == LowerCase(old_path) &&
          LowerCase(to) == LowerCase(new_path) && NamePart(to) == NamePart(new_path)) {
        return true;
      }
    }
    begin = end + 2;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  FakeFileSystem files;
  FakeConversation conversation;
  files.AddFolder("C:\\Music\\Sub");
  files.AddFolder("D:\\");
  int next_content = 0;
  const auto add_file = [&](const std::string& path) {
    // The undo file's name is kept for undo files, which a run may replace.
    if (files.Exists(path) || IsUndoFileName(files.Normalize(path))) return;
    const zuleko::testing::FileAttributes attributes{input.ConsumeBool() && input.ConsumeBool(),
                                                     false, input.ConsumeBool()};
    files.AddFile(path, "#" + std::to_string(next_content++), attributes);
  };
  for (int count = input.ConsumeIntegralInRange(0, 6); count > 0; --count) {
    const char* folder = input.PickValueInArray(kFolders);
    add_file(folder + (input.ConsumeBool() ? std::string(input.PickValueInArray(kNames))
                                           : input.ConsumeRandomLengthString(24)));
  }
  if (input.ConsumeBool()) {
    files.AddFile(std::string(input.PickValueInArray(kFolders)) + zuleko::testing::kUndoNameCp1251,
                  "x" + input.ConsumeRandomLengthString(200));
  }
  conversation.QueueAnswer(input.ConsumeBool());
  std::vector<zuleko::control::Argument> arguments;
  for (std::string& argument :
       zuleko::control::SplitCommandLine("zuleko.exe " + input.ConsumeRemainingBytesAsString())) {
    arguments.emplace_back(std::move(argument));
  }

  const std::map<std::string, int> before = ContentCounts(files);
  const int exit_code = zuleko::control::RunAndReport(
      arguments, zuleko::control::WindowsProgramConventions(), files, conversation);

  ZULEKO_CHECK(exit_code == 0 || exit_code == 1);
  ZULEKO_CHECK((exit_code == 1) == !conversation.reported_errors().empty());
  // Nothing lost, nothing overwritten: every file is still there, once.
  const std::map<std::string, int> after = ContentCounts(files);
  for (const auto& [content, count] : before) {
    if (content.rfind("#", 0) == 0)
      ZULEKO_CHECK(after.count(content) == 1 && after.at(content) == 1);
  }
  // The list shown is the list applied: every move made is one it asked for.
  const zuleko::testing::RecordedBox* question = nullptr;
  for (const auto& box : conversation.boxes()) {
    if (box.IsQuestion()) question = &box;
  }
  if (question != nullptr) {
    for (const auto& rename : files.renames()) {
      ZULEKO_CHECK(IsAskedFor(rename, question->text, files));
    }
  }
  // Nothing moves without a record of it.
  if (!files.renames().empty()) ZULEKO_CHECK(!files.written_paths().empty());
  return 0;
}
