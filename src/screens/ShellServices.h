// Shell services the career screens call, until the shell's own land.
#pragma once

void SetButtonTips();
