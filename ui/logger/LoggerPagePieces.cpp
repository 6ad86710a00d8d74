#include "ui/logger/LoggerPagePieces.h"

#include <QLabel>
#include <QProgressBar>

#include <algorithm>

void ShowPercent(QProgressBar *pBar, QLabel *pLabel, int pPercent)
{
    pBar->setValue(pPercent);
    // A bar that shows no text of its own was seen to leave a changed value unpainted on screen under the style
    // sheet (the percentage beside it changed, the fill did not): the fill is asked for anew.
    pBar->update();
    pLabel->setText(QStringLiteral("%1%").arg(pPercent));
    PlacePercentLabel(pBar, pLabel);
}

void PlacePercentLabel(QWidget *pBar, QWidget *pLabel)
{
    // The percentage sits in the middle of its bar on a light plate of its own, so it reads the same over the
    // filled and the empty part.
    const QSize size = pLabel->sizeHint() + QSize(10, 0);
    const int height = std::min(pBar->height() - 2, size.height());
    pLabel->setGeometry((pBar->width() - size.width()) / 2, (pBar->height() - height) / 2, size.width(), height);
}
