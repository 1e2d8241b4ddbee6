// Looks into the built zuleko.exe, loaded as data: every help text comes out
// of its string table, through the platform's loader, exactly as the source
// file holds it (tabs, CR LF, quotes, Cyrillic letters), and the version
// resource names the product and its version.
// Usage: resources_check.exe <path of zuleko.exe>; exit code 0 when all hold.
#include <windows.h>

#include <cstdio>
#include <string>

#include "control/help.h"
#include "control/program_identity.h"
#include "platform/embedded_help_texts.h"
#include "platform/win32/conversation/win32_conversation.h"
#include "platform/win32/wide_text.h"
#include "text/cp1251.h"

namespace {

using zuleko::platform::Narrow;

bool CheckHelpText(zuleko::platform::Conversation& conversation, int id) {
  // The loader's buffer holds 1,023 characters and the closing NUL.
  const std::string expected =
      zuleko::text::Utf8ToCp1251(zuleko::platform::EmbeddedHelpText(id)).value().substr(0, 1023);
  const std::string loaded = conversation.LoadHelpText(id);
  if (loaded == expected) return true;
  std::size_t at = 0;
  while (at < loaded.size() && at < expected.size() && loaded[at] == expected[at]) ++at;
  std::printf("help text %d: %zu bytes loaded, %zu expected, first difference at %zu\n", id,
              loaded.size(), expected.size(), at);
  return false;
}

std::string VersionString(const std::string& version_info, const wchar_t* name) {
  const std::wstring key = std::wstring(L"\\StringFileInfo\\041904B0\\") + name;
  void* value = nullptr;
  UINT length = 0;
  if (!VerQueryValueW(version_info.data(), key.c_str(), &value, &length) || length == 0) return {};
  return Narrow(static_cast<const wchar_t*>(value)).value_or("");
}

bool CheckVersion(const wchar_t* program) {
  const DWORD size = GetFileVersionInfoSizeW(program, nullptr);
  std::string info(size, '\0');
  if (size == 0 || !GetFileVersionInfoW(program, 0, size, info.data())) {
    std::printf("no version resource\n");
    return false;
  }
  const std::string product = VersionString(info, L"ProductName");
  const std::string version = VersionString(info, L"ProductVersion");
  if (product == zuleko::control::kProgramName && version == zuleko::control::kProgramVersion) {
    return true;
  }
  std::printf("version resource: product \"%s\", version \"%s\"\n", product.c_str(),
              version.c_str());
  return false;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) {
    std::printf("usage: resources_check <zuleko.exe>\n");
    return 2;
  }
  const HMODULE program =
      LoadLibraryExW(argv[1], nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  if (program == nullptr) {
    std::printf("cannot load the program's resources (%lu)\n", GetLastError());
    return 1;
  }
  zuleko::platform::Win32Conversation conversation(program);
  bool all_hold = true;
  for (int id : {zuleko::control::kHelpUsageText, zuleko::control::kHelpOptionsText,
                 zuleko::control::kHelpNotesText, zuleko::control::kHelpAddedOptionsText}) {
    all_hold = CheckHelpText(conversation, id) && all_hold;
  }
  if (!conversation.LoadHelpText(1).empty()) {
    std::printf("an identifier without a text gives a text\n");
    all_hold = false;
  }
  all_hold = CheckVersion(argv[1]) && all_hold;
  FreeLibrary(program);
  std::printf(all_hold ? "resources: all hold\n" : "resources: FAILED\n");
  return all_hold ? 0 : 1;
}
