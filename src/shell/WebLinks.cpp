// The version check and web links.
#include "shell/WebLinks.h"

#include <curl/curl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "base/MessageBox.h"
#include "base/ProgramValues.h"
#include "base/SettingsFiles.h"
#include "data/LoadSave.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "shell/KRV_Setup.h"

// Empty until LoadWebAddresses has read them from the settings file.
std::string cVersionURL;
std::string cReleaseURL;
std::string cHomeURL;
std::string cForumURL;
std::string cGoalsURL;

namespace {

// Handed to curl by address for one transfer. The body is the caller's own string, so HttpGet must
// keep both alive until the transfer ends.
struct TReply {
    std::string& body;
    size_t maxBytes;  // 0: no limit
    bool tooLong = false;
};

// Curl calls this for each piece of the reply, and any return other than the piece's size makes it
// stop with a write error. With a limit of 100 and 80 bytes held, a piece of 30 is refused whole;
// tooLong then tells HttpGet the real reason.
size_t CollectBody(char* data, size_t size, size_t count, void* target)
{
    auto* reply = static_cast<TReply*>(target);
    const size_t bytes = size * count;
    if (reply->maxBytes > 0 && reply->body.size() + bytes > reply->maxBytes) {
        reply->tooLong = true;
        return 0;  // ends the transfer
    }
    reply->body.append(data, bytes);
    return bytes;
}

// In debug mode each step also waits 100 ms, so the three steps of a request add at least 300 ms.
void DebugStep(const std::string& text)
{
    if (gDebug != 1) return;
    WriteLog(text);
    Delay(100);
}

// Runs the program detached: a grandchild that init takes over, so no child is left to wait for.
void SpawnDetached(const std::vector<std::string>& args)
{
    if (args.empty()) return;
    // The pointers lead into args, which outlives the fork, and execvp needs the closing null. The
    // list is built before the fork, so the children allocate nothing.
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    const pid_t child = ::fork();
    if (child < 0) {
        WriteLog("Could not start " + args[0], LOG_ERROR);
        return;
    }
    if (child == 0) {
        // The first child ends at once, so the parent's waitpid is short however long the program
        // runs. _exit leaves out the exit handlers and buffered output inherited from the game.
        if (::fork() == 0) {
            ::execvp(argv[0], argv.data());
            ::_exit(127);
        }
        ::_exit(0);
    }
    ::waitpid(child, nullptr, 0);
}

TSpawnProgram gSpawnProgram = SpawnDetached;

// The scheme must be in lower case. A text shorter than the prefix simply compares unequal.
bool IsWebAddress(const std::string& url)
{
    return url.compare(0, 7, "http://") == 0 || url.compare(0, 8, "https://") == 0;
}

// Reads the number at the start and ignores what follows, such as a line end; text that does not
// start with a number gives 0.
double VersionNumber(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

} // namespace

void LoadWebAddresses(const std::string& path)
{
    cVersionURL = LoadVariableStringQuiet(path, "UrlVersionFile", true);
    cReleaseURL = LoadVariableStringQuiet(path, "UrlReleasePage", true);
    cHomeURL = LoadVariableStringQuiet(path, "UrlHome", true);
    cForumURL = LoadVariableStringQuiet(path, "UrlForum", true);
    cGoalsURL = LoadVariableStringQuiet(path, "UrlGoals", true);
}

// An empty function brings back the built-in spawner, so gSpawnProgram can be called without a
// test.
void SetSpawnProgram(TSpawnProgram spawn) { gSpawnProgram = spawn ? std::move(spawn) : SpawnDetached; }

// On failure the body is empty and error holds the reason. Success means a finished transfer with
// a status below 300, and the body may still be empty.
bool HttpGet(const std::string& url, std::string& body, std::string& error, size_t maxBytes, int64_t timeLeftMs)
{
    body.clear();
    error.clear();
    // cNetTimeOut is in seconds. A negative timeLeftMs sets no further limit; otherwise the
    // smaller wins, so 30 seconds with 5000 ms left gives 5000.
    long timeOutMs = long(cNetTimeOut) * 1000;
    if (timeLeftMs >= 0) timeOutMs = std::min(timeOutMs, long(timeLeftMs));
    // Zero must not reach curl, which takes a total timeout of 0 as no limit.
    if (timeOutMs <= 0) {
        error = "no time left for the request";
        return false;
    }
    DebugStep("TCurlEasy.Create()");
    CURL* curl = curl_easy_init();
    if (!curl) {
        error = "no curl handle";
        return false;
    }
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    // The limit is set for redirects as well, so a followed redirect cannot lead to another scheme
    // such as file.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeOutMs);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeOutMs);
    // Keeps curl from using signals for its timeouts, which matters in a program with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // A proxy text of up to three characters counts as none. The port is used only without a
    // proxy, and then replaces the one the address implies.
    if (cProxy.size() > 3)
        curl_easy_setopt(curl, CURLOPT_PROXY, cProxy.c_str());
    else if (cPort > 0)
        curl_easy_setopt(curl, CURLOPT_PORT, long(cPort));
    DebugStep("Curl CURLOPT_URL");
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    TReply reply{body, maxBytes};
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, CollectBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply);
    DebugStep("Curl.Perform()");
    const CURLcode result = curl_easy_perform(curl);
    long status = 0;
    // The status has to be read before the cleanup, which frees the handle.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);
    if (result != CURLE_OK) {
        error = reply.tooLong ? "reply longer than " + std::to_string(maxBytes) + " bytes" : curl_easy_strerror(result);
        body.clear();
        return false;
    }
    // Redirects are followed: a status of 300 or more that is left is no page either.
    if (status >= 300) {
        error = "HTTP status " + std::to_string(status);
        body.clear();
        return false;
    }
    return true;
}

// Returns 1 only when the version could not be fetched. Accepting the update opens the release
// page and ends the game through gRunning.
int ButtonCheckForUpdate()
{
    WriteLog("ButtonCheckForUpdate");
    std::string reply, error;
    if (!HttpGet(cVersionURL, reply, error)) {
        WriteLog("Version check failed: " + error);
        ShowMessage("CMESSAGE_INTERNETCONNECTION");
        return 1;
    }
    WriteLog("This version: " + gVersionTag);
    WriteLog("Current version: " + reply);
    if (!reply.empty() && VersionNumber(reply) > VersionNumber(gVersionTag)) {
        if (ShowMessage("CMESSAGE_VERSIONUPDATE") == 1) {
            OpenURLIfOnline(cReleaseURL);
            gRunning = 0;
        }
        return 0;
    }
    ShowMessage("CMESSAGE_VERSIONOK");
    return 0;
}

void OpenURLIfOnline(const std::string& address)
{
    std::string url = address;
    // An address without a scheme gets https. One with another scheme, such as ftp, is kept as it
    // is and turned away by the next test.
    if (url.find("://") == std::string::npos) url = "https://" + url;
    if (!IsWebAddress(url)) {
        WriteLog("Not a web address: " + url, LOG_ERROR);
        return;
    }
    std::string body, error;
    // The page is fetched only to see that it can be reached; its text is dropped, and an empty
    // page ends the call without a message.
    if (!HttpGet(url, body, error)) {
        WriteLog(error);
        ShowMessage("CMESSAGE_INTERNETCONNECTION");
        return;
    }
    if (body.empty()) return;
    // Full screen is left before the browser starts, so that it does not open behind the game.
    if (gFullScreen) {
        gFullScreen = 0;
        SetGraphicsMode(0);
    }
    // The built-in spawner passes the address as one argument without a shell, so characters such
    // as & and ? reach xdg-open unchanged.
    gSpawnProgram({"xdg-open", url});
}
