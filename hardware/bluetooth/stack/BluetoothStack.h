#pragma once

#include <memory>

class tBluetoothManager;

// Which Bluetooth backend the program uses.
enum class tBluetoothBackend
{
    Bluez,   // the computer's Bluetooth through BlueZ
    Virtual  // the in-process radio with simulated instruments
};

// Chooses the backend and creates its manager. The choice is made before the Bluetooth manager thread starts:
// SetBackend (the --simulate switch calls it), otherwise VELKQVT_BLUETOOTH=virtual in the environment, otherwise
// BlueZ.
class tBluetoothStack
{
public:
    static void SetBackend(tBluetoothBackend pBackend);
    static tBluetoothBackend Backend();

    // A new, not yet opened manager of the chosen backend. Called on the manager thread.
    static std::unique_ptr<tBluetoothManager> CreateManager();
};
