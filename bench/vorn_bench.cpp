// The import of an aligned Vorn item report of 50,000 lines, without the
// window (check pass, search for lines already stored, then one prepared
// INSERT per line with a key drawn per line, in one transaction), paired run
// after run with a yardstick that shares no code with the product: the file
// read once, each line cut at the aligned layout's columns in plain C++, each
// value converted once into its column's type and bound by hand through the
// engine's API onto statements prepared once, with the import's per-line
// work: the search for the line among the stored ones (the same statement),
// the key from the table's key procedure, the INSERT; one transaction. It
// leaves out the import's check pass (the whole file read and checked before
// anything is written, the repeated-line check in memory) and its progress.
// Both stores are compared after each pair (count and a hash sum of every
// column). The two run in interleaved pairs; goal: the import's time within
// twice the yardstick's (half its speed), on the median of the pairs.
#include "AplicacaoBench.h"
#include "imports/vorn/ImportacaoItensVorn.h"
#include "imports/vorn/RelatorioVorn.h"
#include "common/ComandoCru.h"
#include "common/Encerramento.h"
#include "common/Plano.h"
#include "fb/Query.h"
#include "common/Pares.h"

#include <benchmark/benchmark.h>

#include <QFile>

#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

constexpr int kLinhas = 50000;

struct Dados {
    AplicacaoBench apl;
    QString arquivo;
    Dados() {
        arquivo = apl.dir.filePath(QStringLiteral("alinhado.txt"));
        QFile f(arquivo);
        f.open(QIODevice::WriteOnly);
        for (int i = 1; i <= kLinhas; ++i) {
            const QString numerada =
                QStringLiteral("%1     %2     %3/01/2011  5102  %4  10063011  %5  %6  PRODUTO %7 DESCRICAO    "
                               "%8,50  0,00  1.234,56  17,00  1,70  10,00  0,00  0,00  17,00  1,70  -0,%9")
                    .arg(i, 6, 10, QLatin1Char('0'))
                    .arg(i / 60 + 1, 6, 10, QLatin1Char('0'))
                    .arg(i % 28 + 1, 2, 10, QLatin1Char('0'))
                    .arg(100000 + i % 977)
                    .arg(i % 313)
                    .arg(i % 40 + 1)
                    .arg(i % 500)
                    .arg(i % 9000)
                    .arg(i % 90 + 10);
            f.write(vorn::LinhaAlinhada(numerada).toLatin1());
            f.write("\r\n");
        }
    }
};

Dados& dados() {
    return bench::Unico<Dados>();
}

// The same report imported again over its stored lines, replacing them:
// each line's stored copy is found by what names it (ID, page, date,
// document, item) and deleted before the line is written. Without an index
// for that search each line reads the whole table.
void BM_ImportacaoVornSubstituindo(benchmark::State& state) {
    Dados& d = dados();
    for (auto _ : state) {
        vorn::ImportacaoItensVorn imp(d.apl.db.params(), d.arquivo);
        imp.Substitui = true;
        imp.Executa();
        if (imp.Resumo.importadas != kLinhas) state.SkipWithError("import did not write every line");
    }
    state.counters["linhas"] = kLinhas;
    fb::Database db(d.apl.db.params());
    db.Open();
    bench::MostraPlano(QStringLiteral("the search for a stored line"), db, db.DefaultTransaction(),
                       QStringLiteral("SELECT FIRST 1 1 FROM AX001_ITEMS_MOV WHERE ID IS NOT DISTINCT FROM ? AND FOLHA IS "
                                      "NOT DISTINCT FROM ? AND DATA IS NOT DISTINCT FROM ? AND NUMDOC IS NOT DISTINCT "
                                      "FROM ? AND ITEM IS NOT DISTINCT FROM ?"));
    db.DefaultTransaction().Commit();
    db.Close();
}

// ---------------------------------------------------------------------------
// The yardstick.

// The aligned layout: 1-based first column, width and kind of each field,
// in the table's column order after CODIGO.
enum Tipo { Inteiro, Data, Texto, Valor };
struct Campo {
    const char* coluna;
    int inicio, largura;
    Tipo tipo;
};
constexpr Campo kLayout[] = {
    {"ID", 1, 15, Inteiro},          {"FOLHA", 16, 15, Inteiro},     {"DATA", 31, 15, Data},
    {"CFOP", 46, 15, Texto},         {"NUMDOC", 61, 15, Texto},      {"NCM", 76, 15, Texto},
    {"COD_PROD", 91, 15, Texto},     {"ITEM", 106, 15, Inteiro},     {"DESCRICAO", 123, 65, Texto},
    {"VLITEM", 188, 15, Valor},      {"VLDESCONTO", 203, 15, Valor}, {"BCICMS", 218, 15, Valor},
    {"ALIQUTIL", 233, 15, Valor},    {"ICMSINF", 248, 15, Valor},    {"BCICMSCOR", 263, 15, Valor},
    {"REDBC", 278, 15, Valor},       {"VLREDBC", 293, 15, Valor},    {"ALIQCOR", 308, 15, Valor},
    {"ICMSCALC", 323, 15, Valor},    {"DIFERENCA", 338, 15, Valor},
};
// ID, FOLHA, DATA, NUMDOC and ITEM name a line.
constexpr int kChave[] = {0, 1, 2, 4, 7};

std::string_view Aparado(std::string_view t) {
    while (!t.empty() && static_cast<unsigned char>(t.front()) <= ' ') t.remove_prefix(1);
    while (!t.empty() && static_cast<unsigned char>(t.back()) <= ' ') t.remove_suffix(1);
    return t;
}

int64_t Numero(std::string_view t) {
    int64_t v = 0;
    for (char c : t) {
        if (c < '0' || c > '9') throw std::runtime_error("número inválido: " + std::string(t));
        v = v * 10 + (c - '0');
    }
    return v;
}

// "1.234,56" or "-0,57" in thousandths.
int64_t Milesimos(std::string_view t) {
    bool negativo = false;
    if (!t.empty() && t.front() == '-') {
        negativo = true;
        t.remove_prefix(1);
    }
    int64_t v = 0;
    int casas = -1;
    for (char c : t) {
        if (c == '.') continue;
        if (c == ',') {
            casas = 0;
            continue;
        }
        if (c < '0' || c > '9') throw std::runtime_error("valor inválido: " + std::string(t));
        if (casas >= 3) continue;
        v = v * 10 + (c - '0');
        if (casas >= 0) ++casas;
    }
    for (int k = casas < 0 ? 0 : casas; k < 3; ++k) v *= 10;
    return negativo ? -v : v;
}

void Liga(bench::ComandoCru& cmd, unsigned i, const Campo& c, std::string_view t) {
    if (t.empty()) return cmd.Nulo(i);
    switch (c.tipo) {
        case Inteiro: return cmd.Inteiro(i, Numero(t));
        case Texto: return cmd.Texto(i, t);
        case Valor: return cmd.Inteiro(i, Milesimos(t));
        case Data:
            if (t.size() != 10 || t[2] != '/' || t[5] != '/') throw std::runtime_error("data inválida: " + std::string(t));
            return cmd.Data(i, int(Numero(t.substr(6, 4))), int(Numero(t.substr(3, 2))), int(Numero(t.substr(0, 2))));
    }
}

// One run; gives the lines written.
int64_t Trena(const QString& banco, const QString& arquivo) {
    bench::ConexaoCrua c(banco.toStdString(), "SYSDBA", "masterkey");
    std::string colunas = "CODIGO", marcas = "?";
    for (const Campo& x : kLayout) {
        colunas += std::string(", ") + x.coluna;
        marcas += ", ?";
    }
    bench::ComandoCru insere(c.att(), c.tra(),
                             "INSERT INTO AX001_ITEMS_MOV (" + colunas + ", CONTROLE) VALUES (" + marcas + ", NULL)");
    bench::ComandoCru procura(c.att(), c.tra(),
                              "SELECT FIRST 1 1 FROM AX001_ITEMS_MOV WHERE ID IS NOT DISTINCT FROM ? AND FOLHA IS NOT "
                              "DISTINCT FROM ? AND DATA IS NOT DISTINCT FROM ? AND NUMDOC IS NOT DISTINCT FROM ? AND "
                              "ITEM IS NOT DISTINCT FROM ?");
    bench::ComandoCru chave(c.att(), c.tra(), "EXECUTE PROCEDURE PROC_GEN_AX001_ITEMS_MOV");
    std::ifstream f(arquivo.toStdString(), std::ios::binary);
    std::string l;
    int64_t linhas = 0, repetidas = 0;
    while (std::getline(f, l)) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        if (Aparado(l).empty()) continue;
        if (l.size() != 352) throw std::runtime_error("linha fora do alinhamento");
        const std::string_view linha(l);
        for (unsigned k = 0; k < std::size(kLayout); ++k)
            Liga(insere, k + 1, kLayout[k], Aparado(linha.substr(size_t(kLayout[k].inicio - 1), size_t(kLayout[k].largura))));
        for (unsigned k = 0; k < std::size(kChave); ++k) {
            const Campo& x = kLayout[kChave[k]];
            Liga(procura, k, x, Aparado(linha.substr(size_t(x.inicio - 1), size_t(x.largura))));
        }
        if (procura.AchaLinha()) ++repetidas;
        insere.Inteiro(0, chave.ExecutaInteiro());
        insere.Executa();
        ++linhas;
    }
    if (repetidas) throw std::runtime_error("linhas já gravadas na trena");
    c.Confirma();
    return linhas;
}

// Count and a hash sum of every column but the key, after a run.
std::pair<int64_t, int64_t> Conteudo(const fb::ConnectParams& p) {
    QString soma = QStringLiteral("COALESCE(CAST(ID AS VARCHAR(20)), '~')");
    for (const Campo& x : kLayout)
        if (QLatin1String(x.coluna) != QLatin1String("ID"))
            soma += QStringLiteral(" || '|' || COALESCE(CAST(%1 AS VARCHAR(120)), '~')").arg(QLatin1String(x.coluna));
    fb::Database db(p);
    db.Open();
    fb::Query q(db);
    q.setSql(QStringLiteral("SELECT COUNT(*), SUM(MOD(HASH(%1), 1000000007)) FROM AX001_ITEMS_MOV").arg(soma));
    q.Open();
    const std::pair<int64_t, int64_t> r{q.Fields(0).AsInt64(), q.Fields(1).AsInt64()};
    q.Close();
    db.Close();
    return r;
}

void Esvazia(const fb::ConnectParams& p) {
    fb::Database db(p);
    db.Open();
    db.ExecuteImmediate(QStringLiteral("DELETE FROM AX001_ITEMS_MOV"));
    db.DefaultTransaction().Commit();
    db.Close();
}

// The stored lines of the import's last run, which the yardstick's must
// equal.
std::pair<int64_t, int64_t> doProduto{-1, -1};

// The import and the yardstick in interleaved pairs, each into the table
// emptied before it (outside the clocks).
const bool kPares = bench::RegistraPares({
    .meta = "BM_ImportacaoETrena",
    .produto = {"Importacao", [] { Esvazia(dados().apl.db.params()); },
                [] {
                    vorn::ImportacaoItensVorn imp(dados().apl.db.params(), dados().arquivo);
                    imp.Executa();
                    if (imp.Resumo.importadas != kLinhas) throw std::runtime_error("import did not write every line");
                },
                [] { doProduto = Conteudo(dados().apl.db.params()); }},
    .piso = {"Trena", [] { Esvazia(dados().apl.db.params()); },
             [] {
                 if (Trena(dados().apl.db.params().databaseName, dados().arquivo) != kLinhas)
                     throw std::runtime_error("the yardstick stopped short");
             },
             [] {
                 if (Conteudo(dados().apl.db.params()) != doProduto)
                     throw std::runtime_error("the yardstick wrote other rows than the import");
             }},
    .objetivo = 2,
    .pares = 7,
    .relogio = bench::Relogio::Parede,
});

}  // namespace

BENCHMARK(BM_ImportacaoVornSubstituindo)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

