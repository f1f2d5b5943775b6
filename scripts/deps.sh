#!/usr/bin/env bash
# Installs the Debian packages needed to build, run and test Quendralix.
# Skips apt-get entirely when everything is already present.
set -euo pipefail

packages=(
  cmake ninja-build g++ ccache pkg-config
  qtbase5-dev libqt5svg5-dev libqt5opengl5-dev qttools5-dev-tools
  libboost-dev libboost-regex-dev libboost-program-options-dev
  libpolyclipping-dev lib3mf-dev libzip-dev libusb-1.0-0-dev zlib1g-dev
  libcgal-dev libgmp-dev libmpfr-dev
  libgl1-mesa-dev libglu1-mesa-dev libgl1-mesa-dri
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth
  qttranslations5-l10n fonts-dejavu-core fonts-wqy-microhei
  openssl
)
# Extra packages a caller asks for (the fuzz script adds clang).
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

if [[ ${#missing[@]} -eq 0 ]]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo=""
if [[ $(id -u) -ne 0 ]]; then
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
