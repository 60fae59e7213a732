// The match player's links to its person; the rest of the player comes with the 3D match.
#include "players/TPlayer.h"

#include "data/Log.h"
#include "match/MatchEngine.h"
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

void TPlayer::SetTunnelPositions(int) { MatchLeastBody("TPlayer::SetTunnelPositions"); }

std::shared_ptr<TPlayer> TPlayer::SelectLocalPlayer()
{
    if (!gGameObjects) return nullptr;
    for (const TGameObjectPtr& object : *gGameObjects)
        if (auto player = std::dynamic_pointer_cast<TPlayer>(object); player && player->m_controller == 0) return player;
    return nullptr;
}

std::shared_ptr<TPlayer> TPlayer::SelectPlayerById(int personId)
{
    if (!gGameObjects) return nullptr;
    for (const TGameObjectPtr& object : *gGameObjects)
        if (auto player = std::dynamic_pointer_cast<TPlayer>(object); player && player->m_Person && player->m_Person->m_Id == personId)
            return player;
    return nullptr;
}

void TPlayer::SetUpColoursAll() { MatchLeastBody("TPlayer::SetUpColoursAll"); }
void TPlayer::SetUpCursorColourAll() { MatchLeastBody("TPlayer::SetUpCursorColourAll"); }
void TPlayer::QuickSetPositions() { MatchLeastBody("TPlayer::QuickSetPositions"); }
void TPlayer::ResetOffsideAll() { MatchLeastBody("TPlayer::ResetOffsideAll"); }
