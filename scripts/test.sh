#!/usr/bin/env bash
# Installs, builds and runs every test: under the settings the script runs
# with, then once more under the users' Polish settings (a decimal comma).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
# Both runs go to the end; a failure in either fails the script.
status=0
ctest --test-dir build --output-on-failure --parallel "$(nproc)" --timeout 300 || status=1
LANG=pl_PL.UTF-8 LC_ALL=pl_PL.UTF-8 \
  ctest --test-dir build --output-on-failure --parallel "$(nproc)" --timeout 300 || status=1
exit "$status"
