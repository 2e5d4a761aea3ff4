#include "core/diet/QuickEntry.h"

#include "core/foods/FoodRecord.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <array>
#include <utility>

namespace {

// A number with "." or "," as decimal mark, and what follows it in the same word.
const QRegularExpression& NumberWord() {
    static const QRegularExpression re(QStringLiteral("^(\\d+(?:[.,]\\d*)?|[.,]\\d+)([^\\d.,]*)$"));
    return re;
}

struct NumberAndUnit {
    double number = 0.0;
    QString unit;
};

std::optional<NumberAndUnit> ReadNumberWord(const QString& word) {
    const QRegularExpressionMatch match = NumberWord().match(word);
    if (!match.hasMatch())
        return std::nullopt;
    QString digits = match.captured(1);
    digits.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double number = digits.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return NumberAndUnit{number, match.captured(2)};
}

bool SameWord(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The serving slot of `item` that `unit` names, or -1.
int ServingNamed(const CFoodRecord& item, const QString& unit) {
    QString singular = unit;
    if (singular.size() > 1 && singular.endsWith(QLatin1Char('s'), Qt::CaseInsensitive))
        singular.chop(1);
    for (const QString& word : {unit, singular}) {
        for (int slot = 0; slot < MaxServings; ++slot)
            if (!item.GetServingName(slot).isEmpty() && SameWord(item.GetServingName(slot), word))
                return slot;
        for (int slot = 0; slot < MaxServings; ++slot) {
            const QString name = item.GetServingName(slot).trimmed();
            const QString first = name.section(QRegularExpression(QStringLiteral("[\\s,(]")), 0, 0);
            if (!first.isEmpty() && SameWord(first, word))
                return slot;
        }
    }
    return -1;
}

constexpr double kMinServingWeight = 0.0001;

} // namespace

QStringList QuickEntryText::WordsWithoutCandidate() const {
    QStringList left = words;
    if (unitCandidate >= 0 && unitCandidate < int(left.size()))
        left.removeAt(unitCandidate);
    return left;
}

std::optional<double> GramsPerUnit(const QString& unit) {
    static const std::array<std::pair<const char*, double>, 6> units{{
        {"g", 1.0},
        {"kg", 1000.0},
        {"oz", 28.349523125},
        {"lb", 453.59237},
        {"ml", 1.0},
        {"l", 1000.0},
    }};
    for (const auto& [name, grams] : units)
        if (SameWord(unit, QLatin1String(name)))
            return grams;
    return std::nullopt;
}

QuickEntryText ParseQuickEntry(const QString& line) {
    QuickEntryText parsed;
    QStringList words = line.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    // The quantity is a number word at the start, else at the end, else a bare number just
    // before a last word ("rice 150 g").
    const int last = int(words.size()) - 1;
    int numberAt = -1;
    NumberAndUnit number;
    const auto take = [&](int at, bool bare) {
        const std::optional<NumberAndUnit> read = ReadNumberWord(words[at]);
        if (!read || (bare && !read->unit.isEmpty()))
            return false;
        number = *read;
        numberAt = at;
        return true;
    };
    const bool found = (last >= 0 && take(0, false)) || (last >= 1 && take(last, false)) ||
                       (last >= 2 && take(last - 1, true));
    if (!found) {
        parsed.words = words;
        return parsed;
    }
    parsed.quantity = number.number;
    words.removeAt(numberAt);
    if (!number.unit.isEmpty()) {
        parsed.unit = number.unit;
    } else if (numberAt < int(words.size())) {
        const QString next = words[numberAt];
        if (GramsPerUnit(next)) {
            parsed.unit = next;
            words.removeAt(numberAt);
        } else {
            parsed.unitCandidate = numberAt;
        }
    }
    parsed.words = words;
    return parsed;
}

QuickPortion QuickPortionOf(const CFoodRecord& item, bool isFood, std::optional<double> quantity,
                            const QString& unit) {
    QuickPortion portion;
    portion.quantity = quantity.value_or(1.0);
    portion.servingSlot = isFood && !item.GetServingName(0).isEmpty() ? 0 : -1;
    if (unit.isEmpty())
        return portion;
    const int named = ServingNamed(item, unit);
    if (named >= 0 && (isFood || named == 0)) {
        portion.servingSlot = isFood ? named : -1;
        return portion;
    }
    const std::optional<double> grams = GramsPerUnit(unit);
    if (grams && isFood) {
        for (int slot = 0; slot < MaxServings; ++slot) {
            const double weight = item.GetServingWeight(slot);
            if (item.GetServingName(slot).isEmpty() || weight <= kMinServingWeight)
                continue;
            portion.servingSlot = slot;
            portion.quantity = portion.quantity * *grams / weight;
            return portion;
        }
        portion.refusal =
            QCoreApplication::translate(
                "QuickEntry", "'%1' has no serving by weight: '%2' cannot be used for it.")
                .arg(item.GetName(), unit);
        return portion;
    }
    portion.refusal = QCoreApplication::translate("QuickEntry", "Unknown unit '%1' for '%2'.")
                          .arg(unit, item.GetName());
    return portion;
}
