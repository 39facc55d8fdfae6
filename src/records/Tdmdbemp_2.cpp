/*
 * Holds a second connection to an audit database and runs listings on it through a pool of query
 * and data-source pairs that share one transaction. AbreBancoDeDados comes first; a listing method
 * then takes the first idle pair through pegaPar, builds its SQL, opens the query and hands back
 * the data source with the query still open. Being open is the pool's only mark of use, so the
 * caller gives the pair back with LiberaGrade or FechaQueryGenerico. A listing that fails is
 * reported with its SQL lines and raised again.
 */
#include "records/Tdmdbemp_2.h"

#include "records/Geralbrevanton.h"
#include "fb/Error.h"
#include "common/TFrMensBrevanton2.h"
#include "fb/Catalog.h"
#include "common/Geralbrevanton_4.h"
#include "ui/DBGrid.h"

#include <stdexcept>

Tdmdbemp_2* dmdbemp_2 = nullptr;

namespace {
// The text of a caught failure: the server's message for a database error.
QString textoDe(const std::exception& e) {
    if (auto* f = dynamic_cast<const fb::Error*>(&e)) return f->message();
    // Texts raised in this code go through toStdString, which writes UTF-8, so decoding them the
    // same way keeps accents such as the one in "não existe".
    return QString::fromUtf8(e.what());
}
}  // namespace

namespace {

const char* const desocupado = "NENHUM COMPONENTE DE CONSULTA GENERICO DESOCUPADO(2)";

// Does not return, so the catch blocks that end in it need no return value of their own. What
// leaves is a plain std::runtime_error with the text alone: callers can no longer tell a database
// error by its type.
[[noreturn]] void relataERaise(const QString& texto, const QStringList& linhas) {
    TFrMensBrevanton2::Relata(texto, linhas);
    throw std::runtime_error(texto.toStdString());
}

// Serves twice in AudCsItensEntEmp: as the columns selected from the items table and as the names
// an ordering may use. A name added here is both fetched and sortable, and must exist in that
// table or the query fails to open.
const QStringList colunasItensEntrada = {
    "CODIGO", "CODIGONOTA", "COD_PROD_TRIB", "COD_NO_FORNEC", "EMIT_CNPJ_CPF", "EMIT_UF", "EMIT_MUNIC", "DATAEMI",
    "DATAENT_CONFIRM", "DESCRICAO_FORN", "UNID_FORN", "TIPO", "CFOP", "CFOP_ORIGEM", "CST", "NCM", "CLASSFISCAL",
    "NUMORDEMITEM", "CODPRODSERV", "QUANTIDADE", "VALORUNITPROD", "VALORUNITPAUTA", "VALORPRODUTO", "VFRETE", "VSEG",
    "VDESC_ITEM", "VACRES_ITEM", "VOUTRO", "CREDICMS_PERC", "CREDICMS_VLR", "CREDICMS_BC", "CREDICMS_TIPO",
    "CREDICMS_CST", "ISENTAS", "OUTRAS", "ICMSST_REM_BC", "ICMSST_REM_MVA", "ICMSST_REM_ALIQ", "ICMSST_REM_VLR",
    "ANT_REDBC_ITEM", "ANT_PRED_VLRDEV", "ANT_ALIQ_ITEM", "ANT_CREDICMS_ITEM", "VALORRATEIONOTA", "VALORRATEIOFRETE",
    "REDBCICMS", "BCICMS", "ALIQCRED_ADMITIDA", "VLRCRED_ADMITIDO", "ALIQCRED_PRESUM", "VLRCRED_PRESUM",
    "ALIQUOTAICMS", "ICMS", "MVA", "COD_MVA", "REDBCIPI", "BCIPI", "ALIQUOTAIPI", "IPI", "CONTROLE", "NAO_ANTECIPAR",
    "ST_PAGO_NA_FONTE", "DEFINIDO_ANTEC", "IDDET", "MODBC", "ORIG", "PICMS", "VBC", "VICMS", "MODBCST", "PICMSST",
    "PMVAST", "PREDBCST", "VBCST", "VICMSST", "PREDBC", "MOTDESICMS", "VBCSTRET", "VICMSSTRET", "PBCOP", "UFST",
    "VBCSTDEST", "VICMSSTDEST", "CSOSN", "PCREDSN", "VCREDICMSSN", "VRET_ADMITIDA", "DEPTO"};

}  // namespace

// tr refers to the transaction got from db, and the queries are built on both, so db must stay
// declared before tr, and tr before the queries.
Tdmdbemp_2::Tdmdbemp_2()
    : tr(db.DefaultTransaction()),
      proc(std::make_unique<fb::StoredProc>(db, &tr)),
      ibsql(std::make_unique<fb::Query>(db, &tr)),
      qr(std::make_unique<fb::Query>(db, &tr)) {
    for (int i = 0; i < TamanhoPool; ++i) {
        qrs[size_t(i)] = std::make_unique<fb::Query>(db, &tr);
        // Names count from 1 and the array from 0: qrs[0] is qr1 and feeds ds1, qrs[14] is qr15
        // and feeds ds15.
        qrs[size_t(i)]->setObjectName(QStringLiteral("qr%1").arg(i + 1));
        dss[size_t(i)] = std::make_unique<ui::DataSource>(qrs[size_t(i)].get());
        dss[size_t(i)]->setObjectName(QStringLiteral("ds%1").arg(i + 1));
    }
}

// Closing first commits pending work while the queries still exist. The sources then go before the
// queries they point to, and the queries before db, which is destroyed after this body.
Tdmdbemp_2::~Tdmdbemp_2() {
    FechaBancoDeDados();
    for (auto& d : dss) d.reset();
    for (auto& q : qrs) q.reset();
    qr.reset();
    ibsql.reset();
    proc.reset();
}

// var_ is replaced before anything is opened, so when Open raises, VarDb() already describes the
// new database although no connection stands. Work pending in the previous database is committed
// by the close, not lost. The transaction is started at once because BancoAberto asks for it as
// well as for the connection.
bool Tdmdbemp_2::AbreBancoDeDados(TVarDbEmp var) {
    var_ = var;
    FechaBancoDeDados();
    fb::ConnectParams p;
    p.databaseName = LocalizaCaminho(var_.diretorio, var_.arquivo);
    p.user = var_.usuario;
    p.password = var_.senha;
    db.setParams(p);
    db.Open();
    tr.StartTransaction();
    return BancoAberto();
}

bool Tdmdbemp_2::BancoAberto() const { return db.Connected() && tr.InTransaction(); }

void Tdmdbemp_2::CommitRetaining() {
    if (tr.InTransaction()) tr.CommitRetaining();
}

// Pending changes are saved, not rolled back. Without a connection it does nothing, so it can run
// before the first open and again in the destructor.
void Tdmdbemp_2::FechaBancoDeDados() {
    if (!db.Connected()) return;
    CommitRetaining();
    if (tr.InTransaction()) tr.Commit();
    db.Close();
}

// The lines become one statement, joined by newlines. The transaction is shared with the pool, so
// this commit also makes permanent what other queries left pending; as a retaining commit it keeps
// the transaction active.
void Tdmdbemp_2::EnviaComandoDb(const QStringList& linhas) {
    try {
        ibsql->Close();
        ibsql->SQL().clear();
        ibsql->SQL() << linhas.join(QLatin1Char('\n'));
        ibsql->ExecSQL();
        CommitRetaining();
        ibsql->Close();
    } catch (const std::exception& e) {
        relataERaise(QStringLiteral("ERRO ROTINA Tdmdbemp_2::EnviaComandoDb: ") + textoDe(e),
                     linhas);
    }
}

// Finds a pair without reserving it: with qr1 and qr2 open it gives ds3, and gives ds3 again until
// that query is opened. Null means that the whole pool is open.
ui::DataSource* Tdmdbemp_2::PegaQueryGenericoVazio() {
    for (int i = 0; i < TamanhoPool; ++i)
        if (!qrs[size_t(i)]->Active()) return dss[size_t(i)].get();
    return nullptr;
}

void Tdmdbemp_2::LiberaGrade(ui::DBGrid* grade) {
    if (!grade || !grade->dataSource()) return;
    if (fb::Query* q = grade->dataSource()->DataSet()) {
        q->Close();
        // The pair will be reused, and a filter left on it would hide rows from the next listing.
        q->setFiltered(false);
        q->setFilter(nullptr);
    }
    // Detached last, since the query is reached through the grid's source.
    grade->setDataSource(nullptr);
}

void Tdmdbemp_2::FechaQueryGenerico(ui::DataSource* ds) {
    if (!ds) return;
    if (fb::Query* q = ds->DataSet()) {
        q->Close();
        q->setFiltered(false);
        q->setFilter(nullptr);
    }
}

// Turns the null of a full pool into an exception, so the methods that call it can use the result
// unchecked.
ui::DataSource* Tdmdbemp_2::pegaPar() {
    ui::DataSource* ds = PegaQueryGenericoVazio();
    if (!ds) throw std::runtime_error(desocupado);
    return ds;
}

int Tdmdbemp_2::ContaRegistros(const QString& tabela) {
    ui::DataSource* ds = pegaPar();
    // The table name is joined into the statement: it must name a table or
    // view of the open database.
    if (!fb::catalog::TableExists(db, tabela) && !fb::catalog::ViewExists(db, tabela))
        throw std::runtime_error(
            (QStringLiteral("ERRO ROTINA Tdmdbemp_2::ContaRegistros: tabela (") + tabela + QStringLiteral(") não existe"))
                .toStdString());
    fb::Query* q = ds->DataSet();
    q->Close();
    q->SQL().clear();
    q->SQL() << QStringLiteral("SELECT count(*) FROM ") + tabela.trimmed().toUpper();
    q->Open();
    q->First();
    // count(*) gives exactly one row, with 0 for an empty table; the number is read before the
    // close that frees the pair.
    const int n = q->Fields(0).AsInteger();
    FechaQueryGenerico(ds);
    return n;
}

// With an empty ordem, AudCadProdutos gets the lines "SELECT", "*", "FROM " plus the table, and
// "order by CODIGO". formaCad changes only spacing and letter case, seen in the reported lines and
// not in the rows. tabela is joined as it comes, so callers pass fixed table names.
ui::DataSource* Tdmdbemp_2::consultaTabela(const QString& tabela, const QString& ordem, const QString& ordemPadrao,
                                           const QString& rotulo, bool formaCad) {
    ui::DataSource* ds = pegaPar();
    fb::Query* q = ds->DataSet();
    try {
        q->Close();
        q->SQL().clear();
        q->SQL() << (formaCad ? QStringLiteral("SELECT ") : QStringLiteral("SELECT")) << QStringLiteral("*")
                 << QStringLiteral("FROM ") + tabela;
        if (!ordem.isEmpty()) {
            // ordem becomes part of the statement, so it is checked against the table's own
            // columns first. Inside the try, an exception from the check is reported with the
            // lines built so far.
            OrdenacaoVerificada(ordem, fb::catalog::ColumnNames(db, tabela));
            q->SQL() << (formaCad ? QStringLiteral("ORDER BY ") : QStringLiteral("order by ")) + ordem;
        } else {
            q->SQL() << ordemPadrao;
        }
        q->Open();
    } catch (const std::exception& e) {
        // The lines are copied for the report, then the query is closed so that the pair is idle
        // for the next call.
        const QStringList linhas = q->SQL();
        q->Close();
        relataERaise(rotulo + textoDe(e), linhas);
    }
    return ds;
}

ui::DataSource* Tdmdbemp_2::AudCadEmitenDestin(const QString& ordem, TInfFiltro) {
    return consultaTabela(Geralbrevanton::AUD_04_EMIT_DESTIN, ordem, QStringLiteral("order by CODIGO"),
                          QStringLiteral("ERRO Tdmdbemp_2::AudCadEmitenDestin\n"), false);
}

ui::DataSource* Tdmdbemp_2::AudCadProdutos(const QString& ordem, TInfFiltro) {
    return consultaTabela(Geralbrevanton::AUD_11_CADPROD, ordem, QStringLiteral("order by CODIGO"),
                          QStringLiteral("ERRO Tdmdbemp_2::AudCadProdutos\n"), false);
}

ui::DataSource* Tdmdbemp_2::AudNotasFiscaisEntradas(const QString& ordem, TInfFiltro) {
    return consultaTabela(Geralbrevanton::AUD_ENT000_NOTAS, ordem, QStringLiteral("order by DATAENT_CONFIRM"),
                          QStringLiteral("ERRO Tdmdbemp_2::AudNotasFiscaisEntradas\n"), false);
}

ui::DataSource* Tdmdbemp_2::AudNotasFiscaisSaidas(const QString& ordem, TInfFiltro) {
    return consultaTabela(Geralbrevanton::AUD_SAI000_NOTAS, ordem, QStringLiteral("order by DATAEMISSAO"),
                          QStringLiteral("ERRO Tdmdbemp_2::AudNotasFiscaisSaidas\n"), false);
}

// The default order keeps the items of a note together, by item number.
ui::DataSource* Tdmdbemp_2::AudItensEntradasEmp(const QString& ordem, TInfFiltro) {
    return consultaTabela(Geralbrevanton::AUD_ENT001_ITENS, ordem, QStringLiteral("order by CODIGONOTA, NUMORDEMITEM"),
                          QStringLiteral("ERRO Tdmdbemp_2::AudItensEntradasEmp\n"), false);
}

ui::DataSource* Tdmdbemp_2::AudItensSaidasEmp(const QString& ordem, TInfFiltro) {
    return consultaTabela(Geralbrevanton::AUD_SAI001_ITENS, ordem, QStringLiteral("order by CODIGONOTA, NUMORDEMITEM"),
                          QStringLiteral("ERRO Tdmdbemp_2::AudItensSaidasEmp\n"), false);
}

// Reads the same table in the same default order as AudCadProdutos; the SQL layout and the error
// label differ.
ui::DataSource* Tdmdbemp_2::CadProdutos(const QString& ordem) {
    return consultaTabela(Geralbrevanton::AUD_11_CADPROD, ordem, QStringLiteral("ORDER BY CODIGO"),
                          QStringLiteral("erro rotina Tdmdbemp_2::CadProdutos: "), true);
}

ui::DataSource* Tdmdbemp_2::CadEmitDestin(const QString& ordem) {
    return consultaTabela(Geralbrevanton::AUD_04_EMIT_DESTIN, ordem, QStringLiteral("ORDER BY CODIGO"),
                          QStringLiteral("erro rotina Tdmdbemp_2::CadEmitDestin: "), true);
}

ui::DataSource* Tdmdbemp_2::AudCsItensEntEmp(const QString& ordem) {
    ui::DataSource* ds = pegaPar();
    fb::Query* q = ds->DataSet();
    try {
        q->Close();
        q->SQL().clear();
        q->SQL() << QStringLiteral("SELECT ");
        // Each column ends in a comma, the last one too, because the two product columns always
        // follow.
        for (const QString& c : colunasItensEntrada) q->SQL() << QStringLiteral("A.") + c + QLatin1Char(',');
        q->SQL() << QStringLiteral("B.DESCRICAO PROD_DESCRICAO,") << QStringLiteral("B.UNIDADE PROD_UNIDADE");
        // The outer join keeps items whose product code is not in the product table; their PROD_
        // columns come back NULL.
        q->SQL() << QStringLiteral("FROM ") + Geralbrevanton::AUD_ENT001_ITENS + QStringLiteral(" A")
                 << QStringLiteral("LEFT OUTER JOIN ") + Geralbrevanton::AUD_11_CADPROD + QStringLiteral(" B")
                 << QStringLiteral("    ON ( B.CODIGO = A.CODPRODSERV )");
        if (ordem.isEmpty()) {
            // Qualified because both joined tables have a CODIGO column.
            q->SQL() << QStringLiteral("ORDER BY A.CODIGO");
        } else {
            OrdenacaoVerificada(ordem, colunasItensEntrada + QStringList{"PROD_DESCRICAO", "PROD_UNIDADE"});
            q->SQL() << QStringLiteral("ORDER BY ") + ordem;
        }
        q->Open();
    } catch (const std::exception& e) {
        const QStringList linhas = q->SQL();
        q->Close();
        relataERaise(QStringLiteral("erro rotina Tdmdbemp_2::AudCsItensEntEmp: ") + textoDe(e),
                     linhas);
    }
    return ds;
}
