// The stable's actions with their refusals, the races of a game day, one race run through its fixed steps
// to the finish with its write-back, the same race from the same seed, the pause, the painted coats and the
// race models.
#include "StableFixture.h"


namespace {

// One race boiled down to pairs in gHorseList order. The defaulted comparison looks at the whole
// vector, so two results are equal when the same horses stand in the same order with the same
// places.
struct TRaceResult {
    std::vector<std::pair<int, int>> places;  // horse id, place
    bool operator==(const TRaceResult&) const = default;
};

// Makes just the key-down half of a press; the tests call ResetInput once the key has been read,
// so that it does not act again on a later pass.
TWindowEvent KeyPress(int code)
{
    TWindowEvent event;
    event.m_Kind = TWindowEvent::KEYDOWN;
    event.m_Code = code;
    return event;
}

} // namespace

// One long story on one save: cash, stable size and the chosen horse carry over from step to step,
// so moving a block changes what the next one meets.
TEST_F(StableTest, TheStablesActionsRefuseWhatCannotBeDone)
{
    Open();
    SetCash(0);
    // No horse selected.
    for (auto button : {ButtonSellHorse, ButtonTreatHorse, ButtonRaceHorse, ButtonBuyHorse, ButtonPlaceHorseBet}) {
        // Cleared for each button, so a vector of one entry shows that this button gave the
        // refusal and nothing else.
        messages.clear();
        button();
        EXPECT_EQ(messages, std::vector<std::string>({"CMESSAGE_SELECTHORSE"}));
    }
    // No room, then no funds for a place, then a place bought.
    gh_stablebuypanel_tbl_forsale->SelectItem(0);
    // Row 0 is the selected horse. Its id is kept because the later checks follow this horse by id
    // after the lists have changed.
    const int sellerId = GetListIntAt(gSaleIds, 0);
    messages.clear();
    ButtonBuyHorse();
    EXPECT_EQ(messages, std::vector<std::string>({"CMESSAGE_STABLE_NOROOM"}));
    messages.clear();
    ButtonBuyStableSpace();
    // The question comes before the funds check, so with no cash both messages are logged and the
    // size stays 0.
    EXPECT_EQ(messages, std::vector<std::string>({"CMESSAGE_BUYSTABLE", "CMESSAGE_NOFUNDS"}));
    EXPECT_EQ(GetDbInt("stablesize", "gamedata", 1), 0);
    // A place costs 250000; the 100 on top shows that exactly the price is taken, as 250100 -
    // 250000 leaves 100.
    SetCash(250000 + 100);
    ButtonBuyStableSpace();
    EXPECT_EQ(GetDbInt("stablesize", "gamedata", 1), 1);
    EXPECT_EQ(GetCash(), 100);
    EXPECT_EQ(gh_stableownedpanel_lbl_yourstable->GetText(), GetLocaleText("Your Stable") + " 0/1");
    // No funds for the horse: nothing changes.
    messages.clear();
    ButtonBuyHorse();
    EXPECT_EQ(messages, std::vector<std::string>({"CMESSAGE_BUYHORSE", "CMESSAGE_NOFUNDS"}));
    // The owned field reads -1 while the horse is for sale, 1 once the player has it and 0 after
    // he sells it.
    EXPECT_EQ(GetDbInt("owned", "horse", sellerId), -1);
    // Bought, then the stable is full.
    const int value = THorse::GetValueFunc(sellerId);
    // Exactly the price: cash equal to the value is enough, and the purchase leaves 0.
    SetCash(value);
    ButtonBuyHorse();
    EXPECT_EQ(GetDbInt("owned", "horse", sellerId), 1);
    EXPECT_EQ(GetCash(), 0);
    EXPECT_EQ(gOwnedIds, std::vector<std::string>({std::to_string(sellerId)}));
    gh_stablebuypanel_tbl_forsale->SelectItem(0);
    messages.clear();
    // Cash is 0 here as well, yet the single message is about room: the room check comes before
    // both the question and the funds check.
    ButtonBuyHorse();
    EXPECT_EQ(messages, std::vector<std::string>({"CMESSAGE_STABLE_NOROOM"}));
    // A healthy horse needs no vet; a tired one cannot race.
    gh_stableownedpanel_tbl_yourstable->SelectItem(0);
    messages.clear();
    ButtonTreatHorse();
    EXPECT_EQ(messages, std::vector<std::string>({"CMESSAGE_HORSENOTSICK"}));
    // An energy of 19 counts as tired, and the refusal must leave m_Racing at 0. The 80 set
    // further down gets past this check.
    THorse::Find(sellerId)->m_Energy = 19;
    messages.clear();
    ButtonRaceHorse();
    EXPECT_EQ(messages, std::vector<std::string>({"CMESSAGE_HORSETIRED"}));
    EXPECT_EQ(THorse::Find(sellerId)->m_Racing, 0);
    // A full field takes no more runners.
    THorse::Find(sellerId)->m_Energy = 80;
    // Fills the field up to kMaxRunners. The loop relies on Create appending to gHorseList, since
    // it marks the last entry as racing; if another horse were last, the count would not rise and
    // the loop would not end.
    for (int extra = 90000; THorse::CountRacing() < kMaxRunners; ++extra) {
        THorse::Create(extra, "Extra", 100, 100, 50, 0, 0, 0, 0, 0, 0, 0, 0);
        gHorseList->back()->m_Racing = 1;
    }
    ASSERT_EQ(THorse::CountRacing(), kMaxRunners);
    messages.clear();
    ButtonRaceHorse();
    EXPECT_EQ(messages, std::vector<std::string>({"CMESSAGE_STABLE_FULLFIELD"}));
    EXPECT_EQ(THorse::Find(sellerId)->m_Racing, 0);
    // Selling pays the value; the horse goes to nobody.
    const int sellValue = THorse::GetValueFunc(sellerId);
    ButtonSellHorse();
    EXPECT_EQ(GetDbInt("owned", "horse", sellerId), 0);
    EXPECT_EQ(GetCash(), sellValue);
    // The seventeenth place is refused before the question.
    SetDbInt("gamedata", "stablesize", 16, 1);
    messages.clear();
    ButtonBuyStableSpace();
    EXPECT_EQ(messages, std::vector<std::string>({"CMESSAGE_STABLE_MAXSIZE"}));
}

// Follows one race step by step, then compares the database with what was noted before the start.
// The player has one runner in it, so both the owned and the unowned write-back are covered.
TEST_F(StableTest, ARaceRunsItsFixedStepsToTheFinishAndWritesItsHorsesBack)
{
    const int id = IntValue("SELECT MIN(id) FROM horse WHERE owned = 0");
    // Owned before Open, so that the horse is in the player's list when row 0 is selected below.
    Own(id);
    Open();
    SetCash(0);
    gh_stableownedpanel_tbl_yourstable->SelectItem(0);
    ButtonRaceHorse();
    const int field = THorse::CountRacing();
    // Seven runners guarantee a place beyond sixth, so the form value 0 checked below really
    // occurs.
    ASSERT_GE(field, 7);
    EXPECT_EQ(gRaceEngine->runners, field);
    std::map<int, std::vector<int>> formsBefore;
    std::map<int, float> strengthBefore;
    for (const THorsePtr& horse : *gHorseList)
        if (horse->m_Racing) {
            // Forms 2 to 5 are noted because a race moves them down by one: the old form2 becomes
            // form1, and so on up to the old form5, which becomes form4. The new result goes into
            // form5.
            formsBefore[horse->m_Id] = {GetDbInt("form2", "horse", horse->m_Id), GetDbInt("form3", "horse", horse->m_Id),
                                        GetDbInt("form4", "horse", horse->m_Id), GetDbInt("form5", "horse", horse->m_Id)};
            strengthBefore[horse->m_Id] = horse->m_Strength;
        }

    ButtonStablePlay();
    ASSERT_EQ(gRaceEngine->racestatus, 2);
    ASSERT_EQ(int(gGameObjects->size()), field);
    // Lanes 48 apart from x -602; every runner leaves at speed 10.5 after its first step.
    std::set<int> lanes;
    // The set sorts the x positions, so its ends are the outermost lanes. With 7 runners they are
    // -602 and -602 + 48 * 6 = -314.
    for (const TGameObjectPtr& object : *gGameObjects) lanes.insert(int(EntityX(object->mesh, 1)));
    EXPECT_EQ(*lanes.begin(), -602);
    EXPECT_EQ(*lanes.rbegin(), -602 + 48 * (field - 1));
    std::map<int, int> crossedAtStep;
    int steps = 0;
    // The limit of 5000 steps turns a race that does not end into a failed check below instead of
    // a hanging test.
    while (gRaceEngine->racestatus == 2 && steps < 5000) {
        // With the accumulator holding one step and no time added, the pass runs a single fixed
        // step, so the counter below counts race steps.
        gStepAccumulatorMs = gUpdateStepMs;
        StableLoopPass(0);
        ++steps;
        // Notes the step at which a horse first has a place; the count check stops later steps
        // from overwriting it.
        for (const THorsePtr& horse : *gHorseList)
            if (horse->m_Place && !crossedAtStep.count(horse->m_Id)) crossedAtStep[horse->m_Id] = steps;
        if (gGameObjects)
            for (const TGameObjectPtr& object : *gGameObjects) {
                const double speed = object->vecVelocity.Z;
                ASSERT_TRUE(speed >= 10.5 && speed <= 15.0) << speed;
            }
        ASSERT_LE(gRaceEngine->GetWinningZ(), 10000);
    }
    // Status 5 is a finished race, as opposed to leaving the loop at the step limit. By then the
    // runners' objects have been cleared.
    ASSERT_EQ(gRaceEngine->racestatus, 5);
    EXPECT_GT(steps, 300);
    EXPECT_TRUE(gGameObjects->empty());

    // Places in crossing order, prizes, forms, the last run and the strength written back.
    std::vector<THorsePtr> finishers;
    for (const THorsePtr& horse : *gHorseList)
        if (horse->m_Racing) finishers.push_back(horse);
    ASSERT_EQ(int(finishers.size()), field);
    // Sorted by place, the runners must read 1, 2, 3 and so on without a gap or a shared place,
    // which the first check in the loop below proves.
    std::stable_sort(finishers.begin(), finishers.end(),
                     [](const THorsePtr& a, const THorsePtr& b) { return a->m_Place < b->m_Place; });
    for (size_t i = 0; i < finishers.size(); ++i) {
        const THorse& horse = *finishers[i];
        EXPECT_EQ(horse.m_Place, int(i) + 1);
        if (i > 0) {
            // Equal steps are allowed, since two horses can cross the line within the same step
            // and still get different places.
            EXPECT_GE(crossedAtStep[horse.m_Id], crossedAtStep[finishers[i - 1]->m_Id]);
        }
        EXPECT_EQ(GetDbInt("prize", "horse", horse.m_Id), HorsePrize(horse.m_Place));
        // Places 1 to 6 are stored as they are; a seventh place is stored as 0.
        EXPECT_EQ(GetDbInt("form5", "horse", horse.m_Id), horse.m_Place > 6 ? 0 : horse.m_Place);
        const std::vector<int>& before = formsBefore[horse.m_Id];
        for (int f = 0; f < 4; ++f)
            EXPECT_EQ(GetDbInt("form" + std::to_string(f + 1), "horse", horse.m_Id), before[f]);
        EXPECT_EQ(GetDbInt("lastran", "horse", horse.m_Id), TDateTime::Conv_Date2Julian(gGameDate));
        // Horses belonging to nobody come back with full energy and the strength they started
        // with; the player's own horse is checked after the loop.
        if (horse.m_Owned == 0) {
            EXPECT_FLOAT_EQ(GetDbFloat("energy", "horse", horse.m_Id), 100);
            EXPECT_FLOAT_EQ(GetDbFloat("strength", "horse", horse.m_Id), strengthBefore[horse.m_Id]);
        }
    }
    const THorsePtr mine = THorse::Find(id);
    EXPECT_LT(GetDbFloat("energy", "horse", id), 100);
    const float gained = GetDbFloat("strength", "horse", id) - strengthBefore[id];
    // A run adds 1 to 3 strength, capped at 100. A horse starting at 99.5 gains just 0.5, which is
    // why a final 100 is accepted too.
    EXPECT_TRUE((gained >= 1 && gained <= 3) || GetDbFloat("strength", "horse", id) == 100) << gained;
    // Cash was 0 at the start, so what is there now is the prize of the player's horse alone.
    EXPECT_EQ(GetCash(), HorsePrize(mine->m_Place));
    // The result table: a row a runner and the total.
    EXPECT_EQ(gh_stableracepanel_tbl_runners->CountItems(), field + 1);
    EXPECT_EQ(gh_stableracepanel_tbl_runners->GetItem(0)->GetText(3), "1");
    EXPECT_EQ(gh_stableracepanel_lbl_nextrace->GetText(), GetLocaleText("Result") + " 1/6");
    // The stored number is that of the next race, so it already reads 2 while the label still
    // shows the result of race 1.
    EXPECT_EQ(IntValue("SELECT raceno FROM racedata WHERE id = 1"), 2);
}

// The count lives in racedata and advances when a race is finished, which is what the visits in
// this test rely on.
TEST_F(StableTest, SixRacesAGameDayCountedAcrossVisitsAndAgainOnTheNextDay)
{
    Open();
    EXPECT_EQ(gRaceNo, 1);
    EXPECT_EQ(Count("SetUpRace: 0"), 1);
    // Leaving before a race has been run uses none up.
    LeaveStableScreen(0);
    Open();
    EXPECT_EQ(gRaceNo, 1);
    // The first Play runs the race and a second one, after the finish, sets up the next. After
    // race 3 leaving and reopening takes the place of that second Play, hence the continue; after
    // race 6 it is left out because the refusal is checked below.
    for (int race = 1; race <= 6; ++race) {
        EXPECT_EQ(gh_stableracepanel_lbl_nextrace->GetText(), GetLocaleText("Next Race") + " " + std::to_string(race) + "/6");
        ButtonStablePlay();
        RunRaceToFinish();
        ASSERT_EQ(gRaceEngine->racestatus, 5) << race;
        EXPECT_EQ(IntValue("SELECT raceno FROM racedata WHERE id = 1"), race + 1);
        if (race == 3) {
            // Visits in between keep the count.
            LeaveStableScreen(0);
            Open();
            EXPECT_EQ(gRaceNo, 4);
            continue;
        }
        if (race < 6) ButtonStablePlay();
    }
    messages.clear();
    // The stored number is now 7, past the last race. The refusal leaves status 5 with no runners
    // and hides the race panel.
    ButtonStablePlay();
    EXPECT_EQ(messages, std::vector<std::string>({"CMESSAGE_STABLE_NORACES"}));
    EXPECT_EQ(gRaceEngine->racestatus, 5);
    EXPECT_EQ(gRaceEngine->runners, 0);
    EXPECT_TRUE(gh_stableracepanel->gHidden);
    LeaveStableScreen(0);
    messages.clear();
    Open();
    // Opening the screen again on the same day gives the refusal at once, without a press on Play.
    EXPECT_EQ(messages, std::vector<std::string>({"CMESSAGE_STABLE_NORACES"}));
    LeaveStableScreen(0);
    // The next game day starts again at race 1.
    gGameDate = TDateTime::Add("D", 1, gGameDate);
    Open();
    EXPECT_EQ(gRaceNo, 1);
    EXPECT_EQ(gRaceEngine->racestatus, 4);
    EXPECT_EQ(IntValue("SELECT day FROM racedata WHERE id = 1"), gGameDate.Day);
}

TEST_F(StableTest, TheSameSeedRunsTheSameRaceAndAPauseAdvancesNothing)
{
    // Every run starts from the same database, race date and seed, so the pause is the one thing
    // that differs between runs.
    auto race = [this](bool pause) {
        Copy(snapshot, gDB.db);
        // This date is a global outside the database, so restoring the snapshot does not reset it.
        gLastRaceDate.Set_DateSerial(2000, 1, 1);
        // Seeded before Open, so that setting up the race draws from the same sequence as running
        // it.
        SeedRnd(4242);
        Open();
        ButtonStablePlay();
        // Half a second of racing first, so the pause falls in the middle of the run.
        StableLoopPass(500);
        if (pause) {
            PostWindowEvent(KeyPress(KEY_ESCAPE));
            PollSystem();
            StableLoopPass(gUpdateStepMs);
            // Status 10 is the paused race.
            EXPECT_EQ(gRaceEngine->racestatus, 10);
            const float z = gGameObjects->empty() ? 0 : EntityZ(gGameObjects->front()->mesh, 1);
            // Releases Escape, so that the passes below do not read it again. They add ten seconds
            // in all, during which the first runner must not move.
            ResetInput();
            for (int i = 0; i < 5; ++i) StableLoopPass(2000);
            EXPECT_EQ(gGameObjects->empty() ? 0 : EntityZ(gGameObjects->front()->mesh, 1), z);
            gRaceEngine->UnPauseRace();
            // Time spent paused must not be left in the accumulator, or the race would catch up on
            // it in a burst.
            EXPECT_EQ(gStepAccumulatorMs, 0);
        }
        RunRaceToFinish();
        TRaceResult result;
        for (const THorsePtr& horse : *gHorseList)
            if (horse->m_Racing) result.places.emplace_back(horse->m_Id, horse->m_Place);
        LeaveStableScreen(0);
        return result;
    };
    const TRaceResult first = race(false);
    // Two empty results would be equal as well, so the comparisons below need this check.
    EXPECT_FALSE(first.places.empty());
    EXPECT_EQ(race(false), first);
    EXPECT_EQ(race(true), first);
}

TEST_F(StableTest, DebugKeysLogPAndQuitOnTabOnlyWithDebugOn)
{
    Open();
    ButtonStablePlay();
    // Debug off has to come first: the round with debug on sets gRunning to 0 and nothing in the
    // loop sets it back.
    for (int debug : {0, 1}) {
        gDebug = debug;
        logLines.clear();
        PostWindowEvent(KeyPress('P'));
        PostWindowEvent(KeyPress(KEY_TAB));
        PollSystem();
        gRaceEngine->UpdateRaceStatus();
        // The flag doubles as the expected number of log lines: none with debug off, one with it
        // on.
        EXPECT_EQ(Count("UpdateRaceStatus: P held"), debug);
        EXPECT_EQ(gRunning, debug ? 0 : 1);
        ResetInput();
    }
    gDebug = 0;
    // gRunning is still 0 from the Tab press, so the pass returns 0.
    EXPECT_EQ(StableLoopPass(0), 0);
}

TEST_F(StableTest, CoatsComeFromTheSecondLetterAndTheKeyColoursArePaintedInTurn)
{
    struct TCase {
        const char* name;
        int r, g, b;
    };
    // Slate and Blaze share the letter l and so the same grey. A name of one letter, an empty one
    // and Oyster, whose y has no colour of its own, get the default 80, 50, 5.
    const TCase coats[] = {{"Slate Bay", 200, 200, 200}, {"Blaze", 200, 200, 200}, {"X", 80, 50, 5},
                           {"", 80, 50, 5},              {"Parlour", 150, 80, 0},  {"Velvet", 10, 10, 10},
                           {"Misty", 125, 75, 15},       {"Copper", 125, 65, 0},   {"Russet", 100, 70, 30},
                           {"Granite", 128, 128, 128},   {"Oyster", 80, 50, 5}};
    for (const TCase& c : coats) {
        int r, g, b;
        HorseCoatColour(c.name, r, g, b);
        EXPECT_EQ(std::vector<int>({r, g, b}), std::vector<int>({c.r, c.g, c.b})) << c.name;
    }
    TPixmapPtr pixmap = LoadPixmap(SourcePath("game/Media/Horse/HorseTex2.png"));
    ASSERT_TRUE(pixmap);
    std::set<uint32_t> colours;
    for (int x = 0; x < pixmap->Width(); ++x)
        for (int y = 0; y < pixmap->Height(); ++y) colours.insert(pixmap->ReadPixel(x, y) & 0xFFFFFF);
    // The keys must be in the source picture, or finding none of them after painting would prove
    // nothing.
    for (uint32_t key : {0xAA6400u, 0x00FF00u, 0x00FFFFu}) EXPECT_TRUE(colours.count(key)) << std::hex << key;
    // Cap colour 5 is the silks key: cap pixels end in the silks colour.
    const int coat[3] = {200, 200, 200}, cap[3] = {0, 255, 255}, silks[3] = {255, 0, 0};
    TPixmap painted = *pixmap->Copy();
    // The order matters: the cap is painted in the silks key and then recoloured with the silks.
    // Silks painted first would leave those cap pixels at 0x00FFFF, and the check below would find
    // them.
    PaintHorsePixmap(painted, coat, cap, silks);
    std::set<uint32_t> after;
    for (int x = 0; x < painted.Width(); ++x)
        for (int y = 0; y < painted.Height(); ++y) after.insert(painted.ReadPixel(x, y) & 0xFFFFFF);
    for (uint32_t key : {0xAA6400u, 0x00FF00u, 0x00FFFFu}) EXPECT_FALSE(after.count(key)) << std::hex << key;
    // 0xC8C8C8 is the coat 200, 200, 200 and 0xFF0000 the silks 255, 0, 0.
    EXPECT_TRUE(after.count(0xC8C8C8u));
    EXPECT_TRUE(after.count(0xFF0000u));
}

TEST_F(StableTest, TheRaceModelsHaveTheRunningLoopAndTheirDepthAlongTheTrack)
{
    TEntityPtr horse = LoadAnimMesh("Media/Horse/Horse.b3d");
    ASSERT_TRUE(horse);
    EXPECT_GE(AnimLength(horse), 55);
    // The run is cut from frames 14 to 55, which is why the model must be at least 55 long.
    const int run = ExtractAnimSeq(horse, 14, 55);
    EXPECT_GT(run, 0);
    Animate(horse, 3, 3, run);
    EXPECT_EQ(AnimSeq(horse), run);
    // Long along z (the track once turned), narrower than a lane of 48.
    EXPECT_GT(MeshDepth(horse), 2 * MeshWidth(horse));
    // Lanes lie 48 apart, so a wider horse would reach into its neighbour.
    EXPECT_LT(MeshWidth(horse), 48);
    EXPECT_GT(MeshHeight(horse), 40);
    TEntityPtr railing = LoadMesh("Media/Horse/Railing.b3d");
    ASSERT_TRUE(railing);
    // Turns the mesh itself, not just the entity, so the quarter turn swaps width and depth in the
    // measurements: the 120 of its length must then lie along z.
    RotateMesh(railing, 0, 90, 0);
    EXPECT_NEAR(MeshDepth(railing), 120, 1);
    EXPECT_NEAR(MeshHeight(railing), 40, 1);
    EXPECT_LT(MeshWidth(railing), 10);
    FreeEntity(horse);
    FreeEntity(railing);
}
