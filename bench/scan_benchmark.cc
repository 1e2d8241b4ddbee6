// A folder of 100,000 files on the in-memory fake: scanned, converted and
// capitalised, as a run does before it asks.
#include <benchmark/benchmark.h>

#include "bench/name_generator.h"
#include "convert/capitalization.h"
#include "sources/folder_scan.h"
#include "tests/support/fake_file_system.h"

namespace zuleko::bench {
namespace {

void FillMusicFolder(testing::FakeFileSystem& files, std::size_t count) {
  for (const std::string& name : DistinctNames(count, 4)) files.AddFile("C:\\Music\\" + name);
}

void BM_ScanConvertCapitalize(benchmark::State& state) {
  testing::FakeFileSystem files;
  FillMusicFolder(files, static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    list::RenamingList list;
    sources::ScanFolder("c:\\music", {}, list, files);
    convert::CapitalizeNewNames(list, files.Syntax());
    benchmark::DoNotOptimize(list.LineCount());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ScanConvertCapitalize)->Arg(100'000)->Unit(benchmark::kMillisecond);

// The fake's own listing, to tell its share of the figure above from the
// program's.
void BM_FakeListingAlone(benchmark::State& state) {
  testing::FakeFileSystem files;
  FillMusicFolder(files, static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(files.OpenFolder("c:\\music")->ListPlainFiles());
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FakeListingAlone)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zuleko::bench
