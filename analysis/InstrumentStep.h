#pragma once

#include <QCoreApplication>
#include <QString>

struct tTestRun;

// Whether the instrument is fit for a test program: its resolution (told, or the step of the log's values), its
// accuracy and its range against what the program asks of them for this test pressure. A figure the program asks for
// that is not known is named as not checked; one that misses the requirement makes the test invalid, whatever its
// phases show (a 16 bar sensor that shows 0.1 bar cannot tell a tightness test at 150 mbar).
class tInstrumentStep
{
    Q_DECLARE_TR_FUNCTIONS(tInstrumentStep)

public:
    static QString Run(tTestRun &pRun);
};
