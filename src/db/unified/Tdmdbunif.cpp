/*
 * Owns the connection to the unified database and builds the SQL of the queries run on it.
 * AbreBancoDeDados hands connection, transaction and settings to the shared schema builder, which
 * opens or creates the file; FechaBancoDeDados rewrites the parameter table before disconnecting.
 * Most query methods only supply a statement builder and a default order to the inherited Consulta
 * or Leitura, with values turned into SQL literals on the way. Keys carried over from an origin
 * are unique only within it, so lookups by such a key also compare COD_BD_ORIGEM.
 */
#include "db/unified/Tdmdbunif.h"

#include "records/Geralbrevanton.h"
#include "common/Rotinasfirebird.h"
#include "common/Rotinasgerais.h"
#include "common/TFrMensBrevanton2.h"
#include "common/RotinasConsulta.h"
#include "db/unified/Geralbrevantonunif.h"
#include "db/unified/TIbTabFiscUnif.h"
#include "fb/Catalog.h"
#include "common/Geralbrevanton_4.h"
#include "common/TVarDb.h"
#include "ui/Dialogs.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMetaObject>

using namespace Geralbrevantonunif;
using consulta::InteiroSql;
using consulta::OperacaoM;

// The constructor does not assign this pointer; the destructor clears it only when it points at
// the object being destroyed.
Tdmdbunif* dmdbunif = nullptr;

namespace {

// The 89 columns of the unified entry items, in the order the windows show them.
const QStringList& ColunasItensNf() {
    static const QStringList c = {
        "NCM", "CODPRODSERV", "PROD_DESCRICAO", "PROD_UNIDADE", "QUANTIDADE", "VALORUNITPROD", "VALORPRODUTO", "CFOP",
        "CST", "COD_MVA", "EMIT_UF", "ALIQCRED_ADMITIDA", "CODIGO", "COD_BD_ORIGEM", "COD_PK_ORIGEM", "CODIGONOTA",
        "DATAEMI", "DATAENT_CONFIRM", "CLASSFISCAL", "NUMORDEMITEM", "VALORUNITPAUTA", "VFRETE", "VSEG", "VDESC_ITEM",
        "VACRES_ITEM", "VOUTRO", "EMIT_CNPJ_CPF", "EMIT_MUNIC", "COD_NO_FORNEC", "DESCRICAO_FORN", "UNID_FORN",
        "CFOP_ORIGEM", "CREDICMS_PERC", "CREDICMS_VLR", "CREDICMS_BC", "CREDICMS_TIPO", "CREDICMS_CST", "ISENTAS",
        "OUTRAS", "ICMSST_REM_BC", "ICMSST_REM_MVA", "ICMSST_REM_ALIQ", "ICMSST_REM_VLR", "ANT_REDBC_ITEM",
        "ANT_PRED_VLRDEV", "ANT_ALIQ_ITEM", "ANT_CREDICMS_ITEM", "VALORRATEIONOTA", "VALORRATEIOFRETE", "REDBCICMS",
        "BCICMS", "VLRCRED_ADMITIDO", "ALIQCRED_PRESUM", "VLRCRED_PRESUM", "ALIQUOTAICMS", "ICMS", "MVA", "REDBCIPI",
        "BCIPI", "ALIQUOTAIPI", "IPI", "NAO_ANTECIPAR", "ST_PAGO_NA_FONTE", "DEFINIDO_ANTEC", "IDDET", "MODBC", "ORIG",
        "PICMS", "VBC", "VICMS", "MODBCST", "PICMSST", "PMVAST", "PREDBCST", "VBCST", "VICMSST", "PREDBC",
        "MOTDESICMS", "VBCSTRET", "VICMSSTRET", "PBCOP", "UFST", "VBCSTDEST", "VICMSSTDEST", "CSOSN", "PCREDSN",
        "VCREDICMSSN", "VRET_ADMITIDA", "DEPTO"};
    return c;
}

QString Prefixo(const char* operacao, bool quebra = false) {
    // CsItensEntProd, for instance, gives "erro rotina Tdmdbunif::CsItensEntProd: ", and quebra
    // puts the error's own text on a new line after that.
    return QStringLiteral("erro rotina Tdmdbunif::") + QLatin1String(operacao) + QStringLiteral(": ") +
           (quebra ? QStringLiteral("\n") : QString());
}

// "<column> = <literal>", or "<column> IS NULL" for an empty value.
QString Igual(const QString& coluna, const QString& literal) {
    // In SQL a comparison with "= NULL" is never true, so rows without a value need IS NULL. The
    // literal arrives ready for the statement: '1234' gives NCM = '1234', and NULL without quotes
    // gives NCM IS NULL.
    return literal == QLatin1String("NULL") ? coluna + QStringLiteral(" IS NULL") : coluna + QStringLiteral(" = ") + literal;
}

// The FROM of the two note queries: the notes with their emitter of the
// same origin.
void NotasComEmitente(QStringList& l) {
    // REMETENTE holds the emitter's key in the origin, and two origins may both have an emitter 7,
    // hence the comparison of COD_BD_ORIGEM as well. The outer join keeps a note whose emitter was
    // not found, with the B columns NULL. The aliases A and B are relied on by the select lists of
    // both callers.
    l << QStringLiteral("FROM ") + TabAB_ENT1_NOTAS + QStringLiteral(" A")
      << QStringLiteral("LEFT OUTER JOIN ") + TabAB0021_EMIT_DESTIN + QStringLiteral(" B")
      << QStringLiteral("    ON ( B.COD_PK_ORIGEM = A.REMETENTE AND B.COD_BD_ORIGEM = A.COD_BD_ORIGEM )");
}

}  // namespace

Tdmdbunif::Tdmdbunif()
    : consulta::ModuloConsulta(QStringLiteral("Tdmdbunif"), QStringLiteral("unificado"), TamanhoPool),
      tr(db.DefaultTransaction()) {
    fb::ConnectParams p = db.params();
    // No file is named yet; the schema builder sets the full parameters when the database is
    // opened.
    p.databaseName.clear();
    db.setParams(p);
    LigaConexao(&db, &tr);
    // The pool counts from 1, so the object names run from qr1 and ds1 up to TamanhoPool.
    for (int i = 1; i <= TamanhoPool; ++i) {
        pool_.qr(i)->setObjectName(QStringLiteral("qr%1").arg(i));
        pool_.ds(i)->setObjectName(QStringLiteral("ds%1").arg(i));
    }
    // The exit is queued rather than called directly because QCoreApplication::exit has no effect
    // while no event loop is running; queued, it takes place once the loop handles it. Being a
    // callable member, it can be replaced or emptied, and AbreBancoDeDados tests it before the
    // call.
    EncerraAplicacao = [] {
        if (auto* app = QCoreApplication::instance())
            QMetaObject::invokeMethod(app, [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
    };
}

Tdmdbunif::~Tdmdbunif() {
    // The schema builder is a static object shared by the program and would otherwise keep
    // pointers to members of this module after they are gone.
    TIbTabFiscUnif& b = IbTabFiscUnif();
    b.AtribuiDb(nullptr);
    b.AtribuiTr(nullptr);
    LigaConexao(nullptr, nullptr);
    // Whatever was not committed is discarded, and errors are swallowed because an exception must
    // not leave a destructor.
    try {
        if (tr.InTransaction()) tr.Rollback();
        db.Close();
    } catch (...) {
    }
    if (dmdbunif == this) dmdbunif = nullptr;
}

QString Tdmdbunif::DiretorioBancoDeDados() const { return PastaDados2(true); }

QString Tdmdbunif::CaminhoBancoDeDados() const {
    return MontaCaminho(DiretorioBancoDeDados(), NomeArquivoBancoDeDados());
}

QString Tdmdbunif::Senha() const { return SenhaAdministradorDb(); }

// ---- open and close ---------------------------------------------------------------

bool Tdmdbunif::AbreBancoDeDados() {
    try {
        // Pooled queries are closed first, since the builder drops the connection before opening
        // it again.
        for (int i = 1; i <= TamanhoPool; ++i) pool_.qr(i)->Close();
        // The builder keeps its settings between calls, so all of them are assigned anew at every
        // opening. They must be in place before its AbreBancoDeDados, which derives the path and
        // parameters from them.
        TIbTabFiscUnif& b = IbTabFiscUnif();
        b.AtribuiDb(&db);
        b.AtribuiTr(&tr);
        b.AtribuiUsuarioNome(Usuario());
        b.AtribuiUsuarioSenha(Senha());
        b.AtribuiHost(Servidor());
        b.AtribuiNomeBancoDeDados(NomeArquivoBancoDeDados());
        b.AtribuiDirBancoDeDados(DiretorioBancoDeDados());
        b.AbreBancoDeDados();
        AdaptaBancoDeDados();
        return true;
    } catch (const std::exception& e) {
        // The connection is dropped before the message is shown, so a database that was only
        // partly prepared does not stay open. Errors of this cleanup are ignored in favour of the
        // one being reported. With the default EncerraAplicacao the exit is only queued, so the
        // caller still receives false and must stop using the module.
        try {
            if (tr.InTransaction()) tr.Rollback();
            db.Close();
        } catch (...) {
        }
        ui::ShowMessage(QStringLiteral("ERRO ROTINA Tdmdbunif::AbreBancoDeDados: \n") + consulta::TextoDoErro(e));
        if (EncerraAplicacao) EncerraAplicacao();
        return false;
    }
}

void Tdmdbunif::FechaBancoDeDados() {
    // Closing twice is harmless: without a connection nothing is written.
    if (!db.Connected()) return;
    try {
        GravaParametros();
    } catch (...) {
        // The rewrite was undone; the connection is not left open behind
        // the failure.
        try {
            if (tr.InTransaction()) tr.Rollback();
            db.Close();
        } catch (...) {
        }
        throw;
    }
    ConfirmaTransacao();
    // CommitRetaining leaves the transaction running, so it still has to be ended before the
    // disconnect; after the commit above this rollback has nothing left to undo.
    if (tr.InTransaction()) tr.Rollback();
    db.Close();
}

void Tdmdbunif::ConfirmaTransacao() {
    // Retaining keeps the transaction and its context alive, so work can go on without starting
    // another. Outside a transaction the call does nothing.
    if (tr.InTransaction()) tr.CommitRetaining();
}

// ---- commands ---------------------------------------------------------------------

void Tdmdbunif::EnviaComando(const QString& texto) {
    fb::Query& c = ibsql();
    c.Close();
    c.SQL().clear();
    c.SQL() << texto;
    c.ExecSQL();
    // This commits everything pending on the shared transaction, not just the statement above, so
    // it must not be used in the middle of work that may need to be rolled back.
    ConfirmaTransacao();
    c.Close();
}

void Tdmdbunif::EnviaComandoDb(const QStringList& lista) {
    try {
        // The lines are joined into one statement, so the list must not hold several commands.
        EnviaComando(lista.join(QLatin1Char('\n')));
    } catch (const std::exception& e) {
        const QString texto = QStringLiteral("ERRO ROTINA Tdmdbunif::EnviaComandoDb: ") + consulta::TextoDoErro(e);
        TFrMensBrevanton2::Relata(texto, lista);
        throw consulta::ErroConsulta(texto);
    }
}

void Tdmdbunif::GravaParametros() {
    fb::Query& c = ibsql();
    try {
        // The old rows are deleted and the current parameters inserted in one transaction, so a
        // failure halfway brings the old rows back. Work already pending on the transaction is
        // committed or undone together with them.
        tr.EnsureStarted();
        c.Close();
        c.setSql(QStringLiteral("DELETE FROM ") + TabAA0001PARAMETROS);
        c.ExecSQL();
        const TListaParamBrevanton& lista = Geralbrevanton::ParametrosApl;
        for (int i = 0; i < lista.Quantidade(); ++i) {
            const TInfParametro& p = lista.Item(i);
            Lista.clear();
            // An empty VALOR is written as a single space, so a reader of the table has to trim it
            // to see it as empty. The member Lista is reused for each row and holds the last
            // INSERT after the call.
            Lista << QStringLiteral("INSERT INTO ") + TabAA0001PARAMETROS << QStringLiteral("( GRUPO, NOME, VALOR )")
                  << QStringLiteral("VALUES") << QStringLiteral("(")
                  << Rotinasgerais::TrataNumeroFirebird(p.GRUPO) + QLatin1Char(',')
                  << Rotinasgerais::TrataStringFirebird(p.NOME) + QLatin1Char(',')
                  << (p.VALOR.isEmpty() ? QStringLiteral("' '") : Rotinasgerais::TrataStringFirebird(p.VALOR))
                  << QStringLiteral(")");
            c.Close();
            c.SQL() = Lista;
            c.ExecSQL();
        }
        c.Close();
        ConfirmaTransacao();
    } catch (const std::exception& e) {
        const QString texto = QStringLiteral("ERRO ROTINA Tdmdbunif::GravaParametros\n") + consulta::TextoDoErro(e);
        c.Close();
        // A failed rollback is ignored so that the caller receives the text of the error that
        // interrupted the rewrite.
        try {
            if (tr.InTransaction()) tr.RollbackRetaining();
        } catch (...) {
        }
        throw consulta::ErroConsulta(texto);
    }
}

void Tdmdbunif::ListaTabelas(QStringList& lista) {
    lista.clear();
    // Listing the tables may therefore open the database, with everything that brings: creation of
    // a missing file, or a message and a request to exit on failure.
    if (!db.Connected()) AbreBancoDeDados();
    // Firebird keeps catalogue names padded with blanks, hence the trim.
    for (const QString& t : fb::catalog::TableNames(db)) lista << t.trimmed();
}

int Tdmdbunif::ProximoCodigo(const QString& tabela) { return Rotinasfirebird::ProximoCodigo(proc(), tabela); }

void Tdmdbunif::ApagaTabelas(const QStringList& tabelas) {
    fb::Query& c = ibsql();
    // Earlier work is committed first so that the rollback below undoes only these deletions. The
    // tables are emptied in the order given, and either all of them are emptied or none is.
    ConfirmaTransacao();
    try {
        tr.EnsureStarted();
        for (const QString& tabela : tabelas) {
            c.Close();
            c.setSql(QStringLiteral("DELETE FROM ") + tabela);
            c.ExecSQL();
        }
        c.Close();
        ConfirmaTransacao();
    } catch (...) {
        c.Close();
        try {
            if (tr.InTransaction()) tr.RollbackRetaining();
        } catch (...) {
        }
        throw;
    }
    // A generator is not part of the transaction: set back only once the
    // rows are gone for good.
    for (const QString& tabela : tabelas) Rotinasfirebird::AcertaGenerator(c, tabela, 0);
}

// ---- queries ----------------------------------------------------------------------

void Tdmdbunif::MontaSelectItensNf(QStringList& linhas) {
    consulta::Selecao(linhas, ColunasItensNf());
    // The statement stops after the FROM so that callers can append their own WHERE; the order is
    // passed to Consulta separately.
    linhas << QStringLiteral("FROM ") + TabAB_ENT3_IT_NF;
}

ui::DataSource* Tdmdbunif::CsItensEntProd(const QString& ordem) {
    return Consulta(OperacaoM(Prefixo("CsItensEntProd")), [this](QStringList& l) { MontaSelectItensNf(l); }, ordem,
                    QStringLiteral("ORDER BY CODIGO"));
}

ui::DataSource* Tdmdbunif::CsItensProdPorGrupoNcm(const fb::Query& grupo, const QString& ordem) {
    // Read before a pair is taken: a row without one of them fails here.
    const QString ncm = grupo.FieldByName(QStringLiteral("NCM")).AsString();
    const QString uf = grupo.FieldByName(QStringLiteral("EMIT_UF")).AsString();
    const QString aliquota = grupo.FieldByName(QStringLiteral("ALIQCRED_ADMITIDA")).AsString();
    const QString ano = grupo.FieldByName(QStringLiteral("ANO")).AsString();
    return Consulta(
        OperacaoM(Prefixo("CsItensProdPorGrupoNcm", true)),
        [&](QStringList& l) {
            MontaSelectItensNf(l);
            CondicaoGrupoNcm(l, ncm, uf, aliquota, ano);
        },
        ordem, QStringLiteral("ORDER BY NCM"));
}

void Tdmdbunif::CondicaoGrupoNcm(QStringList& l, const QString& ncm, const QString& uf, const QString& aliquota,
                                 const QString& ano) {
    // Each group value may be missing, and Igual then turns the comparison into IS NULL, so a
    // group of items without a value finds its items too. For the year, 2020 gives EXTRACT(...) =
    // 2020 and a blank text gives EXTRACT(...) IS NULL, which matches items with no
    // DATAENT_CONFIRM.
    l << QStringLiteral("WHERE ") + Igual(QStringLiteral("NCM"), Rotinasgerais::TrataStringFirebird(ncm))
      << QStringLiteral("AND ") + Igual(QStringLiteral("EMIT_UF"), Rotinasgerais::TrataStringFirebird(uf))
      << QStringLiteral("AND ") + Igual(QStringLiteral("ALIQCRED_ADMITIDA"), Rotinasgerais::TrataNumeroFirebird(aliquota))
      << QStringLiteral("AND ") + Igual(QStringLiteral("EXTRACT(YEAR FROM DATAENT_CONFIRM)"),
                                       ano.trimmed().isEmpty() ? QStringLiteral("NULL") : InteiroSql(ano));
}

ui::DataSource* Tdmdbunif::CsItensNotaFiscal(const QString& codigoNota, const QString& codBdOrigem,
                                             const QString& ordem) {
    return Consulta(
        OperacaoM(Prefixo("CsItensNotaFiscal")),
        [&](QStringList& l) {
            MontaSelectItensNf(l);
            // CODIGONOTA is copied unchanged from the origin, so codigoNota is the note's key
            // there, its COD_PK_ORIGEM, and not its CODIGO in the unified table. Without the
            // second condition, items of another origin's note with the same number would be mixed
            // in.
            l << QStringLiteral("WHERE CODIGONOTA = ") + InteiroSql(codigoNota)
              << QStringLiteral("AND COD_BD_ORIGEM = ") + InteiroSql(codBdOrigem);
        },
        ordem, QStringLiteral("ORDER BY CODIGO"));
}

ui::DataSource* Tdmdbunif::CsAgrupItensProdNcmAtrib(const QString& ano, const QString& ordem) {
    return Consulta(
        OperacaoM(Prefixo("CsAgrupItensProdNcmAtrib", true)),
        [&](QStringList& l) {
            // Three items alike in the grouping columns, with VALORPRODUTO 10, 20 and 30, become
            // one row with TOTAL_PRODUTOS 60 and QTE 3.
            consulta::Selecao(l, {"NCM", "EMIT_UF", "ALIQCRED_ADMITIDA", "EXTRACT(YEAR FROM DATAENT_CONFIRM) AS ANO",
                                  "COD_MVA", "SUM(VALORPRODUTO) AS TOTAL_PRODUTOS", "COUNT(*) AS QTE"});
            l << QStringLiteral("FROM ") + TabAB_ENT3_IT_NF;
            // A blank year takes in all years, including items with no DATAENT_CONFIRM, which form
            // groups with a NULL ANO; a given year leaves those items out.
            if (!ano.trimmed().isEmpty())
                l << QStringLiteral("WHERE EXTRACT(YEAR FROM DATAENT_CONFIRM) = ") + InteiroSql(ano);
            // Every selected column that is not an aggregate must be repeated here, so a column
            // added to the list above has to be added here too, which also splits the groups
            // further.
            l << QStringLiteral("GROUP BY NCM, EMIT_UF, ALIQCRED_ADMITIDA, EXTRACT(YEAR FROM DATAENT_CONFIRM), COD_MVA");
        },
        ordem, QStringLiteral("ORDER BY ANO, NCM"));
}

ui::DataSource* Tdmdbunif::CsNotasEntradas(const QString& ordem) {
    return Consulta(
        OperacaoM(Prefixo("CsNotasEntradas")),
        [](QStringList& l) {
            // Both tables contribute CODIGO, COD_BD_ORIGEM and COD_PK_ORIGEM; the note's own come
            // first and the emitter's follow later in the list.
            consulta::Selecao(
                l, {"A.CODIGO", "A.COD_BD_ORIGEM", "A.COD_PK_ORIGEM", "A.CODIGOESTAB", "A.CODIGONFE", "A.TPNF",
                    "A.DATAEMISSAO", "A.DATAENTRADA", "A.DATAENT_PREVISTA", "A.DATAENT_CONFIRM", "A.REMETENTE", "B.NOME",
                    "B.CNPJ", "A.MODELO", "A.SERIE", "A.NUMERO", "A.CFOP", "A.NATOP", "A.TOTBCICMS", "A.TOTICMS",
                    "A.TOTBCICMSST", "A.TOTICMSST", "A.TOTPRODUTOS", "A.VLRFRETENOTA", "A.VLRSEGNOTA",
                    "A.VLRDESPACESNOTA", "A.TOTIPI", "A.VLRTOTNOTA", "A.TIPO_EMITENTE", "A.CAIXA", "A.IMPXML_CODIGONFE",
                    "A.IMPXML_CODIMPORTA", "A.CHAVE_NFE", "B.CODIGO", "B.COD_BD_ORIGEM", "B.COD_PK_ORIGEM",
                    "B.INSCRICAO", "B.FANTASIA", "B.SITUACAO", "B.PORTE", "B.REGIME_TRIBUTARIO", "B.END_MUNICIPIO",
                    "B.END_UF"});
            NotasComEmitente(l);
        },
        ordem, QStringLiteral("ORDER BY A.CODIGOESTAB, A.CODIGO"));
}

ui::DataSource* Tdmdbunif::CsDeterminadaNotaFiscal(const QString& codigoNota, const QString& codBdOrigem) {
    return Consulta(OperacaoM(Prefixo("CsDeterminadaNotaFiscal", true)), [&](QStringList& l) {
        consulta::Selecao(
            l, {"A.COD_BD_ORIGEM", "A.COD_PK_ORIGEM", "A.CODIGOESTAB", "A.DATAEMISSAO", "A.DATAENT_PREVISTA",
                "A.DATAENT_CONFIRM", "A.REMETENTE", "B.NOME", "B.CNPJ", "B.INSCRICAO", "A.MODELO", "A.SERIE", "A.NUMERO",
                "A.CFOP", "A.NATOP", "A.TOTBCICMS", "A.TOTICMS", "A.TOTBCICMSST", "A.TOTICMSST", "A.TOTPRODUTOS",
                "A.VLRFRETENOTA", "A.VLRSEGNOTA", "A.VLRDESPACESNOTA", "A.TOTIPI", "A.VLRTOTNOTA", "A.TIPO_EMITENTE",
                "A.CAIXA", "A.IMPXML_CODIGONFE", "A.IMPXML_CODIMPORTA", "A.CHAVE_NFE", "C.ARQUIVO", "C.DATA", "C.HORA",
                "A.DATAENTRADA", "A.TPNF", "A.CODIGONFE", "A.CODIGO"});
        NotasComEmitente(l);
        // The registration row adds the file, date and time of the copy. The note is sought by its
        // key in the origin, not by A.CODIGO, so both arguments are needed to identify it.
        l << QStringLiteral("LEFT OUTER JOIN ") + TabAB0001_BD_ORIGENS + QStringLiteral(" C")
          << QStringLiteral("    ON ( C.CODIGO = A.COD_BD_ORIGEM )")
          << QStringLiteral("WHERE A.COD_PK_ORIGEM = ") + InteiroSql(codigoNota)
          << QStringLiteral("AND A.COD_BD_ORIGEM = ") + InteiroSql(codBdOrigem);
    });
}

ui::DataSource* Tdmdbunif::CsRegistrosOrigem(const QString& ordem) {
    return Consulta(
        OperacaoM(Prefixo("CsRegistrosOrigem")),
        [](QStringList& l) {
            consulta::Selecao(l, {"B.CODIGOESTAB", "B.ARQUIVO", "A.NCM", "A.ALIQUOTAICMS", "A.COD_MVA",
                                  "A.COD_BD_ORIGEM", "A.COD_PK_ORIGEM", "A.CODIGONOTA", "A.DATAENT_CONFIRM",
                                  "A.NAO_ANTECIPAR", "A.ST_PAGO_NA_FONTE", "A.DEFINIDO_ANTEC", "A.VRET_ADMITIDA",
                                  "A.CODIGO"});
            // The outer join keeps an item even when its registration row is absent, with
            // CODIGOESTAB and ARQUIVO NULL.
            l << QStringLiteral("FROM ") + TabAB_ENT3_IT_NF + QStringLiteral(" A")
              << QStringLiteral("LEFT OUTER JOIN ") + TabAB0001_BD_ORIGENS + QStringLiteral(" B")
              << QStringLiteral("    ON ( B.CODIGO = A.COD_BD_ORIGEM )");
        },
        ordem, QStringLiteral("ORDER BY A.COD_BD_ORIGEM, A.COD_PK_ORIGEM"));
}

ui::DataSource* Tdmdbunif::AbreTabela(const QString& tabela, const QString& ordem) {
    // The name is joined into the statement: it must be a table of the
    // database.
    const QString nome = tabela.trimmed().toUpper();
    if (!fb::catalog::TableExists(db, nome))
        throw consulta::ErroConsulta(QStringLiteral("tabela (") + tabela + QStringLiteral(") não existe"));
    // A pair is taken from the pool only after the name was accepted, so a refused name occupies
    // none.
    ui::DataSource* ds = pool_.PegaQueryLivre();
    fb::Query* q = ds->DataSet();
    try {
        q->Close();
        q->SQL().clear();
        q->SQL() << QStringLiteral("select * from ") + nome;
        // The requested order is checked against the table's own column names; a blank one leaves
        // the rows in whatever order the engine returns them.
        if (!ordem.trimmed().isEmpty())
            q->SQL() << QStringLiteral("order by ") + consulta::ListaOrdem(ordem, fb::catalog::ColumnNames(db, nome));
        q->Open();
    } catch (...) {
        // The caller receives no data source on failure and could not close it, so the query is
        // closed here before the error goes on.
        consulta::QueryPool::FechaQueryGenerico(q);
        throw;
    }
    return ds;
}

ui::DataSource* Tdmdbunif::CadDbOrigens(const QString& ordem) {
    return Consulta(
        OperacaoM(Prefixo("CadDbOrigens", true)),
        [](QStringList& l) { l << QStringLiteral("SELECT *") << QStringLiteral("FROM ") + TabAB0001_BD_ORIGENS; },
        ordem, QStringLiteral("ORDER BY CODIGO"));
}

bool Tdmdbunif::DbOrigemJaCopiada(const QString& caminho) {
    bool achou = false;
    Leitura(
        OperacaoM(Prefixo("DbOrigemJaCopiada", true)),
        [](QStringList& l) { l << QStringLiteral("SELECT ARQUIVO") << QStringLiteral("FROM ") + TabAB0001_BD_ORIGENS; },
        [&](fb::Query& q) {
            // Paths are compared in the program to ignore letter case: C:\DADOS\A.GDB matches
            // c:\dados\a.gdb. The whole path counts, so the same file name in another folder is a
            // different origin. Reading stops after the first match.
            for (; !q.Eof() && !achou; q.Next())
                achou = q.Fields(0).AsString().compare(caminho, Qt::CaseInsensitive) == 0;
        });
    return achou;
}

QString Tdmdbunif::ObtemCodigoEstab(const QString& codigoNota, const QString& codBdOrigem) {
    QString codigo;
    Leitura(
        OperacaoM(Prefixo("ObtemCodigoEstab")),
        [&](QStringList& l) {
            // As in CsDeterminadaNotaFiscal, codigoNota is the note's key in its origin. The
            // result stays empty when no note matches.
            l << QStringLiteral("SELECT CODIGOESTAB") << QStringLiteral("FROM ") + TabAB_ENT1_NOTAS
              << QStringLiteral("WHERE COD_PK_ORIGEM = ") + InteiroSql(codigoNota)
              << QStringLiteral("AND COD_BD_ORIGEM = ") + InteiroSql(codBdOrigem);
        },
        [&](fb::Query& q) {
            if (!q.Eof()) codigo = q.Fields(0).AsString();
        });
    return codigo;
}

TInfCadDbOrigem Tdmdbunif::ObtemDadosDbOrigem(const QString& codigo) {
    TInfCadDbOrigem origem;
    Leitura(
        OperacaoM(Prefixo("ObtemDadosDbOrigem")),
        [&](QStringList& l) {
            l << QStringLiteral("SELECT *") << QStringLiteral("FROM ") + TabAB0001_BD_ORIGENS
              << QStringLiteral("WHERE CODIGO = ") + InteiroSql(codigo);
        },
        [&](fb::Query& q) {
            // When no row has this CODIGO, the record is returned as constructed, without data.
            if (!q.Eof()) origem.CarregaDados(q);
        });
    return origem;
}

QString Tdmdbunif::ObtemCnpjNomeArquivo(const QString& nomeArquivo) {
    // The CNPJ is what stands between the third character and the next underscore: "XYZ123_2.GDB"
    // leaves "123_2.GDB" and gives "123". A name that is too short or has no underscore after that
    // point gives an empty text. The digits are not checked here; GravaDbOrigem passes the result
    // on to look up the establishment.
    const QString resto = nomeArquivo.mid(3, 999);
    const int p = resto.indexOf(QLatin1Char('_'));
    return p < 0 ? QString() : resto.left(p);
}
