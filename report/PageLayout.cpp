#include "report/PageLayout.h"

#include <QPagedPaintDevice>
#include <QPen>

const QColor tPageLayout::cInk(20, 20, 20);
const QColor tPageLayout::cRule(150, 150, 150);

tPageLayout::tPageLayout(QPagedPaintDevice &pDevice, QPainter *pPainter, int pPages)
    : mDevice(pDevice), mPainter(pPainter), mPages(pPages)
{
    mMm = pDevice.logicalDpiX() / 25.4;
    mWidth = pDevice.width();
    mHeight = pDevice.height();
    mFooterTop = mHeight - Mm(12);
    mBody = QFont(QStringLiteral("DejaVu Sans"), 9);
    mSmall = QFont(QStringLiteral("DejaVu Sans"), 7);
    mBold = mBody;
    mBold.setBold(true);
    mTitle = QFont(QStringLiteral("DejaVu Sans"), 15, QFont::Bold);
    mHeading = QFont(QStringLiteral("DejaVu Sans"), 10.5, QFont::Bold);
    // No ligatures: a document is searched and its text copied ("ff" stays two letters).
    for (QFont *font : {&mBody, &mSmall, &mBold, &mTitle, &mHeading})
        font->setStyleStrategy(QFont::PreferNoShaping);
}

QFontMetricsF tPageLayout::Metrics(const QFont &pFont) const
{
    return QFontMetricsF(pFont, &mDevice);
}

void tPageLayout::BeginPage()
{
    ++mPage;
    mY = 0;
    PageFurniture();
}

void tPageLayout::NewPage()
{
    if (mPainter)
        mDevice.newPage();
    BeginPage();
}

void tPageLayout::Text(const QRectF &pRect, const QFont &pFont, const QString &pText, int pFlags, const QColor &pColour)
{
    if (!mPainter)
        return;
    mPainter->setFont(pFont);
    mPainter->setPen(pColour);
    mPainter->drawText(pRect, pFlags, pText);
}

double tPageLayout::TextHeight(const QFont &pFont, double pWidth, const QString &pText) const
{
    return Metrics(pFont).boundingRect(QRectF(0, 0, pWidth, 1e6), Qt::TextWordWrap, pText).height();
}

QFont tPageLayout::Mono(double pPoints)
{
    QFont mono(QStringLiteral("DejaVu Sans Mono"), pPoints);
    mono.setStyleHint(QFont::TypeWriter);
    mono.setStyleStrategy(QFont::PreferNoShaping);
    return mono;
}

void tPageLayout::Heading(const QString &pText, double pKeepWith)
{
    const double height = Metrics(mHeading).height();
    // A heading never stands alone at the foot of a page.
    Need(height + Mm(5) + (pKeepWith < 0 ? 3 * Metrics(mBody).height() : pKeepWith));
    mY += Mm(3);
    Text(QRectF(0, mY, mWidth, height), mHeading, pText);
    mY += height;
    if (mPainter) {
        mPainter->setPen(QPen(cRule, Mm(0.15)));
        mPainter->drawLine(QPointF(0, mY + Mm(0.5)), QPointF(mWidth, mY + Mm(0.5)));
    }
    mY += Mm(1.5);
}

void tPageLayout::RunningHeader(const QString &pLeft, const QString &pRight)
{
    const double line = Metrics(mSmall).height();
    Text(QRectF(0, 0, mWidth * 0.7, line), mSmall, pLeft);
    Text(QRectF(0, 0, mWidth, line), mSmall, pRight, Qt::AlignRight | Qt::AlignTop);
    if (mPainter) {
        mPainter->setPen(QPen(cRule, Mm(0.2)));
        mPainter->drawLine(QPointF(0, line + Mm(1)), QPointF(mWidth, line + Mm(1)));
    }
    mY = line + Mm(4);
}

void tPageLayout::Footer(const QString &pDigest, const QString &pMade, const QString &pPageNumber)
{
    if (!mPainter)
        return;
    const double top = mFooterTop;
    mPainter->setPen(QPen(cRule, Mm(0.2)));
    mPainter->drawLine(QPointF(0, top), QPointF(mWidth, top));
    const double line = Metrics(mSmall).height();
    Text(QRectF(0, top + Mm(1), mWidth, line), Mono(mSmall.pointSizeF()), pDigest);
    Text(QRectF(0, top + Mm(1) + line, pPageNumber.isEmpty() ? mWidth : mWidth * 0.8, line), mSmall, pMade);
    if (!pPageNumber.isEmpty())
        Text(QRectF(0, top + Mm(1) + line, mWidth, line), mSmall, pPageNumber, Qt::AlignRight | Qt::AlignTop);
}

void tPageLayout::SignatureLines(const QString &pLeft, const QString &pRight, double pNeed)
{
    const double line = Metrics(mBody).height();
    Need(pNeed);
    mY += Mm(14);
    const double half = (mWidth - Mm(10)) / 2;
    if (mPainter) {
        mPainter->setPen(QPen(cInk, Mm(0.2)));
        if (!pLeft.isEmpty())
            mPainter->drawLine(QPointF(0, mY), QPointF(half, mY));
        mPainter->drawLine(QPointF(half + Mm(10), mY), QPointF(mWidth, mY));
    }
    if (!pLeft.isEmpty())
        Text(QRectF(0, mY + Mm(1), half, line), mBody, pLeft);
    Text(QRectF(half + Mm(10), mY + Mm(1), half, line), mBody, pRight);
    mY += Mm(1) + line;
}
