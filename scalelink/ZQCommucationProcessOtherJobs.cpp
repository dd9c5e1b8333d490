// Jobs built with the parameter, font, firmware and full-download transfers.
// Until then they fail without touching the scale.
#include "ZQCommucationProcess.h"

int ZQCommucationProcess::upgradeFirmware()
{
    return -1;
}

int ZQCommucationProcess::downloadAll(int &)
{
    return -1;
}

int ZQCommucationProcess::createFontLibrary()
{
    return -1;
}
