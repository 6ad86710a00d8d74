#include "tests/support/BoxKeyboard.h"

#include "tests/support/BoxWatch.h"
#include "tests/support/TestDisplay.h"

#include <QApplication>
#include <QMessageBox>

#include <chrono>

using namespace std::chrono_literals;

namespace {

// The keys come from outside the program, as a person's do: whether a box is up and active is looked at now and
// then, as a person looks at the screen.
template <class F>
bool WaitFor(F pCondition, std::chrono::milliseconds pDeadline)
{
    const auto end = std::chrono::steady_clock::now() + pDeadline;
    while (!pCondition()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

} // namespace

tBoxKeyboard::tBoxKeyboard(const tTestDisplay &pDisplay, tBoxWatch &pWatch, QStringList pKeys)
    : mDisplay(pDisplay), mWatch(pWatch), mKeys(std::move(pKeys))
{
    mFirst = int(pWatch.Shown().size());
    mThread = std::thread([this] { Run(); });
}

QString tBoxKeyboard::Finish()
{
    if (mThread.joinable())
        mThread.join();
    return mProblem;
}

void tBoxKeyboard::Rescue()
{
    QMetaObject::invokeMethod(
        qApp, [] {
            if (QWidget *modal = QApplication::activeModalWidget(); qobject_cast<QMessageBox *>(modal))
                modal->close();
        },
        Qt::QueuedConnection);
}

void tBoxKeyboard::Run()
{
    for (int i = 0; i < mKeys.size(); ++i) {
        const int index = mFirst + i;
        if (!WaitFor([&] { return mWatch.Shown().size() > index; }, 30s)) {
            mProblem = QStringLiteral("box %1 (for %2) never came").arg(i + 1).arg(mKeys.at(i));
            return;
        }
        const tBoxWatch::tBox box = mWatch.Shown().at(index);
        if (!box.OwnerOnScreen)
            mProblem = QStringLiteral("box \"%1\" stands in front of a window that is not on screen").arg(box.Text);
        const QByteArray window = QByteArray::number(quint64(box.Window));
        if (!WaitFor([&] { return mDisplay.XDoTool(QStringLiteral("getactivewindow")) == window; }, 10s)) {
            mProblem = QStringLiteral("box \"%1\" was not the active window").arg(box.Text);
            Rescue();
            return;
        }
        mDisplay.XDoTool(QStringLiteral("key ") + mKeys.at(i));
        if (!WaitFor([&] { return mWatch.Hidden() > index; }, 10s)) {
            mProblem = QStringLiteral("box \"%1\" did not take %2").arg(box.Text, mKeys.at(i));
            Rescue();
            return;
        }
        if (!mProblem.isEmpty())
            return;
    }
}
