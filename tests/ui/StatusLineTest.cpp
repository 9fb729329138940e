#include "UiFixture.h"

#include "calc/Messages.h"
#include "ui/pfc/PfcWindow.h"
#include "ui/shared/StatusLine.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

class StatusLine : public UiTest {
protected:
    QLabel* Standing() const { return dialog->StatusLine()->Standing(); }
    QColor StandingColour() const { return Standing()->palette().color(QPalette::WindowText); }
    void Calculate(int id, const QString& text)
    {
        TypeInto(id, text);
        PressKey(id, Qt::Key_Return);
    }
};

// Under the groups, as wide as the window, and green for a design with nothing to warn of.
TEST_F(StatusLine, StandsUnderTheGroupsAndSaysTheRunCompleted)
{
    WriteCatalogue({WorkedExampleRing()});
    WriteSettings({{"mater", "-26 желтый-белый MicroMetals"}});
    Start();
    ASSERT_EQ(Text(ControlId::dT), QStringLiteral("41"));
    EXPECT_EQ(Standing()->text(), u"Расчёт выполнен");
    EXPECT_EQ(StandingColour(), QColor(20, 100, 30));
    QWidget* line = dialog->StatusLine();
    EXPECT_TRUE(line->isVisible());
    EXPECT_GE(line->y(), Control(ControlId::Calculate)->mapTo(dialog.get(), QPoint(0, 0)).y() + Control(ControlId::Calculate)->height());
    EXPECT_EQ(line->width(), dialog->width());
    EXPECT_FALSE(dialog->StatusLine()->UsedInductance()->isVisible());
}

// The default design at 0.5 µH heats its winding by some 350 °C and ripples by 96 A on its 10 A:
// the worst is in the line, in red, every warning in its tip.
TEST_F(StatusLine, ShowsTheWorstWarningInRedAndEveryWarningInItsTip)
{
    WriteCatalogue({D2769()});
    Start();
    modal->shown.clear();
    Calculate(ControlId::L, QStringLiteral("0.5"));
    EXPECT_TRUE(Standing()->text().startsWith(u"Обмотка нагревается до ")) << Standing()->text().toStdString();
    // Both red warnings fit in the line: each is named.
    EXPECT_TRUE(Standing()->text().contains(u"; Размах пульсации тока 96.")) << Standing()->text().toStdString();
    EXPECT_LE(Standing()->fontMetrics().horizontalAdvance(Standing()->text()),
              Standing()->contentsRect().width() - 2 * Standing()->margin());
    EXPECT_EQ(StandingColour(), QColor(150, 0, 0));
    const QStringList tip = Standing()->toolTip().split(u'\n');
    ASSERT_GE(tip.size(), 2);
    EXPECT_TRUE(tip[0].startsWith(u"• Обмотка нагревается до "));
    EXPECT_TRUE(tip[1].startsWith(u"• Размах пульсации тока 96.")) << tip[1].toStdString();
    // The boxes of the calculation stay as they were: only a fill above 0.4 has one.
    for (const QString& message : modal->Messages()) EXPECT_EQ(message, kFillWarningMessage);
}

// After the worst, each further red warning is named while the line holds it; an amber one is
// counted, never named.
TEST(StandingLine, NamesTheRedWarningsThatFitAndCountsTheRest)
{
    const std::vector<DesignWarning> warnings = {{WarningKind::Overheated, WarningSeverity::Danger, QStringLiteral("hot")},
                                                 {WarningKind::RippleAboveRated, WarningSeverity::Danger, QStringLiteral("ripple")},
                                                 {WarningKind::FillAboveLimit, WarningSeverity::Caution, QStringLiteral("fill")}};
    const auto upTo = [](qsizetype length) { return [length](const QString& text) { return text.size() <= length; }; };
    const QString both = QStringLiteral("hot; ripple (и ещё предупреждений: 1)");
    EXPECT_EQ(StandingText(warnings, upTo(1000)), both);
    EXPECT_EQ(StandingText(warnings, upTo(both.size())), both);
    EXPECT_EQ(StandingText(warnings, upTo(both.size() - 1)), u"hot (и ещё предупреждений: 2)");
    EXPECT_EQ(StandingText(warnings), u"hot (и ещё предупреждений: 2)");
    EXPECT_EQ(StandingText({warnings[0], warnings[1]}, upTo(1000)), u"hot; ripple");
    EXPECT_EQ(StandingText({warnings[0], warnings[2]}, upTo(1000)), u"hot (и ещё предупреждений: 1)");
    EXPECT_EQ(StandingText({}, upTo(1000)), u"Расчёт выполнен");
}

// The stop and its reason, in one line, beside the stop's own box.
TEST_F(StatusLine, SaysWhyTheRunStopped)
{
    WriteCatalogue({WorkedExampleRing()});
    WriteSettings({{"mater", "-26 желтый-белый MicroMetals"}});
    Start();
    modal->shown.clear();
    Calculate(ControlId::Inom, QStringLiteral("500"));
    EXPECT_EQ(modal->Messages(), QStringList{kFieldTooHighMessage});
    EXPECT_EQ(Standing()->text(), QString(kFieldTooHighMessage).replace(u'\n', u' '));
    EXPECT_EQ(StandingColour(), QColor(255, 255, 255));
    // The next calculation that completes says so.
    Calculate(ControlId::Inom, QStringLiteral("10"));
    EXPECT_EQ(Standing()->text(), u"Расчёт выполнен");
}

// With the minimum current in use the inductance box keeps its 20 µH, while the run requires the
// inductance whose ripple is twice the minimum current: 24 V pulses to 12 V at 100 kHz put 60 V·µs
// across the choke, and 60 / (2 · 1 A) = 30 µH.
TEST_F(StatusLine, MinimumCurrentModeGivesTheInductanceTheRunUsed)
{
    WriteCatalogue({D2769()});
    Start();
    EXPECT_TRUE(Box(ControlId::L)->toolTip().isEmpty());
    Click(ControlId::UseMinCurrent);
    EXPECT_EQ(Text(ControlId::L), u"20");
    EXPECT_FALSE(Box(ControlId::L)->isEnabled());
    EXPECT_TRUE(Box(ControlId::L)->toolTip().contains(u"30.000 мкГн")) << Box(ControlId::L)->toolTip().toStdString();
    QLabel* used = dialog->StatusLine()->UsedInductance();
    EXPECT_TRUE(used->isVisible());
    EXPECT_EQ(used->text(), u"L по Imin: 30.000 мкГн");
    // Half the minimum current, twice the inductance.
    Calculate(ControlId::Imin, QStringLiteral("0.5"));
    EXPECT_EQ(used->text(), u"L по Imin: 60.000 мкГн");
    Click(ControlId::UseMinCurrent);
    EXPECT_FALSE(used->isVisible());
    EXPECT_TRUE(Box(ControlId::L)->toolTip().isEmpty());
}

// "Дроссель ККМ" states its run by the same rules: a ripple of 150 % of the low line's crest
// current is more than the rated current, in the line or its tip, and not in green.
TEST_F(StatusLine, PfcWindowFollowsTheSameRules)
{
    WriteCatalogue({D2769()});
    Start();
    QTest::keyClick(dialog.get(), Qt::Key_K, Qt::ControlModifier);
    PfcWindow* pfc = dialog->Pfc();
    ASSERT_NE(pfc, nullptr);
    ASSERT_TRUE(pfc->LastRun() && pfc->LastRun()->Completed());
    QLineEdit* ripple = pfc->Box(PfcInput::ripple);
    ripple->setText(QStringLiteral("150"));
    QTest::keyClick(ripple, Qt::Key_Return);
    ASSERT_TRUE(pfc->LastRun()->Completed());
    EXPECT_TRUE(pfc->Status()->toolTip().contains(u"• Размах пульсации тока ")) << pfc->Status()->toolTip().toStdString();
    EXPECT_NE(pfc->Status()->palette().color(QPalette::WindowText), QColor(20, 100, 30));
    // A stop: its message, in white on red.
    ripple->setText(QString());
    QTest::keyClick(ripple, Qt::Key_Return);
    EXPECT_EQ(pfc->Status()->text(), pfc->LastRun()->messages.last());
    EXPECT_EQ(pfc->Status()->palette().color(QPalette::WindowText), QColor(255, 255, 255));
}

}  // namespace
