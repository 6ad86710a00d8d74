# Precompiled headers: the Qt and standard headers nearly every file includes, compiled once per kind of target and
# reused by every library, program and test of that kind (target_precompile_headers REUSE_FROM). A target without
# widgets reuses the QtCore one, so a file below ui/ that uses a widget class without its include still fails to
# compile. GCC uses a precompiled header only when the target's options match; -Winvalid-pch (set by CMake) says
# when one does not.
option(VELKQVT_PCH "Precompiled header of the Qt and standard headers" ON)

set(velk_pch_core_headers
  <QByteArray> <QDateTime> <QDebug> <QFile> <QHash> <QList> <QLoggingCategory> <QMap> <QObject> <QString>
  <QStringList> <QVariant> <QTimer>
  <algorithm> <array> <atomic> <chrono> <cstdint> <functional> <map> <memory> <mutex> <optional> <string>
  <thread> <utility> <vector>)
set(velk_pch_widgets_headers
  <QApplication> <QComboBox> <QDialog> <QLabel> <QLayout> <QLineEdit> <QMessageBox> <QPushButton> <QWidget>)

if(VELKQVT_PCH)
  set(velk_pch_source "${CMAKE_BINARY_DIR}/velk_pch.cpp")
  file(CONFIGURE OUTPUT "${velk_pch_source}" CONTENT "// Compiles the precompiled headers of the build.\n")
  add_library(velk_pch_core OBJECT "${velk_pch_source}")
  target_link_libraries(velk_pch_core PRIVATE Qt6::Core)
  target_precompile_headers(velk_pch_core PRIVATE ${velk_pch_core_headers})
  add_library(velk_pch_widgets OBJECT "${velk_pch_source}")
  target_link_libraries(velk_pch_widgets PRIVATE Qt6::Widgets)
  target_precompile_headers(velk_pch_widgets PRIVATE ${velk_pch_core_headers} ${velk_pch_widgets_headers})
endif()

# velk_use_pch(<target> CORE|WIDGETS): the target reuses the precompiled header of its kind.
function(velk_use_pch target kind)
  if(NOT VELKQVT_PCH)
    return()
  endif()
  string(TOLOWER "${kind}" kind)
  target_precompile_headers(${target} REUSE_FROM velk_pch_${kind})
endfunction()
