#!/usr/bin/env bash
# Installs, non-interactively and only when missing, every Debian package the build and tests need.
# Nothing else is downloaded. `--example`: only what the example run builds (scripts/run-example.sh):
# the compiler, CMake and the libraries of the calculation module and the task files, without the
# desktop (Qt), the benchmarks and clang.
set -euo pipefail

example_packages=(
  build-essential cmake ninja-build ccache pkg-config
  libgtest-dev libgmock-dev
  libeigen3-dev libpugixml-dev libsqlite3-dev sqlite3 libzip-dev libcurl4-openssl-dev libicu-dev
  locales
)
packages=(
  "${example_packages[@]}"
  libbenchmark-dev zip unzip
  qt6-base-dev qt6-qpa-plugins qt6-translations-l10n libgl-dev fonts-liberation xvfb xauth
  openbox xdotool x11-utils poppler-utils imagemagick libpodofo-dev
  clang libclang-rt-dev
)
if [ "${1:-}" = "--example" ]; then
  packages=("${example_packages[@]}")
fi

sudo_cmd=""
if [ "$(id -u)" -ne 0 ]; then sudo_cmd="sudo"; fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The tests compare a run under the Czech locale with one under C.UTF-8: the locale must exist.
if ! locale -a 2>/dev/null | grep -qix 'cs_CZ\.utf-\?8'; then
  echo "setup: generating the cs_CZ.UTF-8 locale"
  $sudo_cmd localedef -i cs_CZ -c -f UTF-8 cs_CZ.UTF-8
fi
# The documents' dates are checked under an English locale as well.
if ! locale -a 2>/dev/null | grep -qix 'en_US\.utf-\?8'; then
  echo "setup: generating the en_US.UTF-8 locale"
  $sudo_cmd localedef -i en_US -c -f UTF-8 en_US.UTF-8
fi
