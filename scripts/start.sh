#!/usr/bin/env bash
# Installs what is missing, builds Pixen and starts it. Without a display it starts the
# program on a virtual screen (Xvfb) and says so.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
bash scripts/setup.sh
cmake --preset default
cmake --build --preset default --target pixen
if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} ]]; then
  echo "No display found: starting Pixen on a virtual screen (Xvfb). Nothing will appear here;" \
       "stop it with Ctrl+C."
  if [[ -z ${XDG_RUNTIME_DIR:-} ]]; then
    XDG_RUNTIME_DIR=$(mktemp -d)
    export XDG_RUNTIME_DIR
  fi
  exec xvfb-run -a -s "-screen 0 1280x1024x24" build/pixen
fi
exec build/pixen
