// The built program on a graphical display with no terminal, answered
// through its check list: a stand-in for zenity on PATH reads the arguments
// the program gives, answers as a user ticking boxes and typing over names
// would (what each answer does is written for it beforehand), and prints
// what zenity prints. No display is needed, so nothing waits on a window.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "tests/support/run_binary.h"
#include "tests/support/test_support.h"

namespace zuleko::testing {
namespace {

// The stand-in. Its n-th check list is answered from "answer.n" in its
// folder, one line a choice: "untick OLD", "tick OLD", "name OLD NEW" (the
// row whose old name is OLD), or "cancel"; with no such file it is
// cancelled. Every other box is noted in "boxes" and closed.
constexpr char kZenityStandIn[] = R"(#!/bin/bash
here=$(dirname "$0")
if [ "$1" != --list ]; then printf '%s\n' "$@" >>"$here/boxes"; exit 0; fi
asked=$(($(cat "$here/asked" 2>/dev/null || echo 0) + 1))
echo "$asked" >"$here/asked"
answer="$here/answer.$asked"
[ -f "$answer" ] && ! grep -qx cancel "$answer" || exit 1
columns=0 separator='|' print='' cells=()
for argument in "$@"; do
  case $argument in
    --column=*) columns=$((columns + 1)) ;;
    --separator=*) separator=${argument#--separator=} ;;
    --print-column=*) print=${argument#--print-column=} ;;
    --*) ;;
    *) cells+=("$argument") ;;
  esac
done
IFS=, read -ra printed <<<"$print"
new_name=$((printed[1] - 1))
out=''
for ((start = 0; start < ${#cells[@]}; start += columns)); do
  row=("${cells[@]:start:columns}")
  old=${row[2]}
  grep -qxF "untick $old" "$answer" && row[0]=FALSE
  grep -qxF "tick $old" "$answer" && row[0]=TRUE
  [ "${row[0]}" = TRUE ] || continue
  while IFS= read -r line; do
    case $line in "name $old "*) row[new_name]=${line#"name $old "} ;; esac
  done <"$answer"
  for column in "${printed[@]}"; do
    [ -z "$out" ] || out+=$separator
    out+=${row[column - 1]}
  done
done
printf '%s\n' "$out"
)";

class CheckList : public ::testing::Test {
 protected:
  void SetUp() override {
    tools_.Write("zenity", kZenityStandIn);
    ASSERT_EQ(chmod((tools_ / "zenity").c_str(), 0755), 0);
  }
  // The program run on `arguments` in the music folder, as a file manager
  // on a desktop starts it.
  ProcessResult Run(const std::vector<std::string>& arguments) {
    std::vector<std::string> command{ZulekoBinary()};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return RunCommand(command, music_.path(),
                      {"DISPLAY=:99", "PATH=" + tools_.path() + ":/usr/bin:/bin"});
  }
  TestFolder tools_;
  TestFolder music_;
};

TEST_F(CheckList, RenamesWhatIsLeftTickedAsTypedAfterARefusedNameAndGivesItBack) {
  for (const char* name : {"vesna.mp3", "zima.mp3", "leto.mp3", "osen.mp3", "осен.mp3"}) {
    music_.Write(name, name);
  }
  // A name with "/" is refused and the list asked again; then one row
  // left out and one name typed over. The name of osen.mp3 is taken: it
  // is offered unticked, and left so.
  tools_.Write("answer.1", "name zima.mp3 Зи/ма.mp3\n");
  tools_.Write("answer.2", "untick vesna.mp3\nname zima.mp3 Зимушка.mp3\n");
  const ProcessResult run = Run({"/nocap", music_.path()});
  EXPECT_EQ(run.exit_code, 2) << run.err;  // not all that was listed is done
  EXPECT_EQ(tools_.Read("asked"), "2\n");
  EXPECT_NE(tools_.Read("boxes").find("Зи/ма.mp3"), std::string::npos) << tools_.Read("boxes");
  EXPECT_EQ(music_.Names(), (std::vector<std::string>{"osen.mp3", "vesna.mp3", "Зимушка.mp3",
                                                      "Старые имена.txt", "лето.mp3", "осен.mp3"}));
  EXPECT_EQ(music_.Read("Зимушка.mp3"), "zima.mp3");
  // Only what moved is recorded, as it was done.
  const std::string undo = music_.Read("Старые имена.txt");
  EXPECT_TRUE(undo == Cp("leto.mp3=лето.mp3\r\nzima.mp3=Зимушка.mp3\r\n") ||
              undo == Cp("zima.mp3=Зимушка.mp3\r\nleto.mp3=лето.mp3\r\n"))
      << undo;

  // The give-back is asked in the same list, and answered as offered.
  tools_.Write("answer.3", "\n");
  const ProcessResult back = Run({music_ / "Старые имена.txt"});
  EXPECT_EQ(back.exit_code, 0) << back.err;
  for (const char* name : {"vesna.mp3", "zima.mp3", "leto.mp3", "osen.mp3", "осен.mp3"}) {
    EXPECT_EQ(music_.Read(name), name);
  }
  EXPECT_FALSE(music_.Exists("Зимушка.mp3"));
  EXPECT_FALSE(music_.Exists("лето.mp3"));
}

TEST_F(CheckList, CancelledRenamesNothing) {
  music_.Write("vesna.mp3");
  tools_.Write("answer.1", "cancel\n");
  const ProcessResult run = Run({music_.path()});
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(music_.Names(), std::vector<std::string>{"vesna.mp3"});
}

}  // namespace
}  // namespace zuleko::testing
