#include "advise/CandidateFilter.h"

#include <gtest/gtest.h>

namespace {

int MaterialIndex(const QString& name)
{
    const auto library = MaterialLibrary();
    for (std::size_t i = 0; i < library.size(); ++i)
        if (library[i].name == name) return int(i);
    return -1;
}

// The makers in the order they first come in the library, each family under its maker, and a
// maker's table materials among the fits of the same family.
TEST(MaterialFamilies, GroupTheLibraryByMakerAndFamily)
{
    EXPECT_EQ(MaterialMakers(), (QStringList{QStringLiteral("Micrometals"), QStringLiteral("Magnetics"), QStringLiteral("Россия")}));
    const QStringList magnetics = MaterialFamilies(QStringLiteral("Magnetics"));
    EXPECT_EQ(magnetics.first(), QStringLiteral("Kool Mu"));
    EXPECT_TRUE(magnetics.contains(QStringLiteral("MPP")));
    EXPECT_FALSE(magnetics.contains(QStringLiteral("Mix -26")));
    EXPECT_EQ(MaterialFamilies(QStringLiteral("Россия")), QStringList{QStringLiteral("МП")});
    EXPECT_EQ(MaterialFamilies(QString()).size(), magnetics.size() + MaterialFamilies(QStringLiteral("Micrometals")).size() + 1);

    const MaterialMask mix26 = MaterialsOf(QStringLiteral("Micrometals"), QStringLiteral("Mix -26"));
    EXPECT_EQ(mix26.count(), 2u);
    EXPECT_TRUE(mix26[std::size_t(MaterialIndex(QStringLiteral("-26 желтый-белый MicroMetals")))]);
    EXPECT_TRUE(mix26[std::size_t(MaterialIndex(QStringLiteral("Mix -26 Micrometals")))]);
    EXPECT_EQ(MaterialsOf(QString(), QString()).count(), MaterialLibrary().size());
    EXPECT_EQ(MaterialsOf(QStringLiteral("Россия"), QString()).count(), 3u);
    EXPECT_EQ(MaterialsOf(QStringLiteral("Magnetics"), QString()).count(), 6u + 69u);
}

Candidate Completed(const char16_t* material, int stack, double dT, bool fillWarning = false)
{
    Candidate c;
    c.material = MaterialIndex(QString::fromUtf16(material));
    c.stack = stack;
    c.shown.dT = dT;
    c.outcome = fillWarning ? RunOutcome::CompletedWithFillWarning : RunOutcome::Completed;
    return c;
}

struct FilterCase {
    const char* name;
    Candidate candidate;
    CandidateFilter filter;
    bool passes;
};

class Filter : public ::testing::TestWithParam<FilterCase> {};

TEST_P(Filter, LetsThroughWhatTheUserAsks)
{
    EXPECT_EQ(PassesFilter(GetParam().candidate, GetParam().filter), GetParam().passes);
}

CandidateFilter OnlyMaker(const char16_t* maker)
{
    CandidateFilter f;
    f.hiddenMaterials = ~MaterialsOf(QString::fromUtf16(maker), QString());
    return f;
}

CandidateFilter Largest(int stack)
{
    CandidateFilter f;
    f.largestStack = stack;
    return f;
}

CandidateFilter Rise(double limit)
{
    CandidateFilter f;
    f.highestRise_C = limit;
    return f;
}

CandidateFilter NoFillWarnings()
{
    CandidateFilter f;
    f.hideFillWarnings = true;
    return f;
}

Candidate Stopped()
{
    Candidate c = Completed(u"МП60 Россия", 1, 0);
    c.outcome = RunOutcome::StoppedByWindow;
    return c;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Filter,
    ::testing::Values(FilterCase{"everything_by_default", Completed(u"-26 желтый-белый MicroMetals", 3, 90), {}, true},
                      FilterCase{"stopped_never", Stopped(), {}, false},
                      FilterCase{"other_maker_only", Completed(u"60u Kool Mu Magnetics", 1, 10), OnlyMaker(u"Micrometals"),
                                 false},
                      FilterCase{"own_maker_only", Completed(u"60u Kool Mu Magnetics", 1, 10), OnlyMaker(u"Magnetics"),
                                 true},
                      FilterCase{"fit_of_other_maker", Completed(u"MPP 60u Magnetics", 1, 10), OnlyMaker(u"Россия"),
                                 false},
                      FilterCase{"last_fit_by_default", Completed(u"OP 125u Micrometals", 1, 10), {}, true},
                      FilterCase{"stack_above_limit", Completed(u"МП100 Россия", 3, 10), Largest(2), false},
                      FilterCase{"stack_at_limit", Completed(u"МП100 Россия", 2, 10), Largest(2), true},
                      FilterCase{"rise_above_limit", Completed(u"МП100 Россия", 1, 40.01), Rise(40), false},
                      FilterCase{"rise_at_limit", Completed(u"МП100 Россия", 1, 40), Rise(40), true},
                      FilterCase{"rise_below_limit", Completed(u"МП100 Россия", 1, 39.99), Rise(40), true},
                      FilterCase{"fill_warning_hidden", Completed(u"МП100 Россия", 1, 10, true), NoFillWarnings(),
                                 false},
                      FilterCase{"fill_warning_shown", Completed(u"МП100 Россия", 1, 10, true), {}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The first limit the rise filter offers: the hottest candidate the other filters let through,
// rounded up to a whole degree; a limit already set does not count.
TEST(FirstRiseLimit, IsTheHottestShownRiseRoundedUp)
{
    const CandidateList candidates = {Completed(u"МП60 Россия", 1, 12.2), Completed(u"МП60 Россия", 2, 30.0),
                                      Completed(u"60u Kool Mu Magnetics", 1, 40.01),
                                      Completed(u"МП100 Россия", 3, 35.5), Stopped()};
    EXPECT_EQ(FirstRiseLimit(candidates, {}), 41);
    CandidateFilter f = OnlyMaker(u"Россия");
    EXPECT_EQ(FirstRiseLimit(candidates, f), 36);
    f.largestStack = 2;
    EXPECT_EQ(FirstRiseLimit(candidates, f), 30);  // a whole degree stays as it is
    f.highestRise_C = 5;
    EXPECT_EQ(FirstRiseLimit(candidates, f), 30);
    f.largestStack = 1;
    EXPECT_EQ(FirstRiseLimit(candidates, f), 13);
    EXPECT_EQ(FirstRiseLimit(candidates, OnlyMaker(u"Micrometals")), std::nullopt);
}

// A candidate keeps a material's place whole however long the library grows (a byte would take place
// 256 + i for place i), and a place beyond the library the filter was made for, a user's material
// added since, is hidden by a filter that shows one maker and shown by one that hides none.
TEST(CandidateFilter, PlacesBeyondTheLibraryNeitherWrapNorSlipThrough)
{
    const MaterialPlace magnetics = MaterialPlace(MaterialIndex(QStringLiteral("60u Kool Mu Magnetics")));
    Candidate c = Completed(u"60u Kool Mu Magnetics", 1, 10);
    c.material = 256 + magnetics;
    EXPECT_EQ(c.material, 256 + magnetics);
    EXPECT_FALSE(PassesFilter(c, OnlyMaker(u"Magnetics")));
    EXPECT_TRUE(PassesFilter(c, {}));
    c.material = MaterialPlace(MaterialLibrary().size());
    EXPECT_FALSE(PassesFilter(c, OnlyMaker(u"Micrometals")));
    EXPECT_TRUE(PassesFilter(c, {}));
    c.material = magnetics;
    EXPECT_TRUE(PassesFilter(c, OnlyMaker(u"Magnetics")));
}

}  // namespace

namespace {

// One ring of 20 / 10 / 5 mm, so that sizes come out by hand.
std::vector<AdviserCore> OneRing()
{
    AdviserCore ring;
    ring.name = QStringLiteral("R 20");
    ring.numbers.OD = 20;
    ring.numbers.ID = 10;
    ring.numbers.H = 5;
    return {ring};
}

Candidate OnRing(int stack, RunOutcome outcome, float Awind)
{
    Candidate c = Completed(u"МП60 Россия", stack, 10);
    c.outcome = outcome;
    c.Awind = Awind;
    return c;
}

SpaceLimit Space(std::optional<double> od, std::optional<double> height) { return {od, height}; }

}  // namespace

// The wound size by hand: Dout = sqrt(OD² + 4 Awind / pi), Hout = stack height + 2 Awind / (pi OD).
// With Awind = 25 pi mm²: sqrt(400 + 100) = 22.3607 mm and 2 × 5 + 2.5 = 12.5 mm on two rings. A
// stopped candidate is its bare stack.
TEST(SpaceLimit, WoundSizeCoversTheWholeStack)
{
    const std::vector<AdviserCore> ring = OneRing();
    const Candidate wound = OnRing(2, RunOutcome::Completed, float(25 * 3.141592653589793));
    EXPECT_NEAR(CandidateWoundSize(wound, ring).Dout, 22.360680, 1e-5);
    EXPECT_NEAR(CandidateWoundSize(wound, ring).Hout, 12.5, 1e-5);
    const Candidate stopped = OnRing(3, RunOutcome::StoppedByWindow, 0);
    EXPECT_EQ(CandidateWoundSize(stopped, ring).Dout, 20.0);
    EXPECT_EQ(CandidateWoundSize(stopped, ring).Hout, 15.0);
}

// At the boundary: a size equal to the limit fits, a limit a hair smaller leaves it out; each limit
// alone and both together.
TEST(SpaceLimit, EqualFitsAndJustAboveIsLeftOut)
{
    const std::vector<AdviserCore> ring = OneRing();
    const Candidate stopped = OnRing(3, RunOutcome::StoppedByField, 0);  // 20 × 15 mm exactly
    EXPECT_TRUE(FitsSpace(stopped, ring, {}));
    EXPECT_TRUE(FitsSpace(stopped, ring, Space(20.0, std::nullopt)));
    EXPECT_FALSE(FitsSpace(stopped, ring, Space(19.999, std::nullopt)));
    EXPECT_TRUE(FitsSpace(stopped, ring, Space(std::nullopt, 15.0)));
    EXPECT_FALSE(FitsSpace(stopped, ring, Space(std::nullopt, 14.999)));
    EXPECT_TRUE(FitsSpace(stopped, ring, Space(20.0, 15.0)));
    EXPECT_FALSE(FitsSpace(stopped, ring, Space(20.0, 14.999)));
    EXPECT_FALSE(FitsSpace(stopped, ring, Space(19.999, 15.0)));

    // A wound one (22.36 × 12.5 mm) at its own size, and just under it; the diameter and the height
    // each decide on their own.
    const Candidate wound = OnRing(2, RunOutcome::Completed, float(25 * 3.141592653589793));
    const WoundSize size = CandidateWoundSize(wound, ring);
    CandidateFilter filter;
    filter.space = Space(size.Dout, size.Hout);
    EXPECT_TRUE(PassesFilter(wound, filter, ring));
    filter.space = Space(size.Dout - 1e-6, size.Hout);
    EXPECT_FALSE(PassesFilter(wound, filter, ring));
    filter.space = Space(size.Dout, size.Hout - 1e-6);
    EXPECT_FALSE(PassesFilter(wound, filter, ring));
    filter.space = Space(22.4, 12.6);
    EXPECT_TRUE(PassesFilter(wound, filter, ring));
    filter.space = Space(22.3, std::nullopt);  // the bare 20 mm ring would fit: the winding does not
    EXPECT_FALSE(PassesFilter(wound, filter, ring));
}

// The command line's cut: the rest keep their order, and the front is that of the rest.
TEST(SpaceLimit, KeepFittingKeepsTheOrderAndMarksTheFrontOfTheRest)
{
    std::vector<AdviserCore> cores = OneRing();
    AdviserCore big = cores.front();
    big.name = QStringLiteral("R 40");
    big.numbers.OD = 40;
    cores.push_back(big);
    // By loss: the big ring's candidate least, then two on the small ring.
    Candidate least = OnRing(1, RunOutcome::Completed, 10);
    least.core = 1;
    least.shown.Ptot = 1.0;
    least.Ve = 10;
    Candidate second = OnRing(1, RunOutcome::Completed, 10);
    second.shown.Ptot = 2.0;
    second.Ve = 5;
    Candidate third = OnRing(2, RunOutcome::Completed, 10);
    third.shown.Ptot = 3.0;
    third.Ve = 6;
    Candidate shadowed = OnRing(3, RunOutcome::Completed, 10);  // behind the big ring's alone
    shadowed.shown.Ptot = 1.5;
    shadowed.Ve = 12;
    CandidateList candidates = {least, shadowed, second, third};
    MarkParetoFront(candidates);
    ASSERT_FALSE(candidates[1].pareto);
    KeepFitting(candidates, cores, Space(30.0, std::nullopt));
    ASSERT_EQ(candidates.size(), 3u);
    EXPECT_EQ(candidates[0].shown.Ptot, 1.5);
    EXPECT_EQ(candidates[1].shown.Ptot, 2.0);
    EXPECT_EQ(candidates[2].shown.Ptot, 3.0);
    EXPECT_TRUE(candidates[0].pareto);   // the least loss left
    EXPECT_TRUE(candidates[1].pareto);   // the least volume left
    EXPECT_FALSE(candidates[2].pareto);  // more loss and more volume than the second
}
