#include "core/foods/CsvDriver.h"

// --- Importing ----------------------------------------------------------------------------

bool StartCsvImport(CTextFile& file, const QString& path, const char* importingText,
                    ICsvProgress* progress) {
    qint64 size = 0;
    if (!OpenCsvForImport(file, path, &size))
        return false;
    if (progress)
        progress->Start(CsvText(CsvMsg::ImportTitle), CsvText(importingText), size);
    return true;
}

CCsvImporter::CCsvImporter(CDietDb& db, const CsvImportForm& form, const QString& path, int option,
                           ICsvProgress* progress)
    : m_db(db), m_option(option), m_progress(progress), m_batch(db),
      m_categories(db, form.categories, path), m_form(form) {}

CsvImportResult CCsvImporter::Run(CTextFile& file) {
    m_result.opened = true;
    QString text;
    qint64 bytes = 0;
    qint64 done = 0;
    int n = 0;
    bool started = false;
    bool tooLong = false;
    while (ReadWholeLine(file, text, bytes, tooLong)) {
        ++n;
        done += bytes;
        ++m_result.linesRead;
        CsvLineOutcome outcome = CsvLineOutcome::Skipped;
        if (started && tooLong) {
            LineTooLong(text);
            outcome = Reject(CsvMsg::LineTooLong, n);
        } else if (started) {
            outcome = ImportLine(text, n);
        } else {
            started = !tooLong && IsMarkerLine(text);
        }
        if (m_progress)
            m_progress->SetPos(done);
        if (m_categories.TakeImagesOverLimit())
            Say(CsvMsg::ImagesOverLimit, {});
        if (outcome == CsvLineOutcome::End || outcome == CsvLineOutcome::Stop)
            break;
        if (m_form.commitAfterAnyLine && m_batch.Due())
            Commit();
        if (CommitFailed()) {
            m_result.stopped = true;
            break;
        }
        if (m_progress && m_progress->Cancelled()) {
            m_result.cancelled = true;
            Say(CsvMsg::ImportCancelled, {});
            break;
        }
        if (outcome == CsvLineOutcome::Error && m_result.errors > CsvMaxErrors) {
            m_result.stopped = true;
            Say(CsvMsg::TooManyErrors, {});
            break;
        }
    }
    Finish(file);
    return m_result;
}

bool CCsvImporter::ReadWholeLine(CTextFile& file, QString& text, qint64& bytes, bool& tooLong) {
    int pieceBytes = 0;
    tooLong = false;
    if (!file.ReadLine(text, false, &pieceBytes))
        return false;
    bytes = pieceBytes;
    // A piece that ends without the line end was cut by the reader, unless the file ends
    // there. A line of exactly the limit leaves only its line end for the next piece.
    bool ended = text.endsWith(QLatin1Char('\n'));
    QString piece;
    while (!ended && file.ReadLine(piece, false, &pieceBytes)) {
        bytes += pieceBytes;
        ended = piece.endsWith(QLatin1Char('\n'));
        if (piece != QLatin1String("\n"))
            tooLong = true;
    }
    return true;
}

bool CCsvImporter::IsMarkerLine(const QString& text) const {
    CCsvFieldReader reader(text);
    QString first;
    return reader.Next(first) && first.contains(QLatin1String(m_form.marker));
}

void CCsvImporter::Finish(CTextFile& file) {
    const bool readError = file.HadReadError();
    file.Close();
    Commit();
    if (readError)
        CsvSay(m_progress, CsvText(CsvMsg::CannotReadFile));
    m_result.imported = m_batch.Imported();
    m_result.existing = m_batch.Replaced() + m_skippedExisting;
    CsvSay(m_progress, ImportReport(m_form.noun, m_option, m_result.imported, m_result.existing));
}

void CCsvImporter::Commit() {
    if (m_batch.Failed())
        return;
    if (!m_batch.Commit(m_progress))
        CommitLost();
}

void CCsvImporter::Say(const char* format, std::initializer_list<QString> args) {
    Commit();
    if (!CommitFailed())
        CsvSay(m_progress, format, args);
}

CsvLineOutcome CCsvImporter::Reject(const char* format, std::initializer_list<QString> args) {
    Say(format, args);
    ++m_result.errors;
    LineRefused();
    return CsvLineOutcome::Error;
}

CsvLineOutcome CCsvImporter::Reject(const char* format, int n) {
    return Reject(format, {QString::number(n)});
}

CsvLineOutcome CCsvImporter::TooFewFields(int fields, int n) {
    if (fields <= 2) {
        LineRefused();
        return CsvLineOutcome::Skipped;
    }
    return Reject(CsvMsg::InvalidFieldCount, {QString::number(fields), QString::number(n)});
}

CsvLineOutcome CCsvImporter::Stop(const char* format, int n, const char* closing) {
    Say(format, {QString::number(n)});
    Say(closing, {});
    m_result.stopped = true;
    return CsvLineOutcome::Stop;
}

bool CCsvImporter::RecordStarts(CCsvFieldReader& reader, QString& second, CsvLineOutcome& outcome) {
    QString first;
    outcome = CsvLineOutcome::Skipped;
    if (!reader.Next(first))
        return false;
    if (first.contains(QLatin1String(CsvEndMarker))) {
        outcome = CsvLineOutcome::End;
        return false;
    }
    if (first.isEmpty() || first.contains(QLatin1String("NDB_No")))
        return false;
    return reader.Next(second) && !second.isEmpty();
}

// --- Exporting ----------------------------------------------------------------------------

int ExportCsv(CDietDb& db, const CsvExportForm& form, const std::vector<int>& positions,
              const QString& path, ICsvProgress* progress, const CsvRecordWriter& write) {
    CCsvExportFile out;
    if (!out.Open(path))
        return -1;
    if (progress)
        progress->Start(CsvText(CsvMsg::ExportTitle), CsvText(form.exportingText),
                        qint64(positions.size()));
    out.Line(QString::fromLatin1(form.marker));
    out.Line(form.header);
    // Read after the file is begun: a damaged category is reported only for an export
    // that is really under way.
    const CExportCategories categories(db, form.categories);
    int written = 0;
    for (size_t i = 0; i < positions.size() && !out.Failed(); ++i) {
        if (write(categories, positions[i], int(i), out))
            ++written;
        if (progress) {
            progress->SetPos(qint64(i) + 1);
            if (progress->Cancelled()) {
                CsvSay(progress, CsvText(CsvMsg::ExportCancelled));
                break;
            }
        }
    }
    out.Line(QString::fromLatin1(CsvEndMarker));
    if (!out.Close(progress))
        return -1;
    CsvSay(progress, form.exported, {QString::number(written)});
    return written;
}
