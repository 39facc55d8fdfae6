// "Importa CSV" of the unified NCM table page on an application database
// built by its schema builder, with a generated file of a header and 12,000
// codes (eight digits) with their descriptions:
// - the import as the window runs it (file read and checked whole, each code
//   looked up, the rows inserted in one transaction);
// - the limit: the same file split by hand and its rows written by one
//   prepared, parameter-bound INSERT in one transaction.
// Goal: the import runs at no less than half the speed of the limit.
#include "AplicacaoBench.h"
#include "fb/BoundCommand.h"
#include "registers/TFrCadNcm.h"
#include "text/Cp1252.h"
#include "common/Encerramento.h"

#include <QFile>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct Base : AplicacaoBench {
    QString arquivo;
    QByteArray conteudo;
    std::unique_ptr<TFrCadNcm> janela;
    Base() {
        dm.AtribuiDb(&db, &db.DefaultTransaction());
        dmarquivosapl = &dm;
        conteudo = "CODIGO|DESCRICAO\r\n";
        for (int i = 0; i < 12000; ++i)
            conteudo += text::Cp1252::encode(QString::number(10000000 + i * 7) +
                                              QStringLiteral("|Descrição do código %1 da tabela").arg(i)) +
                        "\r\n";
        arquivo = QDir(dir.path()).filePath(QStringLiteral("Exporta_CAD_NCM_UNIFIC.csv"));
        QFile f(arquivo);
        f.open(QIODevice::WriteOnly);
        f.write(conteudo);
        f.close();
        janela = std::make_unique<TFrCadNcm>();
    }
    void Esvazia() {
        db.ExecuteImmediate(QStringLiteral("DELETE FROM AA0129NCM_CADNCM"));
        db.DefaultTransaction().CommitRetaining();
    }
    int Linhas() {
        fb::Query q(db, &db.DefaultTransaction());
        q.setSql(QStringLiteral("SELECT COUNT(*) FROM AA0129NCM_CADNCM"));
        q.Open();
        return q.Fields(0).AsInteger();
    }
};

Base& base() {
    return bench::Unico<Base>();
}

void ImportaPelaPagina(benchmark::State& state) {
    Base& b = base();
    for (auto _ : state) {
        state.PauseTiming();
        b.Esvazia();
        b.dialogos.clear();
        b.dialogos.answerOpenFile(b.arquivo);
        state.ResumeTiming();
        b.janela->Button40Click();
        state.PauseTiming();
        if (b.Linhas() != 12000) state.SkipWithError("the codes did not all come in");
        state.ResumeTiming();
    }
    state.counters["linhas"] = 12000;
}
BENCHMARK(ImportaPelaPagina)->Unit(benchmark::kMillisecond)->Iterations(3);

void LimiteInsertPreparado(benchmark::State& state) {
    Base& b = base();
    for (auto _ : state) {
        state.PauseTiming();
        b.Esvazia();
        state.ResumeTiming();
        QFile f(b.arquivo);
        f.open(QIODevice::ReadOnly);
        const QByteArray bytes = f.readAll();
        fb::Transaction tr(b.db);
        tr.StartTransaction();
        fb::BoundCommand insere(b.db, tr, QStringLiteral("INSERT INTO AA0129NCM_CADNCM (CODIGO, DESCRICAO) VALUES (?, ?)"));
        qsizetype inicio = bytes.indexOf('\n') + 1;  // after the header
        while (inicio < bytes.size()) {
            const qsizetype fim = bytes.indexOf('\n', inicio);
            const QString linha = text::Cp1252::decode(bytes.constData() + inicio, fim - 1 - inicio);
            inicio = fim + 1;
            const QStringList c = linha.split(QLatin1Char('|'));
            insere.Execute({fb::Value(c.at(0)), fb::Value(c.at(1))});
        }
        tr.Commit();
    }
    state.counters["linhas"] = 12000;
}
BENCHMARK(LimiteInsertPreparado)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
