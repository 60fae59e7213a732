// The notify box. Until the window layer draws boxes, the text goes to standard error.
#include "platform/Notify.h"

#include <cstdio>

void Notify(const std::string& text, bool serious)
{
    std::fprintf(stderr, "%s%s\n", serious ? "[error box] " : "[notify box] ", text.c_str());
    std::fflush(stderr);
}
