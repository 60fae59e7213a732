// Shell services the career screens call, until the shell's own land.
#pragma once
#include <string>

void UpdateMenuBar();
void SetUpScreen_Home();
void SetButtonTips();
int OpenURLIfOnline(const std::string& address);
