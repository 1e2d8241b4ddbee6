/*
 * Passes each conversion on to the table's functions or the smart converter, with the settings
 * held since construction.
 */
#include "convert/converter.h"

#include "convert/name_converter.h"

namespace zuleko::convert {

void TableConverter::ConvertFileName(std::string_view path, std::string& out) {
  // The namespace is named because inside the class the bare name finds only the members.
  convert::ConvertFileName(path, no_dic_, syntax_, out);
}

std::string TableConverter::ConvertFolderName(std::string_view name) {
  return convert::ConvertFolderName(name, no_dic_, syntax_);
}

void SmartNameConverter::ConvertFileName(std::string_view path, std::string& out) {
  out = smart_.ConvertFileName(path, syntax_);
}

std::string SmartNameConverter::ConvertFolderName(std::string_view name) {
  return smart_.ConvertFolderName(name);
}

}  // namespace zuleko::convert
