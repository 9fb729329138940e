/*
 * Checks the list of recently used design names and its file: WithRecentDesign returns a new list,
 * and the file is written in CP1251 and read back.
 */
#include "files/RecentDesigns.h"

#include "files/Cp1251Codec.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

QStringList Names(std::initializer_list<const char*> utf8)
{
    QStringList names;
    for (const char* n : utf8) names << QString::fromUtf8(n);
    return names;
}

TEST(RecentDesigns, NewestFirstOnceAndAtMostEight)
{
    QStringList list;
    // Nine names are added one by one: d1 falls off, leaving the newest eight.
    for (int i = 1; i <= 9; ++i) list = WithRecentDesign(list, QStringLiteral("d%1.sav").arg(i));
    EXPECT_EQ(list, Names({"d9.sav", "d8.sav", "d7.sav", "d6.sav", "d5.sav", "d4.sav", "d3.sav", "d2.sav"}));
    // A name already in the list moves to the front instead of appearing twice, so the size stays
    // eight.
    list = WithRecentDesign(list, QStringLiteral("d5.sav"));
    EXPECT_EQ(list.first(), u"d5.sav");
    EXPECT_EQ(list.count(QStringLiteral("d5.sav")), 1);
    EXPECT_EQ(list.size(), 8);
    // Names the file could not give back unchanged are not remembered.
    EXPECT_EQ(WithRecentDesign(list, QStringLiteral("a\nb.sav")), list);
    EXPECT_EQ(WithRecentDesign(list, QStringLiteral("дроссель ø.sav")), list);
    EXPECT_EQ(WithRecentDesign(list, QString()), list);
}

TEST(RecentDesigns, FileRoundTripsNamesWithEqualsSignsAndCyrillic)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("KalvexRecent.ini"));
    EXPECT_TRUE(ReadRecentDesigns(file).isEmpty());
    const QStringList names = Names({"D 27,69 125u Kool Mu 20мкГн 24В 12В 10А.sav", "a=b.sav"});
    ASSERT_TRUE(WriteRecentDesigns(names, file).written);
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // Keys are numbered from 1, and only the first = splits the key from the value, so a=b.sav
    // survives.
    EXPECT_EQ(written.readAll(), EncodeCp1251(QString::fromUtf8("[RECENT]\r\n1=D 27,69 125u Kool Mu 20мкГн 24В 12В 10А.sav\r\n2=a=b.sav\r\n")));
    EXPECT_EQ(ReadRecentDesigns(file), names);
}

TEST(RecentDesigns, ReadingSkipsLinesThatNameNoFile)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("KalvexRecent.ini"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The key x and the empty value under 2 are skipped, the repeated a.sav is kept once, and the
    // last line needs no line end.
    f.write("[RECENT]\n1=a.sav\nx=b.sav\n2=\n3=a.sav\n4=c.sav");
    f.close();
    EXPECT_EQ(ReadRecentDesigns(file), Names({"a.sav", "c.sav"}));
}

}  // namespace
