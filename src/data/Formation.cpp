// Formations: the grids of the team shapes, their tactics files, the labels of the places and a player's
// formation place on the pitch.
#include "data/Formation.h"

#include <cmath>
#include <cstring>

#include "base/Localisation.h"
#include "base/SettingsFiles.h"
#include "data/LoadSave.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "match/MatchEngine.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Stream.h"

std::vector<std::shared_ptr<TFormation>> gFormationList;

namespace {

const char* const kLineKeys[5] = {"D", "DM", "M", "AM", "F"};
const char* const kSideKeys[3] = {"sla_Left", "sla_Center", "sla_Right"};

// The line and side labels, looked up again only when the language texts change.
struct TFormationLabels {
    int generation = -1;
    std::string lines[5];
    std::string sides[3];
};

const TFormationLabels& Labels()
{
    static TFormationLabels labels;
    if (labels.generation != LocaleGeneration()) {
        for (int i = 0; i < 5; ++i) labels.lines[i] = GetLocaleText(kLineKeys[i]);
        for (int i = 0; i < 3; ++i) labels.sides[i] = GetLocaleText(kSideKeys[i]);
        labels.generation = LocaleGeneration();
    }
    return labels;
}

// Columns 0 and 1 are the left, 2 to 4 the centre, 5 and 6 the right.
int SideIndexOfColumn(int column)
{
    if (column <= 1) return 0;
    if (column <= 4) return 1;
    return 2;
}

// A line read as the game reads a number: an optional sign and the leading digits, 0 when there are none.
int LineValue(const std::string& line)
{
    size_t pos = 0;
    bool negative = false;
    if (pos < line.size() && (line[pos] == '-' || line[pos] == '+')) negative = line[pos++] == '-';
    long long value = 0;
    while (pos < line.size() && line[pos] >= '0' && line[pos] <= '9') {
        value = value * 10 + (line[pos++] - '0');
        if (value > 1000000000LL) break;
    }
    return static_cast<int>(negative ? -value : value);
}

std::string ProgramTacticsPath(const std::string& name) { return "Media\\Tactics\\" + name + ".tac"; }
std::string UserTacticsPath(const std::string& name) { return gUserFolder + "Tactics/" + name + ".tac"; }

// Whole part, toward zero, as the game turns a float into an int.
int Whole(float value) { return static_cast<int>(value); }

// The inputs of a formation place, compared by their bits: the same bits give the same place.
struct TPlaceKey {
    std::array<int, CFORMATION_CELLS> grid;
    int n;
    float ballX, ballY, width, length;
    int direction, possession;
    TFormationTuning tuning;
};
static_assert(sizeof(TPlaceKey) == sizeof(int) * (CFORMATION_CELLS + 3) + sizeof(float) * 4 + sizeof(TFormationTuning),
              "a place key is compared as bytes and must have no padding");

// The last place worked out for each selection number, direction of play and possession, whatever the
// formation: while a restart waits, every player asks for the same place step after step.
struct TPlaceMemo {
    TPlaceKey key;
    float x = 0, y = 0;
    bool set = false;
};
TPlaceMemo gPlaceMemos[CFORMATION_PLAYERS + 1][2][2];

} // namespace

bool IsSafeTacticsName(const std::string& name)
{
    // The file-name rules of the save names: no blanks, separators or punctuation that a path could use.
    return !name.empty() && name != "." && name != ".." && !HasFileNameCharacterRemoved(name);
}

TFormation::TFormation()
{
    for (int cell : {0, 2, 4, 6, 14, 16, 18, 20, 30, 32}) m_TacPos[cell] = 1;
}

int TFormation::SelectFormationsAll()
{
    WriteLog("SelectFormationsAll");
    gFormationList.clear();
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT id, name FROM formation");
    while (gDB.StepQuery(stmt) == CSQL_ROW) Create(gDB.PInt(stmt, "id"), gDB.P(stmt, "name"));
    gDB.FinalizeQuery(stmt);
    return 0;
}

int TFormation::Create(int id, const std::string& name)
{
    auto formation = std::make_shared<TFormation>();
    formation->m_Id = id;
    formation->m_Name = name;
    formation->LoadTactics();
    gFormationList.push_back(formation);
    return 0;
}

int TFormation::Load(int id)
{
    WriteLog("Load: " + std::to_string(id));
    m_Id = id;
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT name FROM formation WHERE id = " + std::to_string(id));
    if (gDB.StepQuery(stmt) == CSQL_ROW) m_Name = gDB.P(stmt, "name");
    gDB.FinalizeQuery(stmt);
    WriteLog("Tactic Name: " + m_Name);
    return LoadTactics();
}

int TFormation::LoadTactics()
{
    WriteLog("Loading Tactics:" + m_Name + ".tac");
    std::string path = ProgramTacticsPath("4-4-2");
    // The name may come from a save: only a safe one is made into a path.
    if (!IsSafeTacticsName(m_Name)) {
        WriteLog("Unsafe tactics name: " + m_Name, LOG_ERROR);
    } else if (FileExists(ProgramTacticsPath(m_Name))) {
        path = ProgramTacticsPath(m_Name);
    } else if (FileExists(UserTacticsPath(m_Name))) {
        path = UserTacticsPath(m_Name);
    }
    std::unique_ptr<TStream> file = ReadStream(path);
    if (!file) {
        WriteLog("Cannot find tactics: " + m_Name + ".tac");
        return 0;
    }
    // Ten places at most: an eleventh would take selection number 11, the first substitute's.
    int players = 0;
    for (int cell = 0; cell < CFORMATION_CELLS; ++cell) {
        if (players >= CFORMATION_PLAYERS || file->Eof()) {
            m_TacPos[cell] = 0;
            continue;
        }
        if (LineValue(file->ReadLine()) == 1) {
            m_TacPos[cell] = 1;
            ++players;
        } else {
            m_TacPos[cell] = 0;
        }
    }
    file->Close();
    int damaged = 0;
    if (players < CFORMATION_PLAYERS) {
        // A short file, a line that is no number or a held cell saved as 2: the side plays 4-4-2.
        WriteLog("Damaged tactics: " + m_Name + ".tac", LOG_ERROR);
        m_TacPos = TFormation().m_TacPos;
        damaged = 1;
    }
    UpdateLabels();
    return damaged;
}

int TFormation::UpdateLabels()
{
    const TFormationLabels& labels = Labels();
    int* lineCounts[5] = {&m_Defenders, &m_DefensiveMidfielders, &m_Midfielders, &m_AttackingMidfielders,
                          &m_Attackers};
    for (int* count : lineCounts) *count = 0;
    for (int cell = 0; cell < CFORMATION_CELLS; ++cell) {
        const int row = GetRow(cell);
        m_TacLabel[cell] = labels.lines[row] + labels.sides[SideIndexOfColumn(GetCol(cell))];
        if (m_TacPos[cell] == 1) ++*lineCounts[row];
    }
    return 0;
}

int TFormation::SaveNewTactics(const std::string& name)
{
    WriteLog("SaveNewTactics:" + name);
    if (!IsSafeTacticsName(name)) {
        WriteLog("Tactics name refused: " + name, LOG_ERROR);
        return 0;
    }
    m_Id = GetNextId("formation");
    m_Name = name;
    gDB.Query("BEGIN;");
    gDB.Query("INSERT INTO formation VALUES(" + std::to_string(m_Id) + ", " + QuoteSQL(name) + ", " +
              QuoteSQL(name + ".tac") + ", 0, 0, 0, 0, 0, 0);");
    gDB.Query("END;");
    Save(name);
    return 0;
}

int TFormation::Save(const std::string& name)
{
    WriteLog("Saving Tactics:" + name);
    if (!IsSafeTacticsName(name)) {
        WriteLog("Tactics name refused: " + name, LOG_ERROR);
        return 0;
    }
    std::unique_ptr<TStream> file = WriteStream(UserTacticsPath(name));
    if (!file) return 0;
    for (int cell = 0; cell < CFORMATION_CELLS; ++cell) {
        if (m_TacPos[cell] >= 2) m_TacPos[cell] = 1;
        file->WriteLine(std::to_string(m_TacPos[cell]));
    }
    file->Close();
    return 0;
}

int TFormation::GetSelectionNoFromSeg(int cell, int mirrored) const
{
    if (mirrored != 0) cell = CFORMATION_CELLS - 1 - cell;
    if (cell < 0 || cell >= CFORMATION_CELLS || m_TacPos[cell] != 1) return -1;
    int count = 0;
    for (int i = 0; i <= cell; ++i)
        if (m_TacPos[i] == 1) ++count;
    return count;
}

int TFormation::GetCol(int cell) { return cell % CFORMATION_COLUMNS; }

int TFormation::GetRow(int cell)
{
    if (cell <= 6) return 0;
    if (cell <= 13) return 1;
    if (cell <= 20) return 2;
    if (cell <= 27) return 3;
    return 4;
}

int TFormation::CellOfSelectionNo(int n) const
{
    if (n < 1) return -1;
    int count = 0;
    for (int cell = 0; cell < CFORMATION_CELLS; ++cell) {
        if (m_TacPos[cell] == 1 && ++count == n) return cell;
    }
    return -1;
}

int TFormation::GetRowFromSelectionNo(int n) const
{
    const int cell = CellOfSelectionNo(n);
    return cell < 0 ? -1 : GetRow(cell);
}

int TFormation::GetColFromSelectionNo(int n) const
{
    const int cell = CellOfSelectionNo(n);
    return cell < 0 ? -1 : GetCol(cell);
}

int TFormation::GetPosFromSelectionNo(int n) const
{
    if (n == 0) return CFORMPOS_GOALKEEPER;
    const int cell = CellOfSelectionNo(n);
    return cell < 0 ? CFORMPOS_ANY : CFORMPOS_DEFENCE + GetRow(cell);
}

int TFormation::GetSideFromSelectionNo(int n) const
{
    if (n == 0) return CFORMSIDE_NONE;
    const int cell = CellOfSelectionNo(n);
    return cell < 0 ? CFORMSIDE_NONE : CFORMSIDE_LEFT + SideIndexOfColumn(GetCol(cell));
}

std::string TFormation::GetFormationName(int id)
{
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT name FROM formation WHERE id = " + std::to_string(id));
    std::string name;
    if (gDB.StepQuery(stmt) == CSQL_ROW) name = gDB.P(stmt, "name");
    gDB.FinalizeQuery(stmt);
    return name;
}

float TFormation::GetPlayerXY(int n, float ballX, float ballY, float width, float length, int direction,
                              int possession, float& outX, float& outY, const TFormationTuning& tuning) const
{
    TPlaceMemo* memo = n >= 0 && n <= CFORMATION_PLAYERS ? &gPlaceMemos[n][direction == 0][possession != 0] : nullptr;
    TPlaceKey key{};
    if (memo) {
        key.grid = m_TacPos;
        key.n = n;
        key.ballX = ballX, key.ballY = ballY, key.width = width, key.length = length;
        key.direction = direction, key.possession = possession;
        key.tuning = tuning;
        if (memo->set && std::memcmp(&memo->key, &key, sizeof key) == 0) {
            outX = memo->x;
            outY = memo->y;
            return 0.0f;
        }
    }

    const float W = width;
    const float L = length;
    const bool up = direction == 0;
    const bool withBall = possession != 0;

    // The ball measured from a corner of the pitch; u runs from 1 on one touchline to -1 on the other.
    const float u = -ballX / (W / 2.0f);
    float X = W / 2.0f - ballX;
    float Y = ballY + L / 2.0f;
    const int cell = CellOfSelectionNo(n);
    const int row = cell < 0 ? -1 : GetRow(cell);
    const int col = cell < 0 ? -1 : GetCol(cell);

    const float w = withBall ? W / tuning.cFormationWidth : W / tuning.cWithoutBallFormationWidth;
    const float h = L / tuning.cFormationHeight;
    if (X < 3.0f * w) X = 3.0f * w;
    if (X > W - 3.0f * w) X = W - 3.0f * w;
    if (Y < h) Y = h;
    if (Y > L - h) Y = L - h;

    // Cells widen towards the team's own end.
    const float wide = up ? w + (L - Y) / 30.0f : w + Y / 30.0f;

    const float depth = withBall ? h * tuning.cFormationDepth * 0.25f : h * tuning.cFormationDepth;
    Y += up ? depth : -depth;

    int k = 0;
    float j = 0.0f;
    switch (row) {
    case 0: k = Whole(h * 1.25f); j = withBall ? 1.8f : 1.0f; break;
    case 1: k = Whole(h * 0.5f); j = withBall ? 1.6f : 1.2f; break;
    case 2: k = Whole(-(h * 0.25f)); j = 1.4f; break;
    case 3: k = Whole(-(h * 1.0f)); j = withBall ? 1.2f : 1.6f; break;
    case 4: k = Whole(-(h * 1.75f)); j = withBall ? 1.0f : 1.8f; break;
    default: break;
    }
    if (!up) k = -k;

    // Wide players of the back three lines push on with the ball; without it only the one away from the ball.
    if (row >= 0 && row <= 2) {
        const float push = tuning.cWidePlayerPush;
        if (withBall) {
            if (col == 0 || col == 6) k = up ? Whole(k - h * push) : Whole(k + h * push);
        } else if (up) {
            if ((col == 0 && u > 0.0f) || (col == 6 && u <= 0.0f)) k = Whole(k - h * std::fabs(u) * push * 0.5f);
        } else {
            if ((col == 0 && u < 0.0f) || (col == 6 && u >= 0.0f)) k = Whole(k + h * std::fabs(u) * push * 0.5f);
        }
    }

    int x = 0;
    float i = 0.0f;
    switch (col) {
    case 0: x = up ? Whole(-(wide * 4.5f)) : Whole(wide * 4.5f); i = 1.5f; break;
    case 1: x = up ? Whole(-(wide * 3.5f)) : Whole(wide * 3.5f); i = 2.0f; break;
    case 2: x = up ? Whole(-(wide * 1.5f)) : Whole(wide * 1.25f); i = 3.0f; break;
    case 3: x = 0; i = 3.5f; break;
    case 4: x = up ? Whole(wide * 1.5f) : Whole(-(wide * 1.25f)); i = 3.0f; break;
    case 5: x = up ? Whole(wide * 3.5f) : Whole(-(wide * 3.5f)); i = 2.0f; break;
    case 6: x = up ? Whole(wide * 4.5f) : Whole(-(wide * 4.5f)); i = 1.5f; break;
    default: break;
    }

    // The place beside the ball, pulled towards the place the cell has with the ball at the centre spot.
    const float shift = withBall ? tuning.cFormationXShift : tuning.cWithoutBallFormationXShift;
    float Xt = (X - x) - ((X - x) - (W / 2.0f - x)) / shift;
    float Yt = (Y + k) - ((Y + k) - (L / 2.0f + k)) / tuning.cFormationYShift;

    if (Xt < wide * i) Xt = wide * i;
    if (Xt > W - wide * i) Xt = W - wide * i;
    if (Yt < h * j) Yt = h * j;
    if (Yt > L - h * j) Yt = L - h * j;

    // Central defenders never follow the ball far into the other half.
    if (row == 0 && col >= 2 && col <= 4) {
        if (up) {
            if (Yt < L / 2.0f - L / 12.0f) Yt = L / 2.0f - L / 12.0f;
        } else {
            if (Yt > L / 2.0f + L / 12.0f) Yt = L / 2.0f + L / 12.0f;
        }
    }

    const float placeX = W / 2.0f - Xt, placeY = L / 2.0f - Yt;
    outX = placeX;
    outY = placeY;
    if (memo) {
        memo->key = key;
        memo->x = placeX;
        memo->y = placeY;
        memo->set = true;
    }
    return 0.0f;
}

std::string GetFormationPositionName(int selectionNo, const TFormation& formation)
{
    if (selectionNo == 0) return GetLocaleText("GK");
    if (selectionNo >= 1 && selectionNo <= CFORMATION_PLAYERS) {
        int count = 0;
        for (int cell = 0; cell < CFORMATION_CELLS; ++cell) {
            if (formation.m_TacPos[cell] == 1 && ++count == selectionNo) return formation.m_TacLabel[cell];
        }
        return "";
    }
    if (selectionNo >= 11 && selectionNo <= 15)
        return GetLocaleText("sla_Substitute") + std::to_string(selectionNo - 10);
    return "";
}
