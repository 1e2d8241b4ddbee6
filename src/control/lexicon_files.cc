#include "control/lexicon_files.h"

#include <exception>
#include <string>
#include <vector>

namespace zuleko::control {
namespace {

std::optional<convert::Lexicon> LoadPair(const std::string& stem, platform::FileSystem& files) {
  const std::string dic = stem + ".dic";
  const std::string aff = stem + ".aff";
  if (!files.FileExists(dic) || !files.FileExists(aff)) return std::nullopt;
  try {
    return convert::Lexicon::FromHunspell(files.ReadWholeFile(dic), files.ReadWholeFile(aff));
  } catch (const std::exception&) {
    // An unreadable dictionary is a missing one: the rules still convert.
    return std::nullopt;
  }
}

// Adds the words of `path` to `words`; false when it is missing or cannot
// be read.
bool AddWordsOf(const std::string& path, platform::FileSystem& files, convert::WordList& words,
                convert::WordList::Entries entries) {
  if (!files.FileExists(path)) return false;
  try {
    words.AddWords(files.ReadWholeFile(path), entries);
    return true;
  } catch (const std::exception&) {
    return false;  // as if it were not there
  }
}

}  // namespace

convert::WordList LoadEnglishWords(platform::FileSystem& files) {
  const text::PathSyntax& syntax = files.Syntax();
  std::vector<std::string> paths;
  if (const std::optional<std::string> own_path = files.OwnPath()) {
    paths.push_back(std::string(syntax.PathPrefix(*own_path)) + "zuleko.en_US.dic");
  }
  if (const char* folder = files.Traits().dictionary_folder) {
    paths.push_back(std::string(folder) + syntax.Separator() + "en_US.dic");
  }
  if (const char* list = files.Traits().english_word_list) paths.emplace_back(list);
  convert::WordList words;
  for (const std::string& path : paths) {
    if (AddWordsOf(path, files, words, convert::WordList::Entries::kSmallOnly)) break;
  }
  return words;
}

convert::WordList LoadOwnWords(platform::FileSystem& files) {
  convert::WordList words;
  for (const std::string& path : files.OwnWordFiles()) {
    AddWordsOf(path, files, words, convert::WordList::Entries::kAll);
  }
  return words;
}

std::optional<convert::Lexicon> LoadLexicon(platform::FileSystem& files) {
  const text::PathSyntax& syntax = files.Syntax();
  std::vector<std::string> stems;
  if (const std::optional<std::string> own_path = files.OwnPath()) {
    stems.push_back(std::string(syntax.PathPrefix(*own_path)) + "zuleko.ru_RU");
  }
  if (const char* folder = files.Traits().dictionary_folder) {
    stems.push_back(std::string(folder) + syntax.Separator() + "ru_RU");
  }
  for (const std::string& stem : stems) {
    if (std::optional<convert::Lexicon> lexicon = LoadPair(stem, files)) return lexicon;
  }
  return std::nullopt;
}

}  // namespace zuleko::control
