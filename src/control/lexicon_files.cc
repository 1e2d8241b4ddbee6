#include "control/lexicon_files.h"

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "control/compiled_cache.h"

namespace zuleko::control {
namespace {

// The names of the compiled forms in the cache folder.
constexpr std::string_view kCompiledLexicon = "ru_RU.compiled";
constexpr std::string_view kCompiledEnglishWords = "en_US.compiled";

// The whole content of `path`; nothing when it is missing or unreadable.
std::optional<std::string> ContentOf(const std::string& path, platform::FileSystem& files) {
  if (!files.FileExists(path)) return std::nullopt;
  try {
    return files.ReadWholeFile(path);
  } catch (const std::exception&) {
    return std::nullopt;  // as if it were not there
  }
}

// What names the current versions of the files at `paths`, for the cache to
// tell whether what it keeps was made from them; nothing when a version
// cannot be told (then nothing is cached).
std::optional<std::string> SourceKey(const std::vector<std::string>& paths,
                                     platform::FileSystem& files) {
  std::string key;
  for (const std::string& path : paths) {
    const std::optional<std::string> version = files.VersionOf(path);
    if (!version) return std::nullopt;
    key.append(path).append(" ").append(*version).append(" ");
  }
  if (key.find('\n') != std::string::npos) return std::nullopt;  // the key is one line
  return key;
}

std::optional<convert::Lexicon> LoadPair(const std::string& stem, platform::FileSystem& files) {
  const std::string dic = stem + ".dic";
  const std::string aff = stem + ".aff";
  if (!files.FileExists(dic) || !files.FileExists(aff)) return std::nullopt;
  const std::optional<std::string> source_key = SourceKey({dic, aff}, files);
  CompiledCache cache(files);
  if (source_key) {
    if (std::optional<std::string> compiled = cache.Read(kCompiledLexicon)) {
      if (std::optional<convert::Lexicon> kept =
              convert::Lexicon::FromCompiled(std::move(*compiled), *source_key)) {
        return kept;
      }
    }
  }
  // An unreadable dictionary is a missing one: the rules still convert.
  const std::optional<std::string> dic_text = ContentOf(dic, files);
  const std::optional<std::string> aff_text = ContentOf(aff, files);
  if (!dic_text || !aff_text) return std::nullopt;
  std::optional<convert::Lexicon> lexicon = convert::Lexicon::FromHunspell(*dic_text, *aff_text);
  if (lexicon && source_key) cache.Write(kCompiledLexicon, lexicon->Compiled(*source_key));
  return lexicon;
}

// Where a dictionary file named `name` may stand, in the order looked at:
// beside the program as "zuleko.<name>" (what the Windows packages ship),
// then in the system's dictionary folder.
std::vector<std::string> DictionaryPlaces(std::string_view name, platform::FileSystem& files) {
  const text::PathSyntax& syntax = files.Syntax();
  std::vector<std::string> places;
  if (const std::optional<std::string> own_path = files.OwnPath()) {
    places.push_back(std::string(syntax.PathPrefix(*own_path)) + "zuleko." + std::string(name));
  }
  if (const char* folder = files.Traits().dictionary_folder) {
    places.push_back(std::string(folder) + syntax.Separator() + std::string(name));
  }
  return places;
}

}  // namespace

convert::WordList LoadEnglishWords(platform::FileSystem& files) {
  std::vector<std::string> paths = DictionaryPlaces("en_US.dic", files);
  if (const char* list = files.Traits().english_word_list) paths.emplace_back(list);
  for (const std::string& path : paths) {
    if (!files.FileExists(path)) continue;
    const std::optional<std::string> source_key = SourceKey({path}, files);
    CompiledCache cache(files);
    if (source_key) {
      if (std::optional<std::string> compiled = cache.Read(kCompiledEnglishWords)) {
        if (std::optional<convert::WordList> kept =
                convert::WordList::FromCompiled(std::move(*compiled), *source_key)) {
          return std::move(*kept);
        }
      }
    }
    const std::optional<std::string> source = ContentOf(path, files);
    if (!source) continue;
    convert::WordList words;
    words.AddWords(*source, convert::WordList::Entries::kSmallOnly);
    if (source_key) cache.Write(kCompiledEnglishWords, words.Compiled(*source_key));
    return words;
  }
  return {};
}

convert::WordList LoadOwnWords(platform::FileSystem& files) {
  convert::WordList words;
  for (const std::string& path : files.OwnWordFiles()) {
    if (const std::optional<std::string> text = ContentOf(path, files)) words.AddWords(*text);
  }
  return words;
}

std::optional<convert::Lexicon> LoadLexicon(platform::FileSystem& files) {
  for (const std::string& stem : DictionaryPlaces("ru_RU", files)) {
    if (std::optional<convert::Lexicon> lexicon = LoadPair(stem, files)) return lexicon;
  }
  return std::nullopt;
}

}  // namespace zuleko::control
