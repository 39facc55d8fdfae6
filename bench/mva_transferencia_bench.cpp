// The MVA transfer file on an application database built by its schema
// builder, with a generated vigency of 10 groups, 100 subgroups and 2,000
// items, each with four subitems, three NCM rows and one CEST row (18,111
// lines):
// - the reading as "Obtem TXT" runs it (the worker reading and checking the
//   whole file, then every row with its key from the key procedure, the
//   generators set, one transaction);
// - the limit: the same file split into fields by hand and its rows written
//   by prepared, parameter-bound inserts with keys counted in memory, in one
//   transaction;
// - the writing of that vigency by "Passa TXT", in lines per second.
// Goal: the reading runs at no less than half the speed of the limit.
#include "AplicacaoBench.h"
#include "common/IniAplicacao.h"
#include "fb/BoundCommand.h"
#include "fb/Query.h"
#include "ini/IniFile.h"
#include "registers/Dmodarquivoscomum.h"
#include "registers/TFrCadastrosApl2.h"
#include "text/Cp1252.h"
#include "ui/DBGrid.h"
#include "common/Encerramento.h"

#include <QFile>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

const char* const kTabelas[] = {"AA0140MVA_VIGENCIA", "AA0141MVA_GR",       "AA0142MVA_SUBGR",  "AA0143MVA_ITENS",
                                "AA0144MVA_SUBITENS", "AA0145MVA_IT_NCM",   "AA0146MVA_IT_CEST"};
constexpr int kLinhas = 1 + 10 + 100 + 2000 * 9;

struct Base : AplicacaoBench {
    QString arquivo;
    QByteArray conteudo;
    std::unique_ptr<ini::IniFile> ini;
    TdmarquivosComum comum;
    Base() {
        dm.AtribuiDb(&db, &db.DefaultTransaction());
        dmarquivosapl = &dm;
        dmarquivosComum = &comum;
        ini = std::make_unique<ini::IniFile>(QDir(programa.path()).filePath(QStringLiteral("Brevanton2.cfg")));
        IniAplicacao = ini.get();
        QStringList linhas{QStringLiteral("0001|1|1|01/01/2020||TABELA GERADA")};
        int item = 0, subitem = 0, ncm = 0;
        for (int g = 1; g <= 10; ++g) {
            linhas << QStringLiteral("0002|%1|1|GRUPO %1|%1").arg(g);
            for (int s = 1; s <= 10; ++s) {
                const int sg = (g - 1) * 10 + s;
                linhas << QStringLiteral("0003|%1|%2|SUBGRUPO %1|%2.%3").arg(sg).arg(g).arg(s);
                for (int i = 1; i <= 20; ++i) {
                    ++item;
                    linhas << QStringLiteral("0004|%1|%2|ITEM %1 DE DESCRIÇÃO MAIS LONGA|%3.%4.%5|2201 2202 2203")
                                  .arg(item).arg(sg).arg(g).arg(s).arg(i);
                    for (const char* mva : {"40,5", "35,25", "30", "71,78"})
                        linhas << QStringLiteral("0005|%1|%2|Com Alíquota de x%|%3.%4.%5|%6")
                                      .arg(++subitem).arg(item).arg(g).arg(s).arg(i).arg(QLatin1String(mva));
                    for (int n = 0; n < 3; ++n) linhas << QStringLiteral("0006|%1|%2|2201.%3||").arg(++ncm).arg(item).arg(n);
                    linhas << QStringLiteral("0007|%1|%2|0300100|OBS|1").arg(item).arg(item);
                }
            }
        }
        for (const QString& l : linhas) conteudo += text::Cp1252::encode(l) + "\r\n";
        arquivo = QDir(dir.path()).filePath(QStringLiteral("ExportaCadMvaApl_2020.TXT"));
        QFile f(arquivo);
        f.open(QIODevice::WriteOnly);
        f.write(conteudo);
        f.close();
    }
    void Esvazia() {
        for (int i = 6; i >= 0; --i) db.ExecuteImmediate(QStringLiteral("DELETE FROM ") + QLatin1String(kTabelas[i]));
        db.DefaultTransaction().CommitRetaining();
    }
    int Conta(const char* tabela) {
        fb::Query q(db, &db.DefaultTransaction());
        q.setSql(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(tabela));
        q.Open();
        return q.Fields(0).AsInteger();
    }
};

Base& base() {
    return bench::Unico<Base>();
}

void LeituraObtemTxt(benchmark::State& state) {
    Base& b = base();
    for (auto _ : state) {
        state.PauseTiming();
        b.Esvazia();
        b.dialogos.clear();
        b.dialogos.answerOpenFile(b.arquivo);
        state.ResumeTiming();
        if (!b.comum.ImportaCadMvaApl(1)) state.SkipWithError("the file was not read");
        state.PauseTiming();
        if (b.Conta("AA0144MVA_SUBITENS") != 8000) state.SkipWithError("the subitems did not all come in");
        state.ResumeTiming();
    }
    state.counters["linhas/s"] = benchmark::Counter(double(kLinhas), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(LeituraObtemTxt)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// The limit: split by hand, one prepared INSERT per table, keys counted,
// one transaction.
void LimiteInsertsPreparados(benchmark::State& state) {
    Base& b = base();
    const char* colunas[] = {"CODIGO, DATA_INICIO, DATA_FIM, DESCRICAO",
                             "CODIGO, CODVIGENCIA, DESCRICAO, ITEM_ANEXO1",
                             "CODIGO, CODGRUPO, DESCRICAO, ITEM_ANEXO1",
                             "CODIGO, CODSUBGRUPO, DESCRICAO, ITEM_ANEXO1, NCM_ANEXO1",
                             "CODIGO, CODITEM, DESCRICAO, ITEM_ANEXO1, MVA",
                             "CODIGO, CODITEM, NCM, ITEM_ANEXO1, CONTROLE",
                             "CODIGO, CODITEM, CEST, OBS, CONTROLE"};
    const int pais[] = {-1, 0, 1, 2, 3, 3, 3};
    for (auto _ : state) {
        state.PauseTiming();
        b.Esvazia();
        state.ResumeTiming();
        fb::Transaction tr(b.db);
        tr.StartTransaction();
        std::vector<std::unique_ptr<fb::BoundCommand>> cmds;
        for (int t = 0; t < 7; ++t) {
            const int n = int(QString::fromLatin1(colunas[t]).count(QLatin1Char(','))) + 1;
            QStringList marcas;
            for (int i = 0; i < n; ++i) marcas << QStringLiteral("?");
            cmds.push_back(std::make_unique<fb::BoundCommand>(
                b.db, tr,
                QStringLiteral("INSERT INTO ") + QLatin1String(kTabelas[t]) + QStringLiteral(" (") +
                    QLatin1String(colunas[t]) + QStringLiteral(") VALUES (") + marcas.join(QLatin1Char(',')) +
                    QLatin1Char(')')));
        }
        int64_t chave[7] = {}, ultimo[4] = {};
        const auto texto = [](const QString& s) { return s.isEmpty() ? fb::Value() : fb::Value(s); };
        qsizetype inicio = 0;
        while (inicio < b.conteudo.size()) {
            const qsizetype fim = b.conteudo.indexOf('\n', inicio);
            const QString linha = text::Cp1252::decode(b.conteudo.constData() + inicio, fim - 1 - inicio);
            inicio = fim + 1;
            const QStringList c = linha.split(QLatin1Char('|'));
            const int tipo = c.at(0).toInt() - 1;
            const int64_t codigo = ++chave[tipo];
            std::vector<fb::Value> v{fb::Value(codigo)};
            if (pais[tipo] >= 0) v.push_back(fb::Value(ultimo[pais[tipo]]));
            if (tipo == 0) {
                v.push_back(fb::Value(QDate(2020, 1, 1)));
                v.push_back(fb::Value());
                v.push_back(texto(c.at(5)));
            } else {
                for (int i = 3; i < c.size(); ++i) {
                    if (i == 5 && tipo == 4) v.push_back(fb::Value(QString(c.at(i)).replace(',', '.').toDouble()));
                    else if (i == 5 && tipo > 4) v.push_back(c.at(i).isEmpty() ? fb::Value() : fb::Value(int64_t(c.at(i).toInt())));
                    else v.push_back(texto(c.at(i)));
                }
            }
            cmds[size_t(tipo)]->Execute(v);
            if (tipo < 4) ultimo[tipo] = codigo;
        }
        cmds.clear();
        tr.Commit();
    }
    state.counters["linhas/s"] = benchmark::Counter(double(kLinhas), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(LimiteInsertsPreparados)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// "Passa TXT" of the vigency read above.
void EscritaPassaTxt(benchmark::State& state) {
    Base& b = base();
    b.Esvazia();
    b.dialogos.clear();
    b.dialogos.answerOpenFile(b.arquivo);
    b.comum.ImportaCadMvaApl(1);
    TFrCadastrosApl2 w;
    w.MostraVigenciasMva(QString());
    const QString saida = QDir(b.dir.path()).filePath(QStringLiteral("saida.TXT"));
    for (auto _ : state) {
        b.dialogos.clear();
        b.dialogos.answerSaveFile(saida).answerNo();
        w.ExportaCadMvaApl(QStringLiteral("2020"));
    }
    state.counters["linhas/s"] = benchmark::Counter(double(kLinhas), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(EscritaPassaTxt)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

}  // namespace
