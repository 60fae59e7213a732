// The version check and web links: an HTTP request over libcurl, the update offer, and web pages opened in
// the user's browser once the page answered.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The web addresses of Settings/Engine.ini (letter case kept): the version file, the release page, the home
// page, the forum and the goal of the month.
extern std::string cVersionURL;
extern std::string cReleaseURL;
extern std::string cHomeURL;
extern std::string cForumURL;
extern std::string cGoalsURL;
// Reads the five addresses from the settings file: keys UrlVersionFile, UrlReleasePage, UrlHome, UrlForum
// and UrlGoals.
void LoadWebAddresses(const std::string& path);

// One GET with the program's network settings (cNetTimeOut, cProxy, cPort). True with the body when the
// server answered with a status below 300 (redirects followed); else false with the error text. A body longer than maxBytes
// (0: no limit) ends the transfer and fails. With timeLeftMs given (not -1), the request takes no longer than
// that either, and fails at once when it is 0.
bool HttpGet(const std::string& url, std::string& body, std::string& error, size_t maxBytes = 0,
             int64_t timeLeftMs = -1);

// The start screen's update button: asks the version file and offers the release page when it names a
// newer version. 1 when the request failed, else 0.
int ButtonCheckForUpdate();
// Opens the page in the browser when a request to it succeeds (leaving full screen first); http and https
// only. A failed request shows "CMESSAGE_INTERNETCONNECTION".
void OpenURLIfOnline(const std::string& url);

// Starts a program by its argument vector (no shell) and does not wait for it. Replaced in tests; an empty
// function restores the real one.
using TSpawnProgram = std::function<void(const std::vector<std::string>& argv)>;
void SetSpawnProgram(TSpawnProgram spawn);
