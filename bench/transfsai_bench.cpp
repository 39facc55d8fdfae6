// The transfer of imported output notes into a fresh audit database, beside
// its yardstick in the same run: the same rows inserted by statements
// prepared once, with bound values, in the transfer's unit form (a savepoint
// per note, a commit every 300 notes).
//
// The store holds sales of the establishment to 100 customers over 60
// products (all new to the audit), in three years: 1,000 notes of one item
// (2022), 1,000 of ten (2023) and 100 of a hundred (2024); each run takes one
// year. The transfer writes the headers, items, 100 register rows, 60
// products and 60 taxation rows. Every iteration starts from a copy of the
// same database, with forced writes on (as the program keeps its audit
// databases) or off (second argument 0). Goal: the transfer takes at most
// 1.5 times the yardstick's time, and 1.3 times with forced writes off at 1
// and 10 items a note; each goal prints its GOAL line.
#include "db/audit/TIbTabFiscal.h"
#include "db/query/Tdmarquivos.h"
#include "db/schema/SchemaBuilder.h"
#include "editors/TransfereXmlNotaSai.h"
#include "fb/Query.h"
#include "imports/nfe/Tdmxmlfb2.h"
#include "db/xmlstore/VarDbImpXML2.h"
#include "ui/ScriptedDialogs.h"
#include "common/ComandoCru.h"
#include "common/Meta.h"
#include "common/Encerramento.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The notes of each size: items per note, year, first note, number of notes.
struct Grupo {
    int itens, ano, primeira, notas;
};
constexpr Grupo kGrupos[] = {{1, 2022, 1, 1000}, {10, 2023, 1001, 1000}, {100, 2024, 2001, 100}};
const Grupo& GrupoDe(int itens) {
    for (const Grupo& g : kGrupos)
        if (g.itens == itens) return g;
    return kGrupos[0];
}
constexpr int kClientes = 100;
constexpr int kProdutos = 60;
constexpr int kNotasPorConfirmacao = 300;

struct Base {
    QTemporaryDir dir{QDir::tempPath() + "/brevanton-bench-XXXXXX"};
    bool ok = false;
    int copia = 0;
    Base() {
        qputenv("BREVANTON_PASTA_APLICACAO", dir.path().toLocal8Bit());
        ui::ScriptedDialogs dialogos;
        ui::DialogsScope escopo(dialogos);
        fb::Database db;
        TIbTabFiscal fiscal;
        fiscal.AtribuiDb(&db);
        fiscal.AtribuiTr(&db.DefaultTransaction());
        fiscal.AtribuiDirBancoDeDados(dir.path());
        fiscal.AtribuiNomeBancoDeDados("MODELO.GDB");
        fiscal.AtribuiUsuarioSenha("masterkey");
        fiscal.AbreBancoDeDados();
        if (db.DefaultTransaction().InTransaction()) db.DefaultTransaction().Commit();
        Aponta("MODELO.GDB");
        {
            Tdmxmlfb2 xml;
            ok = xml.AbreBancoDeDados();
            xml.FechaBancoDeDados();
        }
        if (!ok) return;
        db.DefaultTransaction().StartTransaction();
        db.ExecuteImmediate("CREATE INDEX IX_AUD_SAI000_NOTAS_NFE ON AUD_SAI000_NOTAS (IMPXML_CODIGONFE)");
        db.DefaultTransaction().CommitRetaining();
        for (const Grupo& g : kGrupos)
            db.ExecuteImmediate(QString(
                "EXECUTE BLOCK AS DECLARE I INTEGER = %5; DECLARE J INTEGER; DECLARE P INTEGER; DECLARE IT INTEGER = %6; "
                "BEGIN "
                "WHILE (I < %5 + %1) DO BEGIN "
                "INSERT INTO X001_IDE (CODIGONFE, CODIMPORTACAO, ID, NATOP, MOD, NNF, DEMI, TPNF) "
                "VALUES (:I, 1, 'NFe' || '2911' || LPAD(:I, 40, '0'), 'VENDA', '55', :I, '%7-05-03', '1'); "
                "INSERT INTO X000_ARQXML (CODIGONFE, CODIGOIMP, CSTAT_PROT) VALUES (:I, 1, '100'); "
                "INSERT INTO X010_EMIT (CODIGONFE, CNPJ, XNOME, UF) VALUES (:I, '12345678000195', 'NOSSA EMPRESA', 'QZ'); "
                "INSERT INTO X014_DEST (CODIGONFE, CNPJ, XNOME, XLGR, NRO, XBAIRRO, XMUN, UF, CEP, IE) VALUES (:I, "
                "LPAD(1000 + MOD(:I, %2), 14, '0'), 'CLIENTE ' || MOD(:I, %2), 'RUA A', '1', 'CENTRO', 'CAPITAL', 'QZ', "
                "'69900000', '123456789'); "
                "INSERT INTO X301_ICMSTOT (CODIGONFE, VNF) VALUES (:I, 100); "
                "J = 1; WHILE (J <= %3) DO BEGIN "
                "P = MOD(:I * 7 + :J, %4); IT = IT + 1; "
                "INSERT INTO X111_PROD (CODIGO, CODIGONFE, EMIT_CNPJ_CPF, NITEM, CPROD, XPROD, UCOM, NCM, CFOP, QCOM, VUNCOM, "
                "VPROD, VOUTRO) VALUES (:IT, :I, 12345678000195, :J, 'C' || :P, 'PRODUTO ' || :P, 'UN', "
                "'22021000', 5102, 2, 5, 10, 0); "
                "INSERT INTO X150_DET_ICMS (CODIGONFE, CODIGOITEM, IDDET, CST) VALUES (:I, :IT, :J, '00'); "
                "J = J + 1; END "
                "I = I + 1; END END")
                                     .arg(g.notas)
                                     .arg(kClientes)
                                     .arg(g.itens)
                                     .arg(kProdutos)
                                     .arg(g.primeira)
                                     .arg(g.primeira * 1000)
                                     .arg(g.ano));
        db.DefaultTransaction().Commit();
        db.Close();
    }
    void Aponta(const QString& arquivo) {
        VarDbImpXML2.Diretorio = dir.path();
        VarDbImpXML2.NomeArquivo = arquivo;
        VarDbImpXML2.Usuario = "SYSDBA";
        VarDbImpXML2.Senha = "masterkey";
    }
    // A fresh copy of the model with forced writes on or off, opened.
    QString Copia(fb::Database& db, bool gravacaoForcada) {
        const QString nome = QString("COPIA%1.GDB").arg(++copia);
        QFile::remove(dir.filePath(QString("COPIA%1.GDB").arg(copia - 1)));
        QFile::copy(dir.filePath("MODELO.GDB"), dir.filePath(nome));
        fb::ConnectParams p;
        p.databaseName = dir.filePath(nome);
        p.password = "masterkey";
        schema::SetForcedWrites(p, gravacaoForcada);
        db.setParams(p);
        db.Open();
        db.DefaultTransaction().StartTransaction();
        return nome;
    }
};

Base& base() {
    return bench::Unico<Base>();
}

int Conta(fb::Database& db, const char* tabela) {
    fb::Query q(db, &db.DefaultTransaction());
    q.setSql(QString("SELECT COUNT(*) FROM ") + tabela);
    q.Open();
    return q.Fields(0).AsInteger();
}

void Contadores(benchmark::State& state, const Grupo& g) {
    state.counters["notas_s"] = benchmark::Counter(double(g.notas), benchmark::Counter::kIsIterationInvariantRate);
    // Rows of the store read into rows of the audit: every note and item.
    state.counters["linhas_s"] =
        benchmark::Counter(double(g.notas) * (1 + g.itens), benchmark::Counter::kIsIterationInvariantRate);
}

void TransfereNotasXml(benchmark::State& state) {
    if (!base().ok) {
        state.SkipWithError("store did not open");
        return;
    }
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo(dialogos);
    const Grupo& g = GrupoDe(int(state.range(0)));
    const int kNotas = g.notas;
    for (auto _ : state) {
        state.PauseTiming();
        fb::Database db;
        base().Copia(db, state.range(1) != 0);
        Tdmarquivos dm;
        dm.AtribuiDb(&db, &db.DefaultTransaction());
        ui::DataSource* ds = dm.AuditCsXmlSaiNaoTranf("12345678000195", QString::number(g.ano), QString());
        // The list is the window's page before the transfer: its rows are
        // fetched when it is shown, not by the transfer.
        ds->DataSet()->Last();
        ds->DataSet()->First();
        // As the window runs it: the parties read from the store's tables on
        // the audit connection.
        TransfereXmlNotaSai t(dm);
        state.ResumeTiming();
        const ResultadoTransfXmlSai r = t.Executa(*ds->DataSet(), "7", fb::Decimal{18, 0});
        state.PauseTiming();
        dm.FechaQueryGenerico(ds);
        if (r.transferidas != kNotas || Conta(db, "AUD_SAI001_ITENS") != kNotas * g.itens ||
            Conta(db, "AUD_11_CADPROD") != kProdutos || Conta(db, "AUD_04_EMIT_DESTIN") != kClientes) {
            state.SkipWithError(("transferred: " + std::to_string(r.transferidas) + " " +
                                 (r.erros.isEmpty() ? std::string() : r.erros.first().toStdString()))
                                    .c_str());
            return;
        }
        dm.AtribuiDb(nullptr, nullptr);
        db.DefaultTransaction().Commit();
        db.Close();
        state.ResumeTiming();
    }
    Contadores(state, g);
}

// A whole number into a parameter of any column type: digits for a text
// column, the value in the column's scale for an exact one.
void Numero(bench::ComandoCru& c, unsigned i, int64_t v) {
    if (c.EhTexto(i)) {
        c.Texto(i, std::to_string(v));
    } else if (c.Flutuante(i)) {
        c.Duplo(i, double(v));
    } else {
        for (int e = c.Escala(i); e < 0; ++e) v *= 10;
        c.Inteiro(i, v);
    }
}

// The yardstick: the rows the transfer writes, inserted by statements
// prepared once through the engine's API alone on a connection of its own,
// a savepoint per note and a commit every 300 notes. Each value goes
// straight into the input message in its column's type; nothing of the
// product's database layer runs. Gives the notes written; segundos, the
// time from the connection made (the transfer's is made before it starts) to
// the last commit.
int Trena(const std::string& banco, const Grupo& g, double& segundos) {
    bench::ConexaoCrua c(banco, "SYSDBA", "masterkey");
    QElapsedTimer relogio;
    relogio.start();
    bench::ComandoCru marca(c.att(), c.tra(), "SAVEPOINT SP_NOTA"), libera(c.att(), c.tra(), "RELEASE SAVEPOINT SP_NOTA");
    bench::ComandoCru parte(c.att(), c.tra(),
                            "INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, CNPJ, NOME, FANTASIA, END_LOGRAD_TIPO, "
                            "END_LOGRAD_NOME, END_NUMERO, END_COMPLEM, END_BAIRRO, END_CEP, END_MUNICIPIO, END_UF) VALUES "
                            "(?, ?, ?, ?, ?, NULL, ?, ?, ?, ?, ?, ?, ?)");
    bench::ComandoCru nota(c.att(), c.tra(),
                           "INSERT INTO AUD_SAI000_NOTAS (CODIGO, CODIGOESTAB, DATAEMISSAO, DATASAIDA, CODDOCTOFISCAL, "
                           "NUMEROINI, DESTINATARIO, VLRTOTNOTA, IMPXML_CODIGONFE, IMPXML_CODIMPORTA, NATOP, CHAVE_NFE) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    bench::ComandoCru produto(c.att(), c.tra(),
                              "INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, UNIDADE, NCM) VALUES (?, ?, ?, ?)");
    bench::ComandoCru trib(c.att(), c.tra(),
                           "INSERT INTO AUD_11_CADPRODTRIB (CODIGO, CODPRODSERV, DATA_INI_VIG, DATA_FIM_VIG, RED_BC, "
                           "ALIQUOTA, COD_MVA, COD_CATEGORIA, NCM, COD_SUBGRUPO) VALUES (?, ?, ?, ?, 0, ?, NULL, NULL, ?, "
                           "NULL)");
    bench::ComandoCru item(c.att(), c.tra(),
                           "INSERT INTO AUD_SAI001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, CODPRODSERV, QUANTIDADE, "
                           "VALORUNITPROD, VALORPRODUTO, OUTRAS, NUMORDEMITEM, CFOP, CST, DEPTO, CONTROLE) VALUES (?, ?, "
                           "?, ?, ?, ?, ?, ?, ?, ?, ?, 0, NULL)");
    // Keys drawn in blocks, as the transfer draws them.
    bench::ComandoCru chaves(c.att(), c.tra(),
                             "SELECT GEN_ID(GEN_AUD_SAI000_NOTAS, CAST(? AS INTEGER)), GEN_ID(GEN_AUD_SAI001_ITENS, "
                             "CAST(? AS INTEGER)) FROM RDB$DATABASE");
    bench::ComandoCru::Estado st;
    int produtos = 0, partes = 0, pendentes = 0, escritas = 0;
    const int primeiroItem = 1;
    for (int k = 0; k < g.notas; ++k) {
        const int n = g.primeira + k;
        if (k % kNotasPorConfirmacao == 0) {
            const int bloco = std::min(kNotasPorConfirmacao, g.notas - k);
            Numero(chaves, 0, bloco);
            Numero(chaves, 1, int64_t(bloco) * g.itens);
            if (!chaves.AchaLinha()) throw std::runtime_error("no keys");
        }
        marca.Executa();
        if (partes < kClientes) {
            Numero(parte, 0, 1000 + n % kClientes);
            Numero(parte, 1, 123456789);
            Numero(parte, 2, 1000 + n % kClientes);
            parte.Texto(3, "CLIENTE " + std::to_string(n % kClientes));
            parte.Nulo(4);
            parte.Texto(5, "RUA A");
            parte.Texto(6, "1");
            parte.Nulo(7);
            parte.Texto(8, "CENTRO");
            parte.Texto(9, "69900000");
            parte.Texto(10, "CAPITAL");
            parte.Texto(11, "QZ");
            parte.Executa();
            ++partes;
        }
        Numero(nota, 0, k + 1);
        Numero(nota, 1, 7);
        nota.Data(2, g.ano, 5, 3);
        nota.Data(3, g.ano, 5, 3);
        Numero(nota, 4, 55);
        Numero(nota, 5, n);
        Numero(nota, 6, 1000 + n % kClientes);
        Numero(nota, 7, 100);
        Numero(nota, 8, n);
        Numero(nota, 9, 1);
        nota.Texto(10, "VENDA");
        std::string chave = std::to_string(n);
        chave = "NFe2911" + std::string(40 - chave.size(), '0') + chave;
        nota.Texto(11, chave);
        nota.Executa();
        for (int j = 1; j <= g.itens; ++j) {
            const int p = 1 + (n * 7 + j) % kProdutos;
            if (produtos < kProdutos) {
                ++produtos;
                Numero(produto, 0, produtos);
                produto.Texto(1, "PRODUTO " + std::to_string(produtos - 1));
                produto.Texto(2, "UN");
                produto.Texto(3, "22021000");
                produto.Executa();
                Numero(trib, 0, produtos);
                Numero(trib, 1, produtos);
                trib.Data(2, 2000, 1, 1);
                trib.Nulo(3);
                Numero(trib, 4, 18);
                trib.Texto(5, "22021000");
                trib.Executa();
            }
            Numero(item, 0, primeiroItem + int64_t(k) * g.itens + j - 1);
            Numero(item, 1, k + 1);
            Numero(item, 2, p);
            Numero(item, 3, p);
            Numero(item, 4, 2);
            Numero(item, 5, 5);
            Numero(item, 6, 10);
            Numero(item, 7, 0);
            Numero(item, 8, j);
            Numero(item, 9, 5102);
            item.Texto(10, "00");
            item.Executa();
        }
        libera.Executa();
        ++escritas;
        if (++pendentes >= kNotasPorConfirmacao) {
            c.tra()->commitRetaining(&st);
            pendentes = 0;
        }
    }
    c.Confirma();
    segundos = double(relogio.nsecsElapsed()) / 1e9;
    return escritas;
}

// The rows of the audit tables the transfer writes, to tell that both sides
// wrote the same number of each.
std::vector<int> Linhas(fb::Database& db) {
    std::vector<int> r;
    for (const char* t : {"AUD_04_EMIT_DESTIN", "AUD_SAI000_NOTAS", "AUD_11_CADPROD", "AUD_11_CADPRODTRIB",
                          "AUD_SAI001_ITENS"})
        r.push_back(Conta(db, t));
    return r;
}

// The transfer and its yardstick in turn, each on a fresh copy of the same
// database; "ratio" is the transfer's speed over the yardstick's (the goal,
// 1.5 times the yardstick's time, is a ratio of 0.67 or more).
void TransferenciaETrena(benchmark::State& state) {
    if (!base().ok) {
        state.SkipWithError("store did not open");
        return;
    }
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo(dialogos);
    const Grupo& g = GrupoDe(int(state.range(0)));
    const bool forcada = state.range(1) != 0;
    double sTransfere = 0, sTrena = 0;
    for (auto _ : state) {
        std::vector<int> transferidas, trena;
        {
            fb::Database db;
            base().Copia(db, forcada);
            Tdmarquivos dm;
            dm.AtribuiDb(&db, &db.DefaultTransaction());
            ui::DataSource* ds = dm.AuditCsXmlSaiNaoTranf("12345678000195", QString::number(g.ano), QString());
            ds->DataSet()->Last();
            ds->DataSet()->First();
            TransfereXmlNotaSai t(dm);
            QElapsedTimer relogio;
            relogio.start();
            const ResultadoTransfXmlSai r = t.Executa(*ds->DataSet(), "7", fb::Decimal{18, 0});
            sTransfere += double(relogio.nsecsElapsed()) / 1e9;
            dm.FechaQueryGenerico(ds);
            dm.AtribuiDb(nullptr, nullptr);
            if (r.transferidas != g.notas) {
                state.SkipWithError(("transferred: " + std::to_string(r.transferidas)).c_str());
                return;
            }
            transferidas = Linhas(db);
            db.DefaultTransaction().Commit();
            db.Close();
        }
        {
            fb::Database db;
            const QString nome = base().Copia(db, forcada);
            db.DefaultTransaction().Commit();
            db.Close();
            double segundos = 0;
            const int escritas = Trena(base().dir.filePath(nome).toStdString(), g, segundos);
            sTrena += segundos;
            db.Open();
            db.DefaultTransaction().StartTransaction();
            trena = Linhas(db);
            db.DefaultTransaction().Commit();
            db.Close();
            if (escritas != g.notas) state.SkipWithError("the yardstick stopped short");
        }
        if (transferidas != trena) {
            state.SkipWithError("the yardstick wrote other rows than the transfer");
            return;
        }
    }
    state.counters["transfer s"] = sTransfere / double(state.iterations());
    state.counters["yardstick s"] = sTrena / double(state.iterations());
    state.counters["ratio"] = sTrena / sTransfere;
    // The goal: at most 1.3 times the yardstick's time with forced writes off
    // at 1 and 10 items a note, 1.5 times otherwise.
    const bool estrita = state.range(1) == 0 && state.range(0) <= 10;
    bench::Meta("TransferenciaETrena/items:" + std::to_string(state.range(0)) + "/forced:" + std::to_string(state.range(1)),
                "time x", sTransfere / sTrena, bench::Sentido::NoMaximo, estrita ? 1.3 : 1.5);
    Contadores(state, g);
}

}  // namespace

// Items per note, forced writes (1 on, as the program keeps them; 0 off).
#define TAMANHOS ->Args({1, 1})->Args({10, 1})->Args({100, 1})->Args({1, 0})->Args({10, 0})->Args({100, 0})
BENCHMARK(TransfereNotasXml) TAMANHOS->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(TransferenciaETrena) TAMANHOS->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
