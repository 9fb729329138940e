/*
 * Drives RunCalculation on a ChokeDesign that starts from WorkedExampleDesign and checks what the
 * run leaves behind: the result texts, the input texts it writes back, the core numbers for a
 * stack of rings, and the outcome code. A RunRecorder collects, in order, every notice the run
 * shows as "message: " plus its text and every "refresh"; it also keeps the bare message texts in
 * messages. Ordering matters here: some stops report before the refresh and some after, and a
 * stopped run must still empty results from an earlier run. The parameter tables list refused
 * inputs with their exact message texts, each starting with the same stop prefix.
 */
#include "calc/CalculationRun.h"
#include "calc/Messages.h"

#include "Designs.h"
#include "RunRecorder.h"

#include <gtest/gtest.h>

namespace {

TEST(CalculationRun, WorkedExampleGivesEveryTextAndNoMessage)
{
    ChokeDesign d = WorkedExampleDesign();
    RunRecorder recorder;
    EXPECT_EQ(RunCalculation(d, recorder).outcome, RunOutcome::Completed);

    // A completed run shows no message at all, only one refresh.
    EXPECT_EQ(recorder.events, QStringList{QStringLiteral("refresh")});
    const ResultTexts& r = d.result;
    // Core texts round to fixed decimals: the cross-section to one (156.1) and the volume to two
    // (4.15).
    EXPECT_EQ(d.coreText.An, u"156.1");
    EXPECT_EQ(d.coreText.Ve, u"4.15");
    EXPECT_EQ(r.N, u"19");
    EXPECT_EQ(r.Lnom, u"21.295");
    // Inductance and resistance come with their own unit texts, chosen by InductanceText and
    // ResistanceText: both inductances stay below 1000 µH, and 0.010351 Ω shows as 10.351
    // milliohm.
    EXPECT_EQ(r.LnomUnit, u"мкГн");
    EXPECT_EQ(r.L0, u"35.041");
    EXPECT_EQ(r.L0Unit, u"мкГн");
    EXPECT_EQ(r.mue, u"45.6");
    EXPECT_EQ(r.AL, u"59.0");
    EXPECT_EQ(r.Bmax, u"0.253");
    EXPECT_EQ(r.dI, u"2.818");
    EXPECT_EQ(r.Ipk, u"11.409");
    EXPECT_EQ(r.dw, u"1.45");
    EXPECT_EQ(r.strands, u"1");
    EXPECT_EQ(r.Kfill, u"0.201");
    EXPECT_EQ(r.Jmax, u"6.568");
    EXPECT_EQ(r.lw, u"0.816");
    EXPECT_EQ(r.Rw, u"10.351");
    EXPECT_EQ(r.RwUnit, u"мОм");
    EXPECT_EQ(r.Pcore, u"1.092");
    EXPECT_EQ(r.Pwind, u"1.042");
    // The total loss is the sum of the two shown losses: 1.092 + 1.042 = 2.134.
    EXPECT_EQ(r.Ptot, u"2.134");
    // The temperature rise has no decimals, so 40.6 would show as 41.
    EXPECT_EQ(r.dT, u"41");
    // Inputs left as typed, Imin untouched.
    EXPECT_EQ(d.Imin, u"1");
    EXPECT_EQ(d.stek, u"1");
}

}  // namespace

namespace {

// Build expected event strings in the recorder's own format, so event lists can be compared whole.
const QString kRefresh = QStringLiteral("refresh");
QString Message(const QString& text) { return QStringLiteral("message: ") + text; }

TEST(CalculationRun, WritesBackCommasMinimumCurrentAndStackCount)
{
    ChokeDesign d = WorkedExampleDesign();
    // Comma texts are read as decimals and written back with points, exponent included: "1,0e2"
    // becomes "1.0e2".
    d.L = QStringLiteral("20,0");
    // An empty minimum current reads as 0, and a 0 is replaced by a tenth of the rated current; it
    // is written back with three decimals as "1.000".
    d.Imin = QStringLiteral("");
    d.stek = QStringLiteral("");
    d.F = QStringLiteral("1,0e2");
    RunRecorder recorder;
    EXPECT_EQ(RunCalculation(d, recorder).outcome, RunOutcome::Completed);
    EXPECT_EQ(d.L, u"20.0");
    EXPECT_EQ(d.F, u"1.0e2");
    EXPECT_EQ(d.Imin, u"1.000");
    EXPECT_EQ(d.stek, u"1");
    // The turn count still matches the worked example, so the point-converted texts read as the
    // numbers the example uses.
    EXPECT_EQ(d.result.N, u"19");
}

TEST(CalculationRun, MinimumCurrentLeavesTheInductanceTextAlone)
{
    ChokeDesign d = WorkedExampleDesign();
    // With the minimum-current option set, the inductance text is neither checked nor rewritten,
    // so "0" passes.
    d.us_Imin = 1;
    d.L = QStringLiteral("0");  // not used, not refused
    RunRecorder recorder;
    EXPECT_TRUE(IsCompleted(RunCalculation(d, recorder).outcome));
    EXPECT_EQ(d.L, u"0");
}

TEST(CalculationRun, StackOfTwoDoublesCrossSectionAndVolumeOnly)
{
    ChokeDesign d = WorkedExampleDesign();
    // Two rings double the stack cross-section and the volume, 65.4 to 130.8 mm² and 4.15 to 8.31
    // cm³, while the ring's own An text stays 156.1.
    d.stek = QStringLiteral("2");
    RunRecorder recorder;
    RunCalculation(d, recorder);
    EXPECT_EQ(d.coreText.An, u"156.1");
    EXPECT_EQ(d.coreText.Ve, u"8.31");
    EXPECT_DOUBLE_EQ(d.coreValue.AeStack, 130.8);
}

struct StackCase {
    const char* name;
    const char16_t* typed;
    const char16_t* shown;  // the text after the run
    // The stack count the run is expected to use, which also multiplies the stack cross-section.
    int rings;
    const char16_t* Ve;     // 4.1529 cm³ a ring: 65.4 mm² × 63.5 mm
};

class StackCount : public ::testing::TestWithParam<StackCase> {};

// The count is held to one to three rings wherever it comes from, and the box shows the count the
// run used: an empty text or 0 is one ring, more than three is three, a fraction its whole part.
TEST_P(StackCount, IsHeldToOneToThreeRingsAndWrittenBack)
{
    ChokeDesign d = WorkedExampleDesign();
    d.stek = QString::fromUtf16(GetParam().typed);
    RunRecorder recorder;
    EXPECT_TRUE(IsCompleted(RunCalculation(d, recorder).outcome));
    EXPECT_EQ(d.stek, QString::fromUtf16(GetParam().shown));
    EXPECT_EQ(d.coreValue.stackCount, GetParam().rings);
    EXPECT_DOUBLE_EQ(d.coreValue.AeStack, 65.4 * GetParam().rings);
    EXPECT_EQ(d.coreText.Ve, QString::fromUtf16(GetParam().Ve));
    EXPECT_EQ(d.coreText.An, u"156.1");
}

// The count is read as a leading integer and then clamped: "99999999999" first clamps to the int
// maximum and then to 3; "2.5" stops at the point and gives 2; "+2" and " 2" read as 2 and are
// written back as "2"; "abc" reads as 0 and becomes one ring. Ve for three rings is 3 × 4.1529 =
// 12.4587, shown as 12.46.
INSTANTIATE_TEST_SUITE_P(
    Table, StackCount,
    ::testing::Values(StackCase{"Empty", u"", u"1", 1, u"4.15"}, StackCase{"Zero", u"0", u"1", 1, u"4.15"},
                      StackCase{"One", u"1", u"1", 1, u"4.15"}, StackCase{"Three", u"3", u"3", 3, u"12.46"},
                      StackCase{"Four", u"4", u"3", 3, u"12.46"}, StackCase{"Seven", u"7", u"3", 3, u"12.46"},
                      StackCase{"Huge", u"100000", u"3", 3, u"12.46"},
                      StackCase{"BeyondInt", u"99999999999", u"3", 3, u"12.46"},
                      StackCase{"Fraction", u"2.5", u"2", 2, u"8.31"}, StackCase{"Signed", u"+2", u"2", 2, u"8.31"},
                      StackCase{"LeadingBlank", u" 2", u"2", 2, u"8.31"}, StackCase{"Word", u"abc", u"1", 1, u"4.15"}),
    [](const auto& info) { return std::string(info.param.name); });

// A negative count is no stack: the run refuses it and leaves the text as it stands.
TEST(CalculationRun, NegativeStackIsRefusedAsTyped)
{
    ChokeDesign d = WorkedExampleDesign();
    d.stek = QStringLiteral("-2");
    RunRecorder recorder;
    // Unlike 0, which becomes one ring, a negative count stops the run with an input refusal.
    EXPECT_EQ(RunCalculation(d, recorder).outcome, RunOutcome::StoppedByInput);
    EXPECT_EQ(d.stek, u"-2");
}

TEST(CalculationRun, FieldMessageComesBeforeTheRefreshAndEmptiesResults)
{
    ChokeDesign d = WorkedExampleDesign();
    RunRecorder first;
    // The first run fills the results, so the check below proves the stopped run clears them.
    RunCalculation(d, first);
    ASSERT_FALSE(d.result.empty());

    // This material with 100 A of rated current drives the field past the limit the run accepts.
    d.mater = QStringLiteral("75u Kool Mu Magnetics");
    d.Inom = QStringLiteral("100");
    RunRecorder recorder;
    EXPECT_EQ(RunCalculation(d, recorder).outcome, RunOutcome::StoppedByField);
    // The field message is shown before the refresh, so the user sees it before the emptied
    // results.
    EXPECT_EQ(recorder.events, (QStringList{Message(kFieldTooHighMessage), kRefresh}));
    EXPECT_TRUE(d.result.empty());
    // Core texts survive a field stop; only the results are cleared.
    EXPECT_EQ(d.coreText.Ve, u"4.15");
}

TEST(CalculationRun, DiameterNoticeBeforeRefreshWindowMessageAfter)
{
    ChokeDesign d = WorkedExampleDesign();
    d.use_D = 1;
    // The wanted wire diameter is given with a comma; the box is written back with a point.
    d.dprov = QStringLiteral("0,06");
    // At 1 A/mm² even the thinnest strand needs so many strands that they do not fit the window.
    d.j = QStringLiteral("1");  // thousands of the thinnest strands
    RunRecorder recorder;
    EXPECT_EQ(RunCalculation(d, recorder).outcome, RunOutcome::StoppedByWindow);
    const QString notice = QStringLiteral(
        "Указанный желаемый диаметр первичной обмотки 0.06 заменен на ближайший стандартный диаметр 0.06");
    // The diameter notice comes first, then the refresh, and only after it the window message; a
    // field stop reports before the refresh instead.
    EXPECT_EQ(recorder.events, (QStringList{Message(notice), kRefresh, Message(kWindowTooSmallMessage)}));
    EXPECT_EQ(d.dprov, u"0.06");
    EXPECT_TRUE(d.result.empty());

    // The shown 0.06 is no standard size either: the next run gives the notice again.
    RunRecorder again;
    RunCalculation(d, again);
    // messages holds the bare text without the "message: " prefix, so it compares directly with
    // the notice.
    EXPECT_EQ(again.messages.first(), notice);
}

struct WantedTextCase {
    const char* name;
    const char16_t* typed;
    const char16_t* shown;
    bool notice;
};

class WantedDiameterText : public ::testing::TestWithParam<WantedTextCase> {};

TEST_P(WantedDiameterText, BoxShowsTheStandardSize)
{
    ChokeDesign d = WorkedExampleDesign();
    d.use_D = 1;
    d.dprov = QString::fromUtf16(GetParam().typed);
    RunRecorder recorder;
    RunCalculation(d, recorder);
    EXPECT_EQ(d.dprov, QString::fromUtf16(GetParam().shown));
    // A notice is recognised by the first message starting with the notice's opening word.
    EXPECT_EQ(!recorder.messages.isEmpty() && recorder.messages.first().startsWith(u"Указанный"), GetParam().notice);
}

// A size that is not standard is replaced by a standard one and gets a notice, shown with two
// decimals (0.65 becomes 0.67, 1.499 becomes 1.50). Sizes above 1.5 mm are capped silently and
// shown with three decimals (2 and 1.501 become 1.500). A standard size is kept as typed, and a
// comma only becomes a point.
INSTANTIATE_TEST_SUITE_P(Diameters, WantedDiameterText,
                         ::testing::Values(WantedTextCase{"d0_65", u"0.65", u"0.67", true},
                                           WantedTextCase{"d0_5", u"0.5", u"0.5", false},
                                           WantedTextCase{"d2", u"2", u"1.500", false},
                                           // The cap applies above 1.5 mm only: 1.5 itself is a standard size.
                                           WantedTextCase{"d1_5", u"1.5", u"1.5", false},
                                           WantedTextCase{"d1_501", u"1.501", u"1.500", false},
                                           WantedTextCase{"d1_499", u"1.499", u"1.50", true},
                                           WantedTextCase{"comma", u"1,45", u"1.45", false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct WantedNoticeCase {
    const char* name;
    const char16_t* typed;
    const char16_t* j;
    const char16_t* shown;   // the box after the run
    // The typed value as the notice prints it, with two decimals, so "-0,5" shows as -0.50.
    const char16_t* notice;  // empty: no notice
    RunOutcome outcome;
};

class WantedDiameterStop : public ::testing::TestWithParam<WantedNoticeCase> {};

// The cap and the notice belong to the wire choice: they stand even when a later step stops the run.
TEST_P(WantedDiameterStop, NoticeAndBoxComeBeforeTheStop)
{
    const WantedNoticeCase& c = GetParam();
    ChokeDesign d = WorkedExampleDesign();
    d.use_D = 1;
    d.dprov = QString::fromUtf16(c.typed);
    d.j = QString::fromUtf16(c.j);
    RunRecorder recorder;
    EXPECT_EQ(RunCalculation(d, recorder).outcome, c.outcome);
    EXPECT_EQ(d.dprov, QString::fromUtf16(c.shown));
    QStringList expected;
    // The notice fills in the typed value; the replacement size is always 0.06 in this table.
    if (*c.notice) expected << Message(QStringLiteral("Указанный желаемый диаметр первичной обмотки %1 заменен на "
                                                      "ближайший стандартный диаметр 0.06")
                                           .arg(QString::fromUtf16(c.notice)));
    // A window stop reports after the refresh, and a non-finite stop reports before it, matching
    // the orders checked above.
    if (c.outcome == RunOutcome::StoppedByWindow) expected << kRefresh << Message(kWindowTooSmallMessage);
    if (c.outcome == RunOutcome::StoppedByNonFinite) expected << Message(OutOfRangeMessage()) << kRefresh;
    EXPECT_TRUE(d.result.empty());
    EXPECT_EQ(recorder.events, expected);
}

// Zero and negative wanted sizes fall to the thinnest standard wire and still get a notice. A
// capped size of 2 mm gives no notice, so only the non-finite message and the refresh follow. With
// 1e-12 A/mm² the strand count cannot be represented, so the run stops after the notice or the
// cap.
INSTANTIATE_TEST_SUITE_P(
    Diameters, WantedDiameterStop,
    ::testing::Values(
        // At 1 A/mm² the thinnest wire (0.063 mm) needs thousands of strands: no room.
        WantedNoticeCase{"zero_takes_the_thinnest", u"0", u"1", u"0.06", u"0.00", RunOutcome::StoppedByWindow},
        WantedNoticeCase{"negative_takes_the_thinnest", u"-0,5", u"1", u"0.06", u"-0.50", RunOutcome::StoppedByWindow},
        // A current density of 1e-12 A/mm² asks for more strands than can be counted.
        WantedNoticeCase{"uncountable_strands_after_notice", u"0.05", u"1e-12", u"0.06", u"0.05",
                         RunOutcome::StoppedByNonFinite},
        WantedNoticeCase{"uncountable_strands_after_cap", u"2", u"1e-12", u"1.500", u"", RunOutcome::StoppedByNonFinite}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CalculationRun, SameInputsGiveSameTexts)
{
    ChokeDesign d = WorkedExampleDesign();
    RunRecorder first, second;
    RunCalculation(d, first);
    const ResultTexts before = d.result;
    RunCalculation(d, second);
    EXPECT_EQ(d.result.Lnom, before.Lnom);
    EXPECT_EQ(d.result.Rw, before.Rw);
    EXPECT_EQ(d.result.dT, before.dT);
    // A repeat run gives the same events as well as the same texts, so nothing carries over
    // between runs.
    EXPECT_EQ(second.events, first.events);
}

struct RejectedCase {
    const char* name;
    // Changes one input of the worked example so that the run refuses it.
    void (*change)(ChokeDesign&);
    const char16_t* message;
};

class RejectedInput : public ::testing::TestWithParam<RejectedCase> {};

TEST_P(RejectedInput, StopsWithOneMessageAndEmptyResults)
{
    ChokeDesign d = WorkedExampleDesign();
    RunRecorder first;
    // The first run fills results, so the second one has something to clear.
    RunCalculation(d, first);  // results of an earlier run must not stay
    GetParam().change(d);
    RunRecorder recorder;
    const RunOutcome outcome = RunCalculation(d, recorder).outcome;
    EXPECT_FALSE(IsCompleted(outcome));
    // Each refusal shows exactly one message and then the refresh.
    EXPECT_EQ(recorder.events, (QStringList{Message(QString::fromUtf16(GetParam().message)), kRefresh}));
    EXPECT_TRUE(d.result.empty());
}

// Adjacent u"" literals concatenate, so each expected message starts with this stop line.
#define STOP u"Расчеты прерваны.\n"

// Number texts are checked in dialog order, and the first bad field wins. A text too large for a
// double, with either sign, gets the "too large" message rather than the sign check. A finite but
// absurd inductance (1e300) passes input checks and is caught later by the range check on the
// results. An empty current density reads as 0 and is refused like 0. OD 14.1 is refused because
// it is not above the worked example's inner diameter. A default CoreNumbers means no core is
// selected. An unknown material name is refused by name.
INSTANTIATE_TEST_SUITE_P(
    Inputs, RejectedInput,
    ::testing::Values(
        RejectedCase{"zero_inductance", [](ChokeDesign& d) { d.L = QStringLiteral("0"); },
                     STOP u"В поле «Индуктивность дросселя» нужно число больше 0."},
        RejectedCase{"negative_inductance", [](ChokeDesign& d) { d.L = QStringLiteral("-5"); },
                     STOP u"В поле «Индуктивность дросселя» нужно число больше 0."},
        RejectedCase{"huge_inductance_text", [](ChokeDesign& d) { d.L = QStringLiteral("1e999"); },
                     STOP u"В поле «Индуктивность дросселя» нужно число поменьше: это слишком велико."},
        RejectedCase{"negative_rated_current", [](ChokeDesign& d) { d.Inom = QStringLiteral("-1"); },
                     STOP u"В поле «Номинальный выходной ток» нужно число не меньше 0."},
        RejectedCase{"minimum_current_from_zero_rated_current",
                     [](ChokeDesign& d) {
                         // A minimum current of 0 would be a tenth of the rated current, so a
                         // rated current of 0 is refused with a message naming that rule.
                         d.us_Imin = 1;
                         d.Imin = QStringLiteral("0");
                         d.Inom = QStringLiteral("0");
                     },
                     STOP u"В поле «Номинальный выходной ток» нужно число больше 0: минимальный ток 0 заменяется "
                          u"десятой частью номинального."},
        RejectedCase{"negative_minimum_current",
                     [](ChokeDesign& d) {
                         d.us_Imin = 1;
                         d.Imin = QStringLiteral("-1");
                     },
                     STOP u"В поле «Минимальный выходной ток» нужно число больше 0."},
        RejectedCase{"zero_pulse", [](ChokeDesign& d) { d.Uimp = QStringLiteral("0"); },
                     STOP u"В поле «Амплитуда импульса перед дросселем» нужно число больше 0."},
        RejectedCase{"output_above_pulse", [](ChokeDesign& d) { d.Udc = QStringLiteral("30"); },
                     STOP u"В поле «Постоянное напряжение после дросселя» нужно число не больше амплитуды импульса."},
        RejectedCase{"negative_output", [](ChokeDesign& d) { d.Udc = QStringLiteral("-1"); },
                     STOP u"В поле «Постоянное напряжение после дросселя» нужно число не меньше 0."},
        RejectedCase{"other_application_without_voltage",
                     [](ChokeDesign& d) {
                         // In the other application the same two texts are checked under other
                         // field names, and the first must be above 0.
                         d.another = 1;
                         d.Uimp = QStringLiteral("0");
                         d.Udc = QStringLiteral("0");
                     },
                     STOP u"В поле «Напряжение на дросселе, ключ включен» нужно число больше 0."},
        RejectedCase{"other_application_negative_off_voltage",
                     [](ChokeDesign& d) {
                         d.another = 1;
                         d.Udc = QStringLiteral("-3");
                     },
                     STOP u"В поле «Напряжение на дросселе, ключ выключен» нужно число не меньше 0."},
        RejectedCase{"zero_frequency", [](ChokeDesign& d) { d.F = QStringLiteral("0"); },
                     STOP u"В поле «Частота» нужно число больше 0."},
        RejectedCase{"negative_frequency", [](ChokeDesign& d) { d.F = QStringLiteral("-100"); },
                     STOP u"В поле «Частота» нужно число больше 0."},
        RejectedCase{"zero_current_density", [](ChokeDesign& d) { d.j = QStringLiteral(""); },
                     STOP u"В поле «Плотность тока» нужно число больше 0."},
        RejectedCase{"wanted_diameter_beyond_any_number",
                     [](ChokeDesign& d) {
                         // "-1e999" parses to minus infinity and is refused as too large, not as
                         // negative.
                         d.use_D = 1;
                         d.dprov = QStringLiteral("-1e999");
                     },
                     STOP u"В поле «Диаметр провода» нужно число поменьше: это слишком велико."},
        RejectedCase{"first_in_dialog_order_wins",
                     [](ChokeDesign& d) {
                         // Both fields are bad, but the inductance comes first in dialog order.
                         d.j = QStringLiteral("0");
                         d.L = QStringLiteral("0");
                     },
                     STOP u"В поле «Индуктивность дросселя» нужно число больше 0."},
        RejectedCase{"negative_stack", [](ChokeDesign& d) { d.stek = QStringLiteral("-1"); },
                     STOP u"В поле «Число колец в пакете» нужно целое число от 1 до 3."},
        RejectedCase{"no_core_selected", [](ChokeDesign& d) { d.coreValue = CoreNumbers{}; },
                     STOP u"Сердечник не выбран.\nВыберите сердечник из списка или добавьте его в базу."},
        RejectedCase{"zero_inner_diameter", [](ChokeDesign& d) { d.coreValue.ID = 0; },
                     STOP u"В поле «Внутренний диаметр, мм» нужно число больше 0."},
        RejectedCase{"outer_not_above_inner", [](ChokeDesign& d) { d.coreValue.OD = 14.1; },
                     STOP u"В поле «Наружный диаметр, мм» нужно число больше внутреннего диаметра."},
        RejectedCase{"zero_height", [](ChokeDesign& d) { d.coreValue.H = 0; },
                     STOP u"В поле «Высота кольца, мм» нужно число больше 0."},
        RejectedCase{"zero_path_length", [](ChokeDesign& d) { d.coreValue.le = 0; },
                     STOP u"В поле «le, мм» нужно число больше 0."},
        RejectedCase{"negative_cross_section", [](ChokeDesign& d) { d.coreValue.Ae = -65.4; },
                     STOP u"В поле «Ae, мм²» нужно число больше 0."},
        RejectedCase{"no_ripple_for_minimum_current",
                     [](ChokeDesign& d) {
                         // At this output voltage the current has no ripple, so an inductance from
                         // the minimum current cannot be found.
                         d.us_Imin = 1;
                         d.Udc = QStringLiteral("24");
                     },
                     STOP u"При этих напряжениях ток дросселя не пульсирует, и индуктивность по минимальному току "
                          u"не определить.\nИзмените напряжения или снимите флажок «Использовать минимальный "
                          u"выходной ток»."},
        RejectedCase{"unknown_material", [](ChokeDesign& d) { d.mater = QStringLiteral("Феррит N87"); },
                     STOP u"Материал «Феррит N87» не найден в библиотеке материалов.\nВыберите материал кольца из "
                          u"списка."},
        RejectedCase{"absurd_inductance", [](ChokeDesign& d) { d.L = QStringLiteral("1e300"); },
                     STOP u"Результаты расчета выходят за пределы разумных значений.\nПроверьте исходные данные и "
                          u"размеры сердечника."}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
