// The run-time error that ends the program.
#include "platform/RuntimeError.h"

#include <cstdlib>

#include "platform/Log.h"
#include "platform/Notify.h"

void RuntimeError(const std::string& text)
{
    WriteLog(text, LOG_ERROR);
    // Standard error always; a window box too where the program shows them.
    Notify(text, true);
    std::exit(-1);
}
