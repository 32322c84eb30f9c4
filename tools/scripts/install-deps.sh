#!/usr/bin/env bash
# Installs the Debian 12 packages that are missing for one purpose:
#   install-deps.sh run    building and running the program on a clinic PC (the PostgreSQL
#                          ODBC driver, but no database server: a clinic's server is set up apart)
#   install-deps.sh test   that, and what the tests need besides: the PostgreSQL server for their
#                          throw-away instance and socat for the cash-drawer port
set -euo pipefail
purpose="${1:-run}"
packages=(
  cmake g++ ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libqt6sql6-odbc qt6-serialport-dev
  unixodbc unixodbc-dev libsqliteodbc sqlite3 libsqlite3-dev libsodium-dev
  fonts-thai-tlwg libthai0 locales
  odbc-postgresql libpq-dev
)
case "$purpose" in
run) ;;
test) packages+=(postgresql socat) ;;
*)
  echo "usage: $0 run|test" >&2
  exit 2
  ;;
esac
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -q "${missing[@]}"
fi
