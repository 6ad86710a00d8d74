#pragma once

#include <QObject>

#include <functional>

class QLineEdit;

// An edit box whose change goes to the instrument. The first key press (any key but Enter) turns the box red: a
// change that has not been sent yet. Enter is swallowed and, like leaving the box, runs the box's exit handler at
// once. The exit handler decides what to send; Commit is its usual body: send and read back while the box is red,
// and make the box white again only when that worked, so a failed write leaves the box red without a message.
class tPendingEdit : public QObject
{
    Q_OBJECT

public:
    using tExitHandler = std::function<void()>;

    // Lives as long as pEdit (a child of it).
    tPendingEdit(QLineEdit *pEdit, tExitHandler pOnExit);

    // The helper of an edit box, if it has one.
    static tPendingEdit *Of(QLineEdit *pEdit);

    QLineEdit *Edit() const { return mEdit; }
    bool IsPending() const { return mPending; }
    void SetPending(bool pPending);

    // While the box is red: runs pWriteAndReadBack and turns the box white when it did not raise. A failure stays
    // silent and the box stays red.
    void Commit(const std::function<void()> &pWriteAndReadBack);
    // The usual body of a numeric box: while the box is red, a text that is a number in the user's regional
    // settings goes out through pSend followed by the write pause; text that is no number is not sent. In both
    // cases pReadBack shows the instrument's value and the box turns white; a failure leaves it red.
    void CommitNumber(const std::function<void(long double pValue)> &pSend, const std::function<void()> &pReadBack);

    // Runs the exit handler now (as Enter does); a handler that is already running is not entered again.
    void Exit();

protected:
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;

private:
    QLineEdit *mEdit;
    tExitHandler mOnExit;
    bool mPending = false;
    bool mInExit = false;
};
