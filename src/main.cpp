// The game program.
#include "data/Log.h"

int main()
{
    SetLogging(1);
    WriteLog("Korvane 2010");
    SetLogging(0);
    return 0;
}
