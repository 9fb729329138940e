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

TEST(MaterialFamily, EveryLibraryMaterialBelongsToItsMaker)
{
    int counts[kMaterialFamilies] = {};
    for (const Material& m : MaterialLibrary()) ++counts[int(FamilyOf(m))];
    EXPECT_EQ(counts[int(MaterialFamily::MicroMetals)], 5);
    EXPECT_EQ(counts[int(MaterialFamily::KoolMu)], 6);
    EXPECT_EQ(counts[int(MaterialFamily::Russian)], 3);
    EXPECT_EQ(FamilyOf(MaterialLibrary()[std::size_t(MaterialIndex(QStringLiteral("МП140 Россия")))]),
              MaterialFamily::Russian);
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

CandidateFilter Families(bool microMetals, bool koolMu, bool russian)
{
    CandidateFilter f;
    f.families = {microMetals, koolMu, russian};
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
                      FilterCase{"family_off", Completed(u"60u Kool Mu Magnetics", 1, 10), Families(true, false, true),
                                 false},
                      FilterCase{"other_family_off", Completed(u"60u Kool Mu Magnetics", 1, 10),
                                 Families(false, true, false), true},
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
    const std::vector<Candidate> candidates = {Completed(u"МП60 Россия", 1, 12.2), Completed(u"МП60 Россия", 2, 30.0),
                                               Completed(u"60u Kool Mu Magnetics", 1, 40.01),
                                               Completed(u"МП100 Россия", 3, 35.5), Stopped()};
    EXPECT_EQ(FirstRiseLimit(candidates, {}), 41);
    CandidateFilter f = Families(true, false, true);
    EXPECT_EQ(FirstRiseLimit(candidates, f), 36);
    f.largestStack = 2;
    EXPECT_EQ(FirstRiseLimit(candidates, f), 30);  // a whole degree stays as it is
    f.highestRise_C = 5;
    EXPECT_EQ(FirstRiseLimit(candidates, f), 30);
    f.largestStack = 1;
    EXPECT_EQ(FirstRiseLimit(candidates, f), 13);
    EXPECT_EQ(FirstRiseLimit(candidates, Families(false, false, false)), std::nullopt);
}

}  // namespace
