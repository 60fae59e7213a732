// The match player's links to its person; the rest of the player comes with the 3D match.
#include "players/TPlayer.h"

#include "data/Log.h"
#include "data/Person.h"

std::shared_ptr<TPlayer> TPlayer::Create(const std::shared_ptr<TPerson>& person, int)
{
    auto player = std::make_shared<TPlayer>();
    if (!person) return player;
    player->m_Person = person;
    person->m_Player = player;
    person->SetUpPreMatchAbilities();
    if (person->m_SelectionNo == 0) person->m_MatchSaves = 0;
    return player;
}

std::shared_ptr<TClub> TPlayer::GetClub() const { return nullptr; }

void TPlayer::UpdatePlayerFundamentals() {}

void TPlayer::CheckEncroachmentAll() {}

void TPlayer::CheckCollisions() {}

int CheckPersonGameObject(const std::shared_ptr<TPerson>& person, int)
{
    if (person) WriteLog("CheckGameObject: " + person->m_LastName);
    return 0;
}
