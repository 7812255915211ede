#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need; only those missing.
set -euo pipefail

PACKAGES=(
  cmake ninja-build ccache g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev libqt6sql6-sqlite libsqlite3-dev qt6-multimedia-dev
  libjpeg62-turbo-dev libpng-dev libgif-dev libcurl4-openssl-dev libuemf-dev
  libgl-dev libglu1-mesa libglu1-mesa-dev libgl1-mesa-dri
  xvfb xauth fonts-liberation2 fonts-dejavu-core
  # Han and Kana for the Chinese and Japanese texts; Hebrew is in Liberation Sans, Arabic in
  # DejaVu Sans, on which the forms' font falls back.
  fonts-noto-cjk
  clang libclang-rt-14-dev libgtest-dev libgmock-dev libbenchmark-dev
  poppler-utils ghostscript emf2svg libwmf-bin netpbm giflib-tools libjpeg-turbo-progs
  pngcheck libxml2-utils python3-xlrd qpdf xdg-utils
  # The peers some benchmarks compare against: bench/ only, built when found; the library
  # never uses them.
  libqcustomplot-dev qt6-charts-dev
  python3-contourpy python3-numpy python3-pyftpdlib
  python3-scipy
  zlib1g-dev
  qt6-translations-l10n
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "deps.sh: installing ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
