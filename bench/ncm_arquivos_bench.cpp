// The NCM tables text file import of the NCM register window on an
// application database built by its schema builder, with a generated file of
// 15,000 lines (10 sections, 100 chapters, 500 positions, 1,000 and 1,200
// sub-positions, 2,190 items, 10,000 sub-items):
// - the import as the window runs it ("Importa", questions answered, the
//   worker reading, checking, emptying, inserting and setting the
//   generators);
// - the limit: the same file split into fields by hand and its rows written
//   by prepared, parameter-bound inserts in one transaction after the same
//   emptying.
// Goal: the import runs at no less than half the speed of the limit.
#include "AplicacaoBench.h"
#include "db/application/NcmArquivos.h"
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
        // Every level's parent key cycles over the level above.
        QStringList linhas;
        const auto nivel = [&linhas](const char* codigo, int n, int pais, int digitos) {
            for (int i = 1; i <= n; ++i)
                linhas << QString::fromLatin1(codigo) + QStringLiteral("|%1|%2|%3|Descrição do registro %1 do nível")
                                                              .arg(i)
                                                              .arg(1 + i % pais)
                                                              .arg(QString::number(i).rightJustified(digitos, '0'));
        };
        for (int i = 1; i <= 10; ++i)
            linhas << QStringLiteral("00001|%1|S%1|SEÇÃO %1|%2|%3").arg(i).arg(i * 9 - 8).arg(i * 9);
        nivel("00002", 100, 10, 2);
        nivel("00003", 500, 100, 4);
        nivel("00004", 1000, 500, 5);
        nivel("00005", 1200, 1000, 6);
        nivel("00006", 2190, 1200, 7);
        nivel("00007", 10000, 2190, 8);
        for (const QString& l : linhas) conteudo += text::Cp1252::encode(l) + "\r\n";
        arquivo = QDir(dir.path()).filePath(QStringLiteral("NOVO_NCM_TABELAS_COMPLETO.TXT"));
        QFile f(arquivo);
        f.open(QIODevice::WriteOnly);
        f.write(conteudo);
        f.close();
        janela = std::make_unique<TFrCadNcm>();
    }
    int Subitens() {
        fb::Query q(db, &db.DefaultTransaction());
        q.setSql(QStringLiteral("SELECT COUNT(*) FROM AA0125NCM_SUBITENS"));
        q.Open();
        return q.Fields(0).AsInteger();
    }
};

Base& base() {
    return bench::Unico<Base>();
}

void ImportaPelaJanela(benchmark::State& state) {
    Base& b = base();
    for (auto _ : state) {
        b.dialogos.clear();
        b.dialogos.answerYes().answerYes().answerOpenFile(b.arquivo).answerYes();
        b.janela->Button13Click();
        state.PauseTiming();
        if (b.Subitens() != 10000) state.SkipWithError("the sub-items did not all come in");
        state.ResumeTiming();
    }
    state.counters["linhas"] = 15000;
}
BENCHMARK(ImportaPelaJanela)->Unit(benchmark::kMillisecond)->Iterations(3);

// The limit: split by hand, one prepared INSERT per table, one transaction.
void LimiteInsertsPreparados(benchmark::State& state) {
    Base& b = base();
    const QStringList& tabelas = NcmArquivos::TabelasArvore();
    for (auto _ : state) {
        fb::Transaction tr(b.db);
        tr.StartTransaction();
        for (const QString& t : tabelas) b.db.ExecuteImmediate(QStringLiteral("DELETE FROM ") + t, &tr);
        std::vector<std::unique_ptr<fb::BoundCommand>> cmds;
        cmds.push_back(std::make_unique<fb::BoundCommand>(
            b.db, tr,
            QStringLiteral("INSERT INTO AA0120NCM_SECOES (CODIGO, ABREVIADO, DESCRICAO, CAPITULO_INI, CAPITULO_FIM) "
                           "VALUES (?, ?, ?, ?, ?)")));
        const char* pais[] = {"COD_SECAO", "COD_CAPITULO", "COD_POSICAO", "COD_SUBPOSIC_5", "COD_SUBPOSIC_6", "COD_ITEM"};
        for (int i = 1; i < 7; ++i)
            cmds.push_back(std::make_unique<fb::BoundCommand>(
                b.db, tr,
                QStringLiteral("INSERT INTO ") + tabelas.at(i) + QStringLiteral(" (CODIGO, ") +
                    QLatin1String(pais[i - 1]) + QStringLiteral(", COD_NCM, DESCRICAO) VALUES (?, ?, ?, ?)")));
        qsizetype inicio = 0;
        while (inicio < b.conteudo.size()) {
            qsizetype fim = b.conteudo.indexOf('\n', inicio);
            const QString linha = text::Cp1252::decode(b.conteudo.constData() + inicio, fim - 1 - inicio);
            inicio = fim + 1;
            const QStringList c = linha.split(QLatin1Char('|'));
            const int tipo = c.at(0).toInt() - 1;
            std::vector<fb::Value> v;
            if (tipo == 0)
                v = {fb::Value(int64_t(c.at(1).toInt())), fb::Value(c.at(2)), fb::Value(c.at(3)),
                     fb::Value(int64_t(c.at(4).toInt())), fb::Value(int64_t(c.at(5).toInt()))};
            else
                v = {fb::Value(int64_t(c.at(1).toInt())), fb::Value(int64_t(c.at(2).toInt())), fb::Value(c.at(3)),
                     fb::Value(c.at(4))};
            cmds[size_t(tipo)]->Execute(v);
        }
        tr.Commit();
    }
    state.counters["linhas"] = 15000;
}
BENCHMARK(LimiteInsertsPreparados)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
