#!/usr/bin/env bash
# Installs every Debian package the project needs and sets the Firebird
# server mode so that several processes can share one database file.
# Idempotent: quiet and fast when everything is already in place.
set -euo pipefail

PACKAGES=(
  g++ cmake ninja-build ccache pkg-config python3
  qt6-base-dev libqt6sql6-mysql
  libfbclient2 firebird3.0-server-core firebird3.0-utils firebird-dev firebird3.0-server
  libpugixml-dev libzint-dev pxlib-dev mdbtools-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  poppler-utils fonts-dejavu-core fonts-liberation2
  zbar-tools php-cli xvfb openbox libxcb1-dev xdotool
  dbus-daemon at-spi2-core libatspi2.0-dev
  clang-14 libclang-rt-14-dev
)

SUDO=""
if [ "$(id -u)" != "0" ]; then SUDO="sudo"; fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# One server mode for every process on this machine (the main program, the
# side programs, the tests, isql-fb and gbak): SuperClassic lets them open
# the same file at the same time.
CONF=/etc/firebird/3.0/firebird.conf
if [ -f "$CONF" ]; then
  if ! grep -Eq '^[[:space:]]*ServerMode[[:space:]]*=[[:space:]]*SuperClassic[[:space:]]*$' "$CONF"; then
    $SUDO sed -i -E '/^[[:space:]]*ServerMode[[:space:]]*=/d' "$CONF"
    echo "ServerMode = SuperClassic" | $SUDO tee -a "$CONF" >/dev/null
    echo "Firebird: ServerMode = SuperClassic set in $CONF"
  fi
else
  echo "Firebird configuration $CONF not found" >&2
  exit 1
fi
