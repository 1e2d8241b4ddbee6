/*
 * Keeps named files in one folder, asked for once at construction; without that folder, or when
 * reading or writing a file throws, Read gives nothing and Write returns quietly.
 */
#include "control/compiled_cache.h"

#include <exception>

namespace zuleko::control {

CompiledCache::CompiledCache(platform::FileSystem& files)
    : files_(files), folder_(files.CacheFolder()) {}

std::optional<std::string> CompiledCache::Read(std::string_view name) {
  if (!folder_) return std::nullopt;
  try {
    return files_.ReadWholeFile(PathOf(name), platform::LinkAtName::kRefuse);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

void CompiledCache::Write(std::string_view name, std::string_view bytes) {
  if (!folder_ || !files_.MakeFolders(*folder_)) return;
  try {
    files_.WriteWholeFile(PathOf(name), bytes);
  } catch (const std::exception&) {
  }
}

std::string CompiledCache::PathOf(std::string_view name) const {
  // Both callers test folder_ first: an empty optional must not be dereferenced.
  return *folder_ + files_.Syntax().Separator() + std::string(name);
}

}  // namespace zuleko::control
