#include "advise/AdviserCores.h"
#include "pfc/PfcRun.h"
#include "pfc/PfcSweep.h"

#include "PfcFixtures.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The shipped ring "D 27,69" and a thick ring with a narrow window, as a catalogue.
CoreCatalogue TwoRings()
{
    CoreCatalogue catalogue;
    catalogue.text = QStringLiteral("[D 27,69]\r\nOD = 27,69\r\nID = 14,1\r\nH = 11,94\r\nAe = 65,4\r\nle = 63,5\r\n\r\n"
                                    "[Narrow]\r\nOD = 30\r\nID = 6\r\nH = 20\r\nAe = 240\r\nle = 50\r\n\r\n");
    FillCoreList(catalogue);
    return catalogue;
}

TEST(PfcSweep, RanksEveryCandidateByTheGoverningLinesLossThenVolume)
{
    const CoreCatalogue catalogue = TwoRings();
    const std::vector<AdviserCore> cores = ReadAdviserCores(catalogue);
    PfcDesign design;
    design.stek = QStringLiteral("2");  // the sweep tries every stack whatever the design's own
    const CandidateList candidates = SweepPfcCandidates(design, cores);
    ASSERT_EQ(candidates.size(), 2u * MaterialLibrary().size() * 3);

    int completed = 0;
    bool windowStop = false;
    for (const Candidate& c : candidates) {
        // Each candidate as the window calculates it with that core, material and stack.
        PfcDesign d = design;
        d.core = cores[std::size_t(c.core)].name;
        d.mater = MaterialLibrary()[c.material].name;
        d.stek = QString::number(c.stack);
        const CalculatedPfc run = RunPfcCalculation(d, catalogue);
        ASSERT_EQ(c.outcome, run.outcome) << d.core.toStdString() << " " << d.mater.toStdString() << " " << int(c.stack);
        EXPECT_EQ(c.Ve, run.core.Ve);
        windowStop = windowStop || c.outcome == RunOutcome::StoppedByWindow;
        if (!run.Completed()) continue;
        ++completed;
        const PfcLine& governing = run.n.high.losses.Ptot > run.n.low.losses.Ptot ? run.n.high : run.n.low;
        EXPECT_EQ(c.shown.Ptot, governing.losses.Ptot);
        EXPECT_EQ(c.shown.dT, governing.losses.dT);
        EXPECT_EQ(c.shown.N, run.n.turns.N);
        EXPECT_EQ(c.shown.Lcrest, run.n.L_crest);
        EXPECT_EQ(c.shown.Lnom, 0.0);
        EXPECT_EQ(CandidateInductance(c), run.n.L_crest);
        EXPECT_EQ(c.shown.Bmax, std::max(run.n.low.Bmax, run.n.high.Bmax));
    }
    EXPECT_GT(completed, 10);
    EXPECT_TRUE(windowStop);

    // Completed first, by loss then volume; the front: no other completed candidate has a loss and
    // a volume both no larger, one of them smaller.
    for (std::size_t i = 0; i + 1 < candidates.size(); ++i) {
        const Candidate& a = candidates[i];
        const Candidate& b = candidates[i + 1];
        if (!IsCompleted(b.outcome)) continue;
        ASSERT_TRUE(IsCompleted(a.outcome));
        EXPECT_TRUE(a.shown.Ptot < b.shown.Ptot || (a.shown.Ptot == b.shown.Ptot && a.Ve <= b.Ve));
    }
    for (const Candidate& c : candidates) {
        if (!IsCompleted(c.outcome)) {
            EXPECT_FALSE(c.pareto);
            continue;
        }
        const bool dominated = std::any_of(candidates.begin(), candidates.end(), [&](const Candidate& o) {
            return IsCompleted(o.outcome) && o.shown.Ptot <= c.shown.Ptot && o.Ve <= c.Ve &&
                   (o.shown.Ptot < c.shown.Ptot || o.Ve < c.Ve);
        });
        EXPECT_EQ(c.pareto, !dominated);
    }
}

TEST(PfcSweep, RefusedInputsStopEveryCandidate)
{
    const CoreCatalogue catalogue = TwoRings();
    PfcDesign design;
    design.Vout = QStringLiteral("300");  // below the high line's crest of 374.8 V
    const CandidateList candidates = SweepPfcCandidates(design, ReadAdviserCores(catalogue));
    ASSERT_FALSE(candidates.empty());
    for (const Candidate& c : candidates) EXPECT_EQ(c.outcome, RunOutcome::StoppedByInput);
}

}  // namespace
