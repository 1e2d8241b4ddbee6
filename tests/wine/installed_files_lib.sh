# Shared by the tests of the installer: where it puts things in the user's
# profile, in their Windows form. Sourced after wine_test_lib.sh.

readonly UNINSTALL_KEY='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\ZuLeKo'
readonly GIVE_BACK_SHORTCUT_NAME="ZuLeKo - вернуть старые имена.lnk"

# A folder of the user's profile by its variable (LOCALAPPDATA...), in its
# Windows form, and the Unix path of a Windows path.
user_folder() { wine cmd /c echo "%$1%" | tr -d '\r'; }
unix_path() { wine winepath -u "$1" | tr -d '\r'; }

installed_program_folder() { printf '%s' "$(user_folder LOCALAPPDATA)\\Programs\\ZuLeKo"; }
start_menu_folder() {
  printf '%s' "$(user_folder APPDATA)\\Microsoft\\Windows\\Start Menu\\Programs\\ZuLeKo"
}
send_to_folder() { printf '%s' "$(user_folder APPDATA)\\Microsoft\\Windows\\SendTo"; }
