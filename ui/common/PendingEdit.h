#pragma once

#include <QObject>

#include <QString>

#include <functional>

class QLineEdit;

// An edit box whose change goes to the instrument. The first key press (any key but Enter) turns the box red: a
// change that has not been sent yet. Enter is swallowed and, like leaving the box, runs the box's exit handler at
// once. The exit handler decides what to send; Commit is its usual body: send and read back while the box is red,
// and make the box white again only when that worked. What was not taken (a value the settings catalogue refuses: no
// number, a number out of range; a value the instrument refused) is told: the box keeps the typed text, red with a
// dark frame and a warning mark, the reason shows beside it and stays in its tool tip (RefusalChanged for a status
// bar) until the next key press or a write that works.
class tPendingEdit : public QObject
{
    Q_OBJECT

signals:
    // The reason a value was not taken, or empty once the box no longer shows one.
    void RefusalChanged(const QString &pRefusal);

public:
    using tExitHandler = std::function<void()>;

    // Lives as long as pEdit (a child of it).
    tPendingEdit(QLineEdit *pEdit, tExitHandler pOnExit);

    // The helper of an edit box, if it has one.
    static tPendingEdit *Of(QLineEdit *pEdit);

    QLineEdit *Edit() const { return mEdit; }
    bool IsPending() const { return mPending; }
    void SetPending(bool pPending);

    // While the box is red: runs pWriteAndReadBack and turns the box white when it did not raise. On a failure the
    // box stays red and tells why: the reason of a value the settings catalogue refused before anything was sent
    // (eSettingValueError), or the instrument's refusal. Refusal() tells it too (also the box's tool tip) until the
    // box turns white or is typed in anew.
    void Commit(const std::function<void()> &pWriteAndReadBack);
    const QString &Refusal() const { return mRefusal; }

    // Runs the exit handler now (as Enter does); a handler that is already running is not entered again.
    void Exit();

protected:
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;

private:
    void Refuse(const QString &pWhy);
    void ClearRefusal();
    void ShowState();

    QLineEdit *mEdit;
    tExitHandler mOnExit;
    QString mRefusal;
    class QAction *mRefusalMark = nullptr;
    bool mPending = false;
    bool mInExit = false;
};
