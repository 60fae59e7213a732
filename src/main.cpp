// The game program.
#include "shell/WindowHome.h"

int main() { return RunGame(); }
