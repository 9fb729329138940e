// 42 designs on catalogue cores, calculated by an independent implementation of the same rules:
// every input write-back, core text, result text, unit label and message must agree.
#include "calc/CalculationRun.h"
#include "calc/Messages.h"
#include "cores/CoreEntry.h"

#include "ReferenceDesigns.h"
#include "RunRecorder.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

QString ShownText(const ChokeDesign& d, const QString& key)
{
    if (key == u"An") return d.coreText.An;
    if (key == u"Ve") return d.coreText.Ve;
    for (const auto& [name, text] : d.result.Named())
        if (key == name) return *text;
    ADD_FAILURE() << "unknown text " << key.toStdString();
    return {};
}

// Where our rule differs on purpose: in design 21 the peak field (about 29,800 A/m) lies beyond the
// end of the material's B(H) curve, which holds no flux density there. We stop with the field
// message; the other implementation read on and stopped later at the window test.
QStringList ExpectedMessages(int index, const QJsonObject& ref)
{
    if (index == 21) return {kFieldTooHighMessage};
    QStringList messages;
    for (const auto& m : ref[u"messages"].toArray()) messages << m.toString();
    return messages;
}

class ReferenceDesign : public ::testing::TestWithParam<int> {};

TEST_P(ReferenceDesign, MatchesEveryTextAndMessage)
{
    const QJsonObject ref = ReferenceDesigns().at(GetParam()).toObject();
    ChokeDesign d = DesignFromReference(ref);
    RunRecorder recorder;
    const RunOutcome outcome = RunCalculation(d, recorder).outcome;

    const bool completed = ref[u"outcome"].toString() == u"completed";
    EXPECT_EQ(IsCompleted(outcome), completed);

    const QJsonObject after = ref[u"inputs_after"].toObject();
    EXPECT_EQ(d.L, after[u"L"].toString());
    EXPECT_EQ(d.Imin, after[u"Imin"].toString());
    EXPECT_EQ(d.dprov, after[u"dprov"].toString());
    EXPECT_EQ(d.stek, after[u"stek"].toString());

    const QJsonObject texts = ref[u"texts"].toObject();
    for (auto it = texts.begin(); it != texts.end(); ++it)
        EXPECT_EQ(ShownText(d, it.key()), it.value().toString()) << it.key().toStdString();
    if (!completed) {
        EXPECT_TRUE(d.result.empty());
    }
    const QStringList expectedMessages = ExpectedMessages(GetParam(), ref);
    EXPECT_EQ(recorder.messages, expectedMessages);

    // The window message and the fill warning come after the refresh, every other message before it.
    QStringList beforeRefresh, afterRefresh;
    for (const QString& m : expectedMessages)
        (m == kWindowTooSmallMessage || m == kFillWarningMessage ? afterRefresh : beforeRefresh) << QStringLiteral("message: ") + m;
    EXPECT_EQ(recorder.events, beforeRefresh + QStringList{QStringLiteral("refresh")} + afterRefresh);
}

std::string DesignName(const ::testing::TestParamInfo<int>& info)
{
    const QJsonObject inputs = ReferenceDesigns().at(info.param).toObject()[u"inputs"].toObject();
    std::string name = "design" + std::to_string(info.param) + "_";
    for (QChar c : inputs[u"core"].toString())
        if (c.isLetterOrNumber() && c.unicode() < 128) name += char(c.unicode());
    return name;
}

INSTANTIATE_TEST_SUITE_P(AllDesigns, ReferenceDesign, ::testing::Range(0, 42), DesignName);

TEST(ReferenceDesigns, FileHoldsAllDesigns) { EXPECT_EQ(ReferenceDesigns().size(), 42); }

}  // namespace
