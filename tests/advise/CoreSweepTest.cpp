#include "advise/CandidateFilter.h"
#include "advise/CoreSweep.h"
#include "analysis/OperatingRange.h"
#include "calc/CalculationRun.h"
#include "calc/MaterialLibrary.h"
#include "calc/NumberFormat.h"

#include "RunRecorder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <tuple>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Eight cores: the shipped sizes from small to large, a ring without any values (selected but empty),
// and a ring whose outer diameter is not above its inner one.
const char kFixture[] =
    "[D 6,99]\r\nOD = 6,99\r\nID = 2,29\r\nH = 3,43\r\nAe = 4,7\r\nle = 13,6\r\n\r\n"
    "[D 27,69]\r\nOD = 27,69\r\nID = 14,1\r\nH = 11,1\r\nAe = 65,4\r\nle = 63,5\r\n\r\n"
    "[D 46,74]\r\nOD = 46,74\r\nID = 24,13\r\nH = 18,03\r\nAe = 199\r\nle = 107\r\n\r\n"
    "[D 13,46]\r\nOD = 13,46\r\nID = 6,99\r\nH = 5,51\r\nAe = 11,4\r\nle = 31,2\r\n\r\n"
    "[Empty]\r\n\r\n"
    "[Inside out]\r\nOD = 10\r\nID = 20\r\nH = 5\r\nAe = 20\r\nle = 40\r\n\r\n"
    "[D 27,69]\r\nOD = 99\r\nID = 1\r\nH = 1\r\nAe = 1\r\nle = 1\r\n\r\n";  // a repeated name: the first counts

CoreCatalogue FixtureCatalogue(QTemporaryDir& folder)
{
    const QString path = folder.filePath(QStringLiteral("cores.txt"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kFixture);
    file.close();
    CoreCatalogue catalogue;
    LoadCatalogue(catalogue, path);
    FillCoreList(catalogue);
    return catalogue;
}

// The design with the candidate's core, material and stack chosen as the main window takes them.
ChokeDesign DesignOf(const Candidate& c, const ChokeDesign& design, const CoreCatalogue& catalogue,
                     std::span<const AdviserCore> cores)
{
    ChokeDesign d = design;
    d.core = cores[std::size_t(c.core)].name;
    TakeCoreValues(d, ReadCoreEntry(catalogue, d.core));
    d.mater = MaterialLibrary()[std::size_t(c.material)].name;
    d.stek = QString::number(c.stack);
    return d;
}

// Every result text and unit label, named, for a readable comparison.
QStringList TextsOf(const ResultTexts& r)
{
    QStringList texts;
    for (const auto& [name, text] : r.Named()) texts << name.toString() + u'=' + *text;
    return texts;
}

struct SweepCase {
    const char* name;
    void (*prepare)(ChokeDesign&);
};

class SweepMatchesTheRun : public ::testing::TestWithParam<SweepCase> {};

// Every candidate is what the main window shows after choosing its core, material and stack:
// the same outcome and the same texts, stops included.
TEST_P(SweepMatchesTheRun, CandidateByCandidate)
{
    QTemporaryDir folder;
    const CoreCatalogue catalogue = FixtureCatalogue(folder);
    const std::vector<AdviserCore> cores = ReadAdviserCores(catalogue);
    ASSERT_EQ(cores.size(), 6u);

    ChokeDesign design;
    GetParam().prepare(design);
    const CandidateList candidates = SweepCandidates(design, cores);
    ASSERT_EQ(candidates.size(), 6u * MaterialLibrary().size() * 3);

    for (const Candidate& c : candidates) {
        ChokeDesign d = DesignOf(c, design, catalogue, cores);
        RunRecorder recorder;
        const CalculatedDesign run = RunCalculation(d, recorder);
        const RunOutcome outcome = run.outcome;
        const std::string where = (d.core + u' ' + d.mater + u' ' + d.stek).toStdString();
        ASSERT_EQ(c.outcome, outcome) << where;
        EXPECT_EQ(TextsOf(CandidateResultTexts(c)), TextsOf(d.result)) << where;
        if (IsCompleted(c.outcome)) {
            // The wound size is the run's own, its height over the whole stack: the run lays the
            // winding over one ring's faces, the other rings of the stack stand beside it. The area
            // is kept in single precision: a micrometre says more than the size can.
            const WoundSize wound = CandidateWoundSize(c, cores);
            EXPECT_NEAR(wound.Dout, run.n.losses.Dout, 1e-4) << where;
            EXPECT_NEAR(wound.Hout, run.n.losses.Hout + (c.stack - 1) * run.core.H, 1e-4) << where;
        }
        if (std::isfinite(c.Ve)) {
            EXPECT_EQ(FormatFixed(c.Ve, 2), d.coreText.Ve) << where;
            EXPECT_EQ(FormatFixed(CandidateWindowArea(c, cores), 1), d.coreText.An) << where;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Designs, SweepMatchesTheRun,
    ::testing::Values(SweepCase{"defaults", [](ChokeDesign&) {}},
                      SweepCase{"high_current_stops_by_field",
                                [](ChokeDesign& d) { d.Inom = QStringLiteral("40"); }},
                      SweepCase{"wanted_diameter_with_notice",
                                [](ChokeDesign& d) {
                                    d.use_D = 1;
                                    d.dprov = QStringLiteral("0,65");
                                }},
                      SweepCase{"minimum_current_other_application",
                                [](ChokeDesign& d) {
                                    d.us_Imin = 1;
                                    d.another = 1;
                                    d.Imin = QStringLiteral("2");
                                }},
                      SweepCase{"rejected_frequency", [](ChokeDesign& d) { d.F = QStringLiteral("0"); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CoreSweep, CoversEveryStopKindAndBothCompletions)
{
    QTemporaryDir folder;
    const CoreCatalogue catalogue = FixtureCatalogue(folder);
    const std::vector<AdviserCore> cores = ReadAdviserCores(catalogue);
    ChokeDesign design;
    design.Inom = QStringLiteral("25");
    std::set<RunOutcome> seen;
    for (const Candidate& c : SweepCandidates(design, cores)) seen.insert(c.outcome);
    EXPECT_TRUE(seen.count(RunOutcome::Completed));
    EXPECT_TRUE(seen.count(RunOutcome::StoppedByInput));   // the empty and the inside-out ring
    EXPECT_TRUE(seen.count(RunOutcome::StoppedByField));   // the smallest rings at 25 A
    EXPECT_TRUE(seen.count(RunOutcome::StoppedByWindow));  // 25 A of copper through 2.29 mm
}

// A user's material is swept after the library's: its candidates are those of the maker's fit it
// copies, under its own place in the list the sweep was given, which later changes leave alone.
TEST(CoreSweep, SweepsTheUsersMaterialsAfterTheLibrary)
{
    QTemporaryDir folder;
    const std::vector<AdviserCore> cores = ReadAdviserCores(FixtureCatalogue(folder));
    const QString fitName = QStringLiteral("Kool Mu 60u Magnetics");
    Material copy = *FindMaterial(fitName);
    copy.name = QStringLiteral("Bench ring A");
    SetUserMaterials({copy});
    const std::span<const Material> list = MaterialLibrary();
    CandidateList candidates;
    SweepWorkspace workspace;
    SweepControl control;
    control.list = list;
    ChokeDesign design;
    design.Inom = QStringLiteral("5");
    SweepCandidates(design, cores, candidates, workspace, control);
    SetUserMaterials({});

    const std::size_t userPlace = list.size() - 1;
    ASSERT_EQ(list[userPlace].name, copy.name);
    std::size_t fitPlace = 0;
    while (list[fitPlace].name != fitName) ++fitPlace;
    EXPECT_EQ(candidates.size(), cores.size() * list.size() * kMaxStack);
    std::map<std::tuple<int, int, std::size_t>, const Candidate*> byKey;
    for (const Candidate& c : candidates) byKey[{c.core, c.stack, c.material}] = &c;
    int completed = 0;
    for (std::size_t core = 0; core < cores.size(); ++core)
        for (int stack = 1; stack <= kMaxStack; ++stack) {
            const Candidate* user = byKey.at({int(core), stack, userPlace});
            const Candidate* fit = byKey.at({int(core), stack, fitPlace});
            EXPECT_EQ(user->outcome, fit->outcome);
            EXPECT_EQ(user->shown.Ptot, fit->shown.Ptot);
            EXPECT_EQ(user->shown.N, fit->shown.N);
            completed += IsCompleted(user->outcome);
        }
    EXPECT_GT(completed, 0);
}

TEST(CoreSweep, CompletedFirstInLossThenVolumeOrder)
{
    QTemporaryDir folder;
    const std::vector<AdviserCore> cores = ReadAdviserCores(FixtureCatalogue(folder));
    const CandidateList candidates = SweepCandidates(ChokeDesign{}, cores);
    bool stoppedSeen = false;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const Candidate& c = candidates[i];
        if (!IsCompleted(c.outcome)) {
            stoppedSeen = true;
            EXPECT_FALSE(c.pareto);
            continue;
        }
        EXPECT_FALSE(stoppedSeen) << "a completed candidate after a stopped one at " << i;
        if (i > 0 && IsCompleted(candidates[i - 1].outcome)) {
            const Candidate& p = candidates[i - 1];
            EXPECT_TRUE(p.shown.Ptot < c.shown.Ptot || (p.shown.Ptot == c.shown.Ptot && p.Ve <= c.Ve)) << i;
        }
    }
    EXPECT_TRUE(stoppedSeen);
}

Candidate Point(double Ptot, double Ve, int core = 0)
{
    Candidate c;
    c.core = core;
    c.shown.Ptot = Ptot;
    c.Ve = Ve;
    return c;
}

// Losses and volumes by hand: (1, 9) (2, 5) (2, 5) (2, 6) (3, 5) (4, 1) (4, 1) (5, 0.5) (6, 0.5) and a stop.
TEST(ParetoFront, TiesAndDominance)
{
    CandidateList c = {Point(2, 5, 1), Point(1, 9), Point(2, 6), Point(3, 5), Point(2, 5, 2),
                       Point(4, 1, 1), Point(4, 1, 2), Point(5, 0.5), Point(6, 0.5), Point(0.1, 0.1)};
    c.back().outcome = RunOutcome::StoppedByWindow;  // never on the front, never dominating
    MarkParetoFront(c);
    const std::vector<bool> expected = {true,  // (2, 5): equal twin does not dominate
                                        true,  // (1, 9): least loss
                                        false, // (2, 6): (2, 5) has equal loss and less volume
                                        false, // (3, 5): (2, 5) has less loss, equal volume
                                        true,  // (2, 5) twin
                                        true, true,  // (4, 1) twins
                                        true,        // (5, 0.5)
                                        false,       // (6, 0.5): (5, 0.5) less loss, equal volume
                                        false};
    for (std::size_t i = 0; i < c.size(); ++i) EXPECT_EQ(c[i].pareto, expected[i]) << "point " << i;
}

// A candidate of the default order; its temperature rise labels it, since no key of the order reads it.
Candidate Ranked(int label, double Ptot, double Ve, int core, int material, int stack,
                 RunOutcome outcome = RunOutcome::Completed)
{
    Candidate c = Point(Ptot, Ve, core);
    c.material = material;
    c.stack = stack;
    c.outcome = outcome;
    c.shown.dT = label;
    return c;
}

std::vector<int> Labels(const CandidateList& candidates)
{
    std::vector<int> labels;
    for (const Candidate& c : candidates) labels.push_back(int(c.shown.dT));
    return labels;
}

// Each key of the default order decides one pair against the keys after it: total loss, volume,
// core, material name ("-18 ..." before "-8 ...", the library's first), stack; the stopped ones
// come last by core, material name and stack, whatever their numbers. Of the equal losses only the
// least volume is on the front.
TEST(CoreSweep, DefaultOrderKeyByKey)
{
    const int minus8 = 0, minus18 = 1;
    ASSERT_LT(MaterialLibrary()[minus18].name, MaterialLibrary()[minus8].name);
    CandidateList c = {
                       Ranked(9, 0.1, 0.1, 1, minus8, 1, RunOutcome::StoppedByField),
                       Ranked(6, 2, 5, 1, minus8, 2),
                       Ranked(3, 2, 5, 0, minus8, 3),
                       Ranked(8, 0.1, 0.1, 1, minus18, 3, RunOutcome::StoppedByField),
                       Ranked(2, 2, 4, 2, minus8, 3),
                       Ranked(5, 2, 5, 1, minus8, 1),
                       Ranked(7, 0.5, 0.5, 0, minus8, 2, RunOutcome::StoppedByWindow),
                       Ranked(4, 2, 5, 1, minus18, 3),
                       Ranked(1, 1, 9, 3, minus8, 3),
                       };
    OrderCandidates(c);
    EXPECT_EQ(Labels(c), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    std::vector<bool> front;
    for (const Candidate& candidate : c) front.push_back(candidate.pareto);
    EXPECT_EQ(front, (std::vector<bool>{true, true, false, false, false, false, false, false, false}));
}

// A thousand candidates with many equal keys keep the same order.
TEST(CoreSweep, LargeSweepIsInTheDefaultOrder)
{
    CandidateList c;
    for (int i = 0; i < 1000; ++i)
        c.push_back(Ranked(i, 1 + (i * 7) % 3, 1 + (i * 11) % 2, (i * 13) % 5, (i * 17) % 3, 1 + (i * 19) % 3,
                           i % 10 == 0 ? RunOutcome::StoppedByWindow : RunOutcome::Completed));
    OrderCandidates(c);
    const auto key = [](const Candidate& x) {
        const bool stopped = !IsCompleted(x.outcome);
        return std::make_tuple(stopped, stopped ? 0.0 : x.shown.Ptot, stopped ? 0.0 : x.Ve, x.core,
                               MaterialLibrary()[std::size_t(x.material)].name, x.stack);
    };
    for (std::size_t i = 1; i < c.size(); ++i) EXPECT_FALSE(key(c[i]) < key(c[i - 1])) << "at " << i;
    std::vector<int> labels = Labels(c);
    std::sort(labels.begin(), labels.end());
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(labels[std::size_t(i)], i);
}

// The front of the candidates a filter leaves: the same points by hand, (1, 9) (2, 5) (3, 4) (4, 6)
// (5, 1) (6, 0.5), in the default order. All of them but (4, 6) form the front of the whole set;
// with (2, 5) and (3, 4) hidden, nothing shown has both less loss and less volume than (4, 6).
TEST(ParetoFront, OfTheShownCandidatesAlone)
{
    const CandidateList c = {Point(1, 9), Point(2, 5), Point(3, 4), Point(4, 6), Point(5, 1), Point(6, 0.5)};
    const std::vector<int> all = {0, 1, 2, 3, 4, 5};
    EXPECT_EQ(ParetoFrontAmong(c, all), (std::vector<bool>{true, true, true, false, true, true}));
    const std::vector<int> shown = {0, 3, 4, 5};
    EXPECT_EQ(ParetoFrontAmong(c, shown), (std::vector<bool>{true, false, false, true, true, true}));
    const std::vector<int> twoLeft = {3, 5};
    EXPECT_EQ(ParetoFrontAmong(c, twoLeft), (std::vector<bool>{false, false, false, true, false, true}));
    EXPECT_EQ(ParetoFrontAmong(c, {}), std::vector<bool>(6, false));
}

// A sweep into the storage of an earlier one leaves nothing of it behind: the candidates are those
// of a sweep into fresh storage, field by field, whichever way the earlier inputs went.
TEST(CoreSweep, ReusedStorageGivesWhatFreshStorageGives)
{
    QTemporaryDir folder;
    const std::vector<AdviserCore> cores = ReadAdviserCores(FixtureCatalogue(folder));
    ChokeDesign manyCompleted, manyStopped;
    manyStopped.Inom = QStringLiteral("25");
    CandidateList reused;
    SweepWorkspace workspace;
    for (const ChokeDesign* design : {&manyCompleted, &manyStopped, &manyCompleted}) {
        ASSERT_TRUE(SweepCandidates(*design, cores, reused, workspace));
        const CandidateList fresh = SweepCandidates(*design, cores);
        ASSERT_EQ(reused.size(), fresh.size());
        for (std::size_t i = 0; i < fresh.size(); ++i) {
            const Candidate& a = reused[i];
            const Candidate& b = fresh[i];
            ASSERT_EQ(std::tie(a.core, a.material, a.stack, a.outcome, a.pareto),
                      std::tie(b.core, b.material, b.stack, b.outcome, b.pareto))
                << "candidate " << i;
            // Bit for bit: the numbers of a stopped candidate are zeros, not an earlier sweep's.
            ASSERT_EQ(std::memcmp(&a.shown, &b.shown, sizeof(CandidateFigures)), 0) << "candidate " << i;
            ASSERT_EQ(std::memcmp(&a.Ve, &b.Ve, sizeof(double)), 0) << "candidate " << i;
        }
    }
    // Fewer cores than before: only theirs.
    ASSERT_TRUE(SweepCandidates(manyCompleted, std::span(cores).first(2), reused, workspace));
    EXPECT_EQ(reused.size(), 2 * MaterialLibrary().size() * 3);
}

// A sweep told to stop ends without a result; its storage serves the next sweep.
TEST(CoreSweep, StopsWhenItsInputsAreOutdated)
{
    QTemporaryDir folder;
    const std::vector<AdviserCore> cores = ReadAdviserCores(FixtureCatalogue(folder));
    CandidateList candidates;
    SweepWorkspace workspace;
    const std::atomic<bool> stop{true};
    EXPECT_FALSE(SweepCandidates(ChokeDesign{}, cores, candidates, workspace, {1, &stop}));
    const std::atomic<bool> go{false};
    EXPECT_TRUE(SweepCandidates(ChokeDesign{}, cores, candidates, workspace, {1, &go}));
    EXPECT_EQ(candidates.size(), 6u * MaterialLibrary().size() * 3);
}

TEST(CoreSweep, EmptyCatalogueGivesNoCandidates)
{
    EXPECT_TRUE(SweepCandidates(ChokeDesign{}, {}).empty());
}

// By the range: the least worst-corner loss first, those with a stopped corner after every other
// completed one, the stopped candidates last; the front stays that of the design's own loss and
// volume: (1, 9), (2, 5) and (4, 1) by hand, not (3, 6), which (2, 5) beats on both.
TEST(CoreSweep, RangeOrderPutsStoppedCornersLastAndKeepsTheLossFront)
{
    const auto withRange = [](Candidate c, double worst, bool cornerStopped) {
        c.range = {worst, 0, cornerStopped};
        return c;
    };
    CandidateList c = {withRange(Ranked(3, 1, 9, 0, 0, 1), 5, false),
                       withRange(Ranked(2, 2, 5, 1, 0, 1), 3, false),
                       withRange(Ranked(4, 3, 6, 2, 0, 1), 1, true),
                       withRange(Ranked(1, 4, 1, 3, 0, 1), 2, false),
                       Ranked(5, 0.1, 0.1, 4, 0, 1, RunOutcome::StoppedByField)};
    OrderCandidates(c, RankKey::WorstCornerPtot);
    EXPECT_EQ(Labels(c), (std::vector<int>{1, 2, 3, 4, 5}));
    std::vector<bool> front;
    for (const Candidate& candidate : c) front.push_back(candidate.pareto);
    EXPECT_EQ(front, (std::vector<bool>{true, true, true, false, false}));
    // Shown in this order, the window finds the same front among them.
    const std::vector<int> shown = {0, 1, 2, 3};
    EXPECT_EQ(ParetoFrontAmong(c, shown), (std::vector<bool>{true, true, true, false, false}));
}

// The range's figures of every completed candidate are those of its own design in the main window,
// taken over the range as the window "Графики" takes it: 24 to 30 V, 10 to 25 A, ±8 %, 40 °C.
TEST(CoreSweep, RangeFiguresAreThoseOfEachCandidatesDesign)
{
    QTemporaryDir folder;
    const CoreCatalogue catalogue = FixtureCatalogue(folder);
    const std::vector<AdviserCore> cores = ReadAdviserCores(catalogue);
    ChokeDesign design;
    Ranking ranking{RankKey::HottestCornerRise, {}, 8};
    TextOf(ranking.range, RangeBox::UimpMax) = QStringLiteral("30");
    TextOf(ranking.range, RangeBox::IMax) = QStringLiteral("25");
    TextOf(ranking.range, RangeBox::Ta) = QStringLiteral("40");
    const CandidateList candidates = SweepCandidates(design, cores, ranking);
    int completed = 0, withStoppedCorner = 0;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const Candidate& c = candidates[i];
        if (!IsCompleted(c.outcome)) continue;
        ++completed;
        ChokeDesign d = DesignOf(c, design, catalogue, cores);
        RunRecorder recorder;
        const CalculatedDesign run = RunCalculation(d, recorder);
        const OperatingRange r =
            ComputeOperatingRange(run.c, *run.material, run.core, run.n, RangeInputs{24, 30, 10, 25, 40, 155, 8});
        double worst = 0;
        bool stopped = false;
        for (const RangeCorner& corner : r.corners) {
            if (CornerCompleted(corner)) worst = std::max(worst, corner.shown.Ptot);
            else stopped = true;
        }
        const std::string where = (d.core + u' ' + d.mater + u' ' + d.stek).toStdString();
        EXPECT_EQ(c.range.worstPtot, worst) << where;
        EXPECT_EQ(c.range.hottestRise, r.governing.temperature ? r.corners[*r.governing.temperature].shown.dT : 0.0) << where;
        EXPECT_EQ(c.range.cornerStopped, stopped) << where;
        withStoppedCorner += stopped;
        // In the order: the hottest corner's rise, those with a stopped corner after the others.
        if (i > 0 && IsCompleted(candidates[i - 1].outcome)) {
            const Candidate& p = candidates[i - 1];
            EXPECT_TRUE(std::tie(p.range.cornerStopped, p.range.hottestRise) <=
                        std::tie(c.range.cornerStopped, c.range.hottestRise))
                << i;
        }
    }
    EXPECT_GT(completed, 20);
    EXPECT_GT(withStoppedCorner, 0);  // rings whose field leaves the curve at 25 A
}

// Collapsed onto the design's own point, at no tolerance and in 25 °C air, every corner is the
// design itself: the worst loss is its loss, the hottest rise its rise, and the order by the
// range's loss is the order by the loss, front and all. A refused range ranks by the loss too.
TEST(CoreSweep, RangeOfTheDesignsOwnPointRanksAsTheLoss)
{
    QTemporaryDir folder;
    const std::vector<AdviserCore> cores = ReadAdviserCores(FixtureCatalogue(folder));
    const CandidateList byLoss = SweepCandidates(ChokeDesign{}, cores);
    const CandidateList byRange = SweepCandidates(ChokeDesign{}, cores, {RankKey::WorstCornerPtot, {}, 0});
    Ranking refused{RankKey::HottestCornerRise, {}, 8};
    TextOf(refused.range, RangeBox::Ta) = QStringLiteral("тепло");
    ASSERT_TRUE(RangeOfRanking(ChokeDesign{}, refused).error);
    const CandidateList byRefused = SweepCandidates(ChokeDesign{}, cores, refused);
    ASSERT_EQ(byRange.size(), byLoss.size());
    for (std::size_t i = 0; i < byLoss.size(); ++i) {
        const Candidate& a = byLoss[i];
        for (const Candidate* b : {&byRange[i], &byRefused[i]})
            ASSERT_EQ(std::tie(a.core, a.material, a.stack, a.outcome, a.pareto),
                      std::tie(b->core, b->material, b->stack, b->outcome, b->pareto))
                << "candidate " << i;
        if (!IsCompleted(a.outcome)) continue;
        EXPECT_EQ(byRange[i].range.worstPtot, a.shown.Ptot) << i;
        EXPECT_EQ(byRange[i].range.hottestRise, a.shown.dT) << i;
        EXPECT_FALSE(byRange[i].range.cornerStopped) << i;
        EXPECT_EQ(byRefused[i].range.worstPtot, 0.0) << i;
    }
}

}  // namespace
