// The game program.
#include "data/Log.h"

int main()
{
    WriteLog("Korvane 2010");
    return 0;
}
