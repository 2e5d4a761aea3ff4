#pragma once
// Helpers of the benchmarks: a plain SQL connection to the same volume file, so that every
// figure is set against a direct indexed SQLite query fetching the same rows in the same run.

#include <QString>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <random>
#include <vector>

class CPlainSql {
public:
    explicit CPlainSql(const QString& path);
    ~CPlainSql();
    CPlainSql(const CPlainSql&) = delete;
    CPlainSql& operator=(const CPlainSql&) = delete;

    sqlite3* Handle() const { return m_db; }
    sqlite3_stmt* Prepare(const char* sql);
    // The object id of a database by name.
    qint64 DatabaseOid(const QString& name);
    // Steps a prepared statement to its end, touching every column, and resets it; gives the
    // number of rows.
    int Drain(sqlite3_stmt* st);

private:
    sqlite3* m_db = nullptr;
};

// A text column as the volume stores it (UTF-16).
QString PlainColumnText(sqlite3_stmt* st, int col);

// Runs `ours(pick)` in the benchmark loop and `plain(pick)` as many times after it, on the
// same pseudo-random picks, and reports both mean times (ours_us, plain_us), their ratio
// (ours / plain) and the mean number of rows the plain query fetched (rows; `plain` returns
// it). The picks are fixed, so every run measures the same calls.
template <class Ours, class Plain>
void CompareWithPlain(benchmark::State& state, Ours&& ours, Plain&& plain) {
    using Clock = std::chrono::steady_clock;
    std::mt19937 rng(42);
    std::vector<int> picks(4096);
    for (int& p : picks)
        p = int(rng() % 1000003);
    size_t i = 0;
    double oursSeconds = 0;
    for (auto _ : state) {
        const auto t = Clock::now();
        ours(picks[i++ % picks.size()]);
        oursSeconds += std::chrono::duration<double>(Clock::now() - t).count();
    }
    const auto n = state.iterations();
    double plainSeconds = 0;
    double rows = 0;
    for (benchmark::IterationCount k = 0; k < n; ++k) {
        const auto t = Clock::now();
        rows += plain(picks[size_t(k) % picks.size()]);
        plainSeconds += std::chrono::duration<double>(Clock::now() - t).count();
    }
    state.counters["ours_us"] = oursSeconds * 1e6 / double(n);
    state.counters["plain_us"] = plainSeconds * 1e6 / double(n);
    state.counters["ratio"] = plainSeconds > 0 ? oursSeconds / plainSeconds : 0;
    state.counters["rows"] = rows / double(n);
}
