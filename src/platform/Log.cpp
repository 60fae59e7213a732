// The log file.
#include "platform/Log.h"

#include <cstdio>

#include "platform/Files.h"
#include "platform/Notify.h"

namespace {

int gLogOn = 0;
FILE* gLogStream = nullptr;
TLogCallback gLogCallback;
std::string gLogPathOverride;

} // namespace

std::string LogFilePath()
{
    if (!gLogPathOverride.empty()) return gLogPathOverride;
    std::string program = ProgramFilePath();
    // Without a program path the log becomes korvane.log in the current directory.
    if (program.empty()) program = "korvane";
    return StripExt(program) + ".log";
}

void SetLogFilePath(const std::string& path)
{
    // With the stream closed, the next line written opens the new path, and mode "wb" empties any
    // file already there.
    if (gLogStream) {
        std::fclose(gLogStream);
        gLogStream = nullptr;
    }
    gLogPathOverride = path;
}

void SetLogging(int on, TLogCallback callback)
{
    // Written before the switch and callback change, because WriteLog does nothing once gLogOn is
    // 0; the outgoing callback still receives this line.
    if (on == 0) WriteLog("Logging stopped");
    gLogOn = on;
    gLogCallback = std::move(callback);
    if (on != 0) WriteLog("Logging started");
}

int IsLogging() { return gLogOn; }

int WriteLog(const std::string& text, int flags)
{
    if (gLogOn == 0) return 0;
    // A file that could not be opened is tried again with every line.
    if (!gLogStream) gLogStream = std::fopen(LogFilePath().c_str(), "wb");
    // The box gets the bare text, without prefix or line end, and the line is written only after
    // Notify returns.
    if (flags & LOG_NOTIFY) Notify(text, (flags & LOG_ERROR) != 0);

    std::string line = (flags & LOG_ERROR) ? "Error: " + text : text;
    if (!(flags & LOG_NOEOL)) line += "\r\n";
    if (gLogStream) {
        std::fwrite(line.data(), 1, line.size(), gLogStream);
        // Flushing after every line keeps earlier lines from being lost in the buffer if the
        // program crashes.
        std::fflush(gLogStream);
    }
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
    if (gLogCallback) gLogCallback(line);
    return 0;
}
