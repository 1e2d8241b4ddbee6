// A failed invariant in a fuzz target: reported and turned into a crash, so
// that libFuzzer keeps the input that caused it.
#ifndef ZULEKO_TESTS_FUZZ_CHECK_H_
#define ZULEKO_TESTS_FUZZ_CHECK_H_

#include <cstdio>
#include <cstdlib>

#define ZULEKO_CHECK(condition)                                                              \
  do {                                                                                       \
    if (!(condition)) {                                                                      \
      std::fprintf(stderr, "%s:%d: invariant broken: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                          \
    }                                                                                        \
  } while (false)

#endif  // ZULEKO_TESTS_FUZZ_CHECK_H_
