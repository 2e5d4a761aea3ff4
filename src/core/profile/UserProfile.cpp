#include "core/profile/UserProfile.h"

#include <QCoreApplication>
#include <QLocale>
#include <QtGlobal>

namespace {

const char* const kActivityLevelTexts[ActivityLevelCount] = {
    QT_TRANSLATE_NOOP("CUserProfile", "Sedentary"),
    QT_TRANSLATE_NOOP("CUserProfile", "Light active"),
    QT_TRANSLATE_NOOP("CUserProfile", "Mod. active"),
    QT_TRANSLATE_NOOP("CUserProfile", "Very active"),
    QT_TRANSLATE_NOOP("CUserProfile", "Extra active"),
};

constexpr qint32 kLayoutVersion = 1;

void PutDate(CPropertyArray& props, int firstProp, const QDate& date) {
    // An invalid date has no fields; it is written as 0, 0, 0 and reads back invalid.
    props.SetI2(firstProp, qint16(date.isValid() ? date.year() : 0));
    props.SetI2(firstProp + 1, qint16(date.isValid() ? date.month() : 0));
    props.SetI2(firstProp + 2, qint16(date.isValid() ? date.day() : 0));
}

QDate GetDate(const CPropertyArray& props, int firstProp) {
    return QDate(props.I2(firstProp), props.I2(firstProp + 1), props.I2(firstProp + 2));
}

// The type of every stored property, by number.
std::vector<PropType> StoredLayout() {
    std::vector<PropType> layout(CUserProfile::PropertyCount, PropType::I2);
    layout[CUserProfile::PropKey] = PropType::I4;
    layout[CUserProfile::PropVersion] = PropType::I4;
    layout[CUserProfile::PropLastTab] = PropType::I4;
    layout[CUserProfile::PropName] = PropType::Text;
    layout[CUserProfile::PropHeight] = PropType::R8;
    for (int p : {CUserProfile::PropStartWeight, CUserProfile::PropGoalWeight,
                  CUserProfile::PropWeeklyRate, CUserProfile::PropDailyEnergy})
        layout[size_t(p)] = PropType::R8;
    for (int i = 0; i < NutrientCount; ++i)
        layout[size_t(CUserProfile::PropFirstTarget + i)] = PropType::R8;
    return layout;
}

} // namespace

static_assert(CUserProfile::PropFirstColumnSlot + ProfileColumnSlotCount ==
              CUserProfile::PropStartYear);
static_assert(CUserProfile::PropFirstTarget + NutrientCount == CUserProfile::PropertyCount);

QString ActivityLevelText(int level) {
    if (level < 0 || level >= ActivityLevelCount)
        return QString();
    return QCoreApplication::translate("CUserProfile", kActivityLevelTexts[level]);
}

CUserProfile::CUserProfile() : CUserProfile(QDateTime::currentDateTime()) {}

CUserProfile::CUserProfile(const QDateTime& now)
    : m_startDate(now.date()), m_goalDate(now.date()), m_currentDate(now) {
    m_columnWidths[0] = 130;
    m_columnWidths[1] = 80;
    const DefaultUnits units = DefaultUnitsFor(QLocale::system());
    m_heightUnit = qint16(units.height);
    m_weightUnit = qint16(units.weight);
}

CPropertyArray CUserProfile::ToProperties() const {
    CPropertyArray props(StoredLayout());
    props.SetI4(PropKey, Key);
    props.SetI4(PropVersion, kLayoutVersion);
    props.SetI4(PropLastTab, m_lastTab);
    props.SetI2(PropHeightUnit, m_heightUnit);
    props.SetI2(PropWeightUnit, m_weightUnit);
    props.SetI2(PropEnergyUnit, m_energyUnit);
    props.SetI2(PropDecimalPlaces, m_decimalPlaces);
    props.SetText(PropName, m_name);
    props.SetI2(PropSex, m_sex);
    PutDate(props, PropBirthYear, m_birthDate);
    props.SetR8(PropHeight, m_height);
    props.SetI2(PropActivityLevel, m_activityLevel);
    for (int i = 0; i < ProfileColumnSlotCount; ++i)
        props.SetI2(PropFirstColumnSlot + i, m_columnWidths[size_t(i)]);
    PutDate(props, PropStartYear, m_startDate);
    props.SetR8(PropStartWeight, m_startWeight);
    PutDate(props, PropGoalYear, m_goalDate);
    props.SetR8(PropGoalWeight, m_goalWeight);
    props.SetR8(PropWeeklyRate, m_weeklyRate);
    props.SetR8(PropDailyEnergy, m_dailyEnergy);
    props.SetI2(PropDietType, m_dietType);
    for (int i = 0; i < NutrientCount; ++i)
        props.SetR8(PropFirstTarget + i, m_targets[size_t(i)]);
    return props;
}

void CUserProfile::FromProperties(const CPropertyArray& props) {
    if (props.Count() != PropertyCount)
        return;
    m_lastTab = props.I4(PropLastTab);
    m_heightUnit = props.I2(PropHeightUnit);
    m_weightUnit = props.I2(PropWeightUnit);
    m_energyUnit = props.I2(PropEnergyUnit);
    m_decimalPlaces = props.I2(PropDecimalPlaces);
    SetName(props.Text(PropName));
    m_sex = props.I2(PropSex);
    m_birthDate = GetDate(props, PropBirthYear);
    m_height = props.R8(PropHeight);
    m_activityLevel = props.I2(PropActivityLevel);
    for (int i = 0; i < ProfileColumnSlotCount; ++i)
        m_columnWidths[size_t(i)] = props.I2(PropFirstColumnSlot + i);
    m_startDate = GetDate(props, PropStartYear);
    m_startWeight = props.R8(PropStartWeight);
    m_goalDate = GetDate(props, PropGoalYear);
    m_goalWeight = props.R8(PropGoalWeight);
    m_weeklyRate = props.R8(PropWeeklyRate);
    m_dailyEnergy = props.R8(PropDailyEnergy);
    m_dietType = props.I2(PropDietType);
    for (int i = 0; i < NutrientCount; ++i)
        m_targets[size_t(i)] = props.R8(PropFirstTarget + i);
}

int CUserProfile::AgeYears(const QDate& today) const {
    return int(m_birthDate.daysTo(today) / 365);
}

double CUserProfile::DailyEnergyNeed(const QDate& today) const {
    const double w = m_startWeight;
    const double h = m_height;
    const double a = AgeYears(today);
    const double basal = m_sex == SexMale ? 66.5 + 13.75 * w + 5.003 * h - 6.775 * a
                                          : 655.1 + 9.563 * w + 1.85 * h - 4.676 * a;
    // A level read from a damaged record must not index past the factors.
    const int level = qBound(0, int(m_activityLevel), ActivityLevelCount - 1);
    double need = basal * ActivityFactors[level];
    if (m_weeklyRate > 0.01) {
        const double dailyChange = m_weeklyRate * (1.0 / 7) * KcalPerKgBodyWeight;
        if (m_startWeight >= m_goalWeight)
            need -= dailyChange;
        else
            need += dailyChange;
    }
    return need;
}

int CUserProfile::GetColumnWidth(int slot) const {
    if (slot < 0 || slot >= ProfileColumnSlotCount)
        return 0;
    return m_columnWidths[size_t(slot)];
}

void CUserProfile::SetColumnWidth(int slot, int width) {
    if (slot < 0 || slot >= ProfileColumnSlotCount)
        return;
    m_columnWidths[size_t(slot)] = qint16(width);
}

double CUserProfile::GetTarget(int nutrient) const {
    if (nutrient < 0 || nutrient >= NutrientCount)
        return 0.0;
    return m_targets[size_t(nutrient)];
}

void CUserProfile::SetTarget(int nutrient, double value) {
    if (nutrient < 0 || nutrient >= NutrientCount)
        return;
    m_targets[size_t(nutrient)] = value;
}
