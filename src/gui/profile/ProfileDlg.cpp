#include "gui/profile/ProfileDlg.h"

#include "core/profile/UserProfile.h"
#include "gui/profile/ProfileWizard.h"

#include "core/app/KelvraDietDoc.h"
#include "core/base/NameCase.h"
#include "core/base/Prompt.h"
#include "core/db/DietDb.h"
#include "core/foods/NutrientNamesStore.h"
#include "core/foods/Units.h"
#include "core/profile/ProfileStore.h"

#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The image of a profile row: a person's head and shoulders.
QIcon ProfileRowIcon() {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(40, 70, 130), 1));
    painter.setBrush(QColor(90, 140, 220));
    painter.drawEllipse(QRectF(5, 1.5, 6, 6));
    painter.drawRoundedRect(QRectF(2.5, 8.5, 11, 6.5), 3, 3);
    return QIcon(pixmap);
}

} // namespace

void SortProfileNames(QStringList& names) {
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int c = QString::compare(a, b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : QString::compare(a, b, Qt::CaseSensitive) < 0;
    });
}

CProfileDlg::CProfileDlg(QWidget* parent, CKelvraDietDoc* doc, QString& name)
    : CPocketDialog(parent), m_doc(doc), m_name(name) {
    setWindowTitle(tr("Select user profile"));
    setObjectName(QStringLiteral("CProfileDlg"));

    auto* layout = new QVBoxLayout(Content());
    layout->setContentsMargins(10, 10, 10, 10);
    auto* prompt = new QLabel(tr("User profiles:"), Content());
    prompt->setObjectName(QStringLiteral("promptLabel"));
    layout->addWidget(prompt);

    m_list = new QTreeWidget(Content());
    m_list->setObjectName(QStringLiteral("profileList"));
    m_list->setColumnCount(1);
    m_list->setHeaderLabels({tr("User name")});
    m_list->setRootIsDecorated(false);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setIconSize(QSize(16, 16));
    m_list->header()->setStretchLastSection(false);
    m_list->header()->resizeSection(0, 220);
    layout->addWidget(m_list, 1);

    m_create = AddBarButton(tr("Create new user profile"), tr("Create new user profile"),
                            QStringLiteral("createButton"));
    m_delete = AddBarButton(tr("Delete user profile"), tr("Delete user profile"),
                            QStringLiteral("deleteButton"));
    connect(m_create, &QPushButton::clicked, this, [this] { CreateProfile(); });
    connect(m_delete, &QPushButton::clicked, this, [this] { DeleteProfile(); });
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this] { OnOK(); });

    FillList();
    resize(460, 360);
}

void CProfileDlg::FillList() {
    m_list->clear();
    if (!m_doc || !m_doc->Db())
        return;
    QStringList names;
    for (const DatabaseInfo& info : m_doc->Db()->Volume().Enumerate(ProfileSettingsType))
        names.append(info.name);
    SortProfileNames(names);
    const QIcon icon = ProfileRowIcon();
    for (const QString& name : names) {
        auto* item = new QTreeWidgetItem(m_list, {name});
        item->setIcon(0, icon);
    }
}

QStringList CProfileDlg::ListedNames() const {
    QStringList names;
    for (int i = 0; i < m_list->topLevelItemCount(); ++i)
        names.append(m_list->topLevelItem(i)->text(0));
    return names;
}

QStringList CProfileDlg::SelectedNames() const {
    QStringList names;
    for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
        if (m_list->topLevelItem(i)->isSelected())
            names.append(m_list->topLevelItem(i)->text(0));
    }
    return names;
}

void CProfileDlg::OnOK() {
    const QStringList selected = SelectedNames();
    if (selected.isEmpty()) {
        m_list->setFocus();
        Prompt().Message(tr("Please select user profile."), PromptIcon::None);
        return;
    }
    m_name = selected.first();
    if (!m_name.isEmpty())
        accept();
}

void CProfileDlg::CreateProfile() {
    if (!m_doc || !m_doc->Db())
        return;
    CProfileStore& profiles = m_doc->Db()->Profiles();
    const QString openName = m_doc->ProfileName();
    const bool wasOpen = !openName.isEmpty() && profiles.IsProfileOpen();

    QString newName;
    const bool created = CreateProfileWithWizard(*m_doc, this, &newName);
    // Making the new profile's databases closes the open profile's first, and that happens
    // also when the making then fails: the open profile is reopened in either case, so
    // the active profile never changes here.
    if (wasOpen && (created || !profiles.IsProfileOpen()))
        m_doc->OpenProfile(openName);
    else if (wasOpen)
        // The wizard's preferences named the energy after the new profile's unit; the open
        // profile shows its energy in its own.
        m_doc->Db()->NutrientNames().EnergyNameUpdate(
            EnergyUnitName(m_doc->UserProfile().GetEnergyUnit()));
    else if (created)
        profiles.CloseProfileDatabases(); // no profile is open until the user picks one
    if (created)
        FillList();
}

void CProfileDlg::DeleteProfile() {
    const QStringList selected = SelectedNames();
    if (selected.size() != 1) {
        Prompt().Message(tr("Please select one user profile to delete."), PromptIcon::None);
        return;
    }
    const QString name = selected.first();
    if (!m_doc || !m_doc->Db())
        return;
    CProfileStore& profiles = m_doc->Db()->Profiles();
    if (profiles.IsProfileOpen() && SameDatabaseName(name, m_doc->ProfileName())) {
        Prompt().Message(tr("Cannot delete active profile. Please select another profile first."),
                         PromptIcon::None);
        return;
    }
    if (!Prompt().AskYesNo(FormatMessage(tr("Are you sure you want to delete user profile '%s' and "
                                            "all diet, weight and exercise information associated "
                                            "with this profile?"),
                                         {name}),
                           PromptIcon::Question))
        return;
    {
        CWaitCursor wait;
        profiles.DeleteProfileDatabases(name);
    }
    FillList();
}
