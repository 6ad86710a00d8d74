#include "ui/archive/FrmArchiveSettings.h"

#include "archive/ArchiveWorker.h"
#include "archive/ProgramArchive.h"
#include "ui/common/MessageBoxes.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TfrmArchiveSettings::TfrmArchiveSettings(QWidget *pParent) : QDialog(pParent)
{
    setObjectName(QStringLiteral("TfrmArchiveSettings"));
    setWindowTitle(tr("Archiv-Speicherort"));
    mDefault = new QRadioButton(tr("Standarddatei: %1").arg(QDir::toNativeSeparators(tArchiveLocation::DefaultFile())), this);
    mDefault->setObjectName(QStringLiteral("rbDefault"));
    mFile = new QRadioButton(tr("Andere Datei (SQLite):"), this);
    mFile->setObjectName(QStringLiteral("rbFile"));
    mPath = new QLineEdit(this);
    mPath->setObjectName(QStringLiteral("edtPath"));
    mBrowse = new QPushButton(tr("Durchsuchen…"), this);
    mServer = new QRadioButton(tr("PostgreSQL-Server:"), this);
    mServer->setObjectName(QStringLiteral("rbServer"));
    mAddress = new QLineEdit(this);
    mAddress->setObjectName(QStringLiteral("edtAddress"));
    // An example in the words of the language the window speaks.
    mAddress->setPlaceholderText(tr("postgresql://benutzer@server:5432/datenbank"));
    auto *passwordNote = new QLabel(tr("Das Passwort steht nicht hier: es kommt aus der PostgreSQL-Passwortdatei "
                                       "(~/.pgpass) oder aus PGPASSWORD."), this);
    passwordNote->setWordWrap(true);
    mOff = new QRadioButton(tr("Kein Archiv (heruntergeladene Logs werden nicht gespeichert)"), this);
    mOff->setObjectName(QStringLiteral("rbOff"));
    mResult = new QLabel(this);
    mResult->setObjectName(QStringLiteral("lblResult"));
    mResult->setWordWrap(true);
    mResult->setTextInteractionFlags(Qt::TextSelectableByMouse);
    mCheck = new QPushButton(tr("Prüfen"), this);
    mCheck->setObjectName(QStringLiteral("btnCheck"));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Abbrechen"));

    auto *grid = new QGridLayout;
    grid->addWidget(mDefault, 0, 0, 1, 3);
    grid->addWidget(mFile, 1, 0);
    grid->addWidget(mPath, 1, 1);
    grid->addWidget(mBrowse, 1, 2);
    grid->addWidget(mServer, 2, 0);
    grid->addWidget(mAddress, 2, 1, 1, 2);
    grid->addWidget(passwordNote, 3, 1, 1, 2);
    grid->addWidget(mOff, 4, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    auto *layout = new QVBoxLayout(this);
    if (tArchiveLocation::SetByEnvironment()) {
        auto *environment = new QLabel(tr("Die Umgebungsvariable VELKQVT_ARCHIVE ist gesetzt und bestimmt das Archiv, "
                                          "solange sie gesetzt ist."), this);
        environment->setWordWrap(true);
        layout->addWidget(environment);
    }
    layout->addLayout(grid);
    auto *checkRow = new QHBoxLayout;
    checkRow->addWidget(mCheck);
    checkRow->addWidget(mResult, 1);
    layout->addLayout(checkRow);
    layout->addWidget(buttons);

    for (QRadioButton *choice : {mDefault, mFile, mServer, mOff})
        connect(choice, &QRadioButton::toggled, this, &TfrmArchiveSettings::UpdateFields);
    connect(mBrowse, &QPushButton::clicked, this, [this] {
        const QString file = QFileDialog::getSaveFileName(this, tr("Archivdatei wählen"), mPath->text(),
                                                          tr("Archivdateien (*.sqlite);;Alle Dateien (*)"), nullptr,
                                                          QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
        if (!file.isEmpty())
            mPath->setText(QDir::toNativeSeparators(file));
    });
    connect(mCheck, &QPushButton::clicked, this, &TfrmArchiveSettings::Check);
    connect(buttons, &QDialogButtonBox::accepted, this, &TfrmArchiveSettings::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TfrmArchiveSettings::reject);
    SetLocationText(tArchiveLocation::RememberedText());
    resize(640, sizeHint().height());
}

QString TfrmArchiveSettings::LocationText() const
{
    if (mFile->isChecked())
        return QDir::fromNativeSeparators(mPath->text().trimmed());
    if (mServer->isChecked())
        return mAddress->text().trimmed();
    if (mOff->isChecked())
        return QStringLiteral("off");
    return QString();
}

void TfrmArchiveSettings::SetLocationText(const QString &pText)
{
    const tArchiveLocation location = tArchiveLocation::FromText(pText);
    if (pText.trimmed().isEmpty())
        mDefault->setChecked(true);
    else if (location.Kind == tArchiveLocation::PostgreSQL) {
        mServer->setChecked(true);
        mAddress->setText(pText.trimmed());
    } else if (location.Kind == tArchiveLocation::SQLite) {
        mFile->setChecked(true);
        mPath->setText(QDir::toNativeSeparators(location.Path));
    } else
        mOff->setChecked(true);
    UpdateFields();
}

void TfrmArchiveSettings::UpdateFields()
{
    mPath->setEnabled(mFile->isChecked());
    mBrowse->setEnabled(mFile->isChecked());
    mAddress->setEnabled(mServer->isChecked());
    // What a check found was about the choice before.
    ++mChecks;
    mCheck->setEnabled(true);
    mResult->clear();
}

void TfrmArchiveSettings::Check()
{
    QString error;
    const tArchiveLocation location = tArchiveLocation::FromText(LocationText(), &error);
    if (!error.isEmpty()) {
        mResult->setText(error);
        return;
    }
    if (location.Kind == tArchiveLocation::Off) {
        mResult->setText(tr("Kein Archiv: heruntergeladene Logs werden nicht gespeichert."));
        return;
    }
    // Opened afresh on the archive's thread, as a download would open it: the dialog answers meanwhile, and a
    // choice changed or a dialog closed before the answer comes takes no old answer.
    mResult->setText(tr("Das Archiv wird geprüft …"));
    mCheck->setEnabled(false);
    const int check = ++mChecks;
    auto answer = std::make_shared<QString>();
    ProgramArchive::Worker().Post(
        [location, answer] {
            try {
                const std::unique_ptr<tLogArchive> archive = ProgramArchive::Open(location, tArchiveAccess::Write);
                *answer = tr("In Ordnung. Logs im Archiv: %1").arg(archive->List().size());
            } catch (const eException &failure) {
                *answer = failure.Message();
            }
        },
        this,
        [this, check, answer] {
            if (check != mChecks)
                return;
            mCheck->setEnabled(true);
            mResult->setText(*answer);
            emit Checked();
        });
}

void TfrmArchiveSettings::accept()
{
    QString error;
    tArchiveLocation::FromText(LocationText(), &error);
    if ((mFile->isChecked() && LocationText().isEmpty()) || !error.isEmpty()) {
        mResult->setText(error.isEmpty() ? tr("Bitte eine Datei angeben.") : error);
        return;
    }
    if (!tArchiveLocation::Remember(LocationText())) {
        ShowMessage(this, tr("Die Einstellung konnte nicht gespeichert werden."));
        return;
    }
    QDialog::accept();
}
