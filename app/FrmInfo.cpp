#include "app/FrmInfo.h"

#include "app/AppUtils.h"
#include "app/MakerInfo.h"
#include "core/DateTime.h"
#include "ui/common/WindowPlacement.h"
#include "services/ProgramVersion.h"
#include "ui_FrmInfo.h"

#include <QDate>
#include <QDesktopServices>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QUrl>

namespace {

// The disclaimer and the rights notice are legal texts: they come in German and in English and are chosen by the
// language code of the interface, not translated word by word.
const QString cDisclaimer1De = QStringLiteral(
    "Diese Software von VELK kann auf eigene Gefahr und Verantwortung verwendet werden. VELK ist nicht "
    "verantwortlich für die ordnungsgemäße Eingabe der Werte und Bedienung der Software. VELK übernimmt keine "
    "Haftung für Schäden aufgrund falscher Berechnungen und Ergebnisse oder falscher Interpretationen der "
    "Ergebnisse. VELK empfiehlt, die Ergebnisse der Berechnungen der Software auf ihre Plausibilität durch eine "
    "geeignete Fachkraft zu überprüfen.");
const QString cDisclaimer2De = QStringLiteral(
    " Bei Fragen wenden Sie sich bitte an Ihren VELK Ansprechpartner. Mehr finden Sie unter:");
const QString cDisclaimer1En = QStringLiteral(
    "This software from VELK can be used at your own risk and responsibility. VELK is not responsible for the "
    "correct entry of the values and operation of the software. VELK assumes no liability for damages, either due "
    "to incorrect calculations and results or due to erroneous interpretation of the results. VELK recommends that "
    "the results of the software calculations are reviewed for plausibility by a qualified specialist.");
const QString cDisclaimer2En = QStringLiteral(
    " For any questions please refer to your VELK contact. For more information:");
const QString cCopyrightDe = QStringLiteral("© %1 VELK Messtechnik GmbH. Alle Rechte vorbehalten.\n"
                                            "VELK und VELK-QVT sind Marken der VELK Messtechnik GmbH.");
const QString cCopyrightEn = QStringLiteral("© %1 VELK Messtechnik GmbH. All rights reserved.\n"
                                            "VELK and VELK-QVT are trademarks of VELK Messtechnik GmbH.");

}  // namespace

TfrmInfo::TfrmInfo(const tAppUtils &pAppUtils, QWidget *pParent)
    : QDialog(pParent), ui(std::make_unique<Ui::TfrmInfo>()), mAppUtils(pAppUtils)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    ui->imgLogo->setPixmap(QPixmap(QStringLiteral(":/images/OEM_Logo")));
    ui->lblWebsite->setCursor(Qt::PointingHandCursor);
    ui->lblWebsite->installEventFilter(this);
    connect(ui->btnOk, &QPushButton::clicked, this, &QDialog::accept);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    FillTexts(mSprache);
}

TfrmInfo::~TfrmInfo() = default;

QString TfrmInfo::VersionLine(const QString &pVersionText)
{
    return QStringLiteral("Version: ") + ProgramVersion::Display(pVersionText);
}

void TfrmInfo::FillTexts(const QString &pSprache)
{
    mSprache = pSprache;
    const bool german = pSprache == QLatin1String("DE");
    ui->lblAddress->setText(MakerInfo::Company + QLatin1Char('\n') + MakerInfo::Street + QLatin1Char('\n')
                            + MakerInfo::City);
    ui->lblVersion->setText(VersionLine(mAppUtils.VersionText()));
    const QDate built = mAppUtils.BuildDate() != 0 ? DateOf(mAppUtils.BuildDate()) : QDate();
    ui->lblDate->setText(built.isValid() ? built.toString(LocaleDatePattern()) : QString());
    ui->lblDisclaimer1->setText(german ? cDisclaimer1De : cDisclaimer1En);
    ui->lblDisclaimer2->setText((german ? cDisclaimer2De : cDisclaimer2En).trimmed());
    ui->lblWebsite->setText(MakerInfo::WebText);
    ui->lblWebsite->setToolTip(MakerInfo::WebAddress);
    // The year follows the clock, not the build date.
    ui->lblCopyright->setText((german ? cCopyrightDe : cCopyrightEn).arg(QDate::currentDate().year()));
}

void TfrmInfo::ShowSprache(const QString &pSprache)
{
    FillTexts(pSprache);
    adjustSize();
    CenterOnMainWindow(this);
    exec();
}

void TfrmInfo::lblWebsiteClick()
{
    QDesktopServices::openUrl(QUrl(MakerInfo::WebAddress));
}

bool TfrmInfo::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    if (pWatched == ui->lblWebsite && pEvent->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(pEvent)->button() == Qt::LeftButton) {
        lblWebsiteClick();
        return true;
    }
    return QDialog::eventFilter(pWatched, pEvent);
}

void TfrmInfo::changeEvent(QEvent *pEvent)
{
    if (pEvent->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        FillTexts(mSprache);
    }
    QDialog::changeEvent(pEvent);
}
