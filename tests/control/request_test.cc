/*
 * Checks how ReadRequest turns arguments into an ordered list of sources, each carrying the
 * options in force at its place. Every case is read twice, by the Windows program's conventions
 * and by the Linux tool's, since the same words can mean different things to them. Describe writes
 * the resulting request as one short line, so a case can state both expected readings as plain
 * strings.
 */
#include "control/request.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zuleko::control {
namespace {

// A request written short: each source as "kind:argument[options]", where
// the options are the letters of those in force (s silent, f nofilt, d
// nodic, m smart, r subfolders, n folder names) and a "+" marks a path that
// is an option too, a "!" one given after "--".
std::string Describe(const RunRequest& request) {
  // Sources are separated by a blank, and whatever concerns the whole request follows after " | ".
  // A request without sources that only asks for help thus reads " | help", with the leading blank
  // kept.
  std::string text;
  for (const Source& source : request.sources) {
    if (!text.empty()) text += ' ';
    switch (source.kind) {
      case SourceKind::kPath:
        text += "path:" + source.argument;
        break;
      case SourceKind::kUnusable:
        text += "unusable";
        break;
      case SourceKind::kProgramFolder:
        text += "prog";
        break;
      case SourceKind::kCurrentFolder:
        text += "work";
        break;
    }
    if (source.also_option) text += '+';
    if (source.options_ended) text += '!';
    const SourceOptions& o = source.options;
    // The letters come in a fixed order, whatever the order of the arguments: /nodic, /nofilt, /s
    // still reads "sfd".
    std::string letters;
    if (o.silent) letters += 's';
    if (o.no_filt) letters += 'f';
    if (o.no_dic) letters += 'd';
    if (o.smart) letters += 'm';
    if (o.subfolders) letters += 'r';
    if (o.folder_names) letters += 'n';
    if (!letters.empty()) text += '[' + letters + ']';
  }
  if (request.no_cap) text += " | nocap";
  if (request.dry_run) text += " | dry-run";
  // The position is an index into this request's own sources. After "/s", "/smart" it is 1 for
  // Windows, where /s is a source too, and 0 for Linux, where it is not.
  if (request.smart_start) {
    text += " | smart before " + std::to_string(request.smart_start->before_source);
    if (request.smart_start->silent) text += " silently";
  }
  switch (request.ending) {
    case Ending::kNone:
      break;
    case Ending::kHelp:
      text += " | help";
      break;
    case Ending::kCommandLineHelp:
      text += " | --help";
      break;
    case Ending::kVersion:
      text += " | version";
      break;
  }
  return text;
}

// The two readings differ mainly in what an option leaves behind. On Windows it is also a path
// source, which already carries the option it sets: "/nofilt" after "/nodic" gives
// "path:/nofilt+[fd]". For the Linux tool it leaves no source.
struct RequestCase {
  const char* what;
  std::vector<Argument> arguments;
  std::string windows;  // read by the Windows program's conventions
  std::string linux;    // read by the Linux tool's
};

// GoogleTest finds this by its name and prints the description of a failing case instead of the
// struct's raw bytes.
void PrintTo(const RequestCase& c, std::ostream* os) { *os << c.what; }

class ReadRequestTest : public ::testing::TestWithParam<RequestCase> {};

TEST_P(ReadRequestTest, ReadsSourcesWithTheOptionsBeforeThem) {
  const RequestCase& c = GetParam();
  EXPECT_EQ(Describe(ReadRequest(c.arguments, WindowsProgramConventions())), c.windows);
  EXPECT_EQ(Describe(ReadRequest(c.arguments, LinuxToolConventions())), c.linux);
}

// The case with "--" shows the widest gap. Linux ends the options there, so "/s" becomes a path
// and silences nothing. Windows takes "--" itself as a path, and "/s" still acts on all that
// follows. Long forms such as "--smart" are likewise mere paths on Windows.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, ReadRequestTest,
    ::testing::Values(
        RequestCase{"nothing", {}, "", ""},
        RequestCase{"options count for the sources after them",
                    {"a", "/nodic", "b", "/nofilt", "/s", "c"},
                    "path:a path:/nodic+[d] path:b[d] path:/nofilt+[fd] path:/s+[sfd] path:c[sfd]",
                    "path:a path:b[d] path:c[sfd]"},
        RequestCase{"program options in any letter case and with blanks around",
                    {" /SubDirs ", "/DN\t", "x"},
                    "path: /SubDirs +[r] path:/DN\t+[rn] path:x[rn]",
                    "path:x[rn]"},
        RequestCase{"/smart and --smart are one option, its start noted once",
                    {"a", "/sm", "b", "--smart", "/s", "/smart"},
                    "path:a path:/sm+[m] path:b[m] path:--smart[m] path:/s+[sm] path:/smart+[sm]"
                    " | smart before 1",
                    "path:a path:b[m] | smart before 1"},
        RequestCase{"smart read after /silent says so",
                    {"/s", "/smart"},
                    "path:/s+[s] path:/smart+[sm] | smart before 1 silently",
                    " | smart before 0 silently"},
        RequestCase{"nocap wherever it stands, dry run for the tool only",
                    {"a", "/nc", "-n"},
                    "path:a path:/nc+ path:-n | nocap",
                    "path:a | nocap | dry-run"},
        RequestCase{"prog and work are sources",
                    {"/p", "/work"},
                    "prog path:/p+ work path:/work+",
                    "prog work"},
        RequestCase{"help ends the reading where it stands",
                    {"a", "/?", "b"},
                    "path:a | help",
                    "path:a | help"},
        RequestCase{"the tool's help, version and long forms are written exactly",
                    {"--HELP", "-r", "--version", "b"},
                    "path:--HELP path:-r path:--version path:b",
                    "path:--HELP | version"},
        RequestCase{"-h is the tool's help", {"-h", "b"}, "path:-h path:b", " | --help"},
        RequestCase{"after -- every argument is a path as typed",
                    {"--", "/s", "--help", std::nullopt},
                    "path:-- path:/s+[s] path:--help[s] unusable[s]",
                    "path:/s! path:--help! unusable"},
        RequestCase{"an argument without a CP1251 form is a source that names nothing",
                    {std::nullopt, "/w"},
                    "unusable work path:/w+",
                    "unusable work"}));

}  // namespace
}  // namespace zuleko::control
