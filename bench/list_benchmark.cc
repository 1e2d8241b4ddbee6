// The renaming list's text form: built for the question and the undo file,
// cut into lines when an undo file is loaded.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/name_generator.h"
#include "list/renaming_list.h"

namespace zuleko::bench {
namespace {

// Both halves of a line are the same path, so the text has the shape of a real list without
// running the converter. The fixed seed 3 gives each run the same lines.
list::RenamingList ListOf(std::size_t count) {
  const std::string folder = "/home/anna/Music/";
  list::RenamingList list;
  for (const std::string& name : DistinctNames(count, 3)) {
    list.AddLine(folder + name + "=" + folder + name);
  }
  return list;
}

void BM_ListText(benchmark::State& state) {
  const list::RenamingList list = ListOf(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(list.ListText());
  state.SetItemsProcessed(state.iterations() * state.range(0));
  // This extra ListText call comes after the timed loop, so it only supplies the size and adds
  // nothing to the measured time.
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(list.ListText().size()));
}
BENCHMARK(BM_ListText)->Arg(100'000)->Unit(benchmark::kMillisecond);

void BM_SetListText(benchmark::State& state) {
  // Built before the loop, so that only the cutting into lines is timed.
  const std::string text = ListOf(static_cast<std::size_t>(state.range(0))).ListText();
  // Kept across iterations: from the second one on, SetListText works on a list that the previous
  // pass has already filled.
  list::RenamingList list;
  for (auto _ : state) {
    list.SetListText(text);
    benchmark::DoNotOptimize(list.LineCount());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_SetListText)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zuleko::bench
