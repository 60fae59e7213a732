// Encroachment on a headless pitch: who is held back while a goalkeeper holds the ball in open play.
#include "PlayerMatchFixture.h"

TEST_F(PlayerMatchTest, EverybodyButTheKeepersWaitsWhileAKeeperHoldsTheBallInHisBox)
{
    CreatePlayers();
    // The away keeper guards the goal on GoalLine1 (70 yards) in the first half.
    const TPlayerPtr keeper = Player(200), striker = Player(105);
    for (const TPlayerPtr& player : AllPlayers()) Place(player, -40, 0);
    struct TCase {
        const char* what;
        int holder;
        float keeperZ;
        bool held;
    };
    const TCase cases[] = {
        {"the keeper holds it in his box", 200, 65, true},
        {"a striker has it", 105, 65, false},
        {"the keeper has it again", 200, 65, true},
        {"the keeper has it outside his box", 200, 40, false},
        {"nobody has it", 0, 65, false},
    };
    for (const TCase& c : cases) {
        Place(keeper, 0, c.keeperZ);
        m_Ball->m_iControlledBy = c.holder;
        TPlayer::CheckEncroachmentAll();
        for (const TPlayerPtr& player : AllPlayers())
            EXPECT_EQ(player->m_Encroaching != 0, c.held && !player->IsKeeper()) << c.what << ": " << player->m_Person->m_Id;
        // A player checked on his own answers as in the pass over everybody.
        striker->m_Encroaching = 0;
        striker->CheckEncroachment();
        EXPECT_EQ(striker->m_Encroaching != 0, c.held) << c.what;
    }
}
