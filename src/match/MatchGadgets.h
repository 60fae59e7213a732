// The match screen's gadgets as the rules fill them: each call skips a gadget that no layout holds, so a
// match runs headless.
#pragma once
#include <memory>
#include <string>

class vex_TGadget;

void ShowMatchGadget(const std::shared_ptr<vex_TGadget>& gadget, bool show);
// A row [time, text] at the end of the match's event log "matchinfo/tbl_matchinfo".
void AddMatchInfoRow(const std::string& time, const std::string& text);
// Adds " " + text to the last row's event text; a log without rows is left as it is.
void JoinLastMatchInfoRow(const std::string& text);
// The rows of the event log, for the tests and the report; 0 without the gadget.
int CountMatchInfoRows();
// The end of a skill challenge on "trainingchallenge": the skill gained as the tip, the points as its text.
void ShowChallengeResult(const std::string& tip, const std::string& points);

// The replay screen's camera sliders: the whole parts of the direction, of (distance - 1100) / 400 and of the
// elevation / 10.
void SetReplayCameraSliders(float direction, float distance, float elevation);
// The replay screen's save button: enabled at alpha 1, spent at alpha 0.5.
void EnableReplaySave(bool enabled);
bool ReplaySaveEnabled();
// The replay screen's four help lines.
void SetReplayHelpLabels(const std::string& line1, const std::string& line2, const std::string& line3,
                         const std::string& line4);
