#!/usr/bin/env bash
# Runs a check program under Wine in the tests' prefix, with a fresh, empty
# work folder of its own as its one argument (in its Windows form).
source "$(dirname "$0")/wine_test_lib.sh"
program=$1
folder=$(fresh_folder "$(basename "$program" .exe)")
wine "$program" "$(windows_path "$folder")"
