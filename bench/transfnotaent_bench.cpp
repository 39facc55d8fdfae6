// The transfer of imported entry notes into the audit entry tables: 2,000
// imported notes of one item, 2,000 of ten items and 200 of a hundred, from
// 100 suppliers whose codes repeat (the first note of each supplier makes its
// products, taxation rows and links; the others find them), each transferred
// into an audit emptied before every run. Beside it, in the same run, the
// yardstick: the same audit rows (suppliers, notes, products, taxation rows,
// links and items with the same columns) written by statements prepared once
// with bound values, with the transfer's unit form: a savepoint per note and
// a commit every 300 notes. Both under forced writes on (as the program keeps
// its audit databases) and off (second argument 0). Goal: the transfer takes
// at most 1.5 times the yardstick's time.
#include "db/audit/TIbTabFiscal.h"
#include "db/query/Tdmarquivos.h"
#include "db/schema/SchemaBuilder.h"
#include "editors/TransfereXmlNotaEnt.h"
#include "fb/Query.h"
#include "imports/nfe/Tdmxmlfb2.h"
#include "db/xmlstore/VarDbImpXML2.h"
#include "records/TInfServico.h"
#include "ui/ScriptedDialogs.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QHash>
#include <QTemporaryDir>

#include <memory>

namespace {

// The notes of each size: items per note, first note, number of notes.
struct Grupo {
    int itens, primeira, notas;
};
constexpr Grupo kGrupos[] = {{1, 1, 2000}, {10, 2001, 2000}, {100, 4001, 200}};
constexpr int kTodas = 4200;
const Grupo& GrupoDe(int itens) {
    for (const Grupo& g : kGrupos)
        if (g.itens == itens) return g;
    return kGrupos[0];
}
// Notes between commits, as the transfer groups them.
constexpr int kNotasPorConfirmacao = 300;

// The item columns the transfer writes, in its order.
const char* const kColunasItem[] = {
    "CODIGO", "CODIGONOTA", "COD_PROD_TRIB", "CODPRODSERV", "EMIT_CNPJ_CPF", "EMIT_UF", "EMIT_MUNIC", "DATAEMI",
    "QUANTIDADE", "VALORUNITPROD", "VALORPRODUTO", "VFRETE", "VSEG", "VDESC_ITEM", "VACRES_ITEM", "VOUTRO",
    "COD_NO_FORNEC", "DESCRICAO_FORN", "NUMORDEMITEM", "CFOP", "CFOP_ORIGEM", "CST", "CREDICMS_PERC", "CREDICMS_VLR",
    "CREDICMS_BC", "CREDICMS_TIPO", "CREDICMS_CST", "ICMSST_REM_BC", "ICMSST_REM_MVA", "ICMSST_REM_ALIQ",
    "ICMSST_REM_VLR", "NCM", "IDDET", "MODBC", "ORIG", "PICMS", "VBC", "VICMS", "MODBCST", "PICMSST", "PMVAST",
    "PREDBCST", "VBCST", "VICMSST", "PREDBC", "MOTDESICMS", "VBCSTRET", "VICMSSTRET", "PBCOP", "UFST", "VBCSTDEST",
    "VICMSSTDEST", "CSOSN", "PCREDSN", "VCREDICMSSN", "COD_MVA", "DEPTO", "CONTROLE"};

// The store columns the item values come from, one per item column after
// the keys (nullptr: a constant of the transfer).
const char* const kOrigemItem[] = {
    "EMIT_CNPJ_CPF", "EMIT_UF", "EMIT_MUNIC", "DATAEMI", "QCOM", "VUNCOM", "VPROD", "VFRETE", "VSEG", "VDESC", nullptr,
    "VOUTRO", "CPROD", "XPROD", "NITEM", "CFOP", "CFOP", "CST", "PICMS", "VICMS", "VBC", "MODBC", "CST", "VBCST",
    "PMVAST", "PICMSST", "VICMSST", "NCM", "IDDET", "MODBC", "ORIG", "PICMS", "VBC", "VICMS", "MODBCST", "PICMSST",
    "PMVAST", "PREDBCST", "VBCST", "VICMSST", "PREDBC", "MOTDESICMS", "VBCSTRET", "VICMSSTRET", "PBCOP", "UFST",
    "VBCSTDEST", "VICMSSTDEST", "CSOSN", "PCREDSN", "VCREDICMSSN", nullptr, nullptr, nullptr};

struct Base {
    QTemporaryDir dir{QDir::tempPath() + "/brevanton-bench-XXXXXX"};
    fb::Database db;
    Tdmarquivos dm;
    std::unique_ptr<Tdmxmlfb2> xml;
    ui::ScriptedDialogs dialogos;
    std::unique_ptr<ui::DialogsScope> escopo;
    bool ok = false;

    Base() {
        qputenv("BREVANTON_PASTA_APLICACAO", dir.path().toLocal8Bit());
        escopo = std::make_unique<ui::DialogsScope>(dialogos);
        TIbTabFiscal fiscal;
        fiscal.AtribuiDb(&db);
        fiscal.AtribuiTr(&db.DefaultTransaction());
        fiscal.AtribuiDirBancoDeDados(dir.path());
        fiscal.AtribuiNomeBancoDeDados("BENCH.GDB");
        fiscal.AtribuiUsuarioSenha("masterkey");
        fiscal.AbreBancoDeDados();
        if (db.DefaultTransaction().InTransaction()) db.DefaultTransaction().Commit();
        VarDbImpXML2.Diretorio = dir.path();
        VarDbImpXML2.NomeArquivo = "BENCH.GDB";
        VarDbImpXML2.Usuario = "SYSDBA";
        VarDbImpXML2.Senha = "masterkey";
        xml = std::make_unique<Tdmxmlfb2>();
        ok = xml->AbreBancoDeDados();
        if (!ok) return;
        db.DefaultTransaction().StartTransaction();
        // The indexes an opened audit database has.
        for (const char* indice : {"CREATE INDEX IX_AUD_ENT000_NOTAS_NFE ON AUD_ENT000_NOTAS (CODIGONFE)",
                                   "CREATE INDEX IX_AUD_ENT000_NOTAS_CHAVE ON AUD_ENT000_NOTAS (CHAVE_NFE)",
                                   "CREATE INDEX IX_AUD_12_VINC_PROD_CNPJ ON AUD_12_VINC_PROD (CNPJ)"}) {
            db.ExecuteImmediate(QLatin1String(indice));
            db.DefaultTransaction().CommitRetaining();
        }
        // Notes 1 to 2,000 have one item, notes 2,001 to 4,000 ten, 4,001 to
        // 4,200 a hundred; supplier 1 + note mod 100, and supplier codes
        // C<note mod 50>-<item>.
        db.ExecuteImmediate(QString(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 1; DECLARE J INTEGER; DECLARE N INTEGER; DECLARE P INTEGER = 0; "
            "DECLARE K VARCHAR(44); DECLARE F VARCHAR(14); BEGIN "
            "WHILE (I <= %1) DO BEGIN "
            "K = '2624' || LPAD(I, 40, '0'); F = '11222333' || LPAD(1 + MOD(I, 100), 6, '0'); "
            "N = IIF(I <= 2000, 1, IIF(I <= 4000, 10, 100)); "
            "INSERT INTO X001_IDE (CODIGONFE, CODIMPORTACAO, ID, NATOP, MOD, SERIE, NNF, DEMI, TPNF) "
            "VALUES (:I, 1, 'NFe' || :K, 'COMPRA', '55', '1', :I, '2024-05-03', '1'); "
            "INSERT INTO X010_EMIT (CODIGONFE, CNPJ, XNOME, XFANT, XLGR, NRO, XBAIRRO, XMUN, UF, CEP, IE) "
            "VALUES (:I, :F, 'FORNECEDOR ' || :F, 'FANTASIA', 'RUA A', '10', 'CENTRO', 'SALVADOR', 'BA', '40000000', "
            "'12345678'); "
            "INSERT INTO X014_DEST (CODIGONFE, CNPJ, XNOME, UF) VALUES (:I, '12345678000195', 'ESTABELECIMENTO', 'PE'); "
            "INSERT INTO X301_ICMSTOT (CODIGONFE, VBC, VICMS, VPROD, VFRETE, VNF) VALUES (:I, 100, 12, 100, 1.5, 101.5); "
            "INSERT INTO X000_ARQXML (CODIGONFE, INFNFE_ID, CODIGOIMP, CSTAT_PROT) VALUES (:I, 'NFe' || :K, 1, '100'); "
            "J = 1; WHILE (J <= N) DO BEGIN P = P + 1; "
            "INSERT INTO X111_PROD (CODIGO, CODIGONFE, EMIT_CNPJ_CPF, EMIT_UF, EMIT_MUNIC, DATAEMI, NITEM, CPROD, XPROD, "
            "NCM, CFOP, UCOM, QCOM, VUNCOM, VPROD) VALUES (:P, :I, :F, 'BA', 'SALVADOR', '2024-05-03', :J, "
            "'C' || MOD(:I, 50) || '-' || :J, 'PRODUTO ' || MOD(:I, 50) || '-' || :J, '10063021', 6102, 'UN', 2, 5, 10); "
            "INSERT INTO X150_DET_ICMS (CODIGONFE, CODIGOITEM, IDDET, CST, ORIG, MODBC, VBC, PICMS, VICMS) "
            "VALUES (:I, :P, :P, '00', '0', '3', 10, 12, 1.2); "
            "J = J + 1; END "
            "I = I + 1; END END")
                                .arg(kTodas));
        db.DefaultTransaction().CommitRetaining();
        dm.AtribuiDb(&db, &db.DefaultTransaction());
        servico.Estab.CODIGO = "1";
        servico.Estab.CNPJ = "12345678000195";
        servico.Exerc.DATAINICIO = "01/01/2024";
    }

    // The listed notes of one half of the store.
    std::vector<NotaXmlListada> Notas(int primeira, int ultima) {
        ui::DataSource* ds = dm.AuditCsXmlEntNaoTranf2("12345678000195", QString(), QString());
        std::vector<NotaXmlListada> todas = LeNotasListadas(*ds->DataSet());
        dm.FechaQueryGenerico(ds);
        std::vector<NotaXmlListada> r;
        for (const NotaXmlListada& n : todas)
            if (n.CODIGONFE.toInt() >= primeira && n.CODIGONFE.toInt() <= ultima) r.push_back(n);
        return r;
    }

    // Forced writes on or off, the connections opened again to work with them.
    int gravacaoForcada = -1;
    void GravacaoForcada(bool ligada) {
        if (gravacaoForcada == int(ligada)) return;
        dm.AtribuiDb(nullptr, nullptr);
        xml->FechaBancoDeDados();
        if (db.DefaultTransaction().InTransaction()) db.DefaultTransaction().Commit();
        db.Close();
        schema::SetForcedWrites(db.params(), ligada);
        db.Open();
        db.DefaultTransaction().StartTransaction();
        dm.AtribuiDb(&db, &db.DefaultTransaction());
        xml->AbreBancoDeDados();
        gravacaoForcada = int(ligada);
    }

    // A fresh audit: no supplier, note, item, product, taxation row or link,
    // every key from 1 again.
    void Esvazia() {
        for (const char* t : {"AUD_ENT001_ITENS", "AUD_ENT000_NOTAS", "AUD_12_VINC_PROD", "AUD_11_CADPRODTRIB",
                              "AUD_11_CADPROD", "AUD_04_EMIT_DESTIN"}) {
            db.ExecuteImmediate(QStringLiteral("DELETE FROM ") + QLatin1String(t));
            db.ExecuteImmediate(QStringLiteral("SET GENERATOR GEN_") + QLatin1String(t) + QStringLiteral(" TO 0"));
            db.DefaultTransaction().CommitRetaining();
        }
    }
};

Base& base() {
    static Base b;
    return b;
}

void Contadores(benchmark::State& state, const Grupo& g) {
    state.counters["notas_s"] = benchmark::Counter(double(g.notas), benchmark::Counter::kIsIterationInvariantRate);
    // Rows of the store read into rows of the audit: every note and item.
    state.counters["linhas_s"] =
        benchmark::Counter(double(g.notas) * (1 + g.itens), benchmark::Counter::kIsIterationInvariantRate);
}

void Transferencia(benchmark::State& state) {
    Base& b = base();
    if (!b.ok) {
        state.SkipWithError("store did not open");
        return;
    }
    const Grupo& g = GrupoDe(int(state.range(0)));
    b.GravacaoForcada(state.range(1) != 0);
    const int kNotas = g.notas;
    const int itens = g.itens;
    const std::vector<NotaXmlListada> notas = b.Notas(g.primeira, g.primeira + g.notas - 1);
    for (auto _ : state) {
        state.PauseTiming();
        b.Esvazia();
        state.ResumeTiming();
        TransfereXmlNotaEnt run(b.dm, *b.xml);
        const ResumoTransfXml r = run.Executa(notas);
        if (r.notas != kNotas || r.itens != kNotas * itens) {
            const std::string motivo = "not every note was transferred: " +
                                       r.Linhas().join(QLatin1Char('\n')).left(600).toStdString();
            state.SkipWithError(motivo.c_str());
            break;
        }
    }
    Contadores(state, g);
}

// The same rows by prepared inserts in one transaction, the values read from
// the store beforehand.
void InsercoesPreparadas(benchmark::State& state) {
    Base& b = base();
    if (!b.ok) {
        state.SkipWithError("store did not open");
        return;
    }
    const Grupo& g = GrupoDe(int(state.range(0)));
    b.GravacaoForcada(state.range(1) != 0);
    const int kNotas = g.notas;
    const int primeira = g.primeira;
    const std::vector<NotaXmlListada> notas = b.Notas(primeira, primeira + kNotas - 1);
    // The item values in transfer order, per note.
    QHash<QString, std::vector<std::vector<fb::Value>>> valores;
    {
        fb::Query q(b.db, &b.db.DefaultTransaction());
        q.setSql(QStringLiteral("SELECT * FROM VIEW_TABPRODS WHERE CODIGONFE BETWEEN %1 AND %2 ORDER BY CODIGO")
                     .arg(primeira)
                     .arg(primeira + kNotas - 1));
        for (q.Open(); !q.Eof(); q.Next()) {
            std::vector<fb::Value> v;
            for (const char* c : kOrigemItem) {
                const QString t = c ? q.FieldByName(QLatin1String(c)).AsString() : QString();
                v.push_back(t.isEmpty() ? fb::Value() : fb::Value(t));
            }
            valores[q.FieldByName("CODIGONFE").AsString()].push_back(v);
        }
    }
    QString colunas, parametros;
    for (const char* c : kColunasItem) {
        colunas += (colunas.isEmpty() ? "" : ", ") + QLatin1String(c);
        parametros += (parametros.isEmpty() ? ":" : ", :") + QLatin1String(c);
    }
    for (auto _ : state) {
        state.PauseTiming();
        b.Esvazia();
        state.ResumeTiming();
        fb::Transaction tr(b.db);
        tr.StartTransaction();
        fb::Query emite(b.db, &tr), nota(b.db, &tr), prod(b.db, &tr), trib(b.db, &tr), vinc(b.db, &tr), item(b.db, &tr);
        emite.setSql("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, IE_ST_QZ, CNPJ, NOME, FANTASIA, END_LOGRAD_TIPO, "
                    "END_LOGRAD_NOME, END_NUMERO, END_COMPLEM, END_BAIRRO, END_CEP, END_MUNICIPIO, END_UF) VALUES (:C, "
                    ":I, NULL, :C, :N, 'FANTASIA', NULL, 'RUA A', '10', NULL, 'CENTRO', '40000000', 'SALVADOR', 'BA')");
        nota.setSql("INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, DATAEMISSAO, DATAENTRADA, CODIGONFE, TPNF, NATOP, "
                    "CHAVE_NFE, MODELO, SERIE, NUMERO, REMETENTE, TOTBCICMS, TOTICMS, TOTBCICMSST, TOTICMSST, TOTPRODUTOS, "
                    "VLRFRETENOTA, VLRSEGNOTA, VLRTOTNOTA, TOTIPI, IMPXML_CODIGONFE, CODIGO_REG_ORIG, IMPXML_CODIMPORTA, "
                    "CONTROLE) VALUES (:K, 1, :D, :D, :NFE, '1', 'COMPRA', :CH, 55, 1, :NFE, :R, 100, 12, NULL, NULL, 100, "
                    "1.5, NULL, 101.5, NULL, :NFE, :NFE, 1, NULL)");
        prod.setSql("INSERT INTO AUD_11_CADPROD ( CODIGO, DESCRICAO, UNIDADE, NCM ) VALUES (:K, :D, 'UN', '10063021')");
        trib.setSql("INSERT INTO AUD_11_CADPRODTRIB (CODIGO, CODPRODSERV, DATA_INI_VIG, DATA_FIM_VIG, RED_BC, ALIQUOTA, "
                    "COD_MVA, COD_CATEGORIA, NCM, COD_SUBGRUPO) VALUES (:K, :K, '2024-01-01', NULL, 0, 18, NULL, NULL, "
                    "'10063021', NULL)");
        vinc.setSql("INSERT INTO AUD_12_VINC_PROD ( CODIGO, CODPROD, CNPJ, CNPJ_CODPROD ) VALUES (:K, :K, :C, :P)");
        item.setSql(QStringLiteral("INSERT INTO AUD_ENT001_ITENS (%1) VALUES (%2)").arg(colunas, parametros));
        fb::Query marca(b.db, &tr), libera(b.db, &tr);
        marca.ParamCheck = false;
        libera.ParamCheck = false;
        marca.setSql("SAVEPOINT SP_NOTA");
        libera.setSql("RELEASE SAVEPOINT SP_NOTA");
        for (fb::Query* q : {&emite, &nota, &prod, &trib, &vinc, &item, &marca, &libera}) q->Prepare();
        int pendentes = 0;
        QHash<QString, int> produtos;
        QHash<QString, bool> emitentes;
        int chaveNota = 0, chaveItem = 0;
        for (const NotaXmlListada& n : notas) {
            marca.ExecSQL();
            if (!emitentes.contains(n.EMIT_CNPJ)) {
                emitentes.insert(n.EMIT_CNPJ, true);
                emite.ParamByName("C").setAsString(n.EMIT_CNPJ);
                emite.ParamByName("I").setAsInteger(12345678);
                emite.ParamByName("N").setAsString("FORNECEDOR " + n.EMIT_CNPJ);
                emite.ExecSQL();
            }
            nota.ParamByName("K").setAsInteger(++chaveNota);
            nota.ParamByName("D").setAsString(n.DEMI);
            nota.ParamByName("NFE").setAsString(n.CODIGONFE);
            nota.ParamByName("CH").setAsString(n.ID);
            nota.ParamByName("R").setAsString(n.EMIT_CNPJ);
            nota.ExecSQL();
            for (const std::vector<fb::Value>& v : valores.value(n.CODIGONFE)) {
                const QString par = n.EMIT_CNPJ + QLatin1Char('|') + v[12].toString();
                int produto = produtos.value(par);
                if (!produto) {
                    produto = int(produtos.size()) + 1;
                    produtos.insert(par, produto);
                    prod.ParamByName("K").setAsInteger(produto);
                    prod.ParamByName("D").setAsString(v[13].toString());
                    prod.ExecSQL();
                    trib.ParamByName("K").setAsInteger(produto);
                    trib.ExecSQL();
                    vinc.ParamByName("K").setAsInteger(produto);
                    vinc.ParamByName("C").setAsString(n.EMIT_CNPJ);
                    vinc.ParamByName("P").setAsString(v[12].toString());
                    vinc.ExecSQL();
                }
                item.Params(0).setAsInteger(++chaveItem);
                item.Params(1).setAsInteger(chaveNota);
                item.Params(2).setAsInteger(produto);
                item.Params(3).setAsInteger(produto);
                for (size_t i = 0; i < v.size(); ++i) item.Params(int(i) + 4).value = v[i];
                item.Params(4 + 10).setAsInteger(0);  // VACRES_ITEM
                item.Params(4 + 52).setAsInteger(0);  // DEPTO
                item.ExecSQL();
            }
            libera.ExecSQL();
            if (++pendentes >= kNotasPorConfirmacao) {
                tr.CommitRetaining();
                pendentes = 0;
            }
        }
        tr.Commit();
    }
    Contadores(state, g);
}

}  // namespace

// Items per note, forced writes (1 on, as the program keeps them; 0 off);
// each transfer beside its yardstick.
#define TAMANHOS ->Args({1, 1})->Args({10, 1})->Args({100, 1})->Args({1, 0})->Args({10, 0})->Args({100, 0})
BENCHMARK(Transferencia) TAMANHOS->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK(InsercoesPreparadas) TAMANHOS->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
