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
// 1.5 times the yardstick's time.
#include "db/audit/TIbTabFiscal.h"
#include "db/query/Tdmarquivos.h"
#include "db/schema/SchemaBuilder.h"
#include "editors/TransfereXmlNotaSai.h"
#include "fb/Query.h"
#include "imports/nfe/Tdmxmlfb2.h"
#include "db/xmlstore/VarDbImpXML2.h"
#include "ui/ScriptedDialogs.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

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
                "VALUES (:I, 1, 'NFe' || LPAD(:I, 44, '2911'), 'VENDA', '55', :I, '%7-05-03', '1'); "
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
    static Base b;
    return b;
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

// The same rows, inserted by statements prepared once, a savepoint per note
// and a commit every 300 notes.
void InsercoesPreparadas(benchmark::State& state) {
    if (!base().ok) {
        state.SkipWithError("store did not open");
        return;
    }
    const Grupo& g = GrupoDe(int(state.range(0)));
    const int kNotas = g.notas;
    const int kItensPorNota = g.itens;
    for (auto _ : state) {
        state.PauseTiming();
        fb::Database db;
        base().Copia(db, state.range(1) != 0);
        fb::Transaction* tr = &db.DefaultTransaction();
        fb::Query parte(db, tr), nota(db, tr), produto(db, tr), trib(db, tr), item(db, tr), marca(db, tr), libera(db, tr);
        marca.ParamCheck = false;
        libera.ParamCheck = false;
        marca.setSql("SAVEPOINT SP_NOTA");
        libera.setSql("RELEASE SAVEPOINT SP_NOTA");
        // Every column the transfer binds is bound here too, with the values
        // the transfer writes from the store's rows.
        parte.setSql("INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, CNPJ, NOME, FANTASIA, END_LOGRAD_TIPO, "
                     "END_LOGRAD_NOME, END_NUMERO, END_COMPLEM, END_BAIRRO, END_CEP, END_MUNICIPIO, END_UF) VALUES "
                     "(:C, :I, :C, :NOME, :FANTASIA, NULL, :LOGR, :NRO, :COMPL, :BAIRRO, :CEP, :MUN, :UF)");
        nota.setSql("INSERT INTO AUD_SAI000_NOTAS (CODIGO, CODIGOESTAB, DATAEMISSAO, DATASAIDA, CODDOCTOFISCAL, NUMEROINI, "
                    "DESTINATARIO, VLRTOTNOTA, IMPXML_CODIGONFE, IMPXML_CODIMPORTA, NATOP, CHAVE_NFE) VALUES (:C, :E, "
                    ":EMI, :SAI, :MOD, :NUM, :D, :V, :NFE, :IMP, :NATOP, :CHAVE)");
        produto.setSql("INSERT INTO AUD_11_CADPROD (CODIGO, DESCRICAO, UNIDADE, NCM) VALUES (:C, :DESCR, :UN, :NCM)");
        trib.setSql("INSERT INTO AUD_11_CADPRODTRIB (CODIGO, CODPRODSERV, DATA_INI_VIG, DATA_FIM_VIG, RED_BC, ALIQUOTA, "
                    "COD_MVA, COD_CATEGORIA, NCM, COD_SUBGRUPO) VALUES (:C, :P, :INI, :FIM, 0, :ALIQ, NULL, NULL, "
                    ":NCM, NULL)");
        item.setSql("INSERT INTO AUD_SAI001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, CODPRODSERV, QUANTIDADE, "
                    "VALORUNITPROD, VALORPRODUTO, OUTRAS, NUMORDEMITEM, CFOP, CST, DEPTO, CONTROLE) VALUES (:C, :N, :T, :P, "
                    ":Q, :VU, :VP, :VO, :ORDEM, :CFOP, :CST, 0, NULL)");
        // Each parameter looked up once, before the clock runs.
        fb::Param& itemC = item.ParamByName("C");
        fb::Param& itemCFOP = item.ParamByName("CFOP");
        fb::Param& itemCST = item.ParamByName("CST");
        fb::Param& itemN = item.ParamByName("N");
        fb::Param& itemORDEM = item.ParamByName("ORDEM");
        fb::Param& itemP = item.ParamByName("P");
        fb::Param& itemQ = item.ParamByName("Q");
        fb::Param& itemT = item.ParamByName("T");
        fb::Param& itemVO = item.ParamByName("VO");
        fb::Param& itemVP = item.ParamByName("VP");
        fb::Param& itemVU = item.ParamByName("VU");
        fb::Param& notaC = nota.ParamByName("C");
        fb::Param& notaCHAVE = nota.ParamByName("CHAVE");
        fb::Param& notaD = nota.ParamByName("D");
        fb::Param& notaE = nota.ParamByName("E");
        fb::Param& notaEMI = nota.ParamByName("EMI");
        fb::Param& notaIMP = nota.ParamByName("IMP");
        fb::Param& notaMOD = nota.ParamByName("MOD");
        fb::Param& notaNATOP = nota.ParamByName("NATOP");
        fb::Param& notaNFE = nota.ParamByName("NFE");
        fb::Param& notaNUM = nota.ParamByName("NUM");
        fb::Param& notaSAI = nota.ParamByName("SAI");
        fb::Param& notaV = nota.ParamByName("V");
        fb::Param& parteBAIRRO = parte.ParamByName("BAIRRO");
        fb::Param& parteC = parte.ParamByName("C");
        fb::Param& parteCEP = parte.ParamByName("CEP");
        fb::Param& parteCOMPL = parte.ParamByName("COMPL");
        fb::Param& parteFANTASIA = parte.ParamByName("FANTASIA");
        fb::Param& parteI = parte.ParamByName("I");
        fb::Param& parteLOGR = parte.ParamByName("LOGR");
        fb::Param& parteMUN = parte.ParamByName("MUN");
        fb::Param& parteNOME = parte.ParamByName("NOME");
        fb::Param& parteNRO = parte.ParamByName("NRO");
        fb::Param& parteUF = parte.ParamByName("UF");
        fb::Param& produtoC = produto.ParamByName("C");
        fb::Param& produtoDESCR = produto.ParamByName("DESCR");
        fb::Param& produtoNCM = produto.ParamByName("NCM");
        fb::Param& produtoUN = produto.ParamByName("UN");
        fb::Param& tribALIQ = trib.ParamByName("ALIQ");
        fb::Param& tribC = trib.ParamByName("C");
        fb::Param& tribFIM = trib.ParamByName("FIM");
        fb::Param& tribINI = trib.ParamByName("INI");
        fb::Param& tribNCM = trib.ParamByName("NCM");
        fb::Param& tribP = trib.ParamByName("P");
        const QDate emissao(g.ano, 5, 3);
        state.ResumeTiming();
        int produtos = 0, partes = 0, pendentes = 0;
        for (int n = 1; n <= kNotas; ++n) {
            marca.ExecSQL();
            if (partes < kClientes) {
                parteC.setAsInteger(1000 + n % kClientes);
                parteI.setAsInteger(123456789);
                parteNOME.setAsString(QString("CLIENTE %1").arg(n % kClientes));
                parteFANTASIA.Clear();
                parteLOGR.setAsString("RUA A");
                parteNRO.setAsString("1");
                parteCOMPL.Clear();
                parteBAIRRO.setAsString("CENTRO");
                parteCEP.setAsString("69900000");
                parteMUN.setAsString("CAPITAL");
                parteUF.setAsString("QZ");
                parte.ExecSQL();
                ++partes;
            }
            notaC.setAsInteger(n);
            notaE.setAsInteger(7);
            notaEMI.setAsDate(emissao);
            notaSAI.setAsDate(emissao);
            notaMOD.setAsInteger(55);
            notaNUM.setAsInteger(n);
            notaD.setAsInteger(1000 + n % kClientes);
            notaV.setAsDecimal(10000, 2);
            notaNFE.setAsInteger(n);
            notaIMP.setAsInteger(1);
            notaNATOP.setAsString("VENDA");
            notaCHAVE.setAsString("NFe" + QString::number(n).rightJustified(44, QLatin1Char('2')));
            nota.ExecSQL();
            for (int j = 1; j <= kItensPorNota; ++j) {
                const int p = 1 + (n * 7 + j) % kProdutos;
                if (produtos < kProdutos) {
                    ++produtos;
                    produtoC.setAsInteger(produtos);
                    produtoDESCR.setAsString(QString("PRODUTO %1").arg(produtos - 1));
                    produtoUN.setAsString("UN");
                    produtoNCM.setAsString("22021000");
                    produto.ExecSQL();
                    tribC.setAsInteger(produtos);
                    tribP.setAsInteger(produtos);
                    tribINI.setAsDate(QDate(2000, 1, 1));
                    tribFIM.Clear();
                    tribALIQ.setAsDecimal(18, 0);
                    tribNCM.setAsString("22021000");
                    trib.ExecSQL();
                }
                itemC.setAsInteger((n - 1) * kItensPorNota + j);
                itemN.setAsInteger(n);
                itemT.setAsInteger(p);
                itemP.setAsInteger(p);
                itemQ.setAsDecimal(2, 0);
                itemVU.setAsDecimal(5, 0);
                itemVP.setAsDecimal(10, 0);
                itemVO.setAsDecimal(0, 0);
                itemORDEM.setAsString(QString::number(j));
                itemCFOP.setAsString("5102");
                itemCST.setAsString("00");
                item.ExecSQL();
            }
            libera.ExecSQL();
            if (++pendentes >= kNotasPorConfirmacao) {
                tr->CommitRetaining();
                pendentes = 0;
            }
        }
        tr->CommitRetaining();
        state.PauseTiming();
        db.DefaultTransaction().Commit();
        db.Close();
        state.ResumeTiming();
    }
    Contadores(state, g);
}

}  // namespace

// Items per note, forced writes (1 on, as the program keeps them; 0 off).
#define TAMANHOS ->Args({1, 1})->Args({10, 1})->Args({100, 1})->Args({1, 0})->Args({10, 0})->Args({100, 0})
BENCHMARK(TransfereNotasXml) TAMANHOS->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(InsercoesPreparadas) TAMANHOS->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
