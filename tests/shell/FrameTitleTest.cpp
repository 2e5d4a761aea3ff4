#include "shell/FrameTitle.h"

#include <gtest/gtest.h>

TEST(FrameTitle, CutsTitlesLongerThanEighteenCharacters) {
    const struct {
        const char* profile;
        const char* title;
    } cases[] = {
        {"", "KelvraDiet:"},
        {"Anna", "KelvraDiet:Anna"},
        {"Anna Ma", "KelvraDiet:Anna Ma"},        // exactly 18: kept
        {"Anna Mar", "KelvraDiet:Anna Ma..."},    // 19: cut
        {"Abcdefghijk", "KelvraDiet:Abcdefg..."}, // 22 characters shown as 18 and "..."
    };
    for (const auto& c : cases)
        EXPECT_EQ(FrameTitle(QString::fromLatin1(c.profile)).toStdString(), c.title) << c.profile;
    EXPECT_EQ(FrameTitle(QStringLiteral("Abcdefghijk")).size(), 21);
}
