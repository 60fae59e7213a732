// Squads for the match tests: members made one by one with known abilities and temperament, and clubs that
// hold them in the default 4-4-2 (selection numbers 1 to 4 defence left to right, 5 to 8 midfield, 9 and 10
// attack, left and centre).
#pragma once
#include <memory>

#include "data/Club.h"
#include "data/Formation.h"
#include "data/Person.h"

// A fit member of the position (1 keeper, 3 defender, 5 midfielder, 7 forward) and side (0 left, 1 right,
// 2 centre) holding the selection number.
inline TPersonPtr MatchMember(int id, int position, int side, int selectionNo)
{
    auto p = std::make_shared<TPerson>();
    p->m_Id = id;
    p->m_QuickPlayer = 1;
    p->m_Position = position;
    p->m_Side = side;
    p->m_SelectionNo = selectionNo;
    for (int n = 1; n <= kAbilityCount; ++n) p->Ability(n) = 50;
    p->m_EnergyF = 100;
    p->m_Confidence = 50;
    p->m_AbConsistency = 1;  // ratings from confidence and energy, never from form
    p->m_AbAggression = 61;
    return p;
}

inline TClubPtr MatchClub(int id, const TPersonList& squad)
{
    auto club = std::make_shared<TClub>();
    club->m_Id = id;
    club->m_Strength = 50;
    club->m_Formation = std::make_shared<TFormation>();
    *club->l_Squad = squad;
    return club;
}

// A keeper, ten outfield starters and, with a bench, five substitutes (a keeper, a defender, a midfielder
// and two forwards); ids from firstId in that order.
inline TPersonList MatchSquad(int firstId, bool bench = true)
{
    TPersonList squad;
    int id = firstId;
    squad.push_back(MatchMember(id++, 1, 2, 0));
    const int positions[10] = {3, 3, 3, 3, 5, 5, 5, 5, 7, 7};
    const int sides[10] = {0, 2, 2, 1, 0, 2, 2, 1, 0, 2};
    for (int n = 0; n < 10; ++n) squad.push_back(MatchMember(id++, positions[n], sides[n], n + 1));
    if (!bench) return squad;
    const int benchPositions[5] = {1, 3, 5, 7, 7};
    for (int n = 0; n < 5; ++n) squad.push_back(MatchMember(id++, benchPositions[n], 2, 11 + n));
    return squad;
}
