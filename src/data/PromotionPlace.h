// Promotion places: the links by which a competition's outcome sends clubs or national teams on to
// another competition.
#pragma once
#include <memory>
#include <vector>

class TPromotionPlace {
public:
    int m_Id = 0;
    int m_ParentId = 0;
    int m_Place = 0;  // 1-89 from the top, 90-99 from the bottom, 100 and above the qualification rules
    int m_PromotionToId = 0;

    // A new place; with addToList not 0 it is also appended to gPromotionPlaceList.
    static std::shared_ptr<TPromotionPlace> Create(int id, int parentId, int place, int promotionToId, int addToList);
};

extern std::vector<std::shared_ptr<TPromotionPlace>> gPromotionPlaceList;
