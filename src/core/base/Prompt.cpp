#include "core/base/Prompt.h"

#include <QCoreApplication>

namespace {

class CSilentPrompt : public IPrompt {
public:
    void Message(const QString&, PromptIcon, const QString&) override {}
    bool AskYesNo(const QString&, PromptIcon, const QString&) override { return false; }
    QString ChooseOpenFile(const QString&, const QString&, const QString&) override { return {}; }
    QString ChooseSaveFile(const QString&, const QString&, const QString&) override { return {}; }
    void BeginWait() override {}
    void EndWait() override {}
};

CSilentPrompt g_silent;
IPrompt* g_prompt = &g_silent;

} // namespace

IPrompt& Prompt() {
    return *g_prompt;
}

IPrompt* SetPrompt(IPrompt* prompt) {
    IPrompt* previous = g_prompt;
    g_prompt = prompt ? prompt : &g_silent;
    return previous == &g_silent ? nullptr : previous;
}

QString FormatMessage(const char* format, std::initializer_list<QString> args) {
    // The texts are ASCII; any other byte is taken as Latin-1.
    return FormatMessage(QCoreApplication::translate("Prompt", format), args);
}

QString FormatMessage(const QString& format, std::initializer_list<QString> args) {
    QString out;
    auto arg = args.begin();
    const qsizetype size = format.size();
    for (qsizetype i = 0; i < size; ++i) {
        if (format.at(i) != QLatin1Char('%')) {
            out += format.at(i);
            continue;
        }
        ++i;
        if (i < size && format.at(i) == QLatin1Char('%')) {
            out += QLatin1Char('%');
            continue;
        }
        while (i < size && (format.at(i) == QLatin1Char('l') || format.at(i) == QLatin1Char('h') ||
                            format.at(i) == QLatin1Char('-') || format.at(i) == QLatin1Char('.') ||
                            format.at(i).isDigit()))
            ++i;
        if (i >= size)
            break;
        if (arg != args.end())
            out += *arg++;
    }
    return out;
}
