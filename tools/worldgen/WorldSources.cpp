// Reading the world generator's text sources: nations, names, club words, formations and the world files.
#include "World.h"

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

namespace {

// Strips spaces, tabs and line-end characters from both ends, so a file with "\r\n" line ends
// reads the same as one with "\n".
std::string Trim(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    // Blank text has no first character to keep, and without this return substr would be called
    // with npos and throw.
    if (first == std::string::npos) return "";
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// Cuts text at the separator and trims each part. Empty parts in the middle are kept, so field
// positions stay fixed, and empty text gives an empty list.
std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::string part;
    std::istringstream stream(text);
    while (std::getline(stream, part, separator)) parts.push_back(Trim(part));
    // getline reports no part after a trailing separator, so the last empty field is added by
    // hand: "a|b|" gives "a", "b" and "". A nation line may thus end in "|" to leave its leagues
    // empty and still count fifteen fields.
    if (!text.empty() && text.back() == separator) parts.push_back("");
    return parts;
}

// A whole number; false when the text is not one.
bool ReadInt(const std::string& text, int& value)
{
    // strtol on empty text stops at the terminator at once, which the check below would take for a
    // valid 0.
    if (text.empty()) return false;
    char* end = nullptr;
    const long number = std::strtol(text.c_str(), &end, 10);
    // strtol stops at the first character it cannot use, so "12x" leaves end at "x" and is
    // refused. value is then left untouched.
    if (*end != '\0') return false;
    value = static_cast<int>(number);
    return true;
}

// Works like ReadInt for fractions, except that value is overwritten even when trailing characters
// make the result false.
bool ReadDouble(const std::string& text, double& value)
{
    if (text.empty()) return false;
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return *end == '\0';
}

// Reads a list such as "20-20-18" into 20, 20, 18. Empty text is valid and gives no sizes. A stray
// dash, as in "20-", yields an empty part that ReadInt refuses.
bool ReadSizes(const std::string& text, std::vector<int>& sizes)
{
    sizes.clear();
    if (text.empty()) return true;
    for (const auto& part : Split(text, '-')) {
        int size = 0;
        if (!ReadInt(part, size) || size < 2 || size > 24) return false;
        sizes.push_back(size);
    }
    // The count is checked last, so a list of five valid sizes returns false with all five already
    // in sizes.
    return sizes.size() <= 4;
}

// Calls handle for every line of a file that is neither empty nor a comment, split at "|".
template <typename Handler>
bool ReadLines(const std::string& path, std::string& error, Handler handle)
{
    std::ifstream file(path);
    if (!file) {
        error = "cannot open " + path;
        return false;
    }
    std::string line;
    int lineNo = 0;
    while (std::getline(file, line)) {
        // Counted before blank and comment lines are skipped, so that the number in the error
        // matches the line in an editor.
        ++lineNo;
        line = Trim(line);
        if (line.empty() || line[0] == '#') continue;
        // The line is not empty here, so Split returns at least one field and handlers may read
        // f[0] unchecked. A handler that returns false ends the reading, and its reason is
        // reported as a malformed line.
        if (!handle(Split(line, '|'))) {
            error = path + ":" + std::to_string(lineNo) + ": malformed line";
            return false;
        }
    }
    return true;
}

// Turns a comma list into words, dropping empty items. Underscores become spaces after Split has
// trimmed, so "_Town" keeps its leading space.
std::vector<std::string> Words(const std::string& list)
{
    std::vector<std::string> words;
    for (auto word : Split(list, ',')) {
        for (auto& c : word)
            if (c == '_') c = ' ';
        if (!word.empty()) words.push_back(word);
    }
    return words;
}

// Fills n from one nation line. The text fields are set before anything is checked, so n is only
// usable when the result is true.
bool ReadNation(const std::vector<std::string>& f, TNationSource& n)
{
    // Must come first: the indexes up to f[14] rely on it.
    if (f.size() != 15) return false;
    n.m_Name = f[1];
    n.m_ShortName = f[2];
    n.m_TLA = f[3];
    n.m_Nationality = f[4];
    n.m_NameRegion = f[10];
    // The order matters: && stops at the first failure, so the range checks look at members only
    // after they have been read.
    return ReadInt(f[0], n.m_Id) && ReadInt(f[5], n.m_Continent) && ReadInt(f[6], n.m_Strength) &&
           ReadInt(f[7], n.m_Climate) && ReadInt(f[8], n.m_Skin1) && ReadInt(f[9], n.m_Skin2) &&
           ReadDouble(f[11], n.m_Latitude) && ReadDouble(f[12], n.m_Longitude) &&
           ReadDouble(f[13], n.m_Spread) && ReadSizes(f[14], n.m_Leagues) && n.m_Id >= 1 && n.m_Id <= 200 &&
           n.m_Continent >= 1 && n.m_Continent <= 6 && n.m_Strength >= 5 && n.m_Strength <= 95 &&
           n.m_Skin1 >= 0 && n.m_Skin1 <= 4 && n.m_Skin2 >= 0 && n.m_Skin2 <= 4 && !n.m_Name.empty() &&
           !n.m_Nationality.empty();
}

// Handles one line of the world file by its key. A known key with the wrong number of fields
// matches no branch and ends at the final false, just as an unknown key does.
bool ReadWorldLine(const std::vector<std::string>& f, TSources& s)
{
    const std::string& key = f[0];
    if (key == "creationdate" && f.size() == 2) {
        // Splits a date such as 2024-7-1 into year, month and day. Ranges are checked in
        // LoadSources, which also has to catch a world file without this line.
        const auto parts = Split(f[1], '-');
        return parts.size() == 3 && ReadInt(parts[0], s.m_CreationYear) &&
               ReadInt(parts[1], s.m_CreationMonth) && ReadInt(parts[2], s.m_CreationDay);
    }
    if (key == "continent" && f.size() == 9) {
        TContinentSource c;
        c.m_Name = f[2];
        c.m_TLA = f[3];
        c.m_Continentality = f[4];
        c.m_FederationName = f[5];
        c.m_FederationShortName = f[6];
        c.m_Calendar = f[8];
        if (!ReadInt(f[1], c.m_Id) || !ReadInt(f[7], c.m_Strength)) return false;
        if (c.m_Calendar != "aug" && c.m_Calendar != "feb") return false;
        s.m_Continents.push_back(c);
        return true;
    }
    if (key == "nations" && f.size() == 2) {
        // "all" adds no ids to the list, and several nations lines add up.
        if (f[1] == "all") return true;
        for (const auto& part : Split(f[1], ',')) {
            int id = 0;
            if (!ReadInt(part, id)) return false;
            s.m_NationIds.push_back(id);
        }
        return true;
    }
    if (key == "league" && f.size() == 3) {
        int id = 0;
        std::vector<int> sizes;
        if (!ReadInt(f[1], id) || !ReadSizes(f[2], sizes)) return false;
        // Assignment means that a later line for the same id replaces the earlier one. An empty
        // size list is accepted and stored as such.
        s.m_LeagueOverrides[id] = sizes;
        return true;
    }
    if (key == "worldfinals" && f.size() == 2) return ReadInt(f[1], s.m_WorldFinals);
    if (key == "quota" && f.size() == 3) {
        int continent = 0, places = 0;
        if (!ReadInt(f[1], continent) || !ReadInt(f[2], places)) return false;
        s.m_Quotas[continent] = places;
        return true;
    }
    return false;
}

} // namespace

// Reads the five text files into s, then checks them against each other. Lists in s are appended
// to and not cleared, so s should start out empty. On false, s may be partly filled and error
// holds the first problem found.
bool LoadSources(const std::string& dataFolder, const std::string& worldName, TSources& s, std::string& error)
{
    const std::string folder = dataFolder + "/";
    if (!ReadLines(folder + "nations.txt", error, [&](const std::vector<std::string>& f) {
            TNationSource nation;
            if (!ReadNation(f, nation)) return false;
            s.m_Nations.push_back(nation);
            return true;
        }))
        return false;
    if (!ReadLines(folder + "names.txt", error, [&](const std::vector<std::string>& f) {
            if (f.size() != 3) return false;
            // The region is created by its first line, whichever of the four kinds that is. It can
            // therefore exist with lists still empty, which the checks further down look for.
            auto& region = s.m_NameRegions[f[0]];
            const auto words = Words(f[2]);
            if (f[1] == "first") region.m_First = words;
            else if (f[1] == "last") region.m_Last = words;
            else if (f[1] == "towna") region.m_TownA = words;
            else if (f[1] == "townb") region.m_TownB = words;
            else return false;
            return !words.empty();
        }))
        return false;
    if (!ReadLines(folder + "clubs.txt", error, [&](const std::vector<std::string>& f) {
            if (f.size() != 2) return false;
            s.m_ClubWords[f[0]] = Words(f[1]);
            return !s.m_ClubWords[f[0]].empty();
        }))
        return false;
    if (!ReadLines(folder + "formations.txt", error, [&](const std::vector<std::string>& f) {
            if (f.size() != 7) return false;
            TFormationSource formation;
            formation.m_Name = f[1];
            int players = 0;
            // A formation is a grid of five rows of seven characters, "1" marking a player. Row
            // "0101010" adds three, and the whole grid must come to ten.
            for (int line = 0; line < 5; ++line) {
                formation.m_Lines[line] = f[2 + line];
                if (formation.m_Lines[line].size() != 7) return false;
                for (char c : formation.m_Lines[line]) {
                    if (c != '0' && c != '1') return false;
                    players += c == '1';
                }
            }
            s.m_Formations.push_back(formation);
            // The id is read straight into the stored formation. If that fails the entry stays in
            // the list, but the whole load fails with it.
            return ReadInt(f[0], s.m_Formations.back().m_Id) && players == 10;
        }))
        return false;
    if (!ReadLines(folder + worldName + ".txt", error,
                   [&](const std::vector<std::string>& f) { return ReadWorldLine(f, s); }))
        return false;

    // Cross-checks that keep the generator from making a world the game cannot load.
    std::set<std::string> nationalities;
    // Serves twice: it finds repeated nation ids here and later tells whether the ids named by the
    // world file exist.
    std::set<int> ids;
    for (const auto& nation : s.m_Nations) {
        if (!ids.insert(nation.m_Id).second) {
            error = "nation id " + std::to_string(nation.m_Id) + " given twice";
            return false;
        }
        if (!nationalities.insert(nation.m_Nationality).second) {
            error = "nationality " + nation.m_Nationality + " given twice";
            return false;
        }
        // find is used because operator[] would add an empty region for a misspelt name.
        const auto region = s.m_NameRegions.find(nation.m_NameRegion);
        if (region == s.m_NameRegions.end() || region->second.m_First.empty() || region->second.m_Last.empty() ||
            region->second.m_TownA.empty() || region->second.m_TownB.empty()) {
            error = "nation " + nation.m_Name + " names the unknown name region " + nation.m_NameRegion;
            return false;
        }
    }
    for (int id : s.m_NationIds)
        if (!ids.count(id)) {
            error = "world names the unknown nation " + std::to_string(id);
            return false;
        }
    if (s.m_Continents.size() != 6) {
        error = "world file must list the six continents";
        return false;
    }
    // After this check the continent with id n sits at index n - 1, so id 1 is at index 0.
    for (size_t i = 0; i < s.m_Continents.size(); ++i)
        if (s.m_Continents[i].m_Id != static_cast<int>(i) + 1) {
            error = "continents must be listed with ids 1 to 6 in order";
            return false;
        }
    if (s.m_CreationYear < 2000 || s.m_CreationMonth < 1 || s.m_CreationMonth > 12 || s.m_CreationDay < 1 ||
        s.m_CreationDay > 31) {
        error = "world file lacks a valid creationdate";
        return false;
    }
    // count looks the keys up without adding them. Their word lists need no check, as the
    // clubs.txt handler refuses an empty one.
    if (s.m_Formations.size() < 11 || !s.m_ClubWords.count("club") || !s.m_ClubWords.count("nickname") ||
        !s.m_ClubWords.count("ground")) {
        error = "formations 1 to 11 and the club words club, nickname and ground are needed";
        return false;
    }
    return true;
}
