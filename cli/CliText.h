#pragma once

#include <QCoreApplication>

// The command line's own texts (help, messages, the human lines of its output): English in the source, written
// with CliText::tr, and translated by resources/translations/velk-qvt-cli_<code>.ts (the target velk-qvt-cli_lupdate
// gathers them). What scripts read stays as it is: option and command names, --json keys and values, CSV.
struct CliText
{
    Q_DECLARE_TR_FUNCTIONS(CliText)
};
