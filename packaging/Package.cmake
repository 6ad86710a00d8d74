# The Debian package, built by CPack from the install rules:  cmake --build build --target package
# Its runtime dependencies are read from the binaries (dpkg-shlibdeps), plus the Qt plug-ins the program loads at
# run time; BlueZ (real Bluetooth) and Qt's German texts are recommended. Everything goes below /usr.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "velk-qvt")
set(CPACK_PACKAGE_VENDOR "VELK-QVT developers")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "${VELKQVT_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "configure pressure gauges and read out their data loggers")
# Lines of the extended description stay below 80 characters.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "VELK-QVT is the program with which a service technician configures VELK\n"
    "handheld digital pressure gauges and reads out their data loggers: the Tesmo\n"
    "HTM4100 over a USB serial port, the Vorla HTM4400 and the VorlaSF6 RXD-700-M\n"
    "over Bluetooth. It reads and changes settings, units, alarms and the sensor\n"
    "adjustment, downloads logs, exports them as CSV and updates the firmware.\n"
    "velk-qvt-cli does the same from scripts and test benches; velk-qvt-sim runs\n"
    "simulated instruments.\n"
    "Serial ports need membership of the group dialout (sudo adduser $USER dialout,\n"
    "then log in again).")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VELKQVT_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION "electronics")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so dpkg-shlibdeps cannot see them: the window system plug-ins, the SVG image plug-in that
# draws the program's pictures, and the fonts the PDF protocol and record sheet embed (DejaVu, which covers the
# Latin and Cyrillic letters of every language of the program).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6svg6, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "bluez, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "bash-completion")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)
set(CPACK_DEBIAN_COMPRESSION_TYPE "xz")
# Only what the install rules name; the build's own tools and tests stay out.
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};ALL;/")
include(CPack)
