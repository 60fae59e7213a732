// Promotion places: the links by which a competition's outcome sends clubs or national teams on to
// another competition, and the continental entries they hand out for the coming season.
#pragma once
#include <memory>
#include <vector>

// Place codes from 100 on: the qualification rules.
enum {
    CQUAL_ALL_TEAMS = 100,
    CQUAL_TEAMS_NOT_IN_CONTINENTAL_COMPS = 101,
    CQUAL_HIGHEST_TEAM_NOT_IN_CONTINENTAL_COMP = 102,
    CQUAL_ALL_WINNING_TEAMS = 103,
    CQUAL_ALL_LOSING_TEAMS = 104,
    CQUAL_WINNING_TEAM_ELSE_LOSING = 105,
    CQUAL_WINNING_TEAM_ELSE_HIGHEST_IN_LEAGUE = 106,
    CQUAL_CLUBS_IN_CONTINENTAL_COMPS = 107,
    CQUAL_ALL_TEAMS_BY_REGION = 108,
};

class TPromotionPlace {
public:
    int m_Id = 0;
    int m_ParentId = 0;
    int m_Place = 0;  // 1-89 from the top, 90-99 from the bottom, 100 and above the qualification rules
    int m_PromotionToId = 0;

    // Gives at most one club of the simulated parent an entry into the target. Returns 0.
    int DoContinentalPromotion();
    // Gives at most one club of an unsimulated nation's parent an entry, picked from the strongest down.
    int FakeContinentalPromotion();

    // A new place; with addToList not 0 it is also appended to gPromotionPlaceList.
    static std::shared_ptr<TPromotionPlace> Create(int id, int parentId, int place, int promotionToId, int addToList);
    // The place of that id, not listed; null when there is none.
    static std::shared_ptr<TPromotionPlace> SelectPromotionPlace(int id);
    // DoContinentalPromotion on every listed place into a continental club competition. Returns 0.
    static int DoContinentalPromotionsAll();
};

extern std::vector<std::shared_ptr<TPromotionPlace>> gPromotionPlaceList;
