// One interface over the ways a name is converted: the fixed table and the
// smart converter of the /smart option. A run chooses one for each source
// and hands it down; the sources never ask which it is.
#ifndef ZULEKO_CONVERT_CONVERTER_H_
#define ZULEKO_CONVERT_CONVERTER_H_

#include <string>
#include <string_view>

#include "convert/lexicon.h"
#include "convert/smart_converter.h"
#include "text/path_syntax.h"

namespace zuleko::convert {

class Converter {
 public:
  virtual ~Converter() = default;

  // The new form of `path` into `out`, replacing what it held: only the
  // file-name part changes, the path prefix and the extension stay. Never
  // fails.
  virtual void ConvertFileName(std::string_view path, std::string& out) = 0;
  std::string ConvertFileName(std::string_view path) {
    std::string out;
    ConvertFileName(path, out);
    return out;
  }
  // The new form of a folder's bare name, all of it: a folder has no
  // extension, so "Vol. 2" and "Kino.live" are converted to their ends.
  virtual std::string ConvertFolderName(std::string_view name) = 0;
  // Whether the names it makes keep the letter case they were given, so that
  // no capitals pass goes over them.
  virtual bool KeepsLetterCase() const = 0;
};

// The fixed transliteration table, with or without its dictionary rows.
class TableConverter final : public Converter {
 public:
  TableConverter(bool no_dic, const text::PathSyntax& syntax) : no_dic_(no_dic), syntax_(syntax) {}

  void ConvertFileName(std::string_view path, std::string& out) override;
  using Converter::ConvertFileName;
  std::string ConvertFolderName(std::string_view name) override;
  bool KeepsLetterCase() const override { return false; }

 private:
  bool no_dic_;
  const text::PathSyntax& syntax_;
};

// Names as people write them, each word keeping its letter case.
class SmartNameConverter final : public Converter {
 public:
  // The lists must outlive this; without a lexicon the rules alone decide.
  SmartNameConverter(const SmartWordLists& lists, const text::PathSyntax& syntax)
      : smart_(lists), syntax_(syntax) {}

  void ConvertFileName(std::string_view path, std::string& out) override;
  using Converter::ConvertFileName;
  std::string ConvertFolderName(std::string_view name) override;
  bool KeepsLetterCase() const override { return true; }

 private:
  SmartConverter smart_;
  const text::PathSyntax& syntax_;
};

}  // namespace zuleko::convert

#endif  // ZULEKO_CONVERT_CONVERTER_H_
