#!/usr/bin/env bash
# Runs a Windows program under Wine in the tests' prefix; the arguments that
# name files are given in their Windows form.
source "$(dirname "$0")/wine_test_lib.sh"
program=$1
shift
arguments=()
for argument in "$@"; do arguments+=("$(windows_path "$argument")"); done
wine "$program" "${arguments[@]}"
