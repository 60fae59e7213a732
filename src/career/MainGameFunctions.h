// The career's day loop and its shared lists.
#pragma once
#include <string>
#include <vector>

// Competitions whose set-up runs only once in a career, from Settings/RunOnceComps.ini.
extern std::vector<std::string> gRunOnceComps;

// Reads Settings/RunOnceComps.ini into gRunOnceComps.
void SetUpRunOnceComps();
