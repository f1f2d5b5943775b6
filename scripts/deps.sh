#!/usr/bin/env bash
# Installs the Debian packages needed to build, run and test Quendralix, and
# makes the German locale the locale tests switch to (a decimal comma).
# Skips apt-get and locale-gen entirely when everything is already present.
set -euo pipefail

packages=(
  cmake ninja-build g++ ccache pkg-config lld
  qtbase5-dev libqt5svg5-dev libqt5opengl5-dev qttools5-dev-tools
  libboost-dev libboost-regex-dev libboost-program-options-dev
  libpolyclipping-dev lib3mf-dev libzip-dev libusb-1.0-0-dev zlib1g-dev
  libcgal-dev libgmp-dev libmpfr-dev
  libgl1-mesa-dev libglu1-mesa-dev libgl1-mesa-dri
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth
  qttranslations5-l10n fonts-dejavu-core fonts-wqy-microhei
  openssl locales
)
# Extra packages a caller asks for (the fuzz script adds clang).
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

sudo=""
if [[ $(id -u) -ne 0 ]]; then
  sudo="sudo"
fi

if [[ ${#missing[@]} -gt 0 ]]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The number readers are tested under a locale whose decimal separator is a
# comma; Debian's locales package lists it in /etc/locale.gen, commented out.
locale_name="de_DE.UTF-8"
if ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
  echo "Making the locale $locale_name"
  if grep -q "^# *$locale_name UTF-8" /etc/locale.gen 2>/dev/null; then
    $sudo sed -i "s/^# *\($locale_name UTF-8\)/\1/" /etc/locale.gen
  elif ! grep -q "^$locale_name UTF-8" /etc/locale.gen 2>/dev/null; then
    echo "$locale_name UTF-8" | $sudo tee -a /etc/locale.gen >/dev/null
  fi
  $sudo locale-gen >/dev/null
fi
