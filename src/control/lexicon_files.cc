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

}  // namespace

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
