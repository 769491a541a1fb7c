#!/usr/bin/env bash
# Installs, builds and starts the program on the generated sample data.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
exec build/app/tarsil "$@"
