#include "pfc/PfcSpiceModel.h"
#include "pfc/PfcTable.h"

#include "PfcFixtures.h"

#include <gtest/gtest.h>

namespace {

const DesignTableLine* Find(const std::vector<DesignTableLine>& lines, const char* caption)
{
    for (const DesignTableLine& line : lines)
        if (line.caption == QString::fromUtf8(caption)) return &line;
    return nullptr;
}

// The PFC choke's table writes its units as the other tables do (superscripts, the rise in °C), the
// figures it shares with the main design under the same captions, and each line's figures under the
// caption with the line after it.
TEST(PfcTable, CaptionsAndUnitsAreThoseOfEveryTable)
{
    PfcDesign d;
    const CalculatedPfc run = RunPfcCalculation(d, std::optional<CoreEntry>(D2769Ring()));
    ASSERT_TRUE(run.Completed()) << run.messages.join(u'\n').toStdString();
    const std::vector<DesignTableLine> table = PfcTable(run);
    struct Expected {
        const char* caption;
        const char* unit;
    };
    for (const Expected& e : {Expected{"Плотность тока", "А/мм²"}, Expected{"Плотность тока, максимальная", "А/мм²"},
                              Expected{"Диаметр провода дросселя", "мм"}, Expected{"Число витков дросселя", ""},
                              Expected{"Ожидаемый перегрев, мин. сеть", "°C"}, Expected{"Полные потери, макс. сеть", "Вт"}}) {
        const DesignTableLine* line = Find(table, e.caption);
        ASSERT_NE(line, nullptr) << e.caption;
        EXPECT_EQ(line->unit, QString::fromUtf8(e.unit)) << e.caption;
    }
}

}  // namespace
