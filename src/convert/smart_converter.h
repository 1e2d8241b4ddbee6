// The converter for names as people write them (the /smart option): each
// Latin word is read whatever its letter case, by the usual ways of
// transliterating Russian; where the spelling is ambiguous, the reading that a
// Russian lexicon knows wins, and otherwise the most likely one by the rules.
#ifndef ZULEKO_CONVERT_SMART_CONVERTER_H_
#define ZULEKO_CONVERT_SMART_CONVERTER_H_

#include <string>
#include <string_view>
#include <unordered_map>

#include "convert/lexicon.h"
#include "text/path_syntax.h"

namespace zuleko::convert {

class SmartConverter {
 public:
  // `lexicon` may be null: then the rules alone decide. It must outlive the
  // converter.
  explicit SmartConverter(const Lexicon* lexicon) : lexicon_(lexicon) {}

  // Rewrites the Latin words of the file-name part of `path`; each keeps the
  // letter case it was written in (Title, CAPITALS or small). A word in
  // mixed case (DVDRip, McCartney) is no transliteration and stays as it is,
  // as does a Roman number in capitals (II, XIV);
  // so do the path prefix, the extension, digits, punctuation, underscores
  // and every letter that is not Latin. Never fails.
  std::string ConvertFileName(std::string_view path, const text::PathSyntax& syntax);
  // The same for a folder's bare name, all of which is read: a folder has no
  // extension.
  std::string ConvertFolderName(std::string_view name);

 private:
  // Appends the words of `text` to `out`, each read as ConvertFileName says.
  void AppendWords(std::string_view text, std::string& out);
  // The Cyrillic reading of a word in small Latin letters, in small letters;
  // remembered, since collections repeat their words.
  const std::string& ReadWord(const std::string& small_latin);
  bool Knows(const std::string& cyrillic) const;

  const Lexicon* lexicon_;
  std::unordered_map<std::string, std::string> read_words_;
};

}  // namespace zuleko::convert

#endif  // ZULEKO_CONVERT_SMART_CONVERTER_H_
