// The copy of one origin audit database into the unified database
// (20,000 entry notes with 100,000 items, 1,000 emitters, 1,000 products),
// against the limit in the same run: the same rows, already in memory,
// written by prepared inserts in one transaction. Both report rows/s.
#include "db/audit/TIbTabFiscal.h"
#include "db/unified/TIbTabFiscUnif.h"
#include "db/unified/TTransfereDbOrigem.h"
#include "db/unified/Tdmdbunif.h"
#include "fb/Query.h"
#include "common/TVarDb.h"
#include "records/Tdmdbemp_2.h"
#include "ui/ScriptedDialogs.h"
#include "common/Encerramento.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include <vector>

namespace {

// Seeds an origin database, then times two ways of filling the same unified tables. Both
// benchmarks share one Base, and each empties the tables named here, off the clock, before a run.
// Limite gets its rows from a copy made by the transfer itself, so both sides write the same data.
// The first name stays first: LeOrigem skips it by position, so its rows are emptied but not
// replayed by Limite.
const QStringList kGravadas = {"AB0001_BD_ORIGENS", "AB0021_EMIT_DESTIN", "AB0022_CADPROD", "AB_ENT1_NOTAS",
                               "AB_ENT3_IT_NF"};

// Members are destroyed in reverse order, so emp and unif go before dir removes the folder that
// holds their database files.
struct Base {
    QTemporaryDir dir{QDir::tempPath() + "/brevanton-bench-XXXXXX"};
    QString origem;
    Tdmdbunif unif;
    Tdmdbemp_2 emp;
    int linhas = 0;

    Base() {
        ui::ScriptedDialogs dialogos;
        ui::DialogsScope escopo(dialogos);
        origem = QDir(dir.path()).filePath("AUD11222333000181_2023.GDB");
        {
            fb::Database db;
            TIbTabFiscal fiscal;
            fiscal.AtribuiDb(&db);
            fiscal.AtribuiTr(&db.DefaultTransaction());
            fiscal.AtribuiDirBancoDeDados(dir.path());
            fiscal.AtribuiNomeBancoDeDados("AUD11222333000181_2023.GDB");
            fiscal.AtribuiUsuarioSenha("masterkey");
            fiscal.AbreBancoDeDados();
            fiscal.LigaGravacaoForcada();
            // The seeding below needs an active transaction, whether or not opening the database
            // left one running.
            if (!db.DefaultTransaction().InTransaction()) db.DefaultTransaction().StartTransaction();
            db.ExecuteImmediate(
                "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 1000) DO BEGIN "
                "INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, CNPJ, NOME, SITUACAO, END_MUNICIPIO, END_UF) "
                "VALUES (:I, 100000000 + :I, 10000000000000 + :I, 'FORNECEDOR ' || :I, 'ATIVO', 'RECIFE', 'PE'); "
                "INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, UNIDADE, RED_BC, ALIQUOTA, NCM, ESTOQUE) "
                "VALUES (:I, 'PRODUTO NÚMERO ' || :I, 'UN', 41.67, 18, '2202' || :I, 'S'); I = I + 1; END END");
            // Item codes run on without gaps: note 2 takes (2 - 1) * 5 + 1 = 6 to 10, and note
            // 20,000 ends at 100,000. MOD(I, 1000) + 1 stays within the 1,000 seeded emitters
            // (note 1000 wraps to emitter 1), and the item's EMIT_CNPJ_CPF is built from the same
            // number, so it matches the CNPJ of the note's REMETENTE.
            db.ExecuteImmediate(
                "EXECUTE BLOCK AS DECLARE I INTEGER = 1; DECLARE J INTEGER; BEGIN WHILE (I <= 20000) DO BEGIN "
                "INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, TPNF, DATAEMISSAO, DATAENT_CONFIRM, REMETENTE, "
                "MODELO, SERIE, NUMERO, CFOP, NATOP, TOTPRODUTOS, VLRTOTNOTA, CHAVE_NFE) VALUES (:I, 102, '0', "
                "DATEADD(MOD(:I, 365) DAY TO DATE '2023-01-01'), DATEADD(MOD(:I, 365) + 2 DAY TO DATE '2023-01-01'), "
                "MOD(:I, 1000) + 1, 55, '1', :I, '2102', 'COMPRA P/ REVENDA', 1234.56, 1234.56, "
                "'2623011122233300018155001000000001100000001'); J = 1; WHILE (J <= 5) DO BEGIN "
                "INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, EMIT_CNPJ_CPF, EMIT_UF, EMIT_MUNIC, "
                "DATAEMI, DATAENT_CONFIRM, CODPRODSERV, QUANTIDADE, VALORUNITPROD, VALORPRODUTO, NCM, CFOP, CST, "
                "DESCRICAO_FORN, UNID_FORN, BCICMS, ALIQUOTAICMS, ICMS, ALIQCRED_ADMITIDA, VLRCRED_ADMITIDO, MVA, "
                "NAO_ANTECIPAR, NUMORDEMITEM) VALUES ((:I - 1) * 5 + :J, :I, 0, 10000000000000 + MOD(:I, 1000) + 1, "
                "'SP', 'SAO PAULO', DATE '2023-01-01', DATE '2023-01-03', MOD(:I * 5 + :J, 1000) + 1, 12.5, 98.7654, "
                "1234.56, '22021000', '2102', '060', 'PRODUTO DO FORNECEDOR', 'CX', 1234.56, 18, 222.22, 12, 148.15, "
                "41.1234, 'N', :J); J = J + 1; END I = I + 1; END END");
            // Committed and closed here because emp opens the same file below on its own and must
            // find the rows.
            db.DefaultTransaction().Commit();
            db.Close();
        }
        {
            TIbTabFiscUnif b;
            // The tables are created through unif's own connection and transaction, which outlive
            // this block and serve every later run.
            b.AtribuiDb(&unif.db);
            b.AtribuiTr(&unif.tr);
            b.AtribuiUsuarioSenha("masterkey");
            b.AtribuiDirBancoDeDados(dir.path());
            b.AtribuiNomeBancoDeDados("QORV_UNIFIC.GDB");
            b.AbreBancoDeDados();
        }
        TVarDbEmp var;
        var.diretorio = dir.path();
        var.arquivo = "AUD11222333000181_2023.GDB";
        emp.AbreBancoDeDados(var);
        // Emitters, products, notes and items: 122,000. The figure is not counted from the tables,
        // so a change to the seeding loops must be repeated here or both rates come out wrong.
        linhas = 1000 + 1000 + 20000 + 100000;
    }
    void Apaga() { unif.ApagaTabelas(kGravadas); }
};

Base& base() {
    return bench::Unico<Base>();
}

void Transferencia(benchmark::State& state) {
    Base& b = base();
    // One transfer object serves all the iterations; its construction stays outside the timed
    // loop.
    TTransfereDbOrigem t(b.unif, b.emp);
    for (auto _ : state) {
        state.PauseTiming();
        // Without this each iteration after the first would copy onto the rows of the one before.
        b.Apaga();
        state.ResumeTiming();
        t.Copia(b.origem);
    }
    // The total over all iterations, 3 * 122,000 = 366,000 rows, which kIsRate divides by the
    // measured time.
    state.counters["linhas/s"] = benchmark::Counter(double(b.linhas) * double(state.iterations()), benchmark::Counter::kIsRate);
}

// The same rows read once into memory, then written by prepared inserts.
struct Lote {
    QString tabela;
    QStringList colunas;
    // Each inner vector holds one row, its values in the order of colunas.
    std::vector<std::vector<fb::Value>> linhas;
};

// Runs the transfer once, reads back what it wrote and empties the tables again, leaving the
// unified database as it found it for the timed runs.
std::vector<Lote> LeOrigem() {
    Base& b = base();
    TTransfereDbOrigem t(b.unif, b.emp);
    b.Apaga();
    t.Copia(b.origem);
    std::vector<Lote> lotes;
    for (const QString& tabela : kGravadas.mid(1)) {
        Lote l;
        l.tabela = tabela;
        fb::Query q(b.unif.db, &b.unif.tr);
        q.setSql("SELECT * FROM " + tabela);
        q.Open();
        // Names and values both follow the SELECT's column order, which lets Limite bind by
        // position.
        l.colunas = q.FieldNames();
        for (q.First(); !q.Eof(); q.Next()) {
            std::vector<fb::Value> v;
            for (int i = 0; i < q.FieldCount(); ++i) v.push_back(q.Fields(i).value());
            l.linhas.push_back(std::move(v));
        }
        lotes.push_back(std::move(l));
    }
    b.Apaga();
    return lotes;
}

void Limite(benchmark::State& state) {
    Base& b = base();
    // Filled on the first call only and before the loop starts, so neither the copy nor the
    // reading is timed.
    static const std::vector<Lote> lotes = LeOrigem();
    for (auto _ : state) {
        state.PauseTiming();
        b.Apaga();
        state.ResumeTiming();
        b.unif.tr.EnsureStarted();
        for (const Lote& l : lotes) {
            QStringList marcas;
            for (int i = 0; i < l.colunas.size(); ++i) marcas << "?";
            fb::Query ins(b.unif.db, &b.unif.tr);
            // One marker per column: columns A and B give "(A, B) VALUES (?, ?)".
            ins.SQL() << "INSERT INTO " + l.tabela + " (" + l.colunas.join(", ") + ") VALUES (" + marcas.join(", ") + ")";
            // Prepared once per table and inside the clock, so four preparations count in each
            // iteration.
            ins.Prepare();
            for (const auto& linha : l.linhas) {
                for (size_t i = 0; i < linha.size(); ++i) ins.Params(int(i)).value = linha[i];
                ins.ExecSQL();
            }
        }
        // A single commit covers the four tables, and its cost is part of the measured time.
        b.unif.tr.CommitRetaining();
    }
    state.counters["linhas/s"] = benchmark::Counter(double(b.linhas) * double(state.iterations()), benchmark::Counter::kIsRate);
}

// The fixed count keeps the library from choosing its own number of iterations, each of which
// rewrites the whole set of rows.
BENCHMARK(Transferencia)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Limite)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
