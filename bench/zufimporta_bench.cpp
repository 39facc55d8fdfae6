// The ZUF import run over a generated extract of 100,000 lines (taxpayers
// 2012, DAEs 2722, instalment payments 2482, data lines of a table the run
// does not read, 2092, and lines of a table it never imports, 2732), without
// the window, beside a yardstick measured in the same run on a database of
// its own.
//
// The run: the file read line by line on its own connection, each line
// split and dispatched, the batch row, the writers' rows and the raw lines
// stored in one transaction, committed at the end, the listing gathered.
//
// The yardstick shares no code with the product (TrenaZuf.h). The two run in
// interleaved pairs, each on a new database; goal: the run's time within
// twice the yardstick's (half its speed), on the median of the pairs. Last,
// the same extract imported again (below).
#include "AplicacaoBench.h"
#include "TrenaZuf.h"
#include "imports/zuf/ImportacaoZuf.h"
#include "common/Encerramento.h"
#include "common/Pares.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QFile>

#include <memory>
#include <stdexcept>
#include <string>

namespace {

constexpr int kLinhas = 100000;

QByteArray Extrato() {
    QByteArray a;
    a.reserve(kLinhas * 200);
    for (int i = 0; i < kLinhas; ++i) {
        QByteArray l;
        switch (i % 5) {
            case 0:
                l = "\"2012\",\"" + QByteArray::number(100000 + i) + "\"";
                for (int k = 2; k <= 49; ++k)
                    l += k == 5 ? ",\"EMPRESA " + QByteArray::number(i) + " LTDA\"" : ",\"" + QByteArray::number(k) + "\"";
                break;
            case 1:
                l = "\"2722\",\"" + QByteArray::number(900000 + i) + "\",\"" + QByteArray::number(100000 + i) +
                    "\",\"12\",\"BANCO\",\"3/2019\",\"1\",\"05/03/2019\",\"06/03/2019\",\"0,00\",\"1145\",\"ICMS\","
                    "\"1234,56\",\"0\",\"0\",\"12,3\",\"1246,86\",\"A\",\"B\",\"C\",\"D\"";
                break;
            case 2:
                l = "\"2482\",\"P" + QByteArray::number(i) + "\"";
                for (int k = 2; k <= 22; ++k)
                    l += k == 19 ? ",\"PAGAMENTO DA PARCELA " + QByteArray::number(i) + "\"" : ",\"" + QByteArray::number(k) + "\"";
                break;
            case 3:
                l = "\"2092\",\"" + QByteArray::number(i) + "\",\"HABILITACAO\",\"01/01/2020\",\"S\"";
                break;
            default:
                l = "\"2732\",\"" + QByteArray::number(i) + "\",\"DME D'AGUA\",\"01/01/2020\",\"1234,56\"";
        }
        a += l + "\r\n";
    }
    return a;
}

// What the two sides share: the extract, the database of the side that
// runs (new before each run, outside the clock) and the rows each stored
// last.
struct Rodada {
    QByteArray extrato = Extrato();
    std::unique_ptr<AplicacaoBench> apl;
    std::unique_ptr<ImportacaoZuf> run;
    int guardadas = -1, escritas = -1;
    int avisos = 0;  // listings the run reported

    // The run's count holds its batch row as well.
    void Confere() const {
        if (guardadas >= 0 && escritas >= 0 && escritas + 1 != guardadas)
            throw std::runtime_error("the yardstick wrote " + std::to_string(escritas) + " rows, the run " +
                                     std::to_string(guardadas));
    }
};

Rodada& rodada() {
    return bench::Unico<Rodada>();
}

const bool kPares = bench::RegistraPares({
    .meta = "ImportaZufBench",
    .produto = {"Importacao",
                [] {
                    Rodada& r = rodada();
                    r.run.reset();
                    r.apl.reset();
                    r.apl = std::make_unique<AplicacaoBench>();
                    const QString arquivo = r.apl->dir.filePath(QStringLiteral("extrato.txt"));
                    QFile f(arquivo);
                    f.open(QIODevice::WriteOnly);
                    f.write(r.extrato);
                    f.close();
                    r.run = std::make_unique<ImportacaoZuf>(r.apl->db.params(), arquivo);
                    r.run->PastaResumo = r.apl->programa.path();
                    QObject::connect(r.run.get(), &ImportacaoZuf::LinhasListadas,
                                     [&r](const QStringList&, const QStringList&, int) { ++r.avisos; });
                },
                [] { rodada().run->Executa(); },
                [] {
                    Rodada& r = rodada();
                    if (!r.run->Resumo.gravada) throw std::runtime_error("the run failed: " + r.run->Resumo.falha.toStdString());
                    r.guardadas = 0;
                    for (const auto& [tabela, n] : r.run->Resumo.linhasPorTabela) r.guardadas += n;
                    r.run.reset();
                    r.apl.reset();
                    r.Confere();
                }},
    .piso = {"Trena",
             [] {
                 Rodada& r = rodada();
                 r.apl = std::make_unique<AplicacaoBench>();
                 r.apl->db.DefaultTransaction().Commit();
                 r.apl->db.Close();
             },
             [] {
                 Rodada& r = rodada();
                 r.escritas = trenazuf::Trena(r.apl->db.params().databaseName.toStdString(), r.extrato);
             },
             [] {
                 Rodada& r = rodada();
                 r.apl.reset();
                 r.Confere();
             }},
    .objetivo = 2,
    // Each side builds a new database first: seven pairs keep the run
    // within minutes on a loaded machine.
    .pares = 7,
    .relogio = bench::Relogio::Parede,
});

// ---------------------------------------------------------------------------
// The same extract again: the extract under a header with its
// identification, imported into a new database, then chosen again; the
// second run reads the file's headers, finds the identification stored and
// refuses it. The goal: the refusal, a whole run (the hold, the connection,
// the file read), in no more than 1.5 times the extract's first import,
// judged on interleaved pairs (the first import into a new database, the
// second import into the database the last first import filled).
struct DeNovo {
    QByteArray extrato = "\"1000\",\"D\",\"ZUF-BENCH\",\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\",\"8\",\"9\",\"10\",\"11\","
                         "\"12\",\"13\",\"14\",\"15\",\"16\",\"17\"\r\n" +
                         rodada().extrato;
    // The database of the next first import, and the one the last filled.
    std::unique_ptr<AplicacaoBench> nova, importada;
    std::unique_ptr<ImportacaoZuf> run;

    static QString Arquivo(AplicacaoBench& apl, const QByteArray& conteudo) {
        const QString arquivo = apl.dir.filePath(QStringLiteral("extrato.txt"));
        QFile f(arquivo);
        if (!f.open(QIODevice::WriteOnly) || f.write(conteudo) != conteudo.size())
            throw std::runtime_error("the extract cannot be written");
        return arquivo;
    }
    // A run on the database, its file beside it.
    void Cria(AplicacaoBench& apl) {
        run = std::make_unique<ImportacaoZuf>(apl.db.params(), Arquivo(apl, extrato));
        run->PastaResumo = apl.programa.path();
    }
    std::unique_ptr<AplicacaoBench> NovoBanco() {
        auto apl = std::make_unique<AplicacaoBench>();
        apl->db.DefaultTransaction().Commit();
        apl->db.Close();
        return apl;
    }
    void ConfereGravada() {
        if (!run->Resumo.gravada) throw std::runtime_error("first import: " + run->Resumo.falha.toStdString());
        run.reset();
    }
};

DeNovo& deNovo() {
    return bench::Unico<DeNovo>();
}

const bool kParesDeNovo = bench::RegistraPares({
    .meta = "ImportaZufDeNovo",
    .produto = {"DeNovo",
                [] {
                    DeNovo& d = deNovo();
                    if (!d.importada) {
                        d.importada = d.NovoBanco();
                        d.Cria(*d.importada);
                        d.run->Executa();
                        d.ConfereGravada();
                    }
                    d.Cria(*d.importada);
                },
                [] { deNovo().run->Executa(); },
                [] {
                    DeNovo& d = deNovo();
                    if (d.run->Resumo.gravada ||
                        d.run->Resumo.falha != QStringLiteral("arquivo já importado: ZUF-BENCH"))
                        throw std::runtime_error("the same extract again: " + d.run->Resumo.falha.toStdString());
                    d.run.reset();
                }},
    .piso = {"PrimeiraImportacao",
             [] {
                 DeNovo& d = deNovo();
                 d.nova = d.NovoBanco();
                 d.Cria(*d.nova);
             },
             [] { deNovo().run->Executa(); },
             [] {
                 DeNovo& d = deNovo();
                 d.ConfereGravada();
                 d.importada = std::move(d.nova);
             }},
    .objetivo = 1.5,
    .pares = 7,
    .relogio = bench::Relogio::Parede,
});

}  // namespace
