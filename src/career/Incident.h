// Incidents: the life events of the user's career, read from the language's incident files, chosen on the
// days they may happen, shown on the incident screen and applied when he picks one of their choices.
#pragma once
#include <memory>
#include <string>
#include <vector>

// A condition on the user's career; a threshold of 0 is not set.
class TIncidentRequirement {
public:
    std::string m_Type;     // the quantity tested
    std::string m_Content;  // the element's own text, kept but never read
    int m_GreaterThan = 0;  // passes on equality: an "at least"
    int m_GreaterThanOrEquals = 0;
    int m_LessThan = 0;
    int m_Equals = 0;
};

// One change to the user's career: its target and amount.
class TIncidentEffect {
public:
    std::string m_Type;
    int m_Effect = 0;
};

// What may follow a choice: the text shown and the effects applied.
class TIncidentOutcome {
public:
    int m_RandNo = 0;  // random sort key, 1..1000
    std::string m_OutCome;
    std::vector<TIncidentEffect> m_EffectList;

    // Under gOutcomeSortMode 5: 1 when the other's key is below this one's, else -1; under another mode 0.
    int Compare(const TIncidentOutcome& other) const;
};

// One button of an incident with its possible outcomes.
class TIncidentChoice {
public:
    std::string m_Description;
    std::vector<TIncidentOutcome> m_OutComeList;

    // A new key 1..1000 for every outcome. Returns 0.
    int RandomizeOutcomes();
};

class TIncident;
using TIncidentPtr = std::shared_ptr<TIncident>;

class TIncident {
public:
    int m_RandNo = 0;  // random sort key for one selection
    int m_Id = 0;      // the row of table incidents that remembers its last showing
    std::string m_Type;  // "newgirlfriend" and "newsponsor" are special
    std::string m_Description;
    std::vector<TIncidentRequirement> m_RequirementList;
    std::vector<TIncidentChoice> m_ChoiceList;

    // Creates table incidents afresh for a new career. Returns 0.
    static int SetUpIncidentDatabase();
    // Empties both lists and reads every incident file of the current language (Languages/<language>/
    // Incidents/*.xml, in file-name order). Ids run on across the files so no two incidents share a row.
    // A language outside the language list loads nothing. Returns 0.
    static int SetUpIncidents();
    // Reads one incident file, numbering its incidents on from those already loaded. A file that is not
    // well-formed is logged and adds nothing. Returns 0.
    static int ParseIncidentsFile(const std::string& path);
    // Appends a new incident to gGirlfriendIncidentList for type "newgirlfriend", else to gIncidentList.
    // Returns 0.
    static int Create(int id, const std::string& type, const std::string& description,
                      std::vector<TIncidentRequirement> requirements, std::vector<TIncidentChoice> choices);
    // Shuffles both lists. Returns 0.
    static int RandomizeIncidents();
    // Today's incident: the first eligible one of the shuffled list, shown on the incident screen; null
    // when none is eligible.
    static TIncidentPtr ChooseIncident();
    // Puts the incident on the incident screen and, except for a sponsorship offer, records today as its
    // last showing. Returns 0.
    int DisplayIncident();
    // Applies one outcome of choice n (from 1) and shows it. A number beyond the choices only hides the
    // options and shows the continue button. Returns 0.
    int MakeChoice(int n);
    // Under gIncidentSortMode 5: 1 when the other's key is below this one's, else -1; the same object or
    // another mode 0.
    int Compare(const TIncident& other) const;
    // The day's check: 1 when an incident waits in gCurrentIncident, else 0.
    static int CheckForIncident();
    // Fills the $ placeholders of the description, choices and outcomes in place. Returns 0.
    int MyReplaceTextModifiers();
    // The generated sponsorship offer of the day, shown on the incident screen; null on most days.
    static TIncidentPtr CheckForSponsorshipIncident();
};

// Every loaded incident but the new-girlfriend ones, and those.
extern std::vector<TIncidentPtr> gIncidentList;
extern std::vector<TIncidentPtr> gGirlfriendIncidentList;
// The incident on the incident screen until a choice is made.
extern TIncidentPtr gCurrentIncident;
// The sort modes of TIncident::Compare and TIncidentOutcome::Compare (5 = by m_RandNo).
extern int gIncidentSortMode;
extern int gOutcomeSortMode;
