// Match players set up for a match: one per starter with person, joints, sequences and a composed kit;
// body sizes; the look-ups and sort order; the animation choices and names; the pitch getters.
#include "PlayerMatchFixture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "base/KitColours.h"
#include "data/Kit.h"
#include "platform/Draw2D.h"
#include "platform/Pixmap.h"

namespace {

// The mask after the shift drops the higher bytes, so alpha never leaks into the result:
// 0xFFFF0000 gives 255 for shift 16 and 0 for shifts 8 and 0.
int Channel(uint32_t argb, int shift) { return int((argb >> shift) & 255); }

// Within the JPEG round trip's error of the palette colour.
void ExpectColour(uint32_t argb, int index, const std::string& what)
{
    int red = 0, green = 0, blue = 0;
    GetKitColourRGB(index, red, green, blue);
    EXPECT_NEAR(Channel(argb, 16), red, 40) << what;
    EXPECT_NEAR(Channel(argb, 8), green, 40) << what;
    EXPECT_NEAR(Channel(argb, 0), blue, 40) << what;
}

} // namespace

TEST_F(PlayerMatchTest, EveryStarterGetsAPlayerWithPersonJointsSequencesAndAComposedKit)
{
    TMatchEngine& e = *gMatchEngine;
    // The first number after the style is the shirt and the fourth argument the shorts, so side 1
    // wears shirt 4 with shorts 14. The digits are expected in that 14 further down.
    e.Club1->m_Kit[0] = TKit(1, 4, 4, 14, 4);
    e.Club1->m_Kit[3] = TKit(1, 8, 8, 0, 8);
    e.Club2->m_Kit[0] = TKit(1, 2, 2, 10, 2);
    e.Club2->m_Kit[3] = TKit(1, 4, 4, 0, 4);  // the keeper's shirt is the other side's shirt
    for (int side = 1; side <= 2; ++side) {
        const auto& club = side == 1 ? e.Club1 : e.Club2;
        club->m_Kit[0].CreateKit(side, 0);
        club->m_Kit[3].CreateKit(side, 3);
    }
    const auto number17 = e.Club1->l_Squad->at(5);
    // The number is set before the players are created and coloured, because it is painted into
    // the composed texture. Two different digits let each place on the shorts be checked by
    // itself.
    number17->m_SquadNumber = 17;
    CreatePlayers();
    TPlayer::SetUpColoursAll();

    const std::vector<TPlayerPtr> players = AllPlayers();
    // Eleven starters a side make 22. This is an assertion that stops the test, since an empty
    // list would let the loop below pass without checking a player.
    ASSERT_EQ(players.size(), 22u);
    for (const TPlayerPtr& player : players) {
        ASSERT_TRUE(player->m_Person);
        EXPECT_EQ(player->m_Person->m_Player, player);
        // Selection numbers 0 to 10 are the starters; the substitutes looked at after this loop
        // begin at 11.
        EXPECT_LT(player->m_Person->m_SelectionNo, 11);
        EXPECT_EQ(player->obType, 2);
        EXPECT_TRUE(player->joydevice);
        // His shadow's picture is there wherever his marker ring's is.
        EXPECT_EQ(bool(player->shadow), bool(player->cursor));
        for (const TEntityPtr& joint : {player->m_Head, player->m_Hips, player->m_Neck, player->m_Spine, player->m_RightHand,
                                        player->m_LeftHand, player->m_RightLeg, player->m_LeftLeg, player->m_RightFoot,
                                        player->m_LeftFoot})
            EXPECT_TRUE(joint) << player->m_Person->m_Id;
        EXPECT_EQ(player->CANIM_STAND, 1);
        EXPECT_EQ(player->CANIM_FALL, 17);
        EXPECT_EQ(player->CANIM_GK_BALLSTAND, 35);
        EXPECT_EQ(player->CANIM_DIVEFRAME, 0);
        EXPECT_EQ(player->CANIM_SLIDEFRAME, 0);
        ASSERT_TRUE(player->m_KitTex) << player->m_Person->m_Id;
        EXPECT_EQ(EntityX(player->mesh, 1), float(e.SideLineL));
    }
    // Squad places 11 to 15 are substitutes, who must not be given a player until they come on.
    for (int n = 11; n < 16; ++n) EXPECT_FALSE(e.Club1->l_Squad->at(n)->m_Player);
    // The temporary kit pictures are gone once loaded.
    EXPECT_FALSE(FileExists(gUserFolder + "Images/Temp/tempkitP1_5.jpg"));

    // Two digits at 165 and 199 in the shorts colour.
    const TPixmapPtr kit = number17->m_Player->m_KitTex->m_Pixmap;
    ASSERT_TRUE(kit);
    const TPixmapPtr one = LoadMyPixmap("Media/Player/Num1.png"), seven = LoadMyPixmap("Media/Player/Num7.png");
    ASSERT_TRUE(one && seven);
    // Finds the first pixel, row by row, whose whole 5 by 5 neighbourhood is white, and leaves its
    // offset in dx and dy. Such a pixel lies well inside the stroke, so the JPEG error at the
    // digit's edge cannot spoil the colour read there. Starting at 2 and ending 2 short of the
    // size keeps each neighbour inside the picture. The offset is usable only when the result is
    // true.
    auto firstWhite = [](const TPixmap& digit, int& dx, int& dy) {
        for (dy = 2; dy < digit.Height() - 2; ++dy)
            for (dx = 2; dx < digit.Width() - 2; ++dx) {
                bool solid = true;
                // The mask leaves alpha out of the comparison, so a white pixel counts whatever
                // its transparency.
                for (int ny = -2; ny <= 2; ++ny)
                    for (int nx = -2; nx <= 2; ++nx) solid = solid && (digit.ReadPixel(dx + nx, dy + ny) & 0xFFFFFF) == 0xFFFFFF;
                if (solid) return true;
            }
        return false;
    };
    int dx = 0, dy = 0;
    ASSERT_TRUE(firstWhite(*one, dx, dy));
    // The offset found in the digit's own picture is added to the place where the digit is
    // painted: 165 across for the first, 199 for the second, both 16 down.
    ExpectColour(kit->ReadPixel(165 + dx, 16 + dy), 14, "the 1 of 17");
    ASSERT_TRUE(firstWhite(*seven, dx, dy));
    ExpectColour(kit->ReadPixel(199 + dx, 16 + dy), 14, "the 7 of 17");

    // The keeper whose kit matches the other side's shirt changes to colours 23 and 13.
    EXPECT_EQ(e.Club2->m_Kit[3].m_ShirtCol1, 23);
    EXPECT_EQ(e.Club2->m_Kit[3].m_ShirtCol2, 13);
    EXPECT_EQ(e.Club2->m_Kit[3].m_Style, 1);
    EXPECT_EQ(e.Club1->m_Kit[3].m_ShirtCol1, 8);

    // The match ends with every player and entity freed.
    TGameObject::FreeObjectsAll();
    // The local pointer keeps the person alive past the freeing, so this shows that his link to
    // the player was cleared and not merely that he is gone.
    EXPECT_FALSE(number17->m_Player);
    EXPECT_TRUE(AllPlayers().empty());
}

TEST_F(PlayerMatchTest, TheHeadTakesSkinHairAndEyesAndAMissingLayerIsLeftOut)
{
    CreatePlayers();
    const TPlayerPtr player = Player(103);
    ASSERT_TRUE(player);
    const TPixmapPtr skin = LoadMyPixmap("Media/Player/Skin2.png");
    const TPixmapPtr hair = LoadMyPixmap("Media/Player/Hair1.png");
    ASSERT_TRUE(skin && hair);
    // A pixel the skin marks as an eye and the hair leaves alone.
    int eyeX = -1, eyeY = -1;
    // The search begins at column 257 and stays one pixel off the borders because the cross test
    // below reads a neighbour on every side. Testing eyeX in both loop conditions ends the two
    // loops at the first match.
    for (int y = 1; y < skin->Height() - 1 && eyeX < 0; ++y)
        for (int x = 257; x < skin->Width() - 1 && eyeX < 0; ++x) {
            bool eye = true;
            // Takes a cross of five pixels, all 0x000080 in the skin, so the sampled point is not
            // at the rim of the eye where neighbouring colours could bleed in.
            for (int n = -1; n <= 1; ++n)
                eye = eye && (skin->ReadPixel(x + n, y) & 0xFFFFFF) == 0x000080 && (skin->ReadPixel(x, y + n) & 0xFFFFFF) == 0x000080;
            if (eye && (hair->ReadPixel(x, y) & 0xFF0000) == 0xFF0000) eyeX = x, eyeY = y;
        }
    // Without a match both coordinates are still -1 and the pixel read below would fall outside
    // the picture.
    ASSERT_GE(eyeX, 0);
    int red = 0, green = 0, blue = 0;
    // Palette colour 2 goes in as the last three arguments, the eye colour, so the pixel found
    // above must come out near colour 2 and no longer 0x000080.
    GetKitColourRGB(2, red, green, blue);
    const std::string noKit = gUserFolder + "Images/Temp/none.png";
    player->CreatePlayerColours(1, 3, noKit, "Media/Player/Skin2.png", "Media/Player/Hair1.png", 0, 0, 0, 0, 0, red,
                                green, blue);
    ASSERT_TRUE(player->m_KitTex);
    const TPixmapPtr composed = player->m_KitTex->m_Pixmap;
    ExpectColour(composed->ReadPixel(eyeX, eyeY), 2, "eye");
    // Without a kit picture the shirt side stays plain white.
    EXPECT_GT(Channel(composed->ReadPixel(60, 100), 16), 200);

    // The texture is dropped first, so a null pointer after the call shows that nothing was
    // composed; otherwise the earlier texture could still be there.
    player->m_KitTex.reset();
    player->CreatePlayerColours(1, 3, noKit, "", "Media/Player/NoHair.png", 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_FALSE(player->m_KitTex);
}

TEST_F(PlayerMatchTest, TheSamePicturesAndColoursWearTheSameTextureAndARewrittenKitANewOne)
{
    CreatePlayers();
    const TPlayerPtr player = Player(103);
    ASSERT_TRUE(player);
    const std::string kitPath = gUserFolder + "Images/Temp/cachedkit.png";
    // Overwrites the same path each time, so a change of texture can come only from what the
    // picture holds, not from its name. A failed save returns from this lambda alone, which is why
    // it has no return value.
    const auto writeKit = [&](uint32_t shirt) {
        TPixmapPtr kit = CreatePixmap(512, 256);
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 512; ++x) kit->WritePixel(x, y, shirt);
        ASSERT_TRUE(SavePixmapPNG(*kit, kitPath, 5));
    };
    // Lets go of the player's texture before composing again, so the pointer returned comes from
    // this call. The number is the only argument that varies.
    const auto wear = [&](int number) {
        player->m_KitTex.reset();
        player->CreatePlayerColours(1, 3, kitPath, "Media/Player/Skin2.png", "Media/Player/Hair1.png", 255, 255, 255,
                                    number, 0, 0, 0, 0);
        return player->m_KitTex;
    };
    writeKit(0xFFFF0000);
    // Holding this pointer for the rest of the test keeps the first texture alive, so a later
    // texture cannot reuse its address and look equal by chance.
    const TTexturePtr first = wear(7);
    ASSERT_TRUE(first);
    EXPECT_EQ(wear(7), first);
    EXPECT_NE(wear(8), first) << "another number";
    // Pixels the skin covers do not tell kits apart; pixels that show do.
    TPixmapPtr covered = CreatePixmap(512, 256);
    // The left half keeps the red of the first kit and only columns 256 and up turn green. The
    // skin hides those columns, so the file differs while the composed result does not, and the
    // first texture must come back.
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 512; ++x) covered->WritePixel(x, y, x < 256 ? 0xFFFF0000 : 0xFF00FF00);
    ASSERT_TRUE(SavePixmapPNG(*covered, kitPath, 5));
    EXPECT_EQ(wear(7), first);
    // Now the left half changes too, from red to blue, and that part shows on the player. The same
    // path and number must therefore give a new texture.
    writeKit(0xFF0000FF);
    const TTexturePtr blue = wear(7);
    ASSERT_TRUE(blue);
    EXPECT_NE(blue, first);
    // Column 60 lies in the half where the kit shows. High blue with low red proves that the new
    // picture was composed and the red one not reused.
    EXPECT_GT(Channel(blue->m_Pixmap->ReadPixel(60, 100), 0), 200);
    EXPECT_LT(Channel(blue->m_Pixmap->ReadPixel(60, 100), 16), 60);
}

TEST_F(PlayerMatchTest, BodySizesAreClampedIntoTheRangesAndWrittenBack)
{
    auto person = gMatchEngine->Club1->l_Squad->at(2);
    // 150 is under the lowest height and 120 over the highest weight, so one person tests both
    // ends of the clamping. They are set before the players are created because the sizes are
    // worked out then.
    person->m_Height = 150;
    person->m_Weight = 120;
    CreatePlayers();
    const TPlayerPtr player = person->m_Player;
    ASSERT_TRUE(player);
    EXPECT_EQ(person->m_Height, 160);
    EXPECT_EQ(person->m_Weight, 100);
    // The sizes come from the clamped values, not from those given: 160 becomes 1.6 * 1.094 * 20,
    // about 35.0, and 100 becomes 10 * 1.094 * 20, about 218.8.
    EXPECT_NEAR(player->m_height, 1.6f * 1.094f * 20, 1e-3);
    EXPECT_NEAR(player->m_weight, 10 * 1.094f * 20, 1e-3);
    EXPECT_FLOAT_EQ(player->radius, gMatchEngine->cPlayerRadius);
    // Person 100 is the keeper, whose radius is half as large again as that of an outfield player.
    EXPECT_FLOAT_EQ(Player(100)->radius, 1.5f * gMatchEngine->cPlayerRadius);

    // A template without extent leaves every axis unscaled but for the shrinkage.
    gPlayerMesh = CreatePivot();
    player->SetUpBodySize();
    EXPECT_FLOAT_EQ(EntityScaleX(player->mesh), gMatchEngine->cShrinkage);
}

TEST_F(PlayerMatchTest, LookUpsAndSortOrders)
{
    // Both look-ups have to cope with having no players at all and answer null.
    EXPECT_FALSE(TPlayer::SelectLocalPlayer());
    EXPECT_FALSE(TPlayer::SelectPlayerById(100));
    CreatePlayers();
    EXPECT_FALSE(TPlayer::SelectLocalPlayer());
    EXPECT_EQ(TPlayer::SelectPlayerById(205)->m_Person->m_Id, 205);
    // The local player is the one whose controller is 0. None has that value after creation, so
    // the look-up above found nobody.
    Player(204)->m_controller = 0;
    EXPECT_EQ(TPlayer::SelectLocalPlayer(), Player(204));

    const TPlayerPtr a = Player(101), b = Player(102), c = Player(103);
    a->m_PassPotential = 1000;  // offside
    // Equal potentials make the distance to the ball decide: c at 10 comes before b at 20. The
    // 1000 on a puts him behind both, however near he is.
    b->m_PassPotential = 3;
    c->m_PassPotential = 3;
    b->m_DistanceToBall = 20;
    c->m_DistanceToBall = 10;
    gPlayerSortMode = CSORT_PASSPOTENTIAL;
    EXPECT_LT(c->Compare(*b), 0);
    EXPECT_GT(a->Compare(*b), 0);
    EXPECT_EQ(a->Compare(*a), 0);
    // Compare reads this global on each call, so the same players are now ordered by selection
    // number and a comes first, although his pass potential had put him last.
    gPlayerSortMode = CSORT_SELECTIONNO;
    EXPECT_LT(a->Compare(*c), 0);

    EXPECT_EQ(IsPointNearSegment(0, 0, 10, 0, 5, 0.9f, 1), 1);
    EXPECT_EQ(IsPointNearSegment(0, 0, 10, 0, 12, 0, 1), 0);  // beyond the end, 2 from b
    EXPECT_FLOAT_EQ(GetPointDistance(0, 0, 3, 4), 5);
}

// The segment test answers as the float distance's comparison does, also for radii a float step either side
// of that distance, tiny, huge, negative or not finite.
TEST(PointNearSegment, AnswersAsTheDistanceAtEveryRadius)
{
    // Projects the point onto the line, limits t to 0..1 so that the nearest point stays on the
    // segment, and compares the distance strictly. A radius equal to the distance thus gives 0,
    // and so does any comparison with NaN. For a segment of no length t is 0 and the distance is
    // taken to a.
    const auto reference = [](float ax, float az, float bx, float bz, float px, float pz, float radius) {
        const float dx = bx - ax, dz = bz - az;
        const float lengthSquared = dx * dx + dz * dz;
        float t = lengthSquared > 0 ? ((px - ax) * dx + (pz - az) * dz) / lengthSquared : 0.0f;
        t = std::clamp(t, 0.0f, 1.0f);
        return std::hypot(px - (ax + t * dx), pz - (az + t * dz)) < radius ? 1 : 0;
    };
    uint32_t seed = 12345;
    // Unsigned arithmetic wraps, so the fixed seed gives the same numbers on every run. Dropping
    // the low 8 bits leaves 24, which a float holds exactly; the result runs from minus half the
    // scale up to, but not including, plus half.
    const auto next = [&seed](float scale) {
        seed = seed * 1664525u + 1013904223u;
        return (float(seed >> 8) / float(1 << 24) - 0.5f) * scale;
    };
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    int checked = 0;
    for (int n = 0; n < 4000; ++n) {
        // Cycles through large, middling and tiny coordinates, since rounding behaves differently
        // at each size. As 7 and 3 share no factor, the point segments below turn up at all three
        // scales.
        const float scale = n % 3 == 0 ? 2000.0f : (n % 3 == 1 ? 20.0f : 1e-3f);
        const float ax = next(scale), az = next(scale), px = next(scale), pz = next(scale);
        // Some segments are points.
        const float bx = n % 7 == 0 ? ax : next(scale), bz = n % 7 == 0 ? az : next(scale);
        // Repeats the reference's arithmetic so that d is the very distance it compares. Only then
        // do the neighbouring float values below sit exactly on the two sides of the boundary: at
        // d the answer is 0, one step above it is 1.
        const float dx = bx - ax, dz = bz - az, lengthSquared = dx * dx + dz * dz;
        const float t = std::clamp(lengthSquared > 0 ? ((px - ax) * dx + (pz - az) * dz) / lengthSquared : 0.0f, 0.0f, 1.0f);
        const float d = std::hypot(px - (ax + t * dx), pz - (az + t * dz));
        for (float radius : {d, std::nextafter(d, 0.0f), std::nextafter(d, inf), d * (1 + 2e-7f), d * (1 - 2e-7f),
                             next(2 * scale), 0.0f, -d, 1e-30f, 1e30f, inf, nan}) {
            EXPECT_EQ(IsPointNearSegment(ax, az, bx, bz, px, pz, radius), reference(ax, az, bx, bz, px, pz, radius))
                << ax << "," << az << " " << bx << "," << bz << " " << px << "," << pz << " r " << radius;
            ++checked;
        }
    }
    EXPECT_EQ(IsPointNearSegment(0, 0, 10, 0, nan, 0, 1), reference(0, 0, 10, 0, nan, 0, 1));
    EXPECT_EQ(IsPointNearSegment(0, 0, 10, 0, 5, inf, 1), 0);
    // 4000 rounds with 12 radii each; the count fails if a radius is added or lost without this
    // number following.
    EXPECT_EQ(checked, 48000);
}

// Within a step the look-up by id answers from an index: it must answer as the walk does after
// substitutions, a person lost, ids changed between steps and an id two players share.
TEST_F(PlayerMatchTest, TheLookUpByIdWithinAStepAnswersAsTheWalk)
{
    CreatePlayers();
    // Starters and substitutes of both sides, and ids that nobody has at first. 0 and 999 are
    // handed out later in the test, so the same list then covers ids that have come into use.
    const std::vector<int> ids = {100, 101, 110, 111, 115, 200, 205, 210, 215, 0, -1, 999};
    const auto expectAsWalk = [&](const std::string& when) {
        // The expected answers are collected before the scope opens, while each look-up still
        // walks the players. The scope then lasts to the end of the lambda, so the second round is
        // answered from the index.
        std::vector<TPlayer*> walked;
        for (int id : ids) walked.push_back(TPlayer::PlayerById(id));
        const TPlayer::TIdIndexScope step;
        for (size_t n = 0; n < ids.size(); ++n)
            EXPECT_EQ(TPlayer::PlayerById(ids[n]), walked[n]) << when << ", id " << ids[n];
    };
    expectAsWalk("at kick-off");
    // Two nulls would also agree, so this makes sure that the comparison above had a real player
    // in it.
    ASSERT_TRUE(TPlayer::PlayerById(205));

    {
        const TPlayer::TIdIndexScope step;
        // Asking for both ids before the substitution gives the index a chance to remember a
        // player for 110 and none for 111. The answers after it show that neither is kept when
        // stale.
        ASSERT_TRUE(TPlayer::PlayerById(110));
        EXPECT_FALSE(TPlayer::PlayerById(111));
        // A substitution within the step: the starter's player goes, the substitute's comes.
        auto& squad = *gMatchEngine->Club1->l_Squad;
        TPersonPtr starter, substitute;
        for (const TPersonPtr& person : squad) {
            if (person->m_Id == 110) starter = person;
            if (person->m_Id == 111) substitute = person;
        }
        ASSERT_TRUE(starter && substitute);
        // The swap carries the two across the limit of eleven starters. The calls that follow act
        // on the new numbers, taking the player from one person and giving one to the other while
        // the step is still open.
        std::swap(starter->m_SelectionNo, substitute->m_SelectionNo);
        CheckPersonGameObject(starter, 1);
        CheckPersonGameObject(substitute, 1);
        EXPECT_FALSE(TPlayer::PlayerById(110));
        ASSERT_TRUE(TPlayer::PlayerById(111));
        EXPECT_EQ(TPlayer::PlayerById(111)->m_Person, substitute);
        // A player who loses his person is no longer found by it.
        TPlayer* lost = TPlayer::PlayerById(205);
        ASSERT_TRUE(lost);
        // This copy keeps the person at hand while the player's own pointer is cleared, so that he
        // can be put back below. The later parts of the test look up 205 again.
        const TPersonPtr person = lost->m_Person;
        lost->m_Person.reset();
        EXPECT_FALSE(TPlayer::PlayerById(205));
        lost->m_Person = person;
    }
    expectAsWalk("after a substitution");

    // Between steps an id changes in place, and two players come to share one.
    Player(205)->m_Person->m_Id = 999;
    Player(210)->m_Person->m_Id = 0;
    Player(101)->m_Person->m_Id = 0;
    expectAsWalk("after ids changed");
    {
        const TPlayer::TIdIndexScope step;
        EXPECT_FALSE(TPlayer::PlayerById(205));
        ASSERT_TRUE(TPlayer::PlayerById(0));
        // Players of both sides now have id 0. The one from team 1 must win, as he does in the
        // walk.
        EXPECT_EQ(TPlayer::PlayerById(0)->m_team, 1);
    }
}

TEST_F(PlayerMatchTest, AnimationFollowsSpeedStateAndInjury)
{
    CreatePlayers();
    const TPlayerPtr player = Player(106);
    player->vecVelocity.SetXYZ(0.5, 0, 0);
    player->DoAnim();
    EXPECT_EQ(AnimSeq(player->mesh), player->CANIM_SPRINT);
    player->m_Person->m_MatchInjured = 1;
    // Stops the running sequence, so the next call has to choose and start one afresh. With the
    // speed still 0.5, the injury alone turns the sprint into a run.
    Animate(player->mesh, 0);
    player->DoAnim();
    EXPECT_EQ(AnimSeq(player->mesh), player->CANIM_RUN);
    player->m_Person->m_MatchInjured = 0;

    // A walker who stops below 0.05 stands in the same step.
    player->vecVelocity.SetXYZ(0.07, 0, 0);
    Animate(player->mesh, 0);
    player->DoAnim();
    ASSERT_EQ(AnimSeq(player->mesh), player->CANIM_WALK);
    // The walk is deliberately left running this time: dropping from 0.07 to 0.01 has to replace
    // it within a single call.
    player->vecVelocity.SetXYZ(0.01, 0, 0);
    player->DoAnim();
    EXPECT_EQ(AnimSeq(player->mesh), player->CANIM_STAND);

    // A finished slide waits for the player to be on his feet before getting up.
    player->vecVelocity.SetXYZ(0, 0, 0);
    player->m_state = CSTATE_SLIDING;
    // The first call starts the tackle and leaves the getting up queued in MyAnimSeq. Once
    // UpdateWorld has run the tackle to its end, the queued sequence still waits, because the
    // state is sliding; changing the state lets the next call start it.
    player->MyAnimSeq = player->CANIM_SLIDETACKLE;
    player->DoAnim();
    EXPECT_EQ(AnimSeq(player->mesh), player->CANIM_SLIDETACKLE);
    EXPECT_EQ(player->MyAnimSeq, player->CANIM_SLIDEGETUP);
    UpdateWorld(1000);
    ASSERT_FALSE(Animating(player->mesh));
    player->DoAnim();
    EXPECT_EQ(AnimSeq(player->mesh), player->CANIM_SLIDETACKLE);
    player->m_state = CSTATE_FORMATION;
    player->DoAnim();
    EXPECT_EQ(AnimSeq(player->mesh), player->CANIM_SLIDEGETUP);

    // The keeper's own sequences.
    const TPlayerPtr keeper = Player(100);
    // The same speed that made the outfield player walk above must pick the keeper's own walk.
    keeper->vecVelocity.SetXYZ(0.07, 0, 0);
    keeper->DoAnim();
    EXPECT_EQ(AnimSeq(keeper->mesh), keeper->CANIM_GK_WALK);

    const struct {
        int seq;
        const char* name;
    } names[] = {{player->CANIM_SHORTKICK_L, "CANIM_SHORT_KICK_L"}, {player->CANIM_STAND, "CANIM_STAND"},
                 {player->CANIM_GK_BALLSTAND, "CANIM_GK_BALLSTAND"}, {99, "No Anim"}, {0, "No Anim"}};
    for (const auto& c : names) EXPECT_EQ(player->GetAnimName(c.seq), c.name) << c.seq;
    player->m_state = 5;
    m_Ball->m_iSetPieceBuddy = 106;
    EXPECT_EQ(player->GetStateAsString(), "Set-Piece Buddy");
    // A state without a name comes back as its number.
    player->m_state = 42;
    EXPECT_EQ(player->GetStateAsString(), "42");
    player->m_kicktype = 9;
    EXPECT_EQ(player->GetKickTypeAsString(), "Kick Off");
    player->m_kicktype = 6;
    EXPECT_EQ(player->GetKickTypeAsString(), "Header Pass");
}

TEST_F(PlayerMatchTest, SidesGoalsAndPitchBoundsByHalf)
{
    CreatePlayers();
    TMatchEngine& e = *gMatchEngine;
    const TPlayerPtr home = Player(105), away = Player(205);
    const struct {
        // In halves 1 and 2 the direction follows the half. In half 3 it follows the attacking
        // team, which shoots in direction 1 whichever side it is: with team 2 attacking, home gets
        // -1 and away 1.
        int half, attacking, homeDirection, awayDirection;
    } cases[] = {{1, 1, 1, -1}, {2, 1, -1, 1}, {3, 2, -1, 1}, {3, 1, 1, -1}};
    for (const auto& c : cases) {
        e.half = c.half;
        e.m_iAttackingTeam = c.attacking;
        EXPECT_EQ(home->GetShootingDirection(), c.homeDirection) << c.half;
        EXPECT_EQ(away->GetShootingDirection(), c.awayDirection) << c.half;
        // Argument 1 asks for the goal he shoots at and 0 for his own; direction 1 leads to
        // GoalLine1.
        EXPECT_EQ(home->GetGoalZ(1), c.homeDirection > 0 ? e.GoalLine1 : e.GoalLine2);
        EXPECT_EQ(home->GetGoalZ(0), c.homeDirection > 0 ? e.GoalLine2 : e.GoalLine1);
    }
    e.half = 1;
    Place(home, 10, -20);
    PlaceBall(0, 0);
    EXPECT_EQ(home->GetGoalside(), 1);
    EXPECT_NEAR(home->GetDistanceToByline(0), 50, 1e-3);
    EXPECT_NEAR(home->GetDistanceToByline(1), 90, 1e-3);
    EXPECT_NEAR(home->GetDistanceToSideLine(0), 40, 1e-3);
    EXPECT_NEAR(home->GetDistanceToBall(0), std::sqrt(500.0f), 1e-3);
    EXPECT_EQ(home->GetOpponentTeam(), 2);

    // Both values are passed by reference and start outside the pitch, so each must be pulled back
    // to its own line.
    float x = 60 * kYard, z = -80 * kYard;
    home->ValidatePitchPosition(x, z, 0);
    EXPECT_FLOAT_EQ(x, float(e.SideLineR));
    EXPECT_FLOAT_EQ(z, float(e.GoalLine2));
    x = 60 * kYard;
    Player(100)->ValidatePitchPosition(x, z, 0);  // keepers are left alone
    EXPECT_FLOAT_EQ(x, 60 * kYard);

    // Behind the goal line between the box lines counts as in the box.
    Place(home, 0, -71);
    EXPECT_EQ(home->PlayerInBox(), 1);
    // Here the depth is that of the box but 23 across is beyond its side line, so both directions
    // have to fit.
    Place(home, 23, -60);
    EXPECT_EQ(home->PlayerInBox(), 0);

    // A keeper holds the ball only inside his box.
    const TPlayerPtr keeper = Player(100);
    // The ball must belong to the keeper as well. The check does more than answer: it also puts
    // him into the dribbling state.
    m_Ball->m_iControlledBy = 100;
    Place(keeper, 0, -60);
    EXPECT_EQ(keeper->CheckKeeperHoldingBall(), 1);
    EXPECT_EQ(keeper->m_state, CSTATE_DRIBBLING);
    EXPECT_EQ(TPlayer::CheckEitherKeeperHasBall(), 1);
    Place(keeper, 0, -40);
    EXPECT_EQ(keeper->CheckKeeperHoldingBall(), 0);
    m_Ball->m_iControlledBy = 105;
    EXPECT_EQ(TPlayer::CheckEitherKeeperHasBall(), 0);
}

TEST_F(PlayerMatchTest, TheOverlayFadesTheOffsideFlagAndShowsCards)
{
    CreatePlayers();
    TMatchEngine& e = *gMatchEngine;
    auto picture = [] { return LoadImage(CreatePixmap(16, 16)); };
    e.imgOffside = picture();
    e.imgYellowCard = picture();
    e.imgYellowCard2 = picture();
    e.imgRedCard = picture();
    e.imgInjury = picture();
    const TPlayerPtr player = Player(105);
    Place(player, 0, 0);
    // Images are told apart by pointer, which works because picture() makes a separate one for
    // each symbol.
    auto drawn = [](const TImagePtr& image) {
        int count = 0;
        for (const TDrawCommand& command : DrawCommands())
            if (command.m_Kind == TDrawCommand::IMAGE && command.m_Image == image.get()) ++count;
        return count;
    };
    const float tf = float(GetTimeFactor());
    player->m_OffSide = 1;
    ClearDrawCommands();
    player->DoText();
    // Each call moves the flag's alpha by 0.25 times the time factor, up while he is offside and
    // down once he is not. The further calls show that it stops at 1.
    EXPECT_NEAR(player->flagalpha, 0.25f * tf, 1e-5);
    EXPECT_EQ(drawn(e.imgOffside), 1);
    for (int n = 0; n < 10; ++n) player->DoText();
    EXPECT_FLOAT_EQ(player->flagalpha, 1);
    player->m_OffSide = 0;
    player->DoText();
    EXPECT_NEAR(player->flagalpha, 1 - 0.25f * tf, 1e-5);

    const struct {
        int yellows, reds, injured;
        int yellow, second, red, injury;
    } cards[] = {{1, 0, 0, 1, 0, 0, 0}, {2, 0, 0, 0, 1, 1, 0}, {0, 1, 0, 0, 0, 1, 0}, {1, 0, 1, 0, 0, 0, 1}};
    for (const auto& c : cards) {
        player->m_Person->m_MatchYellows = c.yellows;
        player->m_Person->m_MatchReds = c.reds;
        player->m_Person->m_MatchInjured = c.injured;
        // Draw commands pile up from call to call, so the list is emptied for each row to count
        // one call alone.
        ClearDrawCommands();
        player->DoText();
        EXPECT_EQ(drawn(e.imgYellowCard), c.yellow) << c.yellows << c.reds << c.injured;
        EXPECT_EQ(drawn(e.imgYellowCard2), c.second) << c.yellows << c.reds << c.injured;
        EXPECT_EQ(drawn(e.imgRedCard), c.red) << c.yellows << c.reds << c.injured;
        EXPECT_EQ(drawn(e.imgInjury), c.injury) << c.yellows << c.reds << c.injured;
    }

    // The user's marker shows on his player and goes while a replay plays.
    e.localPlayer = player;
    player->m_controller = 0;
    player->Draw();
    EXPECT_TRUE(EntityVisible(gPlayerCursorSprite));
    // Status 7 is the replay. Nothing else has changed since the marker was visible, so the status
    // alone must hide both it and the ring.
    e.matchstatus = 7;
    player->Draw();
    EXPECT_FALSE(EntityVisible(gPlayerCursorSprite));
    EXPECT_FALSE(EntityVisible(player->cursor));
}
