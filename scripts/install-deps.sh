#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test, when
# any is missing. Uses sudo when not run as root.
# --sound-reference: also Qt Multimedia with its GStreamer plugins and
# PulseAudio's own library, which only the sound benchmarks' references use.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-qpa-plugins qt6-translations-l10n
  libsdl2-dev libavformat-dev libavcodec-dev libswresample-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth fonts-dejavu-core
  openbox wmctrl xdotool
  libxdamage-dev
  pulseaudio ffmpeg
)
if [[ ${1:-} == --sound-reference ]]; then
  packages+=(libpulse-dev qt6-multimedia-dev gstreamer1.0-plugins-base gstreamer1.0-plugins-good
    gstreamer1.0-plugins-ugly gstreamer1.0-libav)
fi

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}"
