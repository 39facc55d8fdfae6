// The transfer of imported entry notes into the audit entry tables: 2,000
// imported notes of one item, 2,000 of ten items and 200 of a hundred, from
// 100 suppliers whose codes repeat (the first note of each supplier makes its
// products, taxation rows and links; the others find them), each transferred
// into an audit emptied before every run. Against it, in interleaved pairs,
// the yardstick: the same source rows read from the store through the
// engine's own API, and the same audit rows (suppliers, notes, products,
// taxation rows, links and items with the same columns) written by statements
// prepared once with bound values, with the transfer's unit form: a savepoint
// per note and a commit every 300 notes. Both under forced writes on (as the
// program keeps its audit databases) and off. Goal: the transfer within 1.2
// times the yardstick's time, on the clock on the wall (forced writes wait
// on the disk, not on a processor).
#include "db/audit/TIbTabFiscal.h"
#include "db/query/Tdmarquivos.h"
#include "db/schema/SchemaBuilder.h"
#include "editors/TransfereXmlNotaEnt.h"
#include "fb/Query.h"
#include "imports/nfe/Tdmxmlfb2.h"
#include "db/xmlstore/VarDbImpXML2.h"
#include "records/TInfServico.h"
#include "ui/ScriptedDialogs.h"
#include "common/ComandoCru.h"
#include "common/Pares.h"
#include "common/Encerramento.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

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
    "VICMSSTDEST", "CSOSN", "PCREDSN", "VCREDICMSSN", "COD_MVA", "DEPTO", "CONTROLE", "VLRCRED_ADMITIDO",
    "DATABASE_ANTEC"};

// The store columns the item values come from, one per item column after
// the keys (nullptr: a constant of the transfer).
const char* const kOrigemItem[] = {
    "EMIT_CNPJ_CPF", "EMIT_UF", "EMIT_MUNIC", "DATAEMI", "QCOM", "VUNCOM", "VPROD", "VFRETE", "VSEG", "VDESC", nullptr,
    "VOUTRO", "CPROD", "XPROD", "NITEM", "CFOP", "CFOP", "CST", "PICMS", "VICMS", "VBC", "MODBC", "CST", "VBCST",
    "PMVAST", "PICMSST", "VICMSST", "NCM", "IDDET", "MODBC", "ORIG", "PICMS", "VBC", "VICMS", "MODBCST", "PICMSST",
    "PMVAST", "PREDBCST", "VBCST", "VICMSST", "PREDBC", "MOTDESICMS", "VBCSTRET", "VICMSSTRET", "PBCOP", "UFST",
    "VBCSTDEST", "VICMSSTDEST", "CSOSN", "PCREDSN", "VCREDICMSSN", nullptr, nullptr, nullptr, "VICMS", "DATAEMI"};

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
                                   "CREATE INDEX IX_AUD_12_VINC_PROD_CNPJ ON AUD_12_VINC_PROD (CNPJ)",
                                   "CREATE INDEX IX_AUD_04_EMIT_DESTIN_CNPJ ON AUD_04_EMIT_DESTIN (CNPJ)"}) {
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
        // The deleted rows collected now, before a clock runs: each table
        // read through once the deletes are committed. Left to the sides,
        // the rows of every run before pile up (each pair slower than the
        // last, twice as slow by the seventh) and are cleaned by whichever
        // side reads the table first.
        db.DefaultTransaction().Commit();
        db.DefaultTransaction().StartTransaction();
        for (const char* t : {"AUD_ENT001_ITENS", "AUD_ENT000_NOTAS", "AUD_12_VINC_PROD", "AUD_11_CADPRODTRIB",
                              "AUD_11_CADPROD", "AUD_04_EMIT_DESTIN"}) {
            fb::Query q(db, &db.DefaultTransaction());
            q.setSql(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(t));
            q.Open();
        }
        db.DefaultTransaction().CommitRetaining();
    }
};

Base& base() {
    return bench::Unico<Base>();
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
    // The list of an audit emptied first: the notes a run before this one
    // wrote are no longer listed.
    b.Esvazia();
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

// The yardstick: the item rows of the listed notes read from the store's
// VIEW_TABPRODS through the engine's API alone, each value made ready in its
// audit column's type, then the audit rows the transfer writes (suppliers,
// notes, products, taxation rows, links and items with the same columns)
// inserted by statements prepared once, a savepoint per note and a commit
// every 300 notes; the note and item keys drawn in one block per commit
// group. The connection is made before the clock runs, as the transfer's is.
// Gives the notes written.
int Trena(bench::ConexaoCrua& c, const std::vector<NotaXmlListada>& notas, const Grupo& g) {
    bench::ComandoCru::Estado st;
    std::string colunas, marcas, origem;
    for (const char* col : kColunasItem) {
        colunas += (colunas.empty() ? "" : ", ") + std::string(col);
        marcas += marcas.empty() ? "?" : ", ?";
    }
    for (const char* col : kOrigemItem) origem += std::string(", ") + (col ? col : "NULL");
    bench::ComandoCru emite(c.att(), c.tra(),
                            "INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, IE_ST_QZ, CNPJ, NOME, FANTASIA, "
                            "END_LOGRAD_TIPO, END_LOGRAD_NOME, END_NUMERO, END_COMPLEM, END_BAIRRO, END_CEP, END_MUNICIPIO, "
                            "END_UF) VALUES (?, ?, NULL, ?, ?, 'FANTASIA', NULL, 'RUA A', '10', NULL, 'CENTRO', '40000000', "
                            "'SALVADOR', 'BA')");
    bench::ComandoCru nota(c.att(), c.tra(),
                           "INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGOESTAB, DATAEMISSAO, DATAENTRADA, CODIGONFE, TPNF, "
                           "NATOP, CHAVE_NFE, MODELO, SERIE, NUMERO, REMETENTE, TOTBCICMS, TOTICMS, TOTBCICMSST, TOTICMSST, "
                           "TOTPRODUTOS, VLRFRETENOTA, VLRSEGNOTA, VLRTOTNOTA, TOTIPI, IMPXML_CODIGONFE, CODIGO_REG_ORIG, "
                           "IMPXML_CODIMPORTA, CONTROLE) VALUES (?, 1, ?, ?, ?, '1', 'COMPRA', ?, 55, 1, ?, ?, 100, 12, "
                           "NULL, NULL, 100, 1.5, NULL, 101.5, NULL, ?, ?, 1, NULL)");
    bench::ComandoCru prod(c.att(), c.tra(),
                           "INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, UNIDADE, NCM) VALUES (?, ?, 'UN', '10063021')");
    bench::ComandoCru trib(c.att(), c.tra(),
                           "INSERT INTO AUD_11_CADPRODTRIB (CODIGO, CODPRODSERV, DATA_INI_VIG, DATA_FIM_VIG, RED_BC, "
                           "ALIQUOTA, COD_MVA, COD_CATEGORIA, NCM, COD_SUBGRUPO) VALUES (?, ?, '2024-01-01', NULL, 0, 18, "
                           "NULL, NULL, '10063021', NULL)");
    bench::ComandoCru vinc(c.att(), c.tra(),
                           "INSERT INTO AUD_12_VINC_PROD (CODIGO, CODPROD, CNPJ, CNPJ_CODPROD) VALUES (?, ?, ?, ?)");
    bench::ComandoCru item(c.att(), c.tra(), "INSERT INTO AUD_ENT001_ITENS (" + colunas + ") VALUES (" + marcas + ")");
    bench::ComandoCru chaves(c.att(), c.tra(),
                             "SELECT GEN_ID(GEN_AUD_ENT000_NOTAS, CAST(? AS INTEGER)), GEN_ID(GEN_AUD_ENT001_ITENS, "
                             "CAST(? AS INTEGER)) FROM RDB$DATABASE");
    bench::ComandoCru marca(c.att(), c.tra(), "SAVEPOINT SP_NOTA"), libera(c.att(), c.tra(), "RELEASE SAVEPOINT SP_NOTA");
    // The source: every item of the notes, in the transfer's order, each
    // value ready for its item column.
    bench::ComandoCru fonte(c.att(), c.tra(),
                            "SELECT CODIGONFE" + origem +
                                " FROM VIEW_TABPRODS WHERE CODIGONFE BETWEEN ? AND ? ORDER BY CODIGO");
    Numero(fonte, 0, g.primeira);
    Numero(fonte, 1, g.primeira + g.notas - 1);
    struct ItemPronto {
        std::vector<bench::ValorCru> valores;
    };
    std::unordered_map<int64_t, std::vector<ItemPronto>> itensDe;
    constexpr size_t kValores = std::size(kOrigemItem);
    for (fonte.Abre(); fonte.Proxima();) {
        ItemPronto it;
        it.valores.reserve(kValores);
        for (unsigned i = 0; i < kValores; ++i) it.valores.emplace_back(fonte, i + 1, item, i + 4);
        itensDe[fonte.ColunaInteiro(0)].push_back(std::move(it));
    }
    int pendentes = 0, escritas = 0;
    std::unordered_map<std::string, int64_t> produtos;
    std::unordered_set<int64_t> emitentes;
    int64_t chaveNota = 0, chaveItem = 0;
    for (size_t k = 0; k < notas.size(); ++k) {
        const NotaXmlListada& n = notas[k];
        const int64_t codigoNfe = n.CODIGONFE.toLongLong();
        const int64_t emitente = n.EMIT_CNPJ.toLongLong();
        const std::string cnpj = n.EMIT_CNPJ.toStdString();
        QDate emissao = QDate::fromString(n.DEMI, QStringLiteral("dd/MM/yyyy"));
        if (!emissao.isValid()) emissao = QDate::fromString(n.DEMI, Qt::ISODate);
        const std::vector<ItemPronto>& itens = itensDe[codigoNfe];
        if (k % kNotasPorConfirmacao == 0) {
            int64_t quantos = 0;
            const size_t fim = std::min(notas.size(), k + kNotasPorConfirmacao);
            for (size_t j = k; j < fim; ++j) quantos += int64_t(itensDe[notas[j].CODIGONFE.toLongLong()].size());
            Numero(chaves, 0, int64_t(fim - k));
            Numero(chaves, 1, quantos);
            if (!chaves.AchaLinha()) throw std::runtime_error("no keys");
        }
        marca.Executa();
        if (emitentes.insert(emitente).second) {
            Numero(emite, 0, emitente);
            Numero(emite, 1, 12345678);
            Numero(emite, 2, emitente);
            emite.Texto(3, "FORNECEDOR " + cnpj);
            emite.Executa();
        }
        Numero(nota, 0, ++chaveNota);
        nota.Data(1, emissao.year(), emissao.month(), emissao.day());
        nota.Data(2, emissao.year(), emissao.month(), emissao.day());
        Numero(nota, 3, codigoNfe);
        nota.Texto(4, n.ID.toStdString());
        Numero(nota, 5, codigoNfe);
        Numero(nota, 6, emitente);
        Numero(nota, 7, codigoNfe);
        Numero(nota, 8, codigoNfe);
        nota.Executa();
        for (const ItemPronto& it : itens) {
            // CPROD and XPROD among the item's values.
            const std::string& cprod = it.valores[12].TextoDe();
            const auto [par, novo] = produtos.try_emplace(cnpj + '|' + cprod, int64_t(produtos.size()) + 1);
            const int64_t produto = par->second;
            if (novo) {
                Numero(prod, 0, produto);
                prod.Texto(1, it.valores[13].TextoDe());
                prod.Executa();
                Numero(trib, 0, produto);
                Numero(trib, 1, produto);
                trib.Executa();
                Numero(vinc, 0, produto);
                Numero(vinc, 1, produto);
                Numero(vinc, 2, emitente);
                vinc.Texto(3, cprod);
                vinc.Executa();
            }
            Numero(item, 0, ++chaveItem);
            Numero(item, 1, chaveNota);
            Numero(item, 2, produto);
            Numero(item, 3, produto);
            for (size_t j = 0; j < kValores; ++j) it.valores[j].Liga(item, unsigned(j + 4));
            Numero(item, 4 + 10, 0);  // VACRES_ITEM
            Numero(item, 4 + 52, 0);  // DEPTO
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
    return escritas;
}

// The rows of the audit tables the transfer writes.
std::vector<int> Linhas(fb::Database& db) {
    std::vector<int> r;
    for (const char* t : {"AUD_04_EMIT_DESTIN", "AUD_ENT000_NOTAS", "AUD_11_CADPROD", "AUD_11_CADPRODTRIB",
                          "AUD_12_VINC_PROD", "AUD_ENT001_ITENS"}) {
        fb::Query q(db, &db.DefaultTransaction());
        q.setSql(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(t));
        q.Open();
        r.push_back(q.Fields(0).AsInteger());
    }
    return r;
}

// The transfer against its yardstick in interleaved pairs, each into an
// emptied audit, with forced writes on or off; both sides must leave the
// same number of rows in every audit table.
struct Comparacao {
    const Grupo& g;
    bool forcada;
    std::vector<NotaXmlListada> notas;
    std::vector<int> linhasTransferencia, linhasTrena;
    std::unique_ptr<bench::ConexaoCrua> conexao;

    void Prepara() {
        Base& b = base();
        if (!b.ok) throw std::runtime_error("store did not open");
        b.GravacaoForcada(forcada);
        b.Esvazia();
        // The list of an emptied audit, as the window gives it.
        if (notas.empty()) notas = b.Notas(g.primeira, g.primeira + g.notas - 1);
    }
    void Transfere() {
        Base& b = base();
        TransfereXmlNotaEnt run(b.dm, *b.xml);
        const ResumoTransfXml r = run.Executa(notas);
        if (r.notas != g.notas || r.itens != g.notas * g.itens)
            throw std::runtime_error("not every note was transferred: " +
                                     r.Linhas().join(QLatin1Char('\n')).left(600).toStdString());
    }
    void Confere(std::vector<int>& minhas, const std::vector<int>& outras) {
        Base& b = base();
        b.db.DefaultTransaction().CommitRetaining();
        minhas = Linhas(b.db);
        if (!outras.empty() && minhas != outras) throw std::runtime_error("the yardstick wrote other rows than the transfer");
    }
};

bench::Pares ParesDe(int itens, bool forcada) {
    auto c = std::make_shared<Comparacao>(Comparacao{GrupoDe(itens), forcada, {}, {}, {}, {}});
    bench::Pares p;
    p.meta = "TransferenciaETrena/items:" + std::to_string(itens) + "/forced:" + std::to_string(int(forcada));
    p.produto = {"Transferencia", [c] { c->Prepara(); }, [c] { c->Transfere(); },
                 [c] { c->Confere(c->linhasTransferencia, c->linhasTrena); }};
    p.piso = {"Trena",
              [c] {
                  c->Prepara();
                  c->conexao = std::make_unique<bench::ConexaoCrua>(base().db.params().databaseName.toStdString(),
                                                                     "SYSDBA", "masterkey");
              },
              [c] {
                  if (Trena(*c->conexao, c->notas, c->g) != c->g.notas) throw std::runtime_error("the yardstick stopped short");
              },
              [c] {
                  c->conexao.reset();
                  c->Confere(c->linhasTrena, c->linhasTransferencia);
              }};
    p.objetivo = 1.2;
    // Short sides, many pairs: at 1 item a side takes 0.15-0.25 s, and at a
    // load of 7-12 seven pairs put the median anywhere from 1.15 to 1.47.
    p.pares = itens == 100 ? 9 : 15;
    p.relogio = bench::Relogio::Parede;
    return p;
}

const bool kPares = [] {
    for (const bool forcada : {true, false})
        for (const int itens : {1, 10, 100}) bench::RegistraPares(ParesDe(itens, forcada));
    return true;
}();

}  // namespace

// Items per note, forced writes (1 on, as the program keeps them; 0 off).
#define TAMANHOS ->Args({1, 1})->Args({10, 1})->Args({100, 1})->Args({1, 0})->Args({10, 0})->Args({100, 0})
BENCHMARK(Transferencia) TAMANHOS->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
