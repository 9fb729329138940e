/*
 * Tests for the curves settings file, checking what WriteCurvesSettings writes and what
 * ReadCurvesSettings reads back from it. Each test works in a fresh temporary folder. The tests
 * pin down the file's exact bytes: a [GRAPHS] section, CR LF line ends, and every range key
 * present, even when empty. They also cover the round trip, the defaults for a missing file, an
 * out-of-span tolerance or missing keys, and a line break inside a box's text, which is flattened
 * so it cannot start a key of its own.
 */
#include "analysis/CurvesSettingsFile.h"

#include "TestFiles.h"

#include <gtest/gtest.h>

namespace {

// Each test gets its own QTemporaryDir, so no test reads another's file, and the folder listing
// shows only what that test wrote.
class CurvesSettingsFile : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString Path() const { return dir.filePath(QStringLiteral("KalvexGraphs.ini")); }
};

// Texts with a decimal comma, a minus sign and a non-numeric word, to show that range texts are
// stored exactly as typed, not parsed.
AnalysisSettings Typed()
{
    AnalysisSettings s;
    s.tolerance_pct = 7.5;
    TextOf(s.range, RangeBox::UimpMin) = QStringLiteral("18,5");
    TextOf(s.range, RangeBox::UimpMax) = QStringLiteral("36");
    TextOf(s.range, RangeBox::Ta) = QStringLiteral("-10");
    TextOf(s.range, RangeBox::WireRating) = QStringLiteral("тепло");  // kept as typed, refused in the window
    return s;
}

TEST_F(CurvesSettingsFile, IsAWindows1251TextOfItsOwnWithOneValueALine)
{
    ASSERT_TRUE(WriteCurvesSettings(Typed(), Path()).written);
    // The keys come in a fixed order, and I_min and I_max are written with empty values rather
    // than left out.
    EXPECT_EQ(ReadBytes(Path()), Cp("[GRAPHS]\r\ntolerance=7.5\r\nUimp_min=18,5\r\nUimp_max=36\r\nI_min=\r\nI_max=\r\n"
                                    "Ta=-10\r\nT_wire=тепло\r\n"));
    EXPECT_EQ(FolderEntries(dir.path()), QStringList{QStringLiteral("KalvexGraphs.ini")});
}

TEST_F(CurvesSettingsFile, ReadsBackWhatWasWritten)
{
    ASSERT_TRUE(WriteCurvesSettings(Typed(), Path()).written);
    const AnalysisSettings read = ReadCurvesSettings(Path());
    EXPECT_EQ(read.tolerance_pct, 7.5);
    EXPECT_EQ(read.range, Typed().range);
}

TEST_F(CurvesSettingsFile, MissingFileOrValuesGiveTheDefaults)
{
    const AnalysisSettings none = ReadCurvesSettings(Path());
    EXPECT_EQ(none.tolerance_pct, kDefaultTolerance_pct);
    for (const QString& text : none.range) EXPECT_TRUE(text.isEmpty());

    // A tolerance beyond the span, a line break inside a box's text, an unknown key, LF alone.
    WriteBytes(Path(), Cp("[GRAPHS]\ntolerance=31\nTa=40\nsomething=else\n"));
    // The tolerance of 31 falls back to the default while Ta is still read, the unknown key is
    // skipped, and LF-only line ends are accepted.
    const AnalysisSettings partly = ReadCurvesSettings(Path());
    EXPECT_EQ(partly.tolerance_pct, kDefaultTolerance_pct);
    EXPECT_EQ(TextOf(partly.range, RangeBox::Ta), u"40");
    EXPECT_TRUE(TextOf(partly.range, RangeBox::IMax).isEmpty());
}

TEST_F(CurvesSettingsFile, LineBreakInATextStaysOnItsLine)
{
    AnalysisSettings s;
    TextOf(s.range, RangeBox::IMin) = QStringLiteral("1\r\nTa=80");
    ASSERT_TRUE(WriteCurvesSettings(s, Path()).written);
    const AnalysisSettings read = ReadCurvesSettings(Path());
    // CR LF inside the text is written as two spaces, so the text stays one value and cannot set
    // Ta.
    EXPECT_EQ(TextOf(read.range, RangeBox::IMin), u"1  Ta=80");
    EXPECT_TRUE(TextOf(read.range, RangeBox::Ta).isEmpty());
}

}  // namespace
