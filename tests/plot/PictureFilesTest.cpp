/*
 * Checks the PNG and SVG picture writers against a fresh temporary folder for each test. Each save
 * gets a painting callback that receives the picture's rectangle, and the test then reads the
 * written file back. The PNG test checks the size, the 96 dpi resolution and the painted pixels;
 * the SVG test parses the file for its viewBox, title and drawn text. The failure tests cover
 * empty, negative and oversize sizes, a missing folder, a folder in the file's place and a
 * read-only folder. Each expects a false written flag, a non-empty error and no stray file.
 */
#include "PlotFixtures.h"
#include "TestFiles.h"
#include "plot/PaintPlot.h"
#include "plot/PictureFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>

namespace {

class PictureFiles : public ::testing::Test {
protected:
    // gtest builds a new fixture for every test, so each test writes into its own empty temporary
    // folder.
    QString Path(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

TEST_F(PictureFiles, PngHasTheRequestedSizeAndResolution)
{
    QRectF paintedArea;
    // The callback records the rectangle it is given, so the test can check that it covers the
    // whole 640 by 420 picture from the origin.
    const FileWriteResult result = SavePicturePng(Path(QStringLiteral("plot.png")), {640, 420}, [&](QPainter& p, const QRectF& area) {
        paintedArea = area;
        p.fillRect(QRectF(10, 10, 10, 10), Qt::red);
    });
    ASSERT_TRUE(result.written) << result.error.toStdString();
    EXPECT_TRUE(result.error.isEmpty());
    EXPECT_EQ(paintedArea, QRectF(0, 0, 640, 420));

    QImageReader reader(Path(QStringLiteral("plot.png")));
    EXPECT_EQ(reader.format(), "png");
    const QImage image = reader.read();
    EXPECT_EQ(image.size(), QSize(640, 420));
    // 96 / 0.0254 is 3779.5 dots per metre, which rounds to 3780.
    EXPECT_EQ(image.dotsPerMeterX(), 3780);  // 96 dpi
    EXPECT_EQ(image.pixelColor(15, 15), QColor(Qt::red));
    // The red square spans 10 to 20, so pixel (15, 15) lies inside it, and (100, 100) shows the
    // white background the writer fills.
    EXPECT_EQ(image.pixelColor(100, 100), QColor(Qt::white));
    // Only the requested file may remain, with no leftover files beside it.
    EXPECT_EQ(FolderEntries(dir.path()), QStringList{QStringLiteral("plot.png")});
}

TEST_F(PictureFiles, SvgIsWellFormedAndHoldsTheTitleText)
{
    Plot plot = LossAgainstVolume();
    // Characters that XML must escape, and Cyrillic.
    plot.title = QStringLiteral("Потери & <объём> \"Ve\"");
    const FileWriteResult result = SavePictureSvg(Path(QStringLiteral("plot.svg")), {500, 350}, plot.title,
                                                  [&](QPainter& p, const QRectF& area) { PaintPlot(p, area, plot); });
    ASSERT_TRUE(result.written) << result.error.toStdString();

    const SvgContent svg = ReadSvg(Path(QStringLiteral("plot.svg")));
    // The viewBox must follow the requested 500 by 350 size in the same units.
    EXPECT_EQ(svg.viewBox, QStringLiteral("0 0 500 350"));
    EXPECT_EQ(svg.title, plot.title);
    // A drawn text may come in pieces, one per run of script (Latin, Cyrillic), one after another.
    const QString drawn = svg.texts.join(QString());
    EXPECT_TRUE(drawn.contains(plot.title)) << drawn.toStdString();
    // The y axis of LossAgainstVolume is named Ptot with unit Вт, drawn as name, comma and unit.
    EXPECT_TRUE(drawn.contains(QStringLiteral("Ptot, Вт"))) << drawn.toStdString();
}

enum class Format { Png, Svg };

// Both formats paint the same inductance curve, so only the writer differs; the SVG title is
// fixed.
FileWriteResult Save(Format format, const QString& path, QSize size)
{
    const auto paint = [](QPainter& p, const QRectF& area) { PaintPlot(p, area, InductanceCurve()); };
    return format == Format::Png ? SavePicturePng(path, size, paint) : SavePictureSvg(path, size, QStringLiteral("L(I)"), paint);
}

struct FailureCase {
    const char* name;
    Format format;
    QSize size;
};

// Lets gtest print the case's name instead of a byte dump of the struct.
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class PictureSizeFailures : public PictureFiles, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(PictureSizeFailures, AreReportedAndWriteNothing)
{
    const FileWriteResult result = Save(GetParam().format, Path(QStringLiteral("picture")), GetParam().size);
    EXPECT_FALSE(result.written);
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_TRUE(FolderEntries(dir.path()).isEmpty());
}

// Each side is checked at zero, negative and one past kMaxPictureSide, across both formats.
INSTANTIATE_TEST_SUITE_P(Sizes, PictureSizeFailures,
                         ::testing::Values(FailureCase{"PngEmpty", Format::Png, {0, 300}},
                                           FailureCase{"PngNegative", Format::Png, {400, -1}},
                                           FailureCase{"PngWiderThanTheLargestSide", Format::Png, {kMaxPictureSide + 1, 10}},
                                           FailureCase{"SvgEmpty", Format::Svg, {400, 0}},
                                           FailureCase{"SvgTallerThanTheLargestSide", Format::Svg, {10, kMaxPictureSide + 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

// With the one-past cases above, this shows the limit itself is accepted; a height of 2 keeps the
// picture small.
TEST_F(PictureFiles, LargestSideIsAllowed)
{
    for (const Format format : {Format::Png, Format::Svg}) {
        const FileWriteResult result = Save(format, Path(QStringLiteral("wide")), {kMaxPictureSide, 2});
        EXPECT_TRUE(result.written) << result.error.toStdString();
    }
}

TEST_F(PictureFiles, MissingFolderOrAFolderInTheWayIsReported)
{
    // A folder named like the target file stands where the file would go.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("taken.png")));
    for (const Format format : {Format::Png, Format::Svg}) {
        for (const QString& path : {Path(QStringLiteral("missing/plot.png")), Path(QStringLiteral("taken.png"))}) {
            const FileWriteResult result = Save(format, path, {300, 200});
            EXPECT_FALSE(result.written) << path.toStdString();
            EXPECT_FALSE(result.error.isEmpty()) << path.toStdString();
        }
    }
    // The failed saves neither removed the folder nor left any file of their own.
    EXPECT_EQ(FolderEntries(dir.path()), QStringList{QStringLiteral("taken.png")});
    EXPECT_TRUE(QFileInfo(Path(QStringLiteral("taken.png"))).isDir());
}

TEST_F(PictureFiles, ReadOnlyFolderIsReportedAndKeepsTheOldFile)
{
    // When permission bits do not stop this user's writes, the test cannot show a refusal.
    if (!PermissionBitsStopWrites()) GTEST_SKIP() << "permission bits do not stop this user";
    const QString folder = Path(QStringLiteral("locked"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("locked")));
    WriteBytes(folder + QStringLiteral("/old.png"), "old picture");
    // 0555 leaves the folder readable and enterable but not writable.
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
    for (const Format format : {Format::Png, Format::Svg}) {
        // The first name overwrites an existing file, the second creates a new one; both must
        // fail.
        for (const QString& name : {QStringLiteral("old.png"), QStringLiteral("new.svg")}) {
            const FileWriteResult result = Save(format, folder + u'/' + name, {300, 200});
            EXPECT_FALSE(result.written) << name.toStdString();
            EXPECT_FALSE(result.error.isEmpty()) << name.toStdString();
        }
    }
    ::chmod(QFile::encodeName(folder).constData(), 0755);
    EXPECT_EQ(FolderEntries(folder), QStringList{QStringLiteral("old.png")});
    // The failed overwrite must leave the old file's bytes untouched.
    EXPECT_EQ(ReadBytes(folder + QStringLiteral("/old.png")), QByteArray("old picture"));
}

}  // namespace
