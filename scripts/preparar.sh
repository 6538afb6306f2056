#!/usr/bin/env bash
# Installs the Debian packages the build needs, when some are missing.
set -eu
paquetes=(cmake ninja-build g++ libgtest-dev libgmock-dev libbenchmark-dev libpng-dev zlib1g-dev pkg-config
          libegl-dev libopengl-dev libgl-dev libgl1-mesa-dri libegl-mesa0 libfreetype-dev fonts-dejavu-core
          libsdl2-dev xvfb libx11-6 libxtst6 python3)
faltan=()
for p in "${paquetes[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || faltan+=("$p")
done
[ ${#faltan[@]} -eq 0 ] && exit 0
echo "Instalando: ${faltan[*]}"
if [ "$(id -u)" = 0 ]; then sudo=""; elif command -v sudo >/dev/null; then sudo="sudo"; else
  echo "Faltan paquetes y no hay permisos para instalarlos: ${faltan[*]}" >&2; exit 1; fi
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${faltan[@]}"
