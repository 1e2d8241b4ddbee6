#!/usr/bin/env bash
# Runs a Windows program that opens windows under Wine, on an X server of its
# own, in the tests' prefix.
source "$(dirname "$0")/wine_test_lib.sh"
source "$(dirname "$0")/x_server_lib.sh"
start_x_server
wine "$@"
