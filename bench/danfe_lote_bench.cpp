// The DANFE printer's batch of one file of many notes: the file read
// (LoadFromFile), the set printed as one document ("conjunto": Imprimir,
// the preview) and its PDF saved as "Salvar PDF" saves it, in a process of
// its own for each size, which reports its time, its pages and the peak of
// its resident memory (VmHWM). The file is made of a real authorised note
// of the corpus (BREVANTON_BENCH_DANFE_NOTA names another), copied with its
// number and key changed for each copy (check digit recomputed), under one
// root element.
//
// Goals: the batch of the larger size (BREVANTON_BENCH_DANFE_LOTES, "400,1600"
// by default) within 0.05 MB a note of the smaller one's peak; one page a
// note and the PDF with every page (pdfinfo). Judged on the median of the
// rounds (BREVANTON_BENCH_DANFE_RODADAS, 1).
#include "Rodadas.h"
#include "common/Encerramento.h"
#include "common/FilhoDeSi.h"
#include "common/Meta.h"
#include "common/Pares.h"
#include "report/Preview.h"
#include "tools/danfe/nfe/LmqNFeDocumento.h"
#include "tools/danfe/nfe/LmqNFeNotasFiscais.h"
#include "tools/danfe/report/LmqNFeDANFeRL.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdio>
#include <stdexcept>
#include <string>

namespace {

QString NotaDoCorpus() {
    return qEnvironmentVariable("BREVANTON_BENCH_DANFE_NOTA",
                                QStringLiteral("/work/shared/corpus/nfe/06_35260632409620000175550010000047661421415064-procNFe.xml"));
}

QList<int> Lotes() {
    QList<int> t;
    for (const QString& v : qEnvironmentVariable("BREVANTON_BENCH_DANFE_LOTES", QStringLiteral("400,1600"))
                                .split(QLatin1Char(','), Qt::SkipEmptyParts))
        t << v.trimmed().toInt();
    if (t.size() != 2 || t[0] < 10 || t[1] <= t[0])
        throw std::runtime_error("BREVANTON_BENCH_DANFE_LOTES: two sizes, the smaller first, of 10 notes or more");
    return t;
}

// The key's check digit: module 11 over the 43 digits, weights 2..9 from
// the right.
QChar DigitoChave(const QString& chave43) {
    int soma = 0, peso = 2;
    for (qsizetype i = chave43.size() - 1; i >= 0; --i) {
        soma += chave43.at(i).digitValue() * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    return QChar(u'0' + (resto < 2 ? 0 : 11 - resto));
}

// A file of `notas` copies of the note, each with a number and a key of
// its own.
void GeraLote(const QString& caminho, int notas) {
    QFile origem(NotaDoCorpus());
    if (!origem.open(QIODevice::ReadOnly)) throw std::runtime_error("the corpus note cannot be read");
    QString nota = QString::fromUtf8(origem.readAll());
    nota.remove(QRegularExpression(QStringLiteral("^\\s*<\\?xml[^>]*\\?>")));
    const auto m = QRegularExpression(QStringLiteral("Id=\"NFe(\\d{44})\"")).match(nota);
    if (!m.hasMatch()) throw std::runtime_error("the corpus note has no key");
    const QString chave = m.captured(1);
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw std::runtime_error("the batch cannot be written");
    f.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?><lote>");
    for (int i = 1; i <= notas; ++i) {
        // cUF, AAMM, CNPJ, mod, série (25 digits), the number (9), then
        // tpEmis and cNF (9) and the check digit.
        const QString sem = chave.left(25) + QString::number(i).rightJustified(9, QLatin1Char('0')) + chave.mid(34, 9);
        const QString nova = sem + DigitoChave(sem);
        QString copia = nota;
        copia.replace(chave, nova);
        copia.replace(QRegularExpression(QStringLiteral("<nNF>\\d+</nNF>")), QStringLiteral("<nNF>%1</nNF>").arg(i));
        copia.replace(QRegularExpression(QStringLiteral("<cDV>\\d</cDV>")), QStringLiteral("<cDV>%1</cDV>").arg(nova.right(1)));
        f.write(copia.toUtf8());
    }
    f.write("</lote>");
    if (!f.flush()) throw std::runtime_error("the batch cannot be written");
}

long long PicoKb() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& l : f.readAll().split('\n'))
        if (l.startsWith("VmHWM:")) return l.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// The preview the batch opens, answered as a user who presses "Salvar PDF".
class SalvaPdf : public report::Previews {
public:
    explicit SalvaPdf(QString arquivo) : arquivo_(std::move(arquivo)) {}
    void Show(const report::Document& doc) override {
        paginas = doc.pageCount();
        if (!doc.writePdf(arquivo_, &erro) && erro.isEmpty()) erro = QStringLiteral("o PDF não foi gravado");
    }
    int paginas = 0;
    QString erro;

private:
    QString arquivo_;
};

// The process of one batch.
int Filho() {
    const QString lote = qEnvironmentVariable("BREVANTON_DANFE_LOTE_ARQUIVO");
    const QString pdf = qEnvironmentVariable("BREVANTON_DANFE_LOTE_PDF");
    QString falha;
    int notas = 0, paginas = 0;
    long long picoLeitura = 0;
    QElapsedTimer t;
    t.start();
    try {
        lumarquete::TLmqNFe nfe;
        lumarquete::TLmqNFeDANFeRL danfe;
        danfe.MostraPreview = true;
        nfe.SetDANFE(&danfe);
        SalvaPdf previa(pdf);
        report::PreviewsScope escopo(previa);
        lumarquete::TNotasFiscais& conjunto = nfe.NotasFiscais();
        conjunto.LoadFromFile(lote);
        notas = conjunto.Count();
        picoLeitura = PicoKb();
        conjunto.Imprimir();
        paginas = previa.paginas;
        falha = previa.erro;
    } catch (const std::exception& e) {
        falha = QString::fromUtf8(e.what());
    }
    const double segundos = double(t.nsecsElapsed()) / 1e9;
    std::printf("RESULTADO %.3f %lld %d %d %lld\n", segundos, PicoKb(), notas, paginas, picoLeitura);
    if (!falha.isEmpty()) std::printf("FALHA %s\n", falha.toUtf8().constData());
    std::fflush(stdout);
    return falha.isEmpty() ? 0 : 1;
}

struct Medida {
    double segundos = 0, picoMb = 0, picoLeituraMb = 0;
    int notas = 0, paginas = 0, paginasPdf = 0;
};

int PaginasDoPdf(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    if (!p.waitForFinished(120000)) return -1;
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(QString::fromUtf8(p.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

Medida Roda(const QString& lote, const QString& pasta) {
    const QString pdf = pasta + QStringLiteral("/lote.pdf");
    QFile::remove(pdf);
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("BREVANTON_DANFE_LOTE_ARQUIVO"), lote);
    env.insert(QStringLiteral("BREVANTON_DANFE_LOTE_PDF"), pdf);
    bench::RodaASiMesmo(p, env, QProcess::SeparateChannels);
    Medida m;
    bool achou = false;
    for (const QString& linha : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        if (linha.startsWith(QLatin1String("FALHA "))) throw std::runtime_error(linha.mid(6).toStdString());
        if (!linha.startsWith(QLatin1String("RESULTADO "))) continue;
        const QStringList c = linha.mid(10).split(QLatin1Char(' '));
        m.segundos = c.value(0).toDouble();
        m.picoMb = c.value(1).toDouble() / 1024.0;
        m.notas = c.value(2).toInt();
        m.paginas = c.value(3).toInt();
        m.picoLeituraMb = c.value(4).toDouble() / 1024.0;
        achou = true;
    }
    if (!achou || p.exitCode() != 0)
        throw std::runtime_error("the batch ended (exit " + std::to_string(p.exitCode()) + ") without its figures");
    m.paginasPdf = PaginasDoPdf(pdf);
    QFile::remove(pdf);
    return m;
}

void Lote(benchmark::State& state) {
    bench::Rodadas porNota, paginas;
    try {
        const QList<int> t = Lotes();
        QTemporaryDir pasta(QDir::tempPath() + QStringLiteral("/brevanton-bench-danfe-lote-XXXXXX"));
        const QString menor = pasta.filePath(QStringLiteral("menor.xml")), maior = pasta.filePath(QStringLiteral("maior.xml"));
        GeraLote(menor, t[0]);
        GeraLote(maior, t[1]);
        std::printf("files of %d and %d notes: %.1f MB and %.1f MB\n", t[0], t[1], double(QFile(menor).size()) / 1048576.0,
                    double(QFile(maior).size()) / 1048576.0);
        const int rodadas = std::max(1, qEnvironmentVariableIntValue("BREVANTON_BENCH_DANFE_RODADAS"));
        for (auto _ : state) {
            for (int i = 0; i < rodadas && !bench::Interrompido(); ++i) {
                const Medida a = Roda(menor, pasta.path());
                const Medida b = Roda(maior, pasta.path());
                for (const Medida& m : {a, b})
                    std::printf("%d notes: %d pages, PDF of %d pages, %.1f s, peak %.0f MB (%.0f MB when read)\n", m.notas,
                                m.paginas, m.paginasPdf, m.segundos, m.picoMb, m.picoLeituraMb);
                const double mbPorNota = (b.picoMb - a.picoMb) / double(t[1] - t[0]);
                std::printf("round %d: %.4f MB a note more\n", i + 1, mbPorNota);
                std::fflush(stdout);
                porNota.Anota(mbPorNota);
                // Pages other than one a note, in the document or its PDF.
                paginas.Anota(double(std::abs(a.paginas - a.notas) + std::abs(a.paginasPdf - a.notas) +
                                     std::abs(b.paginas - b.notas) + std::abs(b.paginasPdf - b.notas)));
            }
            if (bench::Interrompido()) {
                porNota.Interrompe();
                paginas.Interrompe();
                state.SkipWithError("stopped by a signal");
            }
        }
    } catch (const std::exception& e) {
        if (bench::Interrompido()) {
            porNota.Interrompe();
            paginas.Interrompe();
        }
        state.SkipWithError(e.what());
    }
    porNota.Meta("DanfeLote/MemoriaPorNota", "MB a note", bench::Sentido::NoMaximo, 0.05, "larger batch over the smaller");
    paginas.Meta("DanfeLote/PaginasForaDeUmaPorNota", "pages", bench::Sentido::NoMaximo, 0.0,
                 "document and PDF, both batches");
}
BENCHMARK(Lote)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsSet("BREVANTON_DANFE_LOTE_ARQUIVO")) {
        QApplication app(argc, argv);
        return Filho();
    }
    bench::InstalaInterrupcao();
    QApplication app(argc, argv);
    return bench::RodaOPrograma(&argc, argv);
}
