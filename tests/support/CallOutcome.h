#pragma once

// Shared by the test programs of the device classes: what a call ended in, as one comparable text.

#include "core/ConvertError.h"
#include "hardware/protocol/TesmoException.h"
#include "hardware/protocol/VorlaException.h"

#include <QString>
#include <functional>

// The outcome of pCall: "none", or the raised error with its kind, "tesmo: …", "vorla: …", "convert: …" or
// "general: …".
inline QString CallOutcome(const std::function<void()> &pCall)
{
    try {
        pCall();
    } catch (const eTesmoException &error) {
        return QStringLiteral("tesmo: ") + error.Message();
    } catch (const eVorlaException &error) {
        return QStringLiteral("vorla: ") + error.Message();
    } catch (const eConvertError &error) {
        return QStringLiteral("convert: ") + error.Message();
    } catch (const eException &error) {
        return QStringLiteral("general: ") + error.Message();
    }
    return QStringLiteral("none");
}
