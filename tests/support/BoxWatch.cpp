#include "tests/support/BoxWatch.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>

tBoxWatch::tBoxWatch()
{
    qApp->installEventFilter(this);
}

tBoxWatch::~tBoxWatch()
{
    qApp->removeEventFilter(this);
}

QList<tBoxWatch::tBox> tBoxWatch::Shown() const
{
    std::lock_guard lock(mMutex);
    return mShown;
}

bool tBoxWatch::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    if (auto *box = qobject_cast<QMessageBox *>(pWatched)) {
        if (pEvent->type() == QEvent::Show) {
            std::lock_guard lock(mMutex);
            const QWidget *owner = box->parentWidget();
            mShown << tBox{box->text(), box->winId(), owner && owner->window()->isVisible()};
        } else if (pEvent->type() == QEvent::Hide) {
            ++mHidden;
        }
    }
    return QObject::eventFilter(pWatched, pEvent);
}
