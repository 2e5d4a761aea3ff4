// The start-up values as the settings file may hold them after a hand edit or another
// program's write, and the title of a profile remembered in another case.

#include "shell/DietFrame.h"
#include "shell/FrameTitle.h"
#include "shell/KelvraDietDoc.h"
#include "shell/StartupSettings.h"
#include "storage/ProfileStore.h"
#include "storage/SettingsStore.h"
#include "storage/VolumePath.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace {

QSettings Store() {
    return QSettings(QLatin1String(SettingsCompany), QLatin1String(SettingsSection));
}

// Replaces the settings file by `lines` under its section, as a text editor would leave it.
void WriteSettingsFile(const QByteArray& lines) {
    const QString path = Store().fileName();
    Store().clear();
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("[General]\n" + lines);
}

class StartupValues : public ::testing::Test {
protected:
    void SetUp() override { Store().clear(); }
    void TearDown() override { Store().clear(); }
};

} // namespace

TEST_F(StartupValues, ValuesBeyondTheIntRangeOrNotNumbersReadAsAbsent) {
    WriteSettingsFile("PositionX=2147483648\nPositionY=-2147483649\nSizeX=2147483647\n"
                      "SizeY=wide\n");
    StartupSettings values;
    values.Read();
    EXPECT_EQ(values.positionX, -1);
    EXPECT_EQ(values.positionY, -1);
    EXPECT_EQ(values.sizeX, 2147483647);
    EXPECT_EQ(values.sizeY, -1);
    values.Write();
    EXPECT_EQ(Store().value(QStringLiteral("PositionX")).toLongLong(), -1);
    EXPECT_EQ(Store().value(QStringLiteral("SizeX")).toLongLong(), 2147483647);
}

TEST_F(StartupValues, ANameWithACommaIsReadAndWrittenBackWhole) {
    WriteSettingsFile("UserProfileName=Ann, Bob\n");
    StartupSettings values;
    values.Read();
    EXPECT_EQ(values.userProfileName, QStringLiteral("Ann, Bob"));
    values.Write();
    StartupSettings again;
    again.Read();
    EXPECT_EQ(again.userProfileName, QStringLiteral("Ann, Bob"));
}

TEST(ShownProfileName, TheRecordsNameWhenItIsTheRememberedOneInAnotherCase) {
    EXPECT_EQ(ShownProfileName(QStringLiteral("aNN"), QStringLiteral("Ann")), "Ann");
    EXPECT_EQ(ShownProfileName(QStringLiteral("Ann"), QString()), "Ann");
    EXPECT_EQ(ShownProfileName(QStringLiteral("Ann"), QStringLiteral("Bob")), "Ann");
}

TEST_F(StartupValues, AProfileRememberedInAnotherCaseIsTitledWithItsOwnName) {
    CTempVolume vol;
    SetVolumePathForTests(vol.Path());
    {
        auto db = vol.OpenDb();
        ASSERT_TRUE(db);
        ASSERT_TRUE(db->Profiles().OpenProfileDatabases(QStringLiteral("Ann"), false));
        CUserProfile ann;
        ann.SetName(QStringLiteral("Ann"));
        ASSERT_TRUE(db->Settings().Save(ann));
    }
    Store().setValue(QStringLiteral("UserProfileName"), QStringLiteral("aNN"));
    CScriptedPrompt prompt;
    {
        CKelvraDietDoc doc;
        CDietFrame frame(&doc);
        ASSERT_TRUE(doc.OnOpenDocument(QString()));
        frame.UpdateTitle();
        EXPECT_EQ(frame.windowTitle(), QStringLiteral("KelvraDiet:Ann"));
    }
    EXPECT_TRUE(prompt.Texts().isEmpty());
    SetVolumePathForTests(QString());
}
