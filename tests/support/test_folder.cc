/*
 * Gives tests a private scratch folder on the real disk and plain ways to fill and inspect it. The
 * constructor creates the folder and keeps its path, which every other method joins names to, and
 * the destructor deletes the tree. Failing to make the folder or write a file throws, so a test
 * stops there instead of running on a half-built setup.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "tests/support/test_support.h"

namespace zuleko::testing {

namespace fs = std::filesystem;

TestFolder::TestFolder() {
  std::string pattern = (fs::temp_directory_path() / "zuleko-test-XXXXXX").string();
  // mkdtemp overwrites the six X's in place, so the pattern has to be a writable string and is
  // kept only after the call.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TestFolder::~TestFolder() {
  std::error_code ignored;
  // A test may have taken permissions away from the folder, and without them its entries could not
  // be removed. Errors go into a variable because a destructor must not throw.
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
  fs::remove_all(path_, ignored);
}

void TestFolder::Write(std::string_view name, std::string_view content) const {
  const fs::path file = fs::path(path_) / std::string(name);
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

std::string TestFolder::Read(std::string_view name) const {
  std::ifstream in(fs::path(path_) / std::string(name), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool TestFolder::Exists(std::string_view name) const {
  struct stat st {};
  // lstat does not follow links, so a symbolic link whose target is gone still exists here.
  return lstat((fs::path(path_) / std::string(name)).c_str(), &st) == 0;
}

std::vector<std::string> NamesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  // directory_iterator promises no order.
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> TestFolder::Names(std::string_view subfolder) const {
  return NamesIn((fs::path(path_) / std::string(subfolder)).string());
}

}  // namespace zuleko::testing
