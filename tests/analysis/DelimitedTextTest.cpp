// The one writer of delimited tables: each character that RFC 4180 or a tab-separated sheet must
// guard, alone in a field, so that a slip on one of them cannot hide behind another.
#include "analysis/DelimitedText.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// One field's text and its expected CSV and TSV forms; name becomes the suffix of the test's name
// through the lambda that ends the instantiation.
struct FieldCase {
    const char* name;
    const char* text;
    const char* csv;
    const char* tsv;
};

class DelimitedFieldTable : public ::testing::TestWithParam<FieldCase> {};

TEST_P(DelimitedFieldTable, QuotesOrBlanksWhatWouldBreakTheRow)
{
    const FieldCase& c = GetParam();
    // Both formats are checked from one input, so each case shows where they part: CSV quotes
    // commas, quotes and line breaks and doubles inner quotes, while TSV never quotes and turns
    // control characters into a blank.
    EXPECT_EQ(DelimitedField(QString::fromUtf8(c.text), TableFormat::Csv), QString::fromUtf8(c.csv));
    EXPECT_EQ(DelimitedField(QString::fromUtf8(c.text), TableFormat::Tsv), QString::fromUtf8(c.tsv));
}

INSTANTIATE_TEST_SUITE_P(
    Table, DelimitedFieldTable,
    ::testing::Values(FieldCase{"Plain", "D 27.69", "D 27.69", "D 27.69"},
                      FieldCase{"Empty", "", "", ""},
                      FieldCase{"CommaAlone", "D 27,69", "\"D 27,69\"", "D 27,69"},
                      FieldCase{"QuoteAlone", "1\" ring", "\"1\"\" ring\"", "1\" ring"},
                      FieldCase{"QuotesAtBothEnds", "\"a\"", "\"\"\"a\"\"\"", "\"a\""},
                      FieldCase{"LineFeedAlone", "a\nb", "\"a\nb\"", "a b"},
                      FieldCase{"CarriageReturnAlone", "a\rb", "\"a\rb\"", "a b"},
                      FieldCase{"TabAlone", "a\tb", "a\tb", "a b"},
                      FieldCase{"VerticalTabAndFormFeed", "a\vb\fc", "a\vb\fc", "a b c"},
                      FieldCase{"SemicolonAndBlank", "a; b", "a; b", "a; b"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DelimitedRow, SeparatesAndEndsEachFormatItsOwnWay)
{
    // An empty field gives two separators side by side, and the tab stays bare in CSV but becomes
    // a blank in TSV.
    const QStringList fields{QStringLiteral("key"), QStringLiteral("27\" ring"), QString(), QStringLiteral("x\ty")};
    // CSV rows end in CR LF and TSV rows in LF; an empty list still yields a line end.
    EXPECT_EQ(DelimitedRow(fields, TableFormat::Csv), QStringLiteral("key,\"27\"\" ring\",,x\ty\r\n"));
    EXPECT_EQ(DelimitedRow(fields, TableFormat::Tsv), QStringLiteral("key\t27\" ring\t\tx y\n"));
    EXPECT_EQ(DelimitedRow({}, TableFormat::Csv), QStringLiteral("\r\n"));
}

}  // namespace
