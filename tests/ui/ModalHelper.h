#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <functional>

// Runs pAction on the next modal window the code under test opens (a message box, a dialog), from the event loop
// that window runs. pCurrent is the modal window already open, if any.
inline void OnNextModal(std::function<void(QWidget *)> pAction, QWidget *pCurrent = QApplication::activeModalWidget())
{
    auto *timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, pAction, pCurrent] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == pCurrent || !modal->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        pAction(modal);
    });
    timer->start();
}

// Clicks the button of a message box that has the role pRole; returns the box's text.
inline QString AnswerMessageBox(QWidget *pModal, QMessageBox::ButtonRole pRole)
{
    auto *box = qobject_cast<QMessageBox *>(pModal);
    if (!box)
        return QStringLiteral("<no message box: %1>").arg(pModal->metaObject()->className());
    const QString text = box->text();
    for (QAbstractButton *button : box->buttons()) {
        if (box->buttonRole(button) == pRole) {
            button->click();
            return text;
        }
    }
    box->close();
    return text;
}
