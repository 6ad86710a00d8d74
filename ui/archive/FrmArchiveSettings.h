#pragma once

#include <QDialog>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "Archiv-Speicherort": where downloads are kept, for the window program and the command line alike. The default
// SQLite file, another SQLite file, a PostgreSQL database a team shares (the password is never entered here: the
// PostgreSQL password file or PGPASSWORD holds it), or no archive. "Prüfen" opens the chosen archive and says what
// it found, without holding up the program while the archive keeps it waiting; OK remembers the choice. While VELKQVT_ARCHIVE is set it decides, and the dialog says so.
class TfrmArchiveSettings : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmArchiveSettings(QWidget *pParent = nullptr);

    // The choice as the settings keep it (empty: the default file).
    QString LocationText() const;
    void SetLocationText(const QString &pText);
    // Opens the chosen archive on the archive's thread and says what it found (Checked when it is said).
    void Check();
    QLabel *ResultLabel() const { return mResult; }

    void accept() override;

signals:
    void Checked();

private:
    void UpdateFields();

    QRadioButton *mDefault;
    QRadioButton *mFile;
    QRadioButton *mServer;
    QRadioButton *mOff;
    QLineEdit *mPath;
    QPushButton *mBrowse;
    QLineEdit *mAddress;
    QLabel *mResult;
    QPushButton *mCheck;
    // Checks begun; an answer to an earlier one is not shown.
    int mChecks = 0;
};
