// The log file: a developer's trace of the run beside the program file, echoed to standard output.
#pragma once
#include <functional>
#include <string>

enum {
    LOG_ERROR = 1,   // prefix the line with "Error: "
    LOG_NOEOL = 2,   // leave the line open
    LOG_NOTIFY = 4,  // also show the text in the notify box
};

using TLogCallback = std::function<void(const std::string&)>;

void SetLogging(int on, TLogCallback callback = nullptr);
int IsLogging();
int WriteLog(const std::string& text, int flags = 0);
// The log file's path: the program file's own path without its extension, followed by ".log".
std::string LogFilePath();
// Tests and tools may place the log elsewhere; an empty path restores the default.
void SetLogFilePath(const std::string& path);
