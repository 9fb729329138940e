/*
 * Judges a calculated run against four limits and returns warnings, each with a severity and a
 * one-line translated text. DesignWarnings gathers the figures from the run into a WarningFigures
 * and hands it to WarningsOf. Those figures are the ambient temperature plus the rise, the ripple,
 * the rated current, the fill, the rated peak field and the material curve's end field. A run that
 * did not complete gives only its stop warning. WorstSeverity relies on the enumeration's order to
 * rank a list.
 */
#include "analysis/DesignWarnings.h"

#include "analysis/DesignCurves.h"
#include "calc/Constants.h"
#include "calc/NumberFormat.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>

std::vector<DesignWarning> WarningsOf(const WarningFigures& f)
{
    std::vector<DesignWarning> warnings;
    // The test is strict: a winding exactly at the wire's rating raises no warning.
    if (f.Twinding_C > f.wireRating_C)
        warnings.push_back({WarningKind::Overheated, WarningSeverity::Danger,
                            QCoreApplication::translate("Warnings", "Обмотка нагревается до %1 °C, выше допустимых для провода %2 °C")
                                .arg(FormatFixed(f.Twinding_C, 0), RangeValueText(f.wireRating_C))});
    if (f.dI_A > f.Irated_A)
        warnings.push_back({WarningKind::RippleAboveRated, WarningSeverity::Danger,
                            QCoreApplication::translate("Warnings", "Размах пульсации тока %1 А больше номинального тока %2 А")
                                .arg(FormatFixed(f.dI_A, 3), RangeValueText(f.Irated_A))});
    // An end field of zero or less skips the check entirely. For example, with an end of 1000 A/m,
    // a peak of 900 A/m warns and is shown as 90.0 %.
    if (f.HcurveEnd_Apm > 0 && f.Hpk_Apm >= kFieldWarningShare * f.HcurveEnd_Apm)
        warnings.push_back({WarningKind::FieldNearCurveEnd, WarningSeverity::Caution,
                            QCoreApplication::translate("Warnings", "Поле при пиковом токе - %1 % от конца кривой материала")
                                .arg(FormatFixed(f.Hpk_Apm / f.HcurveEnd_Apm * 100.0, 1))});
    if (f.Kfill > kFillWarningLimit)
        warnings.push_back({WarningKind::FillAboveLimit, WarningSeverity::Caution,
                            QCoreApplication::translate("Warnings", "Коэффициент заполнения окна %1 больше 0.4")
                                .arg(FormatFixed(f.Kfill, 3))});
    // Sorts in descending severity. Stability keeps the push order among equals, so the two Danger
    // warnings precede the two Caution warnings, each pair in the order checked.
    std::stable_sort(warnings.begin(), warnings.end(),
                     [](const DesignWarning& a, const DesignWarning& b) { return a.severity > b.severity; });
    return warnings;
}

std::vector<DesignWarning> DesignWarnings(const CalculatedDesign& run, double wireRating_C)
{
    // A stopped run is not judged by its figures at all.
    if (!run.Completed()) return {StopWarning(run.messages)};
    const ResultNumbers& shown = run.n.shown;
    WarningFigures f;
    f.Twinding_C = kAmbient_C + shown.dT;
    f.wireRating_C = wireRating_C;
    f.dI_A = shown.dI;
    f.Irated_A = run.c.in.Inom;
    f.Kfill = shown.Kfill;
    // The field is taken from the run's rated numbers, while the other figures come from its shown
    // numbers.
    f.Hpk_Apm = run.n.rated.Hpk;
    f.HcurveEnd_Apm = CurveEndField(*run.material);
    return WarningsOf(f);
}

DesignWarning StopWarning(const QStringList& messages)
{
    // With no messages, a generic stop text is used; otherwise only the last message counts.
    const QString why = messages.isEmpty() ? QCoreApplication::translate("Warnings", "Расчет прерван.")
                                           : OneLineMessage(messages.last());
    return {WarningKind::Stopped, WarningSeverity::Stop, why};
}

QString OneLineMessage(const QString& message)
{
    // The expression is built once. It replaces each line break, together with any whitespace
    // around it, with a single blank.
    static const QRegularExpression breaks(QStringLiteral("\\s*\\n\\s*"));
    return QString(message).replace(breaks, QStringLiteral(" ")).trimmed();
}

WarningSeverity WorstSeverity(const std::vector<DesignWarning>& warnings)
{
    WarningSeverity worst = WarningSeverity::None;
    // std::max works here because the enumerators rise from None to Stop.
    for (const DesignWarning& w : warnings) worst = std::max(worst, w.severity);
    return worst;
}
