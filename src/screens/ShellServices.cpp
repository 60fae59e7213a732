// Shell services the career screens call, until the shell's own land: they only log.
#include "screens/ShellServices.h"

#include "data/Log.h"

void SetButtonTips() { WriteLog("SetButtonTips"); }
