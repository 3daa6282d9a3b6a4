#!/usr/bin/env bash
# Installs the Debian packages the project needs, only when something is missing.
# With the argument "fuzz", also clang and its libFuzzer runtime, for `make fuzz` only.
set -euo pipefail

packages=(
  g++ cmake ninja-build make ccache
  qt6-base-dev qt6-translations-l10n libqt6opengl6-dev libglu1-mesa-dev libgl1-mesa-dri
  libjpeg-dev libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth fonts-liberation2 fonts-dejavu-core
  python3 python3-ezdxf locales gdal-bin
  libreoffice-writer-nogui poppler-utils pandoc
)
fuzz_packages=(clang libclang-rt-dev)
if [ "${1:-}" = fuzz ]; then
  packages+=("${fuzz_packages[@]}")
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "install-deps: installing ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# The Italian numeric locale, for the tests that check files are written with '.'.
if ! locale -a 2>/dev/null | grep -qi '^it_IT\.utf-\?8$'; then
  echo "install-deps: generating it_IT.UTF-8"
  if [ -f /etc/locale.gen ]; then
    "${sudo_cmd[@]}" sed -i 's/^# *\(it_IT.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    grep -q '^it_IT.UTF-8 UTF-8' /etc/locale.gen || echo 'it_IT.UTF-8 UTF-8' | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
    "${sudo_cmd[@]}" locale-gen >/dev/null
  else
    "${sudo_cmd[@]}" localedef -i it_IT -f UTF-8 it_IT.UTF-8
  fi
fi
