#pragma once
// What the benchmarks of whole views and of the program share: the data folder they keep
// their volumes in, a home of their own (settings and per-user data in a temporary folder,
// so that a run never touches the user's), the program's document opened on a generated
// volume with its profile, and the process's memory figures.

#include <QString>
#include <QTemporaryDir>
#include <memory>

class CKelvraDietDoc;

// KELVRA_BENCH_DATA when set, else the build folder's bench/data (kept between runs: the
// largest volumes take a while to generate).
QString BenchDataRoot();

// Points the settings and per-user data folders at a temporary folder while it lives. Made
// before the application object, so that Qt reads the folders from the environment.
class CBenchHome {
public:
    CBenchHome();
    QString Path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

// The program's document on `volumeFile`, with `profileName` remembered as the last profile
// (so it opens without asking). Nullptr, with a reason in `error`, when it does not open.
std::unique_ptr<CKelvraDietDoc> OpenBenchDocument(const QString& volumeFile,
                                                  const QString& profileName, QString* error);
// Ends what OpenBenchDocument began (the document first).
void CloseBenchDocument(std::unique_ptr<CKelvraDietDoc>& doc);

// This process's resident set now and at its peak (VmRSS, VmHWM), the bytes the C heap
// has handed out and not taken back (mallinfo2), and of those the ones SQLite holds (its
// page caches, statements and connections: sqlite3_memory_used), in bytes.
struct ProcessMemory {
    qint64 residentBytes = 0;
    qint64 peakResidentBytes = 0;
    qint64 heapInUseBytes = 0;
    qint64 sqliteBytes = 0;
};
ProcessMemory CurrentProcessMemory();
