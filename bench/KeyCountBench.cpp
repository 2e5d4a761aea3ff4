// The keys of the measured keyboard task: the first start, the import of a foods CSV and
// eight foods logged in three meals, each step a key on the real frame. The task itself is
// the test KeyboardTask.FirstStartImportAndEightFoodsInThreeMeals, which checks what was
// stored and writes its counts; this runs it offscreen and prints them beside the aim of at
// most 8 keys per food (the meal keys included). Exit status 1 when the test fails or the
// aim is missed.

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>
#include <map>

namespace {

constexpr int kKeysPerFoodAim = 8;

std::map<QString, int> ReadCounts(const QString& path) {
    std::map<QString, int> counts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return counts;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QStringList fields = in.readLine().split(QLatin1Char('\t'));
        if (fields.size() == 2)
            counts[fields[0]] = fields[1].toInt();
    }
    return counts;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    if (!folder.isValid()) {
        std::fprintf(stderr, "bench_key_count: no temporary folder: %s\n",
                     qPrintable(folder.errorString()));
        return 1;
    }
    const QString countsFile = folder.filePath(QStringLiteral("counts.txt"));
    QProcess test;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("KELVRA_KEY_COUNTS"), countsFile);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    test.setProcessEnvironment(environment);
    test.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    test.start(
        QStringLiteral(KELVRA_KEYBOARD_TEST),
        {QStringLiteral("--gtest_filter=KeyboardTask.FirstStartImportAndEightFoodsInThreeMeals")});
    if (!test.waitForFinished(300000) || test.exitStatus() != QProcess::NormalExit ||
        test.exitCode() != 0) {
        std::fprintf(stderr, "bench_key_count: the keyboard task failed:\n%s\n",
                     test.readAllStandardOutput().constData());
        return 1;
    }
    const std::map<QString, int> counts = ReadCounts(countsFile);
    const auto count = [&counts](const char* name) {
        const auto it = counts.find(QString::fromLatin1(name));
        return it == counts.end() ? -1 : it->second;
    };
    const int foods = count("foods");
    const int foodKeys = count("eight foods");
    if (foods <= 0 || foodKeys < 0) {
        std::fprintf(stderr, "bench_key_count: the task wrote no counts to %s\n",
                     qPrintable(countsFile));
        return 1;
    }
    const double perFood = double(foodKeys) / foods;
    std::printf("%-28s %6s\n", "Keyboard task", "Keys");
    std::printf("%-28s %6d\n", "first start (wizard)", count("first start"));
    std::printf("%-28s %6d\n", "import of a foods CSV", count("import"));
    std::printf("%-28s %6d\n", "8 foods in three meals", foodKeys);
    std::printf("%-28s %6.2f  (aim: at most %d)\n", "keys per food", perFood, kKeysPerFoodAim);
    return perFood <= kKeysPerFoodAim ? 0 : 1;
}
