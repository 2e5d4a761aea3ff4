#include "core/menus/RecipeRecord.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cmath>

static_assert(CRecipeRecord::InstructionsProp == CItemRowRecord::CommonPropertyCount);

qint64 NewRecipeId(qint32 categoryId, qint32 parentIdBase) {
    return NewMenuId(categoryId, parentIdBase);
}

CRecipeRecord::CRecipeRecord() : CItemRowRecord(1, MaxInstructionsChars) {}

void CRecipeRecord::SetInstructions(const QString& text) {
    m_props.SetText(InstructionsProp, FitText2048(text));
}

bool CRecipeRecord::IsValidServes(double serves) {
    return serves >= MinServes && serves <= MaxServes && serves == std::floor(serves);
}

int CRecipeRecord::GetServes() const {
    const double stored = GetServingX();
    return IsValidServes(stored) ? int(stored) : 1;
}

void CRecipeRecord::SetServes(int serves) {
    SetServingX(double(std::clamp(serves, int(MinServes), int(MaxServes))));
}

const QString& CRecipeRecord::DefaultUserNutrientName(int k) {
    static const std::array<QString, UserNutrientCount> names = [] {
        std::array<QString, UserNutrientCount> out;
        for (int i = 0; i < UserNutrientCount; ++i)
            out[size_t(i)] =
                QCoreApplication::translate("CRecipeRecord", "User defined %1").arg(i + 1);
        return out;
    }();
    static const QString none;
    if (k < 0 || k >= UserNutrientCount)
        return none;
    return names[size_t(k)];
}
