// Promotion places: the records and their shared list.
#include "data/PromotionPlace.h"

std::vector<std::shared_ptr<TPromotionPlace>> gPromotionPlaceList;

std::shared_ptr<TPromotionPlace> TPromotionPlace::Create(int id, int parentId, int place, int promotionToId,
                                                         int addToList)
{
    auto promotionPlace = std::make_shared<TPromotionPlace>();
    promotionPlace->m_Id = id;
    promotionPlace->m_ParentId = parentId;
    promotionPlace->m_Place = place;
    promotionPlace->m_PromotionToId = promotionToId;
    if (addToList != 0) gPromotionPlaceList.push_back(promotionPlace);
    return promotionPlace;
}
