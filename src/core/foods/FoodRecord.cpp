#include "core/foods/FoodRecord.h"

#include <QCoreApplication>

#include <vector>

namespace {

static_assert(CFoodRecord::NutrientProp(NutrientCount - 1) == 56);
static_assert(CFoodRecord::ServingWeightProp(MaxServings - 1) + 1 == CFoodRecord::PropertyCount);

bool ValidServing(int serving) {
    return serving >= 0 && serving < MaxServings;
}

// Gives `valid` through the getters' optional flag.
bool Checked(bool valid, bool* ok) {
    if (ok)
        *ok = valid;
    return valid;
}

const QString& IndexErrorText() {
    static const QString text = QCoreApplication::translate("CFoodRecord", "Index error.");
    return text;
}
} // namespace

CFoodRecord::CFoodRecord() : m_props(RecordLayout(DbId::Foods)) {}

void CFoodRecord::Clear() {
    m_props.ZeroValues();
}

void CFoodRecord::SetName(const QString& name) {
    m_props.SetText(NameProp, FitText128(name));
}

void CFoodRecord::SetType(const QString& type) {
    m_props.SetText(TypeProp, FitText128(type));
}

double CFoodRecord::GetNutrientValue(int index, bool* ok) const {
    return Checked(IsValidNutrientIndex(index), ok) ? m_props.R8(NutrientProp(index)) : 0.0;
}

bool CFoodRecord::SetNutrientValue(int index, double value) {
    if (!IsValidNutrientIndex(index))
        return false;
    m_props.SetR8(NutrientProp(index), value);
    return true;
}

QString CFoodRecord::GetServingName(int serving, bool* ok) const {
    return GetServingNameW(serving, ok);
}

const QString& CFoodRecord::GetServingNameW(int serving, bool* ok) const {
    return Checked(ValidServing(serving), ok) ? m_props.Text(ServingNameProp(serving))
                                              : IndexErrorText();
}

bool CFoodRecord::SetServingName(int serving, const QString& name) {
    if (!ValidServing(serving))
        return false;
    m_props.SetText(ServingNameProp(serving), FitText64(name));
    return true;
}

double CFoodRecord::GetServingWeight(int serving, bool* ok) const {
    return Checked(ValidServing(serving), ok) ? m_props.R8(ServingWeightProp(serving)) : 0.0;
}

bool CFoodRecord::SetServingWeight(int serving, double grams) {
    if (!ValidServing(serving))
        return false;
    m_props.SetR8(ServingWeightProp(serving), grams);
    return true;
}

ServingMode CFoodRecord::GetServingMode() const {
    return m_props.R8(ServingWeightProp(0)) > WeightedServingThreshold
               ? ServingMode::WeightedServings
               : ServingMode::OneServing;
}

double CFoodRecord::PortionNutrientValue(int index, int serving, double quantity) const {
    const double value = GetNutrientValue(index);
    if (GetServingMode() == ServingMode::WeightedServings)
        return value * GetServingWeight(serving) * 0.01 * quantity;
    return value * quantity;
}

bool CFoodRecord::SetProperties(const CPropertyArray& props) {
    if (props.Count() != PropertyCount)
        return false;
    m_props.ZeroValues();
    m_props.CopyValuesFrom(props);
    SetName(m_props.Text(NameProp));
    SetType(m_props.Text(TypeProp));
    for (int k = 0; k < MaxServings; ++k)
        m_props.SetText(ServingNameProp(k), FitText64(m_props.Text(ServingNameProp(k))));
    return true;
}
