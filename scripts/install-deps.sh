#!/usr/bin/env bash
# Installs the Debian packages the game, its tools, tests and benchmarks need; does nothing when all are present.
set -euo pipefail

packages=(
  build-essential g++ cmake ninja-build pkg-config git ccache
  libsqlite3-dev sqlite3 libxml2-dev libcurl4-openssl-dev libc-ares-dev zlib1g-dev libdeflate-dev
  libpng-dev libjpeg-dev libfreetype-dev libogg-dev libvorbis-dev libopenal-dev
  libirrlicht-dev libglew-dev libgl-dev libglu1-mesa-dev libx11-dev libxxf86vm-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  xvfb xauth libgl1-mesa-dri mesa-utils
  fonts-dejavu-core fonts-dejavu-extra
  clang libclang-rt-14-dev xplanet-images
  libssl-dev
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
