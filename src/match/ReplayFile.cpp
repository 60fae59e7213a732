// Replay files: text lines (one byte a character, ended by 13 10) and little-endian 32-bit numbers, a header
// and then every object's frames with no count and no end mark. A file is read whole and checked item by item
// against the bytes left and its range before anything of it reaches the engine.
#include "match/ReplayFile.h"

#include <cmath>
#include <cstdint>
#include <algorithm>
#include <cstring>
#include <set>

#include "base/LoadingBar.h"
#include "base/KitColours.h"
#include "base/Localisation.h"
#include "base/SettingsFiles.h"
#include "data/Club.h"
#include "data/DateTime.h"
#include "data/FixtureData.h"
#include "data/Person.h"
#include "data/SQLFunctions.h"
#include "data/SQLiter.h"
#include "match/MatchEngine.h"
#include "match/TBall.h"
#include "match/TGameObject.h"
#include "match/TWeather.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Notify.h"
#include "players/TPlayer.h"

// Saving builds the header and every object's frames in memory and writes them in one go; loading
// reads the bytes, has Parse check them and only then rebuilds the ball and the players.
// LoadReplayFile comes first and gives the replay its file name, which LoadReplayFrames uses to
// read the file a second time. The kit combination passes through this global in both directions:
// WriteHeader stores it, and ReadHeader sets it from the loaded header.
int gKitCombination = 0;

namespace {

// The sequences the player model is cut into (TPlayer::SetUpAnimSeqs); 0 is its whole timeline.
constexpr int kAnimSequences = 35;
// Counted without the line end and the dropped 13s: 255 characters pass and the 256th makes the
// read fail.
constexpr size_t kMaxLine = 255;
// The bytes of a frame after its text line: 11 integers, 9 floats, the animation sequence and the
// animation frame, so 22 numbers of 4 bytes. It must change together with the reads in Parse.
constexpr size_t kFrameNumbers = 88;

// The parts are joined without a separator, so gUserFolder has to end in one.
std::string ReplayFolder() { return gUserFolder + "Replays/"; }

void PutInt(std::string& out, int32_t value)
{
    // Shifting the unsigned copy gives the same bytes for negative numbers on every platform: 258
    // becomes 2, 1, 0, 0 and -1 becomes four bytes of 255.
    const uint32_t bits = uint32_t(value);
    for (int shift = 0; shift < 32; shift += 8) out.push_back(char((bits >> shift) & 0xFF));
}

void PutLine(std::string& out, const std::string& text)
{
    // The text must hold no byte 10 or 0, since the reader would end the line there and take the
    // rest for the next item.
    out += text;
    out += "\r\n";
}

// A cursor over the file's bytes; every read checks the bytes left.
class TReader {
public:
    // Only a reference is kept, so the bytes must outlive the reader.
    explicit TReader(const std::string& bytes) : m_Bytes(bytes) {}
    bool AtEnd() const { return m_Pos >= m_Bytes.size(); }
    size_t Left() const { return m_Bytes.size() - m_Pos; }

    // A line ended by byte 10 or byte 0, its 13s dropped; false at the end of the bytes or past kMaxLine.
    bool Line(std::string& text)
    {
        text.clear();
        while (m_Pos < m_Bytes.size()) {
            const char c = m_Bytes[m_Pos++];
            // The end is tested before the length, so a line of exactly kMaxLine characters still
            // passes. Text that runs into the end of the file without an end byte is refused.
            if (c == '\n' || c == '\0') return true;
            if (c == '\r') continue;
            if (text.size() == kMaxLine) return false;
            text.push_back(c);
        }
        return false;
    }
    bool Int(int& value)
    {
        // On failure neither the value nor the position has changed.
        if (Left() < 4) return false;
        uint32_t bits = 0;
        // The step through uint8_t keeps a byte above 127 from being sign-extended, which would
        // set all the higher bits.
        for (int n = 0; n < 4; ++n) bits |= uint32_t(uint8_t(m_Bytes[m_Pos + size_t(n)])) << (8 * n);
        m_Pos += 4;
        value = int32_t(bits);
        return true;
    }
    bool Float(float& value)
    {
        int bits = 0;
        if (!Int(bits)) return false;
        // The bits are taken over as they are, so infinities and NaNs can come out; FrameInRange
        // turns those away for balls and players.
        std::memcpy(&value, &bits, sizeof value);
        return true;
    }

private:
    const std::string& m_Bytes;
    size_t m_Pos = 0;
};

bool InRange(int value, int low, int high) { return value >= low && value <= high; }

// A colour of the eye palette, or 0, a person's eye colour never set (the body takes the default).
bool EyeColourKnown(int colour)
{
    if (colour == 0) return true;
    // The validation works on a copy, and a colour it leaves unchanged counts as known.
    int checked = colour;
    ValidateKitColour(checked);
    return checked == colour;
}

// The checks of one frame of a ball or a player.
bool FrameInRange(const TReplayFrame& f, const TReplay::TIdCheck& idExists, std::string& why)
{
    // Each refusal uses the comma operator: the reason is stored in why first, and the value
    // returned is false.
    for (const float value : {f.x, f.y, f.z, f.xrot, f.yrot, f.zrot, float(f.vecVelocity.X), float(f.vecVelocity.Y),
                              float(f.vecVelocity.Z), f.animframe})
        if (!std::isfinite(value)) return why = "a number that is not finite", false;
    // A ball's frame needs no more than finite numbers; the checks from here on concern a player's
    // looks, body, club and nation.
    if (f.obType == 1) return true;
    if (!InRange(f.animsequence, 0, kAnimSequences)) return why = "animation sequence out of range", false;
    if (!InRange(f.selectionno, 0, 99)) return why = "selection number out of range", false;
    if (!InRange(f.skincol, 0, 4) || !InRange(f.haircol, 0, 6) || !EyeColourKnown(f.eyecol))
        return why = "looks out of range", false;
    if (!InRange(f.height, 0, 300) || !InRange(f.weight, 0, 300)) return why = "body size out of range", false;
    // 0 is a player of no side's club or of no nationality.
    if (f.clubid != 0 && !idExists(0, f.clubid)) return why = "unknown club " + std::to_string(f.clubid), false;
    if (f.nationid != 0 && !idExists(1, f.nationid)) return why = "unknown nation " + std::to_string(f.nationid), false;
    return true;
}

// The header read into the replay, which keeps its own name.
void TakeHeader(const TReplay& header, TReplay& into)
{
    // A parsed header carries no file name, so plain assignment would empty the one that
    // LoadReplayFrames needs to find the file.
    const std::string name = into.name;
    into = header;
    into.name = name;
}

} // namespace

bool TReplay::IdExistsInDatabase(int kind, int id)
{
    // Without an open database no id is known, so Parse refuses every file at its club check.
    if (!gDB.db || id < 1) return false;
    // An id of kind 0 that is no club is still looked up among the nations, so a national side can
    // stand where a club is expected. Kind 1 asks the nations alone.
    if (kind == 0 && GetDbInt("id", "club", id) == id) return true;
    return GetDbInt("id", "nation", id) == id;
}

// The header and frames are filled while the checks run, so after a false result both may be
// partly filled and must not be used. The first failed check ends the parse and leaves its reason
// in why.
bool TReplay::Parse(const std::string& bytes, TReplay& h, std::vector<TReplayFrame>& frames, std::string& why,
                    const TIdCheck& idExists)
{
    frames.clear();
    TReader in(bytes);
    if (!in.Line(h.pname) || !in.Line(h.sixname1) || !in.Line(h.sixname2)) return why = "header line", false;
    // The order of this list is the file format: 17 numbers, in the order in which WriteHeader
    // puts them. A field added or moved in one place must follow in the other.
    for (int* value : {&h.scr1, &h.scr2, &h.level, &h.matchtype, &h.id1, &h.id2, &h.year, &h.month, &h.day, &h.mowtype,
                       &h.weathertype, &h.raining, &h.kitcombination, &h.spare1, &h.spare2, &h.spare3, &h.spare4})
        if (!in.Int(*value)) return why = "header cut short", false;
    for (std::string* text : {&h.spare5, &h.spare6, &h.spare7, &h.spare8})
        if (!in.Line(*text)) return why = "header line", false;
    if (!InRange(h.matchtype, 0, 8)) return why = "match type out of range", false;
    if (!InRange(h.level, 0, 3)) return why = "level out of range", false;
    if (!InRange(h.weathertype, 0, 3)) return why = "weather out of range", false;
    if (!InRange(h.mowtype, 0, 4)) return why = "mowing out of range", false;
    if (!InRange(h.kitcombination, 0, 8)) return why = "kit combination out of range", false;
    if (!idExists(0, h.id1) || !idExists(0, h.id2)) return why = "unknown club", false;

    int players = 0, lastId = 0;
    // Club and nation ids already found, so that each is asked once.
    std::set<std::pair<int, int>> known;
    // Only ids that were found are remembered, since a miss ends the parse anyway. The kind is
    // part of the key, so club 5 does not vouch for nation 5.
    const TIdCheck cached = [&](int kind, int id) {
        if (known.count({kind, id})) return true;
        if (!idExists(kind, id)) return false;
        known.insert({kind, id});
        return true;
    };
    // With no frame count in the file, the end is valid only on a frame boundary; a single byte
    // left over starts another frame and fails as cut short.
    while (!in.AtEnd()) {
        TReplayFrame f;
        if (!in.Line(f.obText)) return why = "frame cut short", false;
        // This one check covers all 22 numbers, which is why the results of the reads below are
        // not tested.
        if (in.Left() < kFrameNumbers) return why = "frame cut short", false;
        float vx = 0, vy = 0, vz = 0;
        for (int* value : {&f.obType, &f.obId, &f.ftime, &f.clubid, &f.nationid, &f.selectionno, &f.skincol, &f.haircol,
                           &f.eyecol, &f.height, &f.weight})
            in.Int(*value);
        for (float* value : {&f.x, &f.y, &f.z, &f.xrot, &f.yrot, &f.zrot, &vx, &vy, &vz}) in.Float(*value);
        in.Int(f.animsequence);
        in.Float(f.animframe);
        f.vecVelocity.SetXYZ(vx, vy, vz);
        // Frames of other types are read in full, so that the cursor reaches the next frame, and
        // are then dropped unchecked.
        if (f.obType != 1 && f.obType != 2) continue;
        if (!FrameInRange(f, cached, why)) return false;
        // Players are counted as runs of equal ids, the same way LoadReplayFrames creates them:
        // ids 7, 7, 9, 7 make three. Ball frames in between do not break a run.
        if (f.obType == 2 && f.obId != lastId) {
            if (++players > kReplayMaxPlayers) return why = "more than " + std::to_string(kReplayMaxPlayers) + " players", false;
            lastId = f.obId;
        }
        frames.push_back(std::move(f));
    }
    return true;
}

std::string TReplay::NextReplayName(const std::string& folder)
{
    std::string word = GetLocaleText("Replay");
    // The localised word becomes part of a file name, where these characters would act as path or
    // drive separators.
    for (char& c : word)
        if (c == '/' || c == '\\' || c == ':') c = '_';
    const std::vector<std::string> entries = ReadDir(folder);
    const std::set<std::string> taken(entries.begin(), entries.end());
    // The lowest free number is taken, so a gap is filled: with 01 and 03 present the result is
    // 02. From 10 on the number has no leading zero.
    for (int n = 1;; ++n) {
        const std::string number = (n < 10 ? "0" : "") + std::to_string(n);
        const std::string candidate = word + "_" + number + ".rep";
        if (!taken.count(candidate)) return candidate;
    }
}

// Whatever is absent, be it engine, club, fixture or weather, is written as 0 or as an empty line
// and never left out, because the reader knows each item only by its position.
void TReplay::WriteHeader(std::string& out)
{
    const TMatchEngine* e = gMatchEngine.get();
    std::string title;
    auto clubName = [](const std::shared_ptr<TClub>& club) {
        if (!club) return std::string();
        return club->m_ShortName.empty() ? club->m_Name : club->m_ShortName;
    };
    // Without a database the title stays empty. With one it is the person's first and last name,
    // the known name in quotes if there is one, and the two clubs; with no person id a fixed text
    // replaces the names.
    if (gDB.db) {
        const int personId = GetDbInt("playerid", "gamedata", 1);
        if (personId > 0) {
            title = GetDbString("firstname", "person", personId) + " " + GetDbString("lastname", "person", personId);
            const std::string known = GetDbString("knownname", "person", personId);
            if (!known.empty()) title += " '" + known + "'";
        } else {
            title = "(QuickMatch Replay)";
        }
        title += " " + clubName(e ? e->Club1 : nullptr) + " v " + clubName(e ? e->Club2 : nullptr);
    }
    PutLine(out, title);
    PutLine(out, e && e->Club1 ? e->Club1->m_SixLetterName : "");
    PutLine(out, e && e->Club2 ? e->Club2->m_SixLetterName : "");
    const TFixture* fixture = e ? e->fixture : nullptr;
    PutInt(out, e ? e->matchscore1 : 0);
    PutInt(out, e ? e->matchscore2 : 0);
    PutInt(out, fixture ? fixture->m_Level : 0);
    PutInt(out, fixture ? fixture->m_MatchType : 0);
    PutInt(out, e && e->Club1 ? e->Club1->m_Id : 0);
    PutInt(out, e && e->Club2 ? e->Club2->m_Id : 0);
    PutInt(out, gGameDate.Year);
    PutInt(out, gGameDate.Month);
    PutInt(out, gGameDate.Day);
    PutInt(out, e ? e->mowtype : 0);
    PutInt(out, e ? e->weathertype : 0);
    PutInt(out, e && e->weather && e->weather->doingweather ? 1 : 0);
    PutInt(out, gKitCombination);
    // Four zeros and four "-" lines fill the spare fields that Parse reads by position.
    for (int n = 0; n < 4; ++n) PutInt(out, 0);
    for (int n = 0; n < 4; ++n) PutLine(out, "-");
}

// Returns the bare file name, which LoadReplayFile accepts, or an empty string after a failure the
// user has been told of.
std::string TReplay::CreateReplay()
{
    const std::string folder = ReplayFolder();
    if (!CreateDir(folder) || FileType(folder) != FILETYPE_DIR) {
        WriteLog("CreateReplay: the folder " + folder + " cannot be made");
        Notify("Could not save replay!");
        return "";
    }
    const std::string fileName = NextReplayName(folder);
    std::string bytes;
    WriteHeader(bytes);
    // The frames of an object are written one after another, without those of other objects in
    // between. The grouping by id on loading depends on this.
    if (gGameObjects)
        for (const TGameObjectPtr& object : *gGameObjects) {
            if (!object || !object->listReplayFrames) continue;
            TReplayFrameRing& frames = *object->listReplayFrames;
            for (size_t n = 0; n < frames.size(); ++n) frames[n].Save(bytes);
        }
    const std::string path = folder + fileName;
    bool created = false;
    // The name was free when the folder was listed, but the check is repeated so that a file which
    // has appeared since is not overwritten. In that case created stays false and the existing
    // file is not deleted either; only a file begun by this call is removed.
    if (ExactFileExists(path) || !WriteExactFile(path, bytes.data(), bytes.size(), created)) {
        if (created) DeleteExactFile(path);
        WriteLog("CreateReplay: " + path + " could not be written");
        Notify("Could not save replay!");
        return "";
    }
    WriteLog("CreateReplay: " + fileName);
    return fileName;
}

namespace {

// The file of the replay folder read and checked whole; false after the message or the log line.
bool ReadReplay(const std::string& fileName, TReplay& header, std::vector<TReplayFrame>& frames)
{
    std::string bytes;
    // The name is a bare file name of the folder: a path in it is not followed.
    if (fileName.empty() || fileName.find_first_of("/\\") != std::string::npos || fileName == "." ||
        fileName == ".." || !ReadFileBytes(ReplayFolder() + fileName, bytes)) {
        // A file that cannot be opened is reported to the user, while one that fails the checks
        // below goes only to the log.
        Notify("Could not load:" + fileName);
        return false;
    }
    std::string why;
    if (!TReplay::Parse(bytes, header, frames, why, TReplay::IdExistsInDatabase)) {
        WriteLog("Replay file " + fileName + " refused: " + why);
        frames.clear();
        return false;
    }
    return true;
}

} // namespace

// The whole file is checked and the frames are then thrown away, so a replay returned from here
// had valid frames as well as a valid header. The result is null if anything failed.
std::shared_ptr<TReplay> TReplay::LoadReplayFile(const std::string& fileName)
{
    auto replay = std::make_shared<TReplay>();
    std::vector<TReplayFrame> frames;
    if (!ReadReplay(fileName, *replay, frames)) return nullptr;
    replay->name = fileName;
    replay->ReadHeader();
    return replay;
}

void TReplay::ReadHeader() const { gKitCombination = kitcombination; }

int TReplay::LoadReplayFrames()
{
    WriteLog("LoadReplayFrames");
    TReplay header;
    std::vector<TReplayFrame> frames;
    // Reading goes into local variables, so a refused file leaves this replay and the objects of
    // the running match as they were.
    if (!ReadReplay(name, header, frames)) return -1;
    TakeHeader(header, *this);
    ReadHeader();

    if (!gGameObjects) gGameObjects = std::make_shared<std::list<TGameObjectPtr>>();
    // The old objects go only now that the file has passed, and before the new ball and players
    // are created.
    TGameObject::FreeObjectsAll();
    const TBallPtr ball = TBall::Create(1);
    // Each object's frames in a ring of their own size, so that none is dropped.
    auto freshRing = [](TGameObject& object, size_t count) {
        object.listReplayFrames = std::make_shared<TReplayFrameRing>();
        object.listReplayFrames->Reserve(count);
    };
    // The ball's frames may lie anywhere in the file, so they are counted over the whole list
    // before its ring is made.
    size_t ballFrames = 0;
    for (const TReplayFrame& frame : frames) ballFrames += frame.obType == 1 ? 1 : 0;
    if (ball) freshRing(*ball, ballFrames);
    int lastId = 0, progress = 0;
    TPlayerPtr current;
    for (size_t n = 0; n < frames.size(); ++n) {
        const TReplayFrame& frame = frames[n];
        if (frame.obType == 1) {
            if (ball) ball->listReplayFrames->push_back(frame);
            continue;
        }
        // A new id starts a new player, whose club, nation, looks and size come from the first
        // frame of the run; different values in later frames of the run do not alter the person.
        if (frame.obId != lastId) {
            auto person = std::make_shared<TPerson>();
            person->m_Club = frame.clubid;
            person->m_Nationality = frame.nationid;
            person->m_SelectionNo = frame.selectionno;
            person->m_SkinCol = frame.skincol;
            person->m_HairCol = frame.haircol;
            person->m_EyeCol = frame.eyecol;
            person->m_Height = frame.height;
            person->m_Weight = frame.weight;
            current = TPlayer::Create(person, 1);
            size_t run = 0;
            // Counts ahead to the next player and skips ball frames: ids 7, 7, ball, 7, 9 give a
            // run of 3.
            for (size_t m = n; m < frames.size(); ++m) {
                if (frames[m].obType == 1) continue;
                if (frames[m].obId != frame.obId) break;
                ++run;
            }
            if (current) freshRing(*current, run);
            // Each player moves the bar by 5 and it stops at 99, which the 20th player reaches.
            progress = std::min(progress + 5, 99);
            UpdateLoadingScreen(progress, "Please Wait");
        }
        // If the player could not be created, each frame of the run is logged and dropped, and
        // loading goes on with the next id.
        if (current) current->listReplayFrames->push_back(frame);
        else WriteLog("No Player!");
        lastId = frame.obId;
    }
    // Must come last, when every ring has been filled.
    TGameObject::ResetReplayFramesAll();
    UpdateLoadingScreen(0, "Please Wait");
    return 0;
}
