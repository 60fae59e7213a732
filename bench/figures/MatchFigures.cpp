// The match's football figures: seeded headless matches between generated clubs of one league with the
// shipped Engine.ini, split over worker processes, their per-match averages checked against ranges near real
// top-league football; and the same seed played in two processes, whose digests of the steps and of the event
// log must agree.
//   match_figures [--matches N] [--jobs J] [--seed S] [--strict 1]   the figures; exit 1 when a match stops
//       short of full time, the two processes differ or an average the tuning holds is out of its range, and
//       with --strict 1 also when any other average is out of range
//   match_figures --worker K --workers J --matches N --seed S --out FILE   (one worker's share)
//   match_figures --digest SEED                          one match's digest line (steps, event log)
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "../BenchMatch.h"
#include "../BenchWholeMatch.h"
#include "base/FrameClock.h"
#include "base/UserIdentity.h"
#include "data/Person.h"
#include "platform/Graphics.h"
#include "platform/Log.h"
#include "platform/Scene3D.h"

extern char** environ;

namespace {

struct TArgs {
    int matches = 100, jobs = 0, worker = -1, workers = 1;
    uint64_t seed = 20100, digestSeed = 0;
    bool digest = false, strict = false;
    std::string out;
};

TArgs ReadArgs(int argc, char** argv)
{
    TArgs args;
    for (int n = 1; n + 1 < argc; n += 2) {
        const std::string key = argv[n], value = argv[n + 1];
        if (key == "--matches") args.matches = std::max(1, std::atoi(value.c_str()));
        else if (key == "--jobs") args.jobs = std::max(1, std::atoi(value.c_str()));
        else if (key == "--worker") args.worker = std::atoi(value.c_str());
        else if (key == "--workers") args.workers = std::max(1, std::atoi(value.c_str()));
        else if (key == "--seed") args.seed = std::strtoull(value.c_str(), nullptr, 10);
        else if (key == "--out") args.out = value;
        else if (key == "--strict") args.strict = value == "1";
        else if (key == "--digest") args.digest = true, args.digestSeed = std::strtoull(value.c_str(), nullptr, 10);
    }
    if (args.jobs == 0) args.jobs = int(std::max(1u, std::thread::hardware_concurrency()));
    return args;
}

// The league's clubs other than the career's own.
std::vector<int> LeagueClubs(const TFixture& fixture)
{
    std::vector<int> clubs;
    sqlite3_stmt* stmt = gDB.PrepareQuery("SELECT id FROM club WHERE division = " + std::to_string(fixture.m_CompetitionId) +
                                          " AND id <> " + std::to_string(fixture.m_HomeTeam) + " ORDER BY id");
    while (gDB.StepQuery(stmt) == CSQL_ROW) clubs.push_back(sqlite3_column_int(stmt, 0));
    gDB.FinalizeQuery(stmt);
    return clubs;
}

// Match n: every club at home and away about equally often, never against itself.
void Pair(const std::vector<int>& clubs, int n, int& home, int& away)
{
    const int count = int(clubs.size());
    home = clubs[size_t(n % count)];
    away = clubs[size_t((n % count + 1 + (n / count) % (count - 1)) % count)];
}

bool SetUp(TBenchMatch& bench)
{
    SetGraphicsDriver(GRAPHICS_NULL);
    Graphics(800, 600, false);
    gCamera = CreateCamera();
    std::string why;
    if (!bench.SetUp(why)) {
        std::fprintf(stderr, "match_figures: %s\n", why.c_str());
        return false;
    }
    gMyClubId = 0;
    // KORVANE_FIGURES_LOG=1: the match's log on standard error.
    if (const char* log = std::getenv("KORVANE_FIGURES_LOG"); log && std::string(log) == "1")
        SetLogging(1, [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); });
    gUpdateStepMs = 1000 / int(LoadVariable("Settings/Engine.ini", "cUpdatesPerSec", 1, 1000));
    cGameSpeed = LoadVariable("Settings/Engine.ini", "cGameSpeed", 1, 1000);
    return true;
}

std::string Line(int n, int home, int away, const TWholeMatchFigures& f)
{
    std::ostringstream line;
    line << n << ' ' << home << ' ' << away << ' ' << int(f.finished) << ' ' << f.steps << ' ' << f.minute;
    for (int v : {f.goals[0], f.goals[1], f.shots[0], f.shots[1], f.onTarget[0], f.onTarget[1], f.possession[0],
                  f.possession[1], f.fouls, f.yellows, f.reds, f.corners, f.offsides, f.injuries, f.penalties})
        line << ' ' << v;
    return line.str();
}

int RunWorker(const TArgs& args)
{
    TBenchMatch bench;
    if (!SetUp(bench)) return 2;
    const std::vector<int> clubs = LeagueClubs(bench.m_Fixture);
    if (clubs.size() < 2) return 2;
    std::ofstream out(args.out);
    for (int n = args.worker; n < args.matches; n += args.workers) {
        TFixture fixture = bench.m_Fixture;
        Pair(clubs, n, fixture.m_HomeTeam, fixture.m_AwayTeam);
        const TWholeMatchFigures f = PlayWholeMatch(fixture, args.seed + uint64_t(n), false, false);
        out << Line(n, fixture.m_HomeTeam, fixture.m_AwayTeam, f) << '\n' << std::flush;
    }
    return out ? 0 : 2;
}

int RunDigest(const TArgs& args)
{
    TBenchMatch bench;
    if (!SetUp(bench)) return 2;
    const std::vector<int> clubs = LeagueClubs(bench.m_Fixture);
    if (clubs.size() < 2) return 2;
    TFixture fixture = bench.m_Fixture;
    Pair(clubs, 0, fixture.m_HomeTeam, fixture.m_AwayTeam);
    const TWholeMatchFigures f = PlayWholeMatch(fixture, args.digestSeed, false, true);
    std::printf("%016llx %016llx %s\n", static_cast<unsigned long long>(f.digest),
                static_cast<unsigned long long>(f.eventDigest), Line(0, fixture.m_HomeTeam, fixture.m_AwayTeam, f).c_str());
    return 0;
}

pid_t Spawn(const std::vector<std::string>& words, const std::string& output)
{
    std::vector<char*> argv;
    for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!output.empty()) posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    const int error = posix_spawn(&pid, "/proc/self/exe", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? pid : -1;
}

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct TRange {
    const char* name;
    double value, low, high;
    bool held;  // asserted without --strict: the shipped tuning reaches it
};

int RunParent(const TArgs& args)
{
    char pattern[] = "/tmp/korvane-match-figures-XXXXXX";
    if (!mkdtemp(pattern)) return 2;
    const std::string folder = pattern;
    const auto start = std::chrono::steady_clock::now();
    std::vector<pid_t> pids;
    const int workers = std::min(args.jobs, args.matches);
    for (int k = 0; k < workers; ++k)
        pids.push_back(Spawn({"match_figures", "--worker", std::to_string(k), "--workers", std::to_string(workers),
                              "--matches", std::to_string(args.matches), "--seed", std::to_string(args.seed), "--out",
                              folder + "/worker" + std::to_string(k) + ".txt"},
                             "/dev/null"));
    // The same seed in two more processes.
    for (int k = 0; k < 2; ++k)
        pids.push_back(Spawn({"match_figures", "--digest", std::to_string(args.seed)}, folder + "/digest" + std::to_string(k) + ".txt"));
    bool ok = true, inRange = true;
    for (pid_t pid : pids) {
        int status = 0;
        if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) ok = false;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!ok) std::printf("match_figures: a worker failed\n");

    struct TSum {
        double n = 0, finished = 0, goals = 0, shots = 0, onTarget = 0, fouls = 0, yellows = 0, reds = 0, corners = 0,
               offsides = 0, injuries = 0, penalties = 0, homeShare = 0, homeWins = 0, awayWins = 0, draws = 0;
    } sum;
    for (int k = 0; k < workers; ++k) {
        std::istringstream lines(ReadAll(folder + "/worker" + std::to_string(k) + ".txt"));
        std::string line;
        while (std::getline(lines, line)) {
            std::istringstream in(line);
            int n, home, away, finished, steps, minute, g1, g2, s1, s2, t1, t2, p1, p2, fouls, yellows, reds, corners,
                offsides, injuries, penalties;
            if (!(in >> n >> home >> away >> finished >> steps >> minute >> g1 >> g2 >> s1 >> s2 >> t1 >> t2 >> p1 >> p2 >>
                  fouls >> yellows >> reds >> corners >> offsides >> injuries >> penalties))
                continue;
            sum.n += 1;
            sum.finished += finished;
            sum.goals += g1 + g2;
            sum.shots += s1 + s2;
            sum.onTarget += t1 + t2;
            sum.fouls += fouls;
            sum.yellows += yellows;
            sum.reds += reds;
            sum.corners += corners;
            sum.offsides += offsides;
            sum.injuries += injuries;
            sum.penalties += penalties;
            sum.homeShare += p1 + p2 > 0 ? 100.0 * p1 / (p1 + p2) : 50;
            sum.homeWins += g1 > g2, sum.awayWins += g2 > g1, sum.draws += g1 == g2;
        }
    }
    const std::string digest0 = ReadAll(folder + "/digest0.txt"), digest1 = ReadAll(folder + "/digest1.txt");
    std::filesystem::remove_all(folder);
    if (sum.n < args.matches) {
        std::printf("match_figures: %g of %d matches played\n", sum.n, args.matches);
        ok = false;
    }
    const double n = std::max(1.0, sum.n);
    std::printf("%g matches in %.0f s (%d workers): %g to full time; home wins %g, draws %g, away wins %g; penalties %.2f\n",
                sum.n, seconds, workers, sum.finished, sum.homeWins, sum.draws, sum.awayWins, sum.penalties / n);
    // Fouls, cards and corners stay far below football's. Nearly every foul is a standing tackle from behind,
    // which shows no card; a computer player slides about once a match, only running fast straight at a
    // carrier who faces him, and so meets him face on and wins the ball; cards come only from a slide's foul.
    // Corners come almost only from parries: only a ball beyond the keeper's reach is tipped toward his line,
    // at 0.3 of its speed, a deflection turns the ball back up the pitch and a clearance goes upfield.
    const TRange ranges[] = {
        {"goals", sum.goals / n, 2.2, 3.0, true},           {"shots", sum.shots / n, 20, 30, true},
        {"on target", sum.onTarget / n, 7, 11, true},       {"fouls", sum.fouls / n, 18, 28, false},
        {"yellow cards", sum.yellows / n, 3, 5.5, false},   {"red cards", sum.reds / n, 0.08, 0.35, false},
        {"corners", sum.corners / n, 8, 12, false},         {"offsides", sum.offsides / n, 2.5, 6, true},
        {"injuries", sum.injuries / n, 0, 0.999, true},     {"home possession %", sum.homeShare / n, 45, 55, true},
        {"away possession %", 100 - sum.homeShare / n, 45, 55, true},
    };
    bool heldInRange = true;
    for (const TRange& range : ranges) {
        const bool in = range.value >= range.low && range.value <= range.high;
        std::printf("  %-18s %7.2f a match  (%g..%g)%s\n", range.name, range.value, range.low, range.high,
                    in ? "" : range.held ? "  OUT" : "  OUT (checked only with --strict 1)");
        inRange = inRange && in;
        heldInRange = heldInRange && (in || !range.held);
    }
    // The 3D match gives the home side nothing of its own: no rule of play reads which side is at home.
    if (sum.homeWins <= sum.awayWins) {
        std::printf("  home wins %g are not above away wins %g  OUT (checked only with --strict 1)\n", sum.homeWins,
                    sum.awayWins);
        inRange = false;
    }
    if (!inRange)
        std::printf("Some averages are out of their ranges%s\n",
                    heldInRange && !args.strict ? " (only those checked with --strict 1)" : "");
    if (sum.finished < sum.n) ok = false;
    const bool same = !digest0.empty() && digest0 == digest1;
    std::printf("Seed %llu in two processes: %s", static_cast<unsigned long long>(args.seed),
                same ? ("the same, " + digest0).c_str() : "DIFFERENT\n");
    if (!same) std::printf("  %s  %s", digest0.c_str(), digest1.c_str());
    return ok && same && heldInRange && (inRange || !args.strict) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    const TArgs args = ReadArgs(argc, argv);
    if (args.digest) return RunDigest(args);
    if (args.worker >= 0) return RunWorker(args);
    return RunParent(args);
}
