// Shell services the career screens call, until the shell's own land: they only log.
#include "screens/ShellServices.h"

#include "data/Log.h"

void UpdateMenuBar() { WriteLog("UpdateMenuBar"); }
void SetUpScreen_Home() { WriteLog("SetUpScreen_Home"); }
void SetButtonTips() { WriteLog("SetButtonTips"); }
int OpenURLIfOnline(const std::string& address)
{
    WriteLog("OpenURLIfOnline: " + address);
    return 0;
}
