#include "export/LogValueLists.h"

void tLogValueLists::Clear()
{
    mMesswertlisteZeit.clear();
    mMesswertlisteDruck.clear();
    mMesswertlisteTemperatur.clear();
    mMesswertlisteDruckMin.clear();
    mMesswertlisteDruckMax.clear();
    mLoggedCategories = 0;
}
