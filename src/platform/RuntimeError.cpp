// The run-time error that ends the program.
#include "platform/RuntimeError.h"

#include <cstdio>
#include <cstdlib>

#include "data/Log.h"

void RuntimeError(const std::string& text)
{
    WriteLog(text, LOG_ERROR);
    std::fprintf(stderr, "%s\n", text.c_str());
    std::fflush(stderr);
    std::exit(-1);
}
