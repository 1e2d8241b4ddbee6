// What both contract suites share: a kind of world a suite runs in, named in
// its tests' names, and how to make one.
#ifndef ZULEKO_TESTS_PLATFORM_WORLD_KIND_H_
#define ZULEKO_TESTS_PLATFORM_WORLD_KIND_H_

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

namespace zuleko::platform {

template <typename World>
struct WorldKind {
  const char* name;
  std::unique_ptr<World> (*make)();
};

template <typename World>
void PrintTo(const WorldKind<World>& kind, std::ostream* os) {
  *os << kind.name;
}

// Names each instance of a suite after its world.
struct WorldName {
  template <typename World>
  std::string operator()(const ::testing::TestParamInfo<WorldKind<World>>& info) const {
    return info.param.name;
  }
};

}  // namespace zuleko::platform

#endif  // ZULEKO_TESTS_PLATFORM_WORLD_KIND_H_
