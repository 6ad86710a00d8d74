#include "ui/common/WheelGuard.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QWheelEvent>

namespace
{
class tWheelGuard : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override
    {
        if ((pEvent->type() != QEvent::Wheel && pEvent->type() != QEvent::Polish) || !pWatched->isWidgetType())
            return false;
        auto *field = static_cast<QWidget *>(pWatched);
        if (!qobject_cast<QAbstractSpinBox *>(field) && !qobject_cast<QComboBox *>(field))
            return false;
        if (pEvent->type() == QEvent::Polish) {
            // A wheel turn would otherwise give the field the focus before anybody sees the turn.
            if (field->focusPolicy() == Qt::WheelFocus)
                field->setFocusPolicy(Qt::StrongFocus);
            return false;
        }
        if (field->hasFocus())
            return false;
        // Handed to what holds the field (a scroll area scrolls), as if the field were not there: up the parents
        // until one takes it, as the system's own turn would travel.
        const auto *wheel = static_cast<QWheelEvent *>(pEvent);
        for (QWidget *holder = field->parentWidget(); holder; holder = holder->parentWidget()) {
            QWheelEvent passed(holder->mapFromGlobal(wheel->globalPosition()), wheel->globalPosition(),
                               wheel->pixelDelta(), wheel->angleDelta(), wheel->buttons(), wheel->modifiers(),
                               wheel->phase(), wheel->inverted(), wheel->source(), wheel->pointingDevice());
            passed.setAccepted(true);
            QApplication::sendEvent(holder, &passed);
            if (passed.isAccepted() || holder->isWindow())
                break;
        }
        return true;
    }
};
} // namespace

void InstallWheelGuard()
{
    static tWheelGuard *guard = nullptr;
    if (guard || !qApp)
        return;
    guard = new tWheelGuard(qApp);
    qApp->installEventFilter(guard);
}
