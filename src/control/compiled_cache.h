// The user's cache folder (FileSystem::CacheFolder), where /smart keeps the
// compiled forms of its word lists: read in a few milliseconds where parsing
// the dictionary takes a good part of a second. Each compiled form names the
// source it was made from and checks itself, so that a stale or damaged one
// is simply made again; nothing in the cache is ever needed.
#ifndef ZULEKO_CONTROL_COMPILED_CACHE_H_
#define ZULEKO_CONTROL_COMPILED_CACHE_H_

#include <optional>
#include <string>
#include <string_view>

#include "platform/file_system.h"

namespace zuleko::control {

class CompiledCache {
 public:
  explicit CompiledCache(platform::FileSystem& files);

  // The content of the cache file `name`; nothing when there is no cache
  // folder or the file is missing or cannot be read. A link at its name is
  // not followed.
  std::optional<std::string> Read(std::string_view name);

  // Puts `bytes` in the cache file `name`, whole or not at all, making the
  // folder first. A cache that cannot be written only costs a later run the
  // time to compile again, so a failure is passed over.
  void Write(std::string_view name, std::string_view bytes);

 private:
  std::string PathOf(std::string_view name) const;

  platform::FileSystem& files_;
  std::optional<std::string> folder_;
};

}  // namespace zuleko::control

#endif  // ZULEKO_CONTROL_COMPILED_CACHE_H_
