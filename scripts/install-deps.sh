#!/usr/bin/env bash
# Installs every Debian package that building, running and testing VELK-QVT needs.
# Checks first: when everything is present it does nothing (no apt-get update, no network).
#   scripts/install-deps.sh          what the normal build, the program and the tests need
#   scripts/install-deps.sh --fuzz   that, and clang with the libFuzzer runtime for the fuzz build (scripts/fuzz.sh)
set -euo pipefail

packages=(
  # tool chain (lld links the hundred programs of the build and its tests several times faster than ld)
  g++ cmake ninja-build pkg-config ccache lld
  # Qt 6.4 from Debian
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  qt6-connectivity-dev qt6-serialport-dev qt6-svg-dev libqt6svg6 qt6-qpa-plugins
  # the log archive: Qt SQL with its SQLite and PostgreSQL drivers; the tests start their own PostgreSQL server
  libqt6sql6-sqlite libqt6sql6-psql postgresql
  # the engines' client libraries, whose waits a signal ends
  libsqlite3-dev libpq-dev
  # unpacking the downloaded setup archive
  libzip-dev
  # the workbook export (.xlsx), and the zip reader that reads each workbook back before it takes its name
  libxlsxwriter-dev libminizip-dev
  # tests: headless display, fake system bus for the BlueZ agent, local HTTPS server
  xvfb xauth dbus python3-dbusmock openssl
  python3-openpyxl  # reads the exported workbooks back, a reader independent of the one that wrote them
  python3  # runs the local HTTPS server of the update tests (tests/services/update_server.py)
  # screenshots of the running program
  imagemagick x11-apps openbox xdotool
  # test protocols read back as text and rendered as pictures (pdftotext, pdftoppm)
  poppler-utils fonts-dejavu-core
  # German and English number formats in the tests
  locales
  # firmware images written at build time (scripts/make_firmware.py); the texts of Qt's standard dialogs in every
  # language of the program (qtbase_<code>.qm)
  python3 qt6-translations-l10n
  # the Debian package (CPack: dpkg-shlibdeps, xz) and its checks in the tests: desktop entry, AppStream data,
  # manual pages, lintian, bash completion
  dpkg-dev file xz-utils desktop-file-utils appstream man-db lintian bash-completion
)

# Only for the fuzz build: clang 14 and its runtimes (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer);
# llvm-symbolizer (from llvm-14, which clang-14 pulls in) turns sanitizer reports into file and line.
fuzz_packages=(
  clang-14 libclang-rt-14-dev llvm-14
)

if [ "${1:-}" = "--fuzz" ]; then
  packages+=("${fuzz_packages[@]}")
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "install-deps: installing ${missing[*]}" >&2
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The tests format numbers in a German and an English locale.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf8$'; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO sed -i -e 's/^# *\(de_DE.UTF-8 UTF-8\)/\1/' -e 's/^# *\(en_US.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  $SUDO locale-gen >/dev/null
fi
