#include "gui/profile/UserInfoDlg.h"

#include "core/base/DatePickerFormat.h"
#include "core/base/Prompt.h"
#include "core/profile/ProfileName.h"
#include "gui/widgets/NumberValidator.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

HeightEditTexts HeightToEdits(double cm, int heightUnit, const CNumberFormatter& format) {
    HeightEditTexts texts;
    if (heightUnit == HeightCentimeters) {
        texts.first = format(cm, false);
        texts.firstUnit = HeightUnitName(HeightNameCentimeter, true, false);
        return texts;
    }
    texts.twoEdits = true;
    texts.first = QString::number(CmToWholeFeet(cm));
    texts.firstUnit = HeightUnitName(HeightNameFoot, true, false);
    texts.second = format(CmToRemainingInches(cm), false);
    texts.secondUnit = HeightUnitName(HeightNameInch, true, false);
    return texts;
}

double HeightFromEdits(const QString& first, const QString& second, int heightUnit) {
    if (heightUnit == HeightCentimeters)
        return ReadNumberText(first);
    return FeetInchesToCm(ReadNumberText(first), ReadNumberText(second));
}

std::optional<double> TypedHeight(const QString& first, const QString& second, int heightUnit) {
    const bool twoEdits = heightUnit != HeightCentimeters;
    // Each edit in its own unit (inches run to 0.4 times the centimetres), and none empty:
    // no text becomes a height of 0.
    if (!ReadRequiredNumber(first, 0.0, MaxHeightCm) ||
        (twoEdits && !ReadRequiredNumber(second, 0.0, MaxHeightCm)))
        return std::nullopt;
    const double cm = HeightFromEdits(first, second, heightUnit);
    if (!(cm >= 0.0 && cm <= MaxHeightCm))
        return std::nullopt;
    return cm;
}

QString AgeText(const QDate& birthDate, const QDate& today) {
    CUserProfile probe;
    probe.SetBirthDate(birthDate);
    return FormatMessage(QCoreApplication::translate("CUserInfoDlg", "%d ys."),
                         {QString::number(probe.AgeYears(today))});
}

CUserInfoDlg::CUserInfoDlg(QWidget* parent, CUserProfile& profile, const QStringList& takenNames)
    : CPocketDialog(parent), m_profile(profile), m_takenNames(takenNames) {
    setWindowTitle(tr("User information"));
    setObjectName(QStringLiteral("CUserInfoDlg"));

    auto* layout = new QVBoxLayout(Content());
    layout->setContentsMargins(10, 10, 10, 10);
    auto* prompt = new QLabel(tr("User information:"), Content());
    prompt->setObjectName(QStringLiteral("promptLabel"));
    QFont bold = prompt->font();
    bold.setBold(true);
    prompt->setFont(bold);
    layout->addWidget(prompt);

    auto* grid = new QGridLayout;
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);
    int row = 0;

    grid->addWidget(new QLabel(tr("Name:"), Content()), row, 0);
    m_name = new QLineEdit(Content());
    m_name->setObjectName(QStringLiteral("nameEdit"));
    grid->addWidget(m_name, row++, 1, 1, 4);

    grid->addWidget(new QLabel(tr("Sex:"), Content()), row, 0);
    m_female = new QRadioButton(tr("Female"), Content());
    m_female->setObjectName(QStringLiteral("femaleRadio"));
    m_male = new QRadioButton(tr("Male"), Content());
    m_male->setObjectName(QStringLiteral("maleRadio"));
    auto* sexGroup = new QButtonGroup(this);
    sexGroup->addButton(m_female, SexFemale);
    sexGroup->addButton(m_male, SexMale);
    auto* sexRow = new QHBoxLayout;
    sexRow->addWidget(m_female);
    sexRow->addWidget(m_male);
    sexRow->addStretch(1);
    grid->addLayout(sexRow, row++, 1, 1, 4);

    grid->addWidget(new QLabel(tr("Birth date:"), Content()), row, 0);
    m_birthDate = new QDateEdit(Content());
    m_birthDate->setObjectName(QStringLiteral("birthDateEdit"));
    m_birthDate->setDisplayFormat(DatePickerDisplayFormat());
    m_birthDate->setCalendarPopup(true);
    grid->addWidget(m_birthDate, row, 1, 1, 2);
    m_age = new QLabel(Content());
    m_age->setObjectName(QStringLiteral("ageText"));
    grid->addWidget(m_age, row++, 3, 1, 2);

    grid->addWidget(new QLabel(tr("Height:"), Content()), row, 0);
    m_height = new QLineEdit(Content());
    m_height->setObjectName(QStringLiteral("heightEdit"));
    MakeNumberField(m_height);
    m_heightUnit = new QLabel(Content());
    m_heightUnit->setObjectName(QStringLiteral("heightUnit"));
    m_inches = new QLineEdit(Content());
    m_inches->setObjectName(QStringLiteral("inchesEdit"));
    MakeNumberField(m_inches);
    m_inchesUnit = new QLabel(Content());
    m_inchesUnit->setObjectName(QStringLiteral("inchesUnit"));
    grid->addWidget(m_height, row, 1);
    grid->addWidget(m_heightUnit, row, 2);
    grid->addWidget(m_inches, row, 3);
    grid->addWidget(m_inchesUnit, row++, 4);

    grid->addWidget(new QLabel(tr("Activity level:"), Content()), row, 0);
    m_activity = new QComboBox(Content());
    m_activity->setObjectName(QStringLiteral("activityCombo"));
    for (int level = 0; level < ActivityLevelCount; ++level)
        m_activity->addItem(ActivityLevelText(level));
    grid->addWidget(m_activity, row++, 1, 1, 4);
    layout->addStretch(1);

    // The controls from the profile.
    const HeightEditTexts height = HeightToEdits(m_profile.GetHeight(), m_profile.GetHeightUnit(),
                                                 m_profile.NumberFormatter());
    m_height->setText(height.first);
    m_heightUnit->setText(height.firstUnit);
    m_inches->setText(height.second);
    m_inchesUnit->setText(height.secondUnit);
    m_inches->setVisible(height.twoEdits);
    m_inchesUnit->setVisible(height.twoEdits);

    m_name->setText(m_profile.GetName());
    m_birthDate->setDate(m_profile.GetBirthDate());
    UpdateAge();
    m_activity->setCurrentIndex(qBound(0, m_profile.GetActivityLevel(), ActivityLevelCount - 1));
    (m_profile.GetSex() == SexMale ? m_male : m_female)->setChecked(true);

    connect(m_birthDate, &QDateEdit::dateChanged, this, [this] { UpdateAge(); });
    // The sex is the one field taken at once: the profile keeps it even on Cancel.
    connect(sexGroup, &QButtonGroup::idClicked, this, [this](int sex) { m_profile.SetSex(sex); });

    resize(340, 260);
}

void CUserInfoDlg::UpdateAge() {
    m_age->setText(AgeText(m_birthDate->date()));
}

void CUserInfoDlg::OnOK() {
    const QString name = m_name->text();
    if (name.isEmpty()) {
        m_name->setFocus();
        Prompt().Message(tr("Please enter user name."), PromptIcon::None);
        return;
    }
    // The name becomes the names of the profile's databases; a name the volume cannot hold
    // as such, or one whose databases exist already, is refused here rather than later.
    QString error = ProfileNameError(name);
    if (error.isEmpty() && !m_takenNames.isEmpty())
        error = ProfileNameClash(name, m_takenNames);
    if (!error.isEmpty()) {
        m_name->setFocus();
        Prompt().Message(error, PromptIcon::None);
        return;
    }

    const std::optional<double> height =
        TypedHeight(m_height->text(), m_inches->text(), m_profile.GetHeightUnit());
    if (!height) {
        m_height->setFocus();
        Prompt().Message(tr("Please enter correct height."), PromptIcon::None);
        return;
    }

    m_profile.SetName(name);
    m_profile.SetBirthDate(m_birthDate->date());
    m_profile.SetHeight(*height);
    m_profile.SetActivityLevel(m_activity->currentIndex());
    accept();
}
