// The transfer of imported output notes into a fresh audit database, against
// its yardstick in interleaved pairs: the same source rows read from the
// store through the engine's own API, and the same rows inserted by
// statements prepared once, with bound values, in the transfer's unit form (a
// savepoint per note, a commit every 300 notes).
//
// The store holds sales of the establishment to 100 customers over 60
// products (all new to the audit), in three years: 1,000 notes of one item
// (2022), 1,000 of ten (2023) and 100 of a hundred (2024); each run takes one
// year. The transfer writes the headers, items, 100 register rows, 60
// products and 60 taxation rows. Every iteration starts from a copy of the
// same database, with forced writes on (as the program keeps its audit
// databases) or off (second argument 0). Goal: the transfer within 1.2 times
// the yardstick's time, on the clock on the wall (forced writes wait on the
// disk, not on a processor).
#include "db/audit/TIbTabFiscal.h"
#include "db/query/Tdmarquivos.h"
#include "db/schema/SchemaBuilder.h"
#include "editors/TransfereXmlNotaSai.h"
#include "fb/Query.h"
#include "imports/nfe/Tdmxmlfb2.h"
#include "db/xmlstore/VarDbImpXML2.h"
#include "ui/ScriptedDialogs.h"
#include "common/ComandoCru.h"
#include "common/Pares.h"
#include "common/Encerramento.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <unordered_map>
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
                "INSERT INTO X301_ICMSTOT (CODIGONFE, VBC, VICMS, VBCST, VST, VPROD, VNF) VALUES (:I, 100, 18, 0, 0, 100, 100); "
                "J = 1; WHILE (J <= %3) DO BEGIN "
                "P = MOD(:I * 7 + :J, %4); IT = IT + 1; "
                "INSERT INTO X111_PROD (CODIGO, CODIGONFE, EMIT_CNPJ_CPF, NITEM, CPROD, XPROD, UCOM, NCM, CFOP, QCOM, VUNCOM, "
                "VPROD, VOUTRO) VALUES (:IT, :I, 12345678000195, :J, 'C' || :P, 'PRODUTO ' || :P, 'UN', "
                "'22021000', 5102, 2, 5, 10, 0); "
                "INSERT INTO X150_DET_ICMS (CODIGONFE, CODIGOITEM, IDDET, CST, PICMS, VBC, VICMS) VALUES (:I, :IT, :J, '00', 18, "
                "10, 1.8); "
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

// The yardstick: the notes of the year and their items read from the
// store's tables through the engine's API alone, then the rows the transfer
// writes inserted by statements prepared once on a connection of its own, a
// savepoint per note and a commit every 300 notes, the values the store
// holds (customer, note, product and item fields) taken from the rows read.
// Each value goes straight into the input message in its column's type;
// nothing of the product's database layer runs. The connection is made
// before the clock runs, as the transfer's is. Gives the notes written.
int Trena(bench::ConexaoCrua& c, const Grupo& g) {
    bench::ComandoCru marca(c.att(), c.tra(), "SAVEPOINT SP_NOTA"), libera(c.att(), c.tra(), "RELEASE SAVEPOINT SP_NOTA");
    bench::ComandoCru parte(c.att(), c.tra(),
                            "INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, CNPJ, NOME, FANTASIA, END_LOGRAD_TIPO, "
                            "END_LOGRAD_NOME, END_NUMERO, END_COMPLEM, END_BAIRRO, END_CEP, END_MUNICIPIO, END_UF) VALUES "
                            "(?, ?, ?, ?, ?, NULL, ?, ?, ?, ?, ?, ?, ?)");
    bench::ComandoCru nota(c.att(), c.tra(),
                           "INSERT INTO AUD_SAI000_NOTAS (CODIGO, CODIGOESTAB, DATAEMISSAO, DATASAIDA, CODDOCTOFISCAL, "
                           "NUMEROINI, DESTINATARIO, VLRTOTNOTA, IMPXML_CODIGONFE, IMPXML_CODIMPORTA, NATOP, CHAVE_NFE, "
                           "TOTBCICMS, TOTICMS, TOTBCICMSST, TOTICMSST, TOTPRODUTOS) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    bench::ComandoCru produto(c.att(), c.tra(),
                              "INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, UNIDADE, NCM) VALUES (?, ?, ?, ?)");
    bench::ComandoCru trib(c.att(), c.tra(),
                           "INSERT INTO AUD_11_CADPRODTRIB (CODIGO, CODPRODSERV, DATA_INI_VIG, DATA_FIM_VIG, RED_BC, "
                           "ALIQUOTA, COD_MVA, COD_CATEGORIA, NCM, COD_SUBGRUPO) VALUES (?, ?, ?, ?, 0, ?, NULL, NULL, ?, "
                           "NULL)");
    bench::ComandoCru item(c.att(), c.tra(),
                           "INSERT INTO AUD_SAI001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, CODPRODSERV, QUANTIDADE, "
                           "VALORUNITPROD, VALORPRODUTO, OUTRAS, NUMORDEMITEM, CFOP, CST, BCICMS, ALIQUOTAICMS, ICMS, "
                           "BCICMSST, ICMSST, DEPTO, CONTROLE) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, "
                           "NULL)");
    // Keys drawn in blocks, as the transfer draws them.
    bench::ComandoCru chaves(c.att(), c.tra(),
                             "SELECT GEN_ID(GEN_AUD_SAI000_NOTAS, CAST(? AS INTEGER)), GEN_ID(GEN_AUD_SAI001_ITENS, "
                             "CAST(? AS INTEGER)) FROM RDB$DATABASE");
    // The source: the notes with their customer and total, and their items
    // with their ICMS rows, in key order.
    bench::ComandoCru notas(c.att(), c.tra(),
                            "SELECT A.CODIGONFE, A.NNF, A.ID, C.CNPJ, C.XNOME, C.XLGR, C.NRO, C.XBAIRRO, C.CEP, C.XMUN, "
                            "C.UF, C.IE, T.VNF, T.VBC, T.VICMS, T.VBCST, T.VST, T.VPROD FROM X001_IDE A JOIN X014_DEST C ON C.CODIGONFE = A.CODIGONFE "
                            "JOIN X301_ICMSTOT T ON T.CODIGONFE = A.CODIGONFE WHERE A.CODIGONFE BETWEEN ? AND ? "
                            "ORDER BY A.CODIGONFE");
    bench::ComandoCru itens(c.att(), c.tra(),
                            "SELECT P.CODIGONFE, P.NITEM, P.CPROD, P.XPROD, P.UCOM, P.NCM, P.CFOP, P.QCOM, P.VUNCOM, "
                            "P.VPROD, P.VOUTRO, I.CST, I.VBC, I.PICMS, I.VICMS, I.VBCST, I.VICMSST FROM X111_PROD P JOIN X150_DET_ICMS I ON I.CODIGOITEM = P.CODIGO "
                            "WHERE P.CODIGONFE BETWEEN ? AND ? ORDER BY P.CODIGO");
    struct ItemLido {
        bench::ValorCru nItem, cprod, xprod, ucom, ncm, cfop, qcom, vuncom, vprod, voutro, cst, vbc, picms, vicms, vbcst,
            vicmsst;
    };
    struct NotaLida {
        bench::ValorCru nnf, id, cnpj, xnome, xlgr, nro, xbairro, cep, xmun, uf, ie, vnf, vbc, vicms, vbcst, vst, vprod;
        std::vector<ItemLido> itens;
    };
    std::vector<NotaLida> lidas;
    std::unordered_map<int64_t, size_t> posicao;
    Numero(notas, 0, g.primeira);
    Numero(notas, 1, g.primeira + g.notas - 1);
    for (notas.Abre(); notas.Proxima();) {
        posicao[notas.ColunaInteiro(0)] = lidas.size();
        lidas.push_back({{notas, 1, nota, 5}, {notas, 2, nota, 11}, {notas, 3, parte, 2}, {notas, 4, parte, 3},
                         {notas, 5, parte, 5}, {notas, 6, parte, 6}, {notas, 7, parte, 8}, {notas, 8, parte, 9},
                         {notas, 9, parte, 10}, {notas, 10, parte, 11}, {notas, 11, parte, 1}, {notas, 12, nota, 7},
                         {notas, 13, nota, 12}, {notas, 14, nota, 13}, {notas, 15, nota, 14}, {notas, 16, nota, 15},
                         {notas, 17, nota, 16}, {}});
    }
    Numero(itens, 0, g.primeira);
    Numero(itens, 1, g.primeira + g.notas - 1);
    for (itens.Abre(); itens.Proxima();) {
        const auto onde = posicao.find(itens.ColunaInteiro(0));
        if (onde == posicao.end()) throw std::runtime_error("an item of no note");
        lidas[onde->second].itens.push_back({{itens, 1, item, 8}, {itens, 2, produto, 1}, {itens, 3, produto, 1},
                                             {itens, 4, produto, 2}, {itens, 5, produto, 3}, {itens, 6, item, 9},
                                             {itens, 7, item, 4}, {itens, 8, item, 5}, {itens, 9, item, 6},
                                             {itens, 10, item, 7}, {itens, 11, item, 10}, {itens, 12, item, 11},
                                             {itens, 13, item, 12}, {itens, 14, item, 13}, {itens, 15, item, 14},
                                             {itens, 16, item, 15}});
    }
    bench::ComandoCru::Estado st;
    int partes = 0, pendentes = 0, escritas = 0;
    std::unordered_map<std::string, int64_t> produtos;
    int64_t proximoItem = 1;
    for (size_t k = 0; k < lidas.size(); ++k) {
        const NotaLida& l = lidas[k];
        const int n = g.primeira + int(k);
        if (k % kNotasPorConfirmacao == 0) {
            const int bloco = std::min(kNotasPorConfirmacao, int(lidas.size() - k));
            Numero(chaves, 0, bloco);
            Numero(chaves, 1, int64_t(bloco) * g.itens);
            if (!chaves.AchaLinha()) throw std::runtime_error("no keys");
        }
        marca.Executa();
        if (partes < kClientes) {
            Numero(parte, 0, 1000 + n % kClientes);
            l.ie.Liga(parte, 1);
            l.cnpj.Liga(parte, 2);
            l.xnome.Liga(parte, 3);
            parte.Nulo(4);
            l.xlgr.Liga(parte, 5);
            l.nro.Liga(parte, 6);
            parte.Nulo(7);
            l.xbairro.Liga(parte, 8);
            l.cep.Liga(parte, 9);
            l.xmun.Liga(parte, 10);
            l.uf.Liga(parte, 11);
            parte.Executa();
            ++partes;
        }
        Numero(nota, 0, int64_t(k) + 1);
        Numero(nota, 1, 7);
        nota.Data(2, g.ano, 5, 3);
        nota.Data(3, g.ano, 5, 3);
        Numero(nota, 4, 55);
        l.nnf.Liga(nota, 5);
        Numero(nota, 6, 1000 + n % kClientes);
        l.vnf.Liga(nota, 7);
        Numero(nota, 8, n);
        Numero(nota, 9, 1);
        nota.Texto(10, "VENDA");
        l.id.Liga(nota, 11);
        l.vbc.Liga(nota, 12);
        l.vicms.Liga(nota, 13);
        l.vbcst.Liga(nota, 14);
        l.vst.Liga(nota, 15);
        l.vprod.Liga(nota, 16);
        nota.Executa();
        for (const ItemLido& it : l.itens) {
            const auto [par, novo] = produtos.try_emplace(it.cprod.TextoDe(), int64_t(produtos.size()) + 1);
            const int64_t p = par->second;
            if (novo) {
                Numero(produto, 0, p);
                it.xprod.Liga(produto, 1);
                it.ucom.Liga(produto, 2);
                it.ncm.Liga(produto, 3);
                produto.Executa();
                Numero(trib, 0, p);
                Numero(trib, 1, p);
                trib.Data(2, 2000, 1, 1);
                trib.Nulo(3);
                Numero(trib, 4, 18);
                it.ncm.Liga(trib, 5);
                trib.Executa();
            }
            Numero(item, 0, proximoItem++);
            Numero(item, 1, int64_t(k) + 1);
            Numero(item, 2, p);
            Numero(item, 3, p);
            it.qcom.Liga(item, 4);
            it.vuncom.Liga(item, 5);
            it.vprod.Liga(item, 6);
            it.voutro.Liga(item, 7);
            it.nItem.Liga(item, 8);
            it.cfop.Liga(item, 9);
            it.cst.Liga(item, 10);
            it.vbc.Liga(item, 11);
            it.picms.Liga(item, 12);
            it.vicms.Liga(item, 13);
            it.vbcst.Liga(item, 14);
            it.vicmsst.Liga(item, 15);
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

// The rows of the audit tables the transfer writes, to tell that both sides
// wrote the same number of each.
std::vector<int> Linhas(fb::Database& db) {
    std::vector<int> r;
    for (const char* t : {"AUD_04_EMIT_DESTIN", "AUD_SAI000_NOTAS", "AUD_11_CADPROD", "AUD_11_CADPRODTRIB",
                          "AUD_SAI001_ITENS"})
        r.push_back(Conta(db, t));
    return r;
}

// The transfer against its yardstick in interleaved pairs, each on a fresh
// copy of the same database; both must leave the same number of rows in
// every audit table.
struct Comparacao {
    const Grupo& g;
    bool forcada;
    std::unique_ptr<fb::Database> db;
    std::unique_ptr<Tdmarquivos> dm;
    ui::DataSource* ds = nullptr;
    std::unique_ptr<bench::ConexaoCrua> conexao;
    QString nome;
    std::vector<int> linhasTransferencia, linhasTrena;
    int transferidas = 0;

    void Fecha() {
        if (dm && ds) dm->FechaQueryGenerico(ds);
        ds = nullptr;
        if (dm) dm->AtribuiDb(nullptr, nullptr);
        dm.reset();
        if (db && db->DefaultTransaction().InTransaction()) db->DefaultTransaction().Commit();
        if (db) db->Close();
        db.reset();
    }
    void Copia() {
        if (!base().ok) throw std::runtime_error("store did not open");
        Fecha();
        db = std::make_unique<fb::Database>();
        nome = base().Copia(*db, forcada);
    }
    // The list is the window's page before the transfer: its rows are
    // fetched when it is shown, not by the transfer.
    void Lista() {
        ui::ScriptedDialogs dialogos;
        ui::DialogsScope escopo(dialogos);
        Copia();
        dm = std::make_unique<Tdmarquivos>();
        dm->AtribuiDb(db.get(), &db->DefaultTransaction());
        ds = dm->AuditCsXmlSaiNaoTranf("12345678000195", QString::number(g.ano), QString());
        ds->DataSet()->Last();
        ds->DataSet()->First();
    }
    void Transfere() {
        ui::ScriptedDialogs dialogos;
        ui::DialogsScope escopo(dialogos);
        TransfereXmlNotaSai t(*dm);
        transferidas = t.Executa(*ds->DataSet(), "7", fb::Decimal{18, 0}).transferidas;
    }
    void ConfereTransferencia() {
        dm->FechaQueryGenerico(ds);
        ds = nullptr;
        if (transferidas != g.notas) throw std::runtime_error("transferred: " + std::to_string(transferidas));
        linhasTransferencia = Linhas(*db);
        Fecha();
        Compara();
    }
    void AbreTrena() {
        Copia();
        db->DefaultTransaction().Commit();
        db->Close();
        conexao = std::make_unique<bench::ConexaoCrua>(base().dir.filePath(nome).toStdString(), "SYSDBA", "masterkey");
    }
    void ConfereTrena() {
        conexao.reset();
        db->Open();
        db->DefaultTransaction().StartTransaction();
        linhasTrena = Linhas(*db);
        Fecha();
        Compara();
    }
    void Compara() const {
        if (!linhasTransferencia.empty() && !linhasTrena.empty() && linhasTransferencia != linhasTrena)
            throw std::runtime_error("the yardstick wrote other rows than the transfer");
    }
};

bench::Pares ParesDe(int itens, bool forcada) {
    auto c = std::make_shared<Comparacao>(Comparacao{GrupoDe(itens), forcada});
    bench::Pares p;
    p.meta = "TransferenciaETrena/items:" + std::to_string(itens) + "/forced:" + std::to_string(int(forcada));
    p.produto = {"Transferencia", [c] { c->Lista(); }, [c] { c->Transfere(); }, [c] { c->ConfereTransferencia(); }};
    p.piso = {"Trena", [c] { c->AbreTrena(); },
              [c] {
                  if (Trena(*c->conexao, c->g) != c->g.notas) throw std::runtime_error("the yardstick stopped short");
              },
              [c] { c->ConfereTrena(); }};
    p.objetivo = 1.2;
    p.pares = itens == 100 ? 5 : forcada ? 9 : 7;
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
BENCHMARK(TransfereNotasXml) TAMANHOS->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
