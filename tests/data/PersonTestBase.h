// The shared start of every person test: a fresh working database with the person tables, a fixed seed,
// the first day of the career and no user yet.
#pragma once
#include <gtest/gtest.h>

#include "PersonFixture.h"
#include "base/CareerOptions.h"
#include "base/UserIdentity.h"
#include "data/DateTime.h"
#include "data/Person.h"
#include "platform/Random.h"
#include "screens/Options.h"

class TPersonWorldTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SeedRnd(20080601);
        personfixture::OpenPersonWorld();
        gGameDate.Set_DateSerial(2008, 6, 1);
        gMyPersonId = 0;
        gMyClubId = 0;
        gPersonList.clear();
        SetDifficulty(2);
        gPlaySecondPosition = 0;
        gPreferredSideOption = 0;
        gPersonSortMode = 0;
        gPersonSortSide = 0;
    }
    void TearDown() override
    {
        gPersonList.clear();
        gMyPersonId = 0;
        gDB.Close();
    }
};
