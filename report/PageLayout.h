#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QRectF>
#include <QString>

class QPagedPaintDevice;

// The page layout the program's PDF documents share (the test protocol, the calibration certificate): laid out
// twice, once without a painter to count the pages and once with one to draw them with "page / pages" known; the
// fonts and colours; what every page carries (a running header, the footer with the digest of the data and the
// moment the document was made); headings kept with what follows them; the signature lines. Each document lays out
// its own contents on it.
class tPageLayout
{
public:
    static const QColor cInk;
    static const QColor cRule;

    // pPainter null: counting the pages only. pPages: the pages counted (0 while counting).
    tPageLayout(QPagedPaintDevice &pDevice, QPainter *pPainter, int pPages);
    virtual ~tPageLayout() = default;
    tPageLayout(const tPageLayout &) = delete;
    tPageLayout &operator=(const tPageLayout &) = delete;

    int Pages() const { return mPage; }

protected:
    // What every page carries, drawn as the page begins; mY stands at the top of the page's body afterwards.
    virtual void PageFurniture() = 0;

    double Mm(double pMm) const { return pMm * mMm; }
    QFontMetricsF Metrics(const QFont &pFont) const;
    void BeginPage();
    void NewPage();
    // A new page where pHeight does not fit above the footer.
    void Need(double pHeight)
    {
        if (mY + pHeight > mFooterTop - Mm(3))
            NewPage();
    }
    void Text(const QRectF &pRect, const QFont &pFont, const QString &pText, int pFlags = Qt::AlignLeft | Qt::AlignTop,
              const QColor &pColour = cInk);
    double TextHeight(const QFont &pFont, double pWidth, const QString &pText) const;
    // A digest in a typewriter face: no ligature may turn two letters of it into one sign ("ff" into "ﬀ"), and its
    // 64 signs stand on one line.
    static QFont Mono(double pPoints);
    // A heading kept on one page with the pKeepWith that follows it (-1: three lines).
    void Heading(const QString &pText, double pKeepWith = -1);
    // At the top of the page: pLeft (what the page is of) and pRight, a rule beneath.
    void RunningHeader(const QString &pLeft, const QString &pRight);
    // At the foot of the page: a rule, pDigest in the typewriter face, beneath it pMade and (where given) the page's
    // number at the right.
    void Footer(const QString &pDigest, const QString &pMade, const QString &pPageNumber = {});
    // A line to sign on at the right with pRight beneath it, and one at the left with pLeft where it is given;
    // pNeed: the room kept together for them.
    void SignatureLines(const QString &pLeft, const QString &pRight, double pNeed);

    QPagedPaintDevice &mDevice;
    QPainter *mPainter;
    int mPages;
    int mPage = 0;
    double mMm = 1;
    double mWidth = 0, mHeight = 0, mFooterTop = 0, mY = 0;
    QFont mBody, mSmall, mBold, mTitle, mHeading;
};
