#pragma once

// A configuration window with a family's frame in it, opened on a simulated instrument as the start window opens
// it: the Tesmo on its pseudo-terminal, the Vorla families on the virtual radio. The frame tests of each family and
// the tests of the skeleton they share run on these.

#include "sim/SimTesmo.h"
#include "sim/SimVorla.h"
#include "ui/frame/FrmConfigInstrument.h"
#include "ui/frame/FrmDeviceConfig.h"

#include <QComboBox>
#include <QLineEdit>
#include <QList>
#include <QPair>
#include <QStringList>
#include <QTabWidget>

#include <memory>

class TfrmConfigTesmo;
class TfrmConfigVorla;

class tFrameFixture
{
public:
    virtual ~tFrameFixture();

    // Opens the window; with pWaitForStartUp, returns once the start-up's General page has been read.
    virtual bool Open(bool pWaitForStartUp = true) = 0;
    virtual TfrmConfigInstrument *Instrument() const = 0;

    // The simulated instrument: what reached it (without forgetting it), commands it refuses, and silence.
    virtual QList<QByteArray> ReceivedCommands() const = 0;
    virtual void ClearReceivedCommands() = 0;
    virtual void Refuse(const QByteArray &pCommandPrefix) = 0;
    virtual void ClearRefusals() = 0;
    virtual void FallSilent() = 0;
    virtual void ClearFaults() = 0;
    // The pressure the instrument measures from now on: pBar, without the usual swing (a VorlaSF6: the SF6 density
    // of that pressure).
    virtual void SetPressure(double pBar) = 0;
    // Whether the instrument took a firmware image into its flash.
    virtual bool Flashed() const = 0;
    // Sets the frame's command time-out to pMs where the family lets it be set; returns the time-out in force.
    virtual int SetCommandTimeout(int pMs) = 0;

    template <class T>
    T *Get(const char *pName) const
    {
        T *widget = Instrument()->findChild<T *>(QString::fromLatin1(pName));
        if (!widget)
            qFatal("no widget %s", pName);
        return widget;
    }
    QString Text(const char *pName) const { return Get<QLineEdit>(pName)->text(); }
    QComboBox *Combo(const char *pName) const { return Get<QComboBox>(pName); }
    bool IsRed(const char *pName) const;
    bool Visible(const char *pName) const { return !Get<QWidget>(pName)->isHidden(); }
    // The titles of the pages, in their order.
    QStringList Pages() const;
    void ShowPage(const char *pName) { Get<QTabWidget>("pcTabs")->setCurrentWidget(Get<QWidget>(pName)); }
    // Types into an edit box as the user does; pEnter ends the input with Enter.
    void Type(const char *pName, const QString &pText, bool pEnter = true);
    // Leaves an edit box (its exit handler runs, as when the focus goes elsewhere).
    void Leave(const char *pName);
    // The user picks the entry with the text pEntry.
    void Choose(const char *pName, const QString &pEntry);
    // Commands received since the last call.
    QList<QByteArray> Commands();
    // Whether a command beginning with pPrefix was received (since the last Commands()).
    bool Sent(const QByteArray &pPrefix) const { return Has(ReceivedCommands(), pPrefix); }
    static bool Has(const QList<QByteArray> &pCommands, const QByteArray &pPrefix);

    std::unique_ptr<TfrmDeviceConfig> Window;
    // Every progress report of the frame, in order.
    QList<QPair<bool, int>> Status;

protected:
    // Puts pFrame into a new window captioned pModel, listens to its progress and shows the window.
    void Show(const QString &pModel, TfrmConfigInstrument *pFrame);
    // Waits for the end of the start-up's reading (its last progress report).
    bool WaitForStartUp(int pTimeoutMs);
};

// The progress reports of a reading of pSteps steps: each step, then the bar hidden.
QList<QPair<bool, int>> Progress(int pSteps);

// The Tesmo HTM4100 on a pseudo-terminal.
class tTesmoFrameFixture : public tFrameFixture
{
public:
    explicit tTesmoFrameFixture(const tSimTesmoState &pState = tSimTesmoState());

    bool Open(bool pWaitForStartUp = true) override;
    TfrmConfigInstrument *Instrument() const override;
    QList<QByteArray> ReceivedCommands() const override { return Sim.ReceivedCommands(); }
    void ClearReceivedCommands() override { Sim.ClearReceivedCommands(); }
    void Refuse(const QByteArray &pCommandPrefix) override { Sim.Refuse(pCommandPrefix); }
    void ClearRefusals() override { Sim.ClearRefusals(); }
    void FallSilent() override;
    void ClearFaults() override { Sim.ClearFaults(); }
    void SetPressure(double pBar) override;
    int SetCommandTimeout(int pMs) override;
    bool Flashed() const override { return Sim.State().FlashCount > 0; }

    tSimTesmo Sim;
    int Port = 0;
    TfrmConfigTesmo *Frame = nullptr;
};

// A Vorla or VorlaSF6 in range of the virtual radio, classic or Low Energy.
class tVorlaFrameFixture : public tFrameFixture
{
public:
    static constexpr tBluetoothAddress cAddress = 0x0012A0449901;
    // The factory state of pFamily, changed by pChange.
    static tSimVorlaState State(tSimVorlaState::tFamily pFamily,
                                const std::function<void(tSimVorlaState &)> &pChange = {});

    explicit tVorlaFrameFixture(const tSimVorlaState &pState = State(tSimVorlaState::Vorla), bool pLowEnergy = false);
    ~tVorlaFrameFixture() override;

    bool Open(bool pWaitForStartUp = true) override;
    TfrmConfigInstrument *Instrument() const override;
    QList<QByteArray> ReceivedCommands() const override { return Sim->ReceivedCommands(); }
    void ClearReceivedCommands() override { Sim->ClearReceivedCommands(); }
    void Refuse(const QByteArray &pCommandPrefix) override { Sim->Refuse(pCommandPrefix); }
    void ClearRefusals() override { Sim->ClearRefusals(); }
    void SetPressure(double pBar) override;
    void FallSilent() override;
    void ClearFaults() override { Sim->ClearFaults(); }
    // The Vorla's time-out is fixed.
    int SetCommandTimeout(int) override;
    bool Flashed() const override { return !Sim->State().FirmwareFlashed.isEmpty(); }

    // Writes a small image of version 01.01.007 (512 bytes) as pFileName in pFolder, in place of the carried one,
    // which takes minutes through the paced link; false when it cannot be written.
    static bool WriteSmallImage(const QString &pFolder, const QString &pFileName);

    std::shared_ptr<tSimVorla> Sim;
    TfrmConfigVorla *Frame = nullptr;
};
