#!/usr/bin/env bash
# Checks of the Debian package, one step per ctest test:
#   check_package.sh build    BUILD_DIR CHECK_DIR     CPack builds the package into CHECK_DIR and it is unpacked
#   check_package.sh validate BUILD_DIR CHECK_DIR     desktop entry, AppStream data, manual pages
#   check_package.sh lintian  BUILD_DIR CHECK_DIR     no lintian error
#   check_package.sh run      BUILD_DIR CHECK_DIR VERSION   --version and bash completion from the unpacked tree
set -euo pipefail
step=$1 build=$2 dir=$3 version=${4:-}
root=$dir/root
fail() { echo "FAIL: $*" >&2; exit 1; }
package() { ls "$dir"/velk-qvt_*.deb; }

case $step in
build)
    rm -rf "$dir"
    mkdir -p "$dir"
    cpack -G DEB --config "$build/CPackConfig.cmake" -B "$dir" >"$dir/cpack.log" 2>&1 || { cat "$dir/cpack.log"; fail cpack; }
    deb=$(package)
    dpkg-deb -x "$deb" "$root"
    ls -l "$deb"
    dpkg-deb -f "$deb" Package Version Architecture Maintainer Depends Recommends
    [ "$(dpkg-deb -f "$deb" Architecture)" = "$(dpkg --print-architecture)" ] || fail "wrong architecture"
    # Run-time dependencies only: no development package, and the Qt libraries found in the binaries.
    depends=$(dpkg-deb -f "$deb" Depends)
    ! grep -q -- '-dev\b' <<<"$depends" || fail "build-only dependency in: $depends"
    grep -q 'libqt6widgets6' <<<"$depends" || fail "no Qt dependency read from the binaries: $depends"
    grep -q 'bluez' <<<"$(dpkg-deb -f "$deb" Recommends)" || fail "BlueZ not recommended"
    # The protocols embed DejaVu for the Cyrillic and Latin letters of every language.
    grep -q 'fonts-dejavu-core' <<<"$depends" || fail "no dependency on the protocol's fonts: $depends"
    outside=$(dpkg-deb -c "$deb" | awk '{print $6}' | grep -v -e '^\./$' -e '^\./usr/' || true)
    [ -z "$outside" ] || fail "files outside /usr: $outside"
    ;;
validate)
    desktop-file-validate "$root/usr/share/applications/velk-qvt.desktop"
    appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml
    # Name, comment and summary in every language of the program besides English.
    for code in de es fr it ru pl; do
        for key in GenericName Comment Keywords; do
            grep -q "^$key\[$code\]=" "$root/usr/share/applications/velk-qvt.desktop" || fail "desktop entry: no $key[$code]"
        done
        grep -q "<summary xml:lang=\"$code\">" "$root"/usr/share/metainfo/*.metainfo.xml || fail "AppStream: no summary in $code"
    done
    # The screenshots it names are the ones kept in packaging/screenshots/ (published below the home page).
    for image in $(sed -n 's|.*<image>.*/\([^/<]*\)</image>.*|\1|p' "$root"/usr/share/metainfo/*.metainfo.xml); do
        [ -f "$(dirname "$0")/../../packaging/screenshots/$image" ] || fail "no screenshot $image"
    done
    for page in "$root"/usr/share/man/man1/*.1.gz; do
        # Formatting warnings of groff, and the sections a manual page is expected to have.
        warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null) || fail "man $page"
        [ -z "$warnings" ] || fail "$page: $warnings"
        text=$(zcat "$page")
        for section in NAME SYNOPSIS DESCRIPTION "EXIT STATUS" EXAMPLES; do
            grep -q "^\.SH \"\{0,1\}$section" <<<"$text" || fail "$page has no $section"
        done
    done
    # velk-qvt-cli's page in every language of its help, as well formatted.
    for code in de es fr it ru pl; do
        page="$root/usr/share/man/$code/man1/velk-qvt-cli.1.gz"
        [ -f "$page" ] || fail "no manual page $page"
        warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null) || fail "man $page"
        [ -z "$warnings" ] || fail "$page: $warnings"
    done
    ;;
lintian)
    lintian --fail-on error --display-level '>=warning' --tag-display-limit 0 "$(package)"
    ;;
run)
    # The unpacked programs, without a display for the window program.
    for program in velk-qvt velk-qvt-cli; do
        out=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen "$root/usr/bin/$program" --version)
        [ "$out" = "$program $version" ] || fail "$program --version printed \"$out\", not \"$program $version\""
    done
    # Tab completion of the installed script with the unpacked program: commands, options, --family values and
    # the port number of a published port.
    ports=$(mktemp -d)
    trap 'rm -rf "$ports"' EXIT
    mkdir -p "$ports/velk-qvt/ports"
    ln -s /dev/null "$ports/velk-qvt/ports/com231"
    completions=$(XDG_RUNTIME_DIR=$ports PATH=$root/usr/bin:$PATH bash -c '
        source /usr/share/bash-completion/bash_completion
        source "$1"
        complete_line() {
            read -ra COMP_WORDS <<<"$1"
            [[ $1 == *" " ]] && COMP_WORDS+=("")
            COMP_CWORD=$((${#COMP_WORDS[@]} - 1)) COMP_LINE=$1 COMP_POINT=${#1} COMPREPLY=()
            _velk_qvt_cli
            echo "$1 => ${COMPREPLY[*]}"
        }
        complete_line "velk-qvt-cli do"
        complete_line "velk-qvt-cli info --fa"
        complete_line "velk-qvt-cli info --family vorlas"
        complete_line "velk-qvt-cli info --port "
        complete_line "velk-qvt-cli set --port 1 unit-t"
        complete_line "velk-qvt-cli set --port 1 unit-temperature "
    ' bash "$root/usr/share/bash-completion/completions/velk-qvt-cli")
    echo "$completions"
    grep -qx "velk-qvt-cli do => download" <<<"$completions" || fail "command not completed"
    grep -qx "velk-qvt-cli info --fa => --family" <<<"$completions" || fail "option not completed"
    grep -qx "velk-qvt-cli info --family vorlas => vorlasf6" <<<"$completions" || fail "family not completed"
    grep -q "^velk-qvt-cli info --port  => .*\b231\b" <<<"$completions" || fail "port number not completed"
    grep -qx "velk-qvt-cli set --port 1 unit-t => unit-temperature" <<<"$completions" || fail "setting not completed"
    grep -qx "velk-qvt-cli set --port 1 unit-temperature  => " <<<"$completions" || fail "setting offered as value"
    ;;
*)
    fail "unknown step $step"
    ;;
esac
