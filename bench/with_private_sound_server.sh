#!/usr/bin/env bash
# Starts a private PulseAudio with a null output named "out" (48 kHz, one channel; no rewinds,
# which its monitor would hear as cuts that no listener hears) in a folder of
# its own, runs the program given with its arguments against it, and removes the server and the
# folder again, whatever the program did.
#   bash bench/with_private_sound_server.sh build-bench/bench/sound_playback_probe qt 50
set -euo pipefail
folder="$(mktemp -d)"
server=""
cleanup() {
  if [[ -n "$server" ]]; then
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  fi
  rm -rf "$folder"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR="$folder" PULSE_SERVER="unix:$folder/native"
HOME="$folder" pulseaudio -n --daemonize=no --exit-idle-time=-1 --disable-shm=yes --system=no --use-pid-file=no \
  -L "module-null-sink sink_name=out rate=48000 channels=1 format=s16le norewinds=1" \
  -L "module-native-protocol-unix auth-anonymous=1 socket=$folder/native" >"$folder/server.log" 2>&1 &
server=$!
for _ in $(seq 100); do
  pactl info >/dev/null 2>&1 && break
  sleep 0.1
done
"$@"
