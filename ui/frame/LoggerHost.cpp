#include "ui/frame/LoggerHost.h"

#include "ui/archive/FrmArchive.h"

#include "core/Exception.h"
#include "ui/logger/FrmLoggerPage.h"
#include "ui/logger/LoggerPageDevice.h"

#include <QCoreApplication>
#include <QLayout>
#include <QVBoxLayout>

// Passes every call on to the family's view; while closed (the instrument stayed silent during this piece of
// work) a call fails at once.
class tLoggerHost::tSilenceGate : public iLoggerPageDevice
{
public:
    explicit tSilenceGate(iLoggerPageDevice &pDevice) : mDevice(pDevice) {}

    // Between a busy start and its end the gate closes at the first silence; outside it stays open.
    void SetWatching(bool pWatching)
    {
        mWatching = pWatching;
        mClosed = false;
    }
    bool Closed() const { return mClosed; }

    tLoggerFamily Family() const override { return mDevice.Family(); }
    bool CanCancelDownload() const override { return mDevice.CanCancelDownload(); }
    int GetLogCount() override { return Pass([&] { return mDevice.GetLogCount(); }); }
    int GetLogMemoryUsage() override { return Pass([&] { return mDevice.GetLogMemoryUsage(); }); }
    void GetLogSettings(bool &pIsRunning, int &pInterval, bool &pDurationOn, bool &pAutoStartOn, int &pDurationHours,
                        int &pDurationMinutes, int &pDurationSeconds, tDateTime &pAutoStartTime) override
    {
        Pass([&] {
            mDevice.GetLogSettings(pIsRunning, pInterval, pDurationOn, pAutoStartOn, pDurationHours,
                                   pDurationMinutes, pDurationSeconds, pAutoStartTime);
        });
    }
    void SendSetting(const char *pKey, const QString &pValue) override
    {
        Pass([&] { mDevice.SendSetting(pKey, pValue); });
    }
    void StartLog() override { Pass([&] { mDevice.StartLog(); }); }
    void StopLog() override { Pass([&] { mDevice.StopLog(); }); }
    void ClearLastLog() override { Pass([&] { mDevice.ClearLastLog(); }); }
    void ClearAllLogs() override { Pass([&] { mDevice.ClearAllLogs(); }); }
    void GetLogHeader(int pLogNumber, tLogHeaderInfo &pHeader) override
    {
        Pass([&] { mDevice.GetLogHeader(pLogNumber, pHeader); });
    }
    void GetLogValues(int pLogNumber, tLogValueLists &pLists, const tLogDownloadProgress &pProgress) override
    {
        Pass([&] { mDevice.GetLogValues(pLogNumber, pLists, pProgress); });
    }
    tRawLog RawLog() const override { return mDevice.RawLog(); }
    tArchivedInstrument Identity() override { return Pass([&] { return mDevice.Identity(); }); }

private:
    template <class tCall>
    auto Pass(tCall &&pCall) -> decltype(pCall())
    {
        if (mClosed)
            throw eNoAnswer<eException>(
                QCoreApplication::translate("tLoggerHost", "Das Gerät antwortet nicht."));
        try {
            return pCall();
        } catch (const std::exception &error) {
            if (mWatching && IsNoAnswer(error))
                mClosed = true;
            throw;
        }
    }

    iLoggerPageDevice &mDevice;
    bool mWatching = false;
    bool mClosed = false;
};

tLoggerHost::tLoggerHost(QWidget *pTab) : mTab(pTab) {}

tLoggerHost::~tLoggerHost()
{
    // The page goes before the device view it borrows.
    delete mPage;
}

void tLoggerHost::Attach(std::unique_ptr<iLoggerPageDevice> pDevice, tBusy pBusy, tStatus pStatus)
{
    if (mPage || !pDevice)
        return;
    mDevice = std::move(pDevice);
    mGate = std::make_unique<tSilenceGate>(*mDevice);
    mPage = new TfrmLoggerPage(mTab);
    if (!mTab->layout())
        new QVBoxLayout(mTab);
    mTab->layout()->addWidget(mPage);
    mPage->SetDevice(mGate.get());
    QObject::connect(mPage, &TfrmLoggerPage::ArchiveRequested, mPage, [this] { ShowArchiveWindow(mPage->window()); });
    QObject::connect(mPage, &TfrmLoggerPage::BusyChanged, mPage, [this, pBusy = std::move(pBusy)](bool pIsBusy) {
        mBusy = pIsBusy;
        if (!pIsBusy)
            mNoAnswer = mGate->Closed();
        mGate->SetWatching(pIsBusy);
        if (pBusy)
            pBusy(pIsBusy);
    });
    QObject::connect(mPage, &TfrmLoggerPage::StatusChanged, mPage,
                     [pStatus = std::move(pStatus)](bool pShow, int pValue) {
                         if (pStatus)
                             pStatus(pShow, pValue);
                     });
}

void tLoggerHost::Read()
{
    if (mPage)
        mPage->ReadLoggerPage();
}

tArchivedInstrument tLoggerHost::Identity()
{
    if (!mDevice)
        throw eException(QCoreApplication::translate("tLoggerHost", "Kein Gerät verbunden."));
    return mDevice->Identity();
}

bool tLoggerHost::IsBusy() const
{
    return mBusy;
}

bool tLoggerHost::IsDownloading() const
{
    return mPage && mPage->IsDownloading();
}
