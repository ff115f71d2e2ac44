/*
 * Builds the translated sentences and labels for one k from the model's coefficients and its
 * count. The public functions share the small helpers, so a number, a use or a wave count reads
 * the same wherever it appears.
 */
#include "lessons/basis/basis_row_texts.h"

#include "dct/number_text.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstddef>

using plot::BasisRowKind;

namespace lessons::basis {

namespace {

constexpr int kDecimals = 4;

// Free functions have no tr() of their own, so the translation context is named here.
QString Tr(const char* text)
{
    return QCoreApplication::translate("BasisWindow", text);
}

QString Number(double value)
{
    return QString::fromStdString(dct::FormatFixed(value, kDecimals));
}

QString Coefficient(const DctModel& model, int k)
{
    // at() throws for a k outside the coefficients.
    return Number(model.Coefficients.at(static_cast<std::size_t>(k)));
}

QString Use(const DctModel& model, int k)
{
    // With a count of 3, k = 0 to 2 are used and k = 3 is left out.
    return k < model.CoefficientCount ? Tr("used") : Tr("left out by the count");
}

// cos((2x + 1)·k·π/16) runs through k/2 periods over the positions -0.5 to 7.5.
QString Waves(int k)
{
    if (k == 0)
        return Tr("flat");
    // k = 3 gives whole = 1 and is odd, so "1½ waves"; k = 2 gives "1 wave", k = 1 "½ wave".
    const int whole = k / 2;
    if (k % 2 == 0)
        return whole == 1 ? Tr("1 wave") : Tr("%1 waves").arg(whole);
    return whole == 0 ? Tr("½ wave") : Tr("%1½ waves").arg(whole);
}

} // namespace

QString BasisRowTitle(int k)
{
    return Tr("k = %1 · %2").arg(k).arg(Waves(k));
}

QString BasisCoefficientName(int k)
{
    return Tr("Coefficient k = %1").arg(k);
}

QString BasisRowDescription(const DctModel& model, int k, BasisRowKind kind)
{
    QStringList values;
    for (const double value : BasisRowValues(model, k, kind))
        values << Number(value);
    const QString what = kind == BasisRowKind::Weighted ? Tr("its cosine weighted by the coefficient")
                                                        : Tr("its cosine at amplitude 1");
    const QString shape = k == 0 ? Tr("flat, the average") : Waves(k);
    // The second arg call fills %2 to %6 in one pass, so its order must follow the placeholders.
    return Tr("k = %1 (%2): coefficient %3, %4. The row shows %5; at samples 1 to 8: %6.")
        .arg(k)
        .arg(shape, Coefficient(model, k), Use(model, k), what, values.join(QStringLiteral(", ")));
}

QString BasisBarText(const DctModel& model, int k)
{
    return Tr("Bar k = %1: %2, %3").arg(k).arg(Coefficient(model, k), Use(model, k));
}

} // namespace lessons::basis
