// The converter for names as people write them (the /smart option): each
// Latin word is read whatever its letter case, by the usual ways of
// transliterating Russian; where the spelling is ambiguous, the reading that a
// Russian lexicon knows wins, and otherwise the most likely one by the rules.
#ifndef ZULEKO_CONVERT_SMART_CONVERTER_H_
#define ZULEKO_CONVERT_SMART_CONVERTER_H_

#include <string>
#include <string_view>
#include <unordered_map>

#include "convert/latin_readings.h"
#include "convert/lexicon.h"
#include "convert/word_list.h"
#include "text/path_syntax.h"

namespace zuleko::convert {

// What the converter chooses with; each may be null, and each must outlive
// the converter.
struct SmartWordLists {
  const Lexicon* russian = nullptr;   // without it the rules alone decide
  const WordList* english = nullptr;  // Latin words that may stay English
  const WordList* own = nullptr;      // the user's words: they win over all
};

class SmartConverter {
 public:
  explicit SmartConverter(const SmartWordLists& lists) : lists_(lists) {}
  explicit SmartConverter(const Lexicon* lexicon) : SmartConverter(SmartWordLists{lexicon}) {}

  // Rewrites the Latin words of the file-name part of `path`; each keeps the
  // letter case it was written in (Title, CAPITALS or small). Latin that is
  // no transliteration stays as it is: a word in mixed case (DVDRip,
  // McCartney), a Roman number (II, XIV, and I after a name), a release tag
  // (HD, feat, remix), letters joined to digits (720p, CD1, T-34), a known
  // extension before the last one (.tar.gz); so do the path prefix, the
  // extension, digits, punctuation, underscores and every letter that is not
  // Latin. A letter followed by a dot is an initial. Never fails.
  std::string ConvertFileName(std::string_view path, const text::PathSyntax& syntax);
  // The same for a folder's bare name, all of which is read: a folder has no
  // extension.
  std::string ConvertFolderName(std::string_view name);

 private:
  // Appends the words of `text` to `out`, each read as ConvertFileName says.
  void AppendWords(std::string_view text, std::string& out);
  // The Cyrillic reading of a word in small Latin letters, in small letters;
  // remembered, since collections repeat their words.
  struct WordReading {
    std::string cyrillic;
    bool known = false;  // a word of the user's or of the Russian lexicon
  };
  const WordReading& ReadWord(const std::string& small_latin, ReadingHints hints);
  WordStanding StandingOf(const std::string& cyrillic) const;
  // Whether a Latin word is English rather than Russian written in Latin.
  bool IsEnglish(const std::string& small_latin, const WordReading& reading) const;

  SmartWordLists lists_;
  std::unordered_map<std::string, WordReading> read_words_;
};

}  // namespace zuleko::convert

#endif  // ZULEKO_CONVERT_SMART_CONVERTER_H_
