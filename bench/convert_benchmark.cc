// The converter and the capitalisation pass, alone.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/name_generator.h"
#include "convert/capitalization.h"
#include "convert/name_converter.h"
#include "convert/transliteration_table.h"
#include "list/renaming_list.h"

namespace zuleko::bench {
namespace {

const text::PathSyntax kPosix = text::PathSyntax::Posix();

// Cycles through a few thousand different names, so that no single name's
// shape decides the figure.
void BM_ConvertTypicalName(benchmark::State& state) {
  const std::vector<std::string> names = DistinctNames(4096, 1);
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(convert::ConvertFileName(names[i], false, kPosix));
    i = (i + 1) % names.size();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ConvertTypicalName);

// 255 characters made of every key of the table in turn, again and again, so
// that every row matches many times.
std::string EveryKeyRepeated() {
  std::string name;
  while (name.size() < 255) {
    for (const convert::TableRow& row : convert::TransliterationTable()) name += row.key;
  }
  name.resize(251);
  return name + ".mp3";
}

// 255 characters of one dictionary word, each occurrence replaced by a
// longer word.
std::string OneWordRepeated() {
  std::string name;
  while (name.size() + 5 <= 251) name += "noch'";
  return name + ".mp3";
}

void BM_ConvertLongName(benchmark::State& state) {
  const std::string name = state.range(0) == 0 ? EveryKeyRepeated() : OneWordRepeated();
  state.SetLabel(state.range(0) == 0 ? "every key repeated" : "noch' repeated");
  for (auto _ : state) benchmark::DoNotOptimize(convert::ConvertFileName(name, false, kPosix));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ConvertLongName)->Arg(0)->Arg(1);

// A scan's list of 100,000 converted lines with full paths.
list::RenamingList ConvertedList(std::size_t count) {
  const std::string folder = "/home/anna/Music/";
  list::RenamingList list;
  for (const std::string& name : DistinctNames(count, 2)) {
    list.AddLine(folder + name + "=" + folder + convert::ConvertFileName(name, false, kPosix));
  }
  return list;
}

// Rewrites every line; a second pass over its own output does the same work.
void BM_CapitalizeNewNames(benchmark::State& state) {
  list::RenamingList list = ConvertedList(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    convert::CapitalizeNewNames(list, kPosix);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CapitalizeNewNames)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zuleko::bench
