// The new career's own tables: the career state, the race day, the user's money and relationships, the
// interface and match options and the skill-challenge scores, with the user's choices from the wizard.
#pragma once
#include <array>
#include <string>
#include <vector>

// What the new-career wizard holds when it finishes; combo values are the selected index (0 first).
struct TNewPlayerForm {
    // "newplayerpanel1/": txt_fname, txt_lname, txt_nname, cmb_firstnat (the nationality word), txt_birthplace,
    // cmb_dobday, cmb_dobmonth, cmb_age.
    std::string m_FirstName;
    std::string m_LastName;
    std::string m_KnownName;
    std::string m_Nationality;
    std::string m_BirthPlace;
    int m_DobDayIndex = 0;
    int m_DobMonthIndex = 0;
    int m_AgeIndex = 0;
    // "newplayerpanel4/": cmb_clubteam, cmb_favclubteam, cmb_hateclubteam, each with its list of club ids.
    int m_ClubIndex = 0;
    int m_FavClubIndex = 0;
    int m_HateClubIndex = 0;
    std::vector<int> m_ClubIds;
    std::vector<int> m_FavClubIds;
    std::vector<int> m_HateClubIds;
    // "newplayerpanel2/": cmb_foot, cmb_side, cmb_squadno, cmb_position.
    int m_FootIndex = 0;
    int m_SideIndex = 0;
    int m_SquadNoIndex = 0;
    int m_PositionIndex = 0;
    // "newplayerpanel3/": cmb_haircol, cmb_hairstyle, cmb_skin, cmb_eye, sld_height, sld_weight.
    int m_HairColIndex = 0;
    int m_HairStyleIndex = 0;
    int m_SkinIndex = 0;
    int m_EyeIndex = 0;
    int m_HeightSlider = 0;
    int m_WeightSlider = 0;
    // "newplayerpanel7/" bars in this order: prg_pace, prg_accel, prg_strength, prg_stamina, prg_positioning,
    // prg_vision, prg_flair, prg_weakfoot, prg_passing, prg_shooting, prg_dribbling, prg_crossing,
    // prg_heading, prg_control, prg_setpiece, prg_tackling.
    std::array<float, 16> m_Abilities{};
    // "newplayerpanel6/": cmb_ego, cmb_intelligence, cmb_flamboyance.
    int m_EgoIndex = 0;
    int m_IntelligenceIndex = 0;
    int m_FlamboyanceIndex = 0;
};

// The person values the wizard's choices give; -1 where the choice keeps the generated value.
struct TNewPlayerChoices {
    int m_ClubId = 0;
    int m_ClubStrength = 0;
    int m_FavouriteClub = 0;
    int m_DislikedClub = 0;
    int m_DobYear = 0;
    int m_DobMonth = 0;
    int m_DobDay = 0;
    int m_Foot = 0;
    int m_Side = 0;
    int m_SquadNumber = 0;
    int m_Position = -1;
    int m_HairCol = 0;
    int m_HairStyle = 0;
    int m_SkinCol = 0;
    int m_EyeCol = 14;
    int m_Height = 160;
    int m_Weight = 60;
    int m_BootCol = 9;
    int m_Ego = -1;
    int m_Intelligence = -1;
    int m_Flamboyance = -1;
};

class TPerson;

// Turns the wizard's indexes into person values (clubs, birth date, looks, build, personality).
TNewPlayerChoices GetNewPlayerChoices(const TNewPlayerForm& form);
// Gives the user's loaded person the wizard's dates, looks, build, abilities (a player) or their body caps
// (a player-manager) and personality.
void ApplyNewPlayerChoices(TPerson& person, const TNewPlayerForm& form, const TNewPlayerChoices& choices);
// The longest names the wizard's text fields take, in characters: a person's names and his birthplace.
constexpr size_t kMaxTypedNameLength = 24;
constexpr size_t kMaxTypedPlaceLength = 32;

// Creates the user's career in the working database: his ids and generated person row with the wizard's
// choices (loaded into gMyPerson), the career tables and the option tables. The typed names are cleaned
// (CleanTypedText) and cut to their fields' lengths. Returns 0; -1 when his person row could not be written
// (an error line and a message box; the wizard stays on its first step).
int CreateNewPlayerInDatabase(const TNewPlayerForm& form);
// Creates gameoptions, matchoptions and challengescores with their rows.
void CreateOptionsTables();
