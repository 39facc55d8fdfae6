/*
 * Binds editable tables, their lookups and a pool of 45 generic queries to one borrowed connection
 * and transaction. The constructor creates the pool and then calls Monta, which names the tables,
 * attaches their events and links details to masters. A caller that wants a listing gets a pair
 * whose query is closed; opening the query is what marks the pair as taken, and LiberaGrade closes
 * it again for the next caller. Table and column names coming from callers are checked before they
 * enter a statement, because identifiers cannot be bound as parameters. Posting a row runs its
 * table's event first, which fills a missing key or rejects the row.
 */
#include "db/application/TdmArqOutrosDbs.h"

#include "records/Geralbrevanton.h"
#include "common/Rotinasfirebird.h"
#include "common/Rotinasgerais.h"
#include "db/application/Tdmdbapl.h"
#include "fb/Catalog.h"
#include "ui/DBGrid.h"

#include <QRegularExpression>

using namespace Geralbrevanton;

// Not owned through this pointer: the destructor only resets it, so deleting the module is left to
// whoever created it.
TdmArqOutrosDbs* dmArqOutrosDbs = nullptr;

namespace {

const QString kPoolEsgotado = QStringLiteral("NENHUM COMPONENTE DE CONSULTA GENERICO DESOCUPADO(2)");

// The two known exception types carry their text as a QString, so it is taken from there; any
// other exception only has what(), which is read as UTF-8.
QString MensagemDe(const std::exception& e) {
    if (auto f = dynamic_cast<const fb::Error*>(&e)) return f->message();
    if (auto r = dynamic_cast<const Rotinasgerais::Erro*>(&e)) return r->message();
    return QString::fromUtf8(e.what());
}

// One item of an ordering: a column name, optionally qualified by a table
// alias, optionally followed by ASC or DESC. Captures the column name.
const QRegularExpression& ItemOrdenacao() {
    // Anchored at both ends, so an item with anything beyond the name and direction fails as a
    // whole. For "A.NUMERO_TALPO desc" the alias stays outside the capture and group 1 is
    // NUMERO_TALPO. Being static, the pattern is built once, on first use.
    static const QRegularExpression re(
        QStringLiteral("^\\s*(?:[A-Za-z_][A-Za-z0-9_$]*\\.)?([A-Za-z_][A-Za-z0-9_$]*)(?:\\s+(?:ASC|DESC))?\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    return re;
}

// The ordering as it may enter the statement: every item a column name
// (checked against the table's columns when any are given).
QString OrdenacaoSegura(const QString& ordenacao, const QStringList& colunas = {}) {
    // Each comma-separated item is checked alone and the list is rebuilt from the trimmed items:
    // "F.DATA desc , NUMERO_TALPO" becomes "F.DATA desc, NUMERO_TALPO". A trailing comma leaves an
    // empty item, which does not match and raises the error. Callers handle an empty ordering
    // beforehand, since it would be refused here too.
    QStringList itens;
    for (const QString& item : ordenacao.split(QLatin1Char(','))) {
        const auto m = ItemOrdenacao().match(item);
        if (!m.hasMatch()) throw Rotinasgerais::Erro(QStringLiteral("Ordenação inválida: ") + ordenacao);
        // Compared without regard to case because Firebird folds unquoted names to capitals. An
        // empty column list switches this check off and leaves only the check of the form.
        if (!colunas.isEmpty() && !colunas.contains(m.captured(1), Qt::CaseInsensitive))
            throw Rotinasgerais::Erro(QStringLiteral("Ordenação por campo inexistente: ") + m.captured(1));
        itens << item.trimmed();
    }
    return itens.join(QStringLiteral(", "));
}

}  // namespace

// The lambda keeps a reference to apl, as do db, tr and proc to its members, so the application
// module must outlive this object.
TdmArqOutrosDbs::TdmArqOutrosDbs(Tdmdbapl& apl)
    : TdmArqOutrosDbs(apl.db, apl.tr, apl.proc, [&apl](const QString& sql) { apl.EnviaComando(sql); }) {}

// The tables and lookup queries are built from the parameters d and t, not from the members db and
// tr: those are declared after the tables in the class, so they are not yet bound when the tables
// are constructed. The data sources take the address of tables declared before them.
TdmArqOutrosDbs::TdmArqOutrosDbs(fb::Database& d, fb::Transaction& t, fb::StoredProc& p,
                                 std::function<void(const QString&)> enviaComando)
    : TbVistProcCad(d, &t), TbVistProcCateg(d, &t), TbVistProcFormat(d, &t), TbVistProcTipo(d, &t),
      TbVistServidor(d, &t), TbVistContrib(d, &t), TbVistOs(d, &t), TbVistOsContrib(d, &t),
      TbVistParecerTipo(d, &t), TbVistParecPadrao(d, &t), TbDocGr(d, &t), TbDocSubgr(d, &t), TbDocItem(d, &t),
      TbVistIntimaCad(d, &t), TbVistIntimaItens(d, &t), TbAutoridades(d, &t), TbAnexos(d, &t),
      TbAnexosParec(d, &t), TbAudEmp(d, &t), TbAudEstab(d, &t),
      DsTbVistProcCad(&TbVistProcCad), DsTbVistProcCateg(&TbVistProcCateg), DsTbVistProcFormat(&TbVistProcFormat),
      DsTbVistProcTipo(&TbVistProcTipo), DsTbVistServidor(&TbVistServidor), DsTbVistContrib(&TbVistContrib),
      DsTbVistOs(&TbVistOs), DsTbVistOsContrib(&TbVistOsContrib), DsTbVistParecerTipo(&TbVistParecerTipo),
      DsTbVistParecPadrao(&TbVistParecPadrao), DsTbDocGr(&TbDocGr), DsTbDocSubgr(&TbDocSubgr),
      DsTbDocItem(&TbDocItem), DsTbVistIntimaCad(&TbVistIntimaCad), DsTbVistIntimaItens(&TbVistIntimaItens),
      DsTbAutoridades(&TbAutoridades), DsTbAnexos(&TbAnexos), DsTbAnexosParec(&TbAnexosParec),
      DsTbAudEmp(&TbAudEmp), DsTbAudEstab(&TbAudEstab), QrLkOsContrib(d, &t), QrLkAnexos(d, &t), db(d), tr(t),
      proc(p), enviaComando_(std::move(enviaComando)) {
    // Each query lives on the heap, so the pointer its data source keeps stays valid while the
    // vectors grow. dss_ is declared after qrs_ and is therefore destroyed first, before the
    // queries it points to.
    for (int i = 0; i < NumeroPares; ++i) {
        qrs_.push_back(std::make_unique<fb::Query>(db, &tr));
        dss_.push_back(std::make_unique<ui::DataSource>(qrs_.back().get()));
    }
    Monta();
}

TdmArqOutrosDbs::~TdmArqOutrosDbs() {
    // The global is cleared only when it points to this very object, so destroying a second
    // instance leaves the program's module reachable.
    if (dmArqOutrosDbs == this) dmArqOutrosDbs = nullptr;
}

void TdmArqOutrosDbs::Monta() {
    using namespace std::placeholders;
    // One row per table: the object, the database name it stands for and the handler to run before
    // a post. A nullptr handler means that rows of that table are posted with no key filled in and
    // no check made here.
    struct Def {
        fb::Table& t;
        const QString& tabela;
        void (TdmArqOutrosDbs::*beforePost)(fb::Table&);
    };
    const Def defs[] = {
        {TbVistProcCad, VIST_PROC_CAD, &TdmArqOutrosDbs::TbVistProcCadBeforePost},
        {TbVistProcCateg, VIST_PROC_CATEG, &TdmArqOutrosDbs::TbVistProcCategBeforePost},
        {TbVistProcFormat, VIST_PROC_FORMATOS, &TdmArqOutrosDbs::TbVistProcFormatBeforePost},
        {TbVistProcTipo, VIST_PROC_TIPOS, &TdmArqOutrosDbs::TbVistProcTipoBeforePost},
        {TbVistServidor, VIST_SERVIDOR, nullptr},
        {TbVistContrib, VIST_CONTRIB, &TdmArqOutrosDbs::TbVistContribBeforePost},
        {TbVistOs, VIST_OS_CAD, nullptr},
        {TbVistOsContrib, VIST_OS_CONTRIB, &TdmArqOutrosDbs::TbVistOsContribBeforePost},
        {TbVistParecerTipo, VIST_PARECER_TIPO, &TdmArqOutrosDbs::TbVistParecerTipoBeforePost},
        {TbVistParecPadrao, VIST_PARECERES_PADRAO, &TdmArqOutrosDbs::TbVistParecPadraoBeforePost},
        {TbDocGr, AA_INTIMA_DOC01_GRUPO, &TdmArqOutrosDbs::TbDocGrBeforePost},
        {TbDocSubgr, AA_INTIMA_DOC02_SUBGR, &TdmArqOutrosDbs::TbDocSubgrBeforePost},
        {TbDocItem, AA_INTIMA_DOC03_ITEM, &TdmArqOutrosDbs::TbDocItemBeforePost},
        {TbVistIntimaCad, VIST_INTIMA_CAD, &TdmArqOutrosDbs::TbVistIntimaCadBeforePost},
        {TbVistIntimaItens, VIST_INTIMA_ITENS, &TdmArqOutrosDbs::TbVistIntimaItensBeforePost},
        {TbAutoridades, VIST_AUTORIDADES, &TdmArqOutrosDbs::TbAutoridadesBeforePost},
        {TbAnexos, VIST_CAD_ANEXOS, &TdmArqOutrosDbs::TbAnexosBeforePost},
        {TbAnexosParec, VIST_PARECER_ANEXOS, &TdmArqOutrosDbs::TbAnexosParecBeforePost},
        {TbAudEmp, AUD_01_EMPRESA, nullptr},
        {TbAudEstab, AUD_02_ESTAB, nullptr},
    };
    // The bound handlers hold this, which stays valid because the class can be neither copied nor
    // moved. A new table needs its row above, or it keeps no table name.
    for (const Def& d : defs) {
        d.t.setTableName(d.tabela);
        if (d.beforePost) d.t.BeforePost = std::bind(d.beforePost, this, _1);
    }
    TbAudEmp.BeforeDelete = [this](fb::Table& t) { TbAudEmpBeforeDelete(t); };

    // Details: the rows whose order column equals the master's CODIGO.
    struct Detalhe {
        fb::Table& detalhe;
        fb::Table& mestre;
        const char* coluna;
    };
    // The links form chains: TbDocItem follows TbDocSubgr, which follows TbDocGr, and
    // TbVistIntimaItens follows TbVistIntimaCad, which follows TbVistProcCad. With TbDocGr on
    // CODIGO 7, TbDocSubgr holds the rows whose CODIGO_GRUPO is 7. The same column serves as order
    // and as link, so both calls must be given the same name.
    for (const Detalhe& m : {Detalhe{TbVistOsContrib, TbVistOs, "CODIGO_OS"},
                             Detalhe{TbDocSubgr, TbDocGr, "CODIGO_GRUPO"},
                             Detalhe{TbDocItem, TbDocSubgr, "CODIGO_SUBGRUPO"},
                             Detalhe{TbVistIntimaCad, TbVistProcCad, "CODIGO_PROC"},
                             Detalhe{TbVistIntimaItens, TbVistIntimaCad, "CODIGO_INTIMA"},
                             Detalhe{TbAnexosParec, TbVistProcCad, "CODIGO_PROC"},
                             Detalhe{TbAudEstab, TbAudEmp, "CODEMPRESA"}}) {
        m.detalhe.setIndexFieldNames(QString::fromLatin1(m.coluna));
        m.detalhe.setMasterSource(&m.mestre);
        m.detalhe.setMasterFields(QStringLiteral("CODIGO"));
        m.detalhe.setDetailFields(QString::fromLatin1(m.coluna));
    }

    // TbVistOsContrib looks up its taxpayers through this separate query instead of TbVistContrib,
    // so moving or editing in that table does not disturb the lookup.
    QrLkOsContrib.SQL() << QStringLiteral("select *") << QStringLiteral(" from VIST_CONTRIB")
                        << QStringLiteral("order by CODIGO");
    QrLkAnexos.SQL() << QStringLiteral("select * from VIST_CAD_ANEXOS");

    // Lookup fields: name, size, source, key column, matched column, shown column.
    TbVistProcCad.AddLookupField(QStringLiteral("PegaOs"), 30, &TbVistOs, QStringLiteral("OS"), QStringLiteral("CODIGO"),
                                 QStringLiteral("NUMERO"));
    TbVistProcCad.AddLookupField(QStringLiteral("NomeContrib"), 100, &TbVistContrib, QStringLiteral("CONTRIBUINTE"),
                                 QStringLiteral("CODIGO"), QStringLiteral("NOME"));
    // The servers are matched by CADASTRO, unlike the other lookups, which match by CODIGO; the
    // SERVIDOR column therefore holds a CADASTRO value.
    TbVistProcCad.AddLookupField(QStringLiteral("NomeServid"), 80, &TbVistServidor, QStringLiteral("SERVIDOR"),
                                 QStringLiteral("CADASTRO"), QStringLiteral("NOME"));
    TbVistProcCad.AddLookupField(QStringLiteral("NomeCateg"), 80, &TbVistProcCateg, QStringLiteral("CATEGORIA"),
                                 QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO"));
    TbVistProcCad.AddLookupField(QStringLiteral("NomeFormato"), 80, &TbVistProcFormat, QStringLiteral("FORMATO"),
                                 QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO"));
    TbVistProcCad.AddLookupField(QStringLiteral("NomeTipo"), 80, &TbVistProcTipo, QStringLiteral("TIPO"),
                                 QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO"));
    TbVistProcCad.AddLookupField(QStringLiteral("DescrParecer"), 200, &TbVistParecerTipo,
                                 QStringLiteral("PARECER_TIPO"), QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO"));
    // Three lookup fields share the key CODIGO_CONTRIB and the same source, and differ only in the
    // column they show.
    TbVistOsContrib.AddLookupField(QStringLiteral("Nome"), 100, &QrLkOsContrib, QStringLiteral("CODIGO_CONTRIB"),
                                   QStringLiteral("CODIGO"), QStringLiteral("NOME"));
    TbVistOsContrib.AddLookupField(QStringLiteral("CNPJ"), 25, &QrLkOsContrib, QStringLiteral("CODIGO_CONTRIB"),
                                   QStringLiteral("CODIGO"), QStringLiteral("CNPJ"));
    TbVistOsContrib.AddLookupField(QStringLiteral("Inscricao"), 25, &QrLkOsContrib, QStringLiteral("CODIGO_CONTRIB"),
                                   QStringLiteral("CODIGO"), QStringLiteral("INSCRICAO"));
    TbVistIntimaItens.AddLookupField(QStringLiteral("NomeItem"), 200, &TbDocItem, QStringLiteral("CODIGO_DOCLIVRO"),
                                     QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO"));
    TbAnexosParec.AddLookupField(QStringLiteral("NomeAnexo"), 100, &QrLkAnexos, QStringLiteral("CODIGO_ANEXO"),
                                 QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO"));

    TbVistIntimaCad.setEditMask(QStringLiteral("DATA_INTIMA"), QStringLiteral("!99/99/00;1;_"));
    TbVistIntimaCad.setEditMask(QStringLiteral("CIENCIA_DATA"), QStringLiteral("!99/99/00;1;_"));
    TbVistIntimaCad.setEditMask(QStringLiteral("CIENCIA_HORA"), QStringLiteral("!90:00;1;_"));
}

// ---------------------------------------------------------------- pool

fb::Query& TdmArqOutrosDbs::Qr(int n) { return *qrs_.at(size_t(n - 1)); }
// Pairs are numbered from 1 and stored from 0, so 1 gives position 0 and 45 gives position 44.
// With 46, or with 0, which wraps to a huge size_t, at() raises std::out_of_range. Qr follows the
// same rule.
ui::DataSource& TdmArqOutrosDbs::Ds(int n) { return *dss_.at(size_t(n - 1)); }

// Finding a pair does not reserve it: two calls without an Open in between return the same pair.
// The search goes from the first pair up and gives nullptr when all 45 are open.
ui::DataSource* TdmArqOutrosDbs::PegaQueryGenericoVazio() {
    for (int i = 0; i < NumeroPares; ++i)
        if (!qrs_[size_t(i)]->Active()) return dss_[size_t(i)].get();
    return nullptr;
}

// Turns an exhausted pool into an exception, so the methods that build a listing can use the
// result without testing it.
ui::DataSource* TdmArqOutrosDbs::PegaQueryLivre() {
    ui::DataSource* ds = PegaQueryGenericoVazio();
    if (!ds) throw Rotinasgerais::Erro(kPoolEsgotado);
    return ds;
}

ui::DataSource* TdmArqOutrosDbs::CsProcessosVistoria(const QString& ordenacao, int filtro) {
    // Taken outside the try block, so the message of an exhausted pool reaches the caller without
    // the method's prefix and there is no query to close.
    ui::DataSource* ds = PegaQueryLivre();
    fb::Query* q = ds->DataSet();
    try {
        q->Close();
        QStringList& sql = q->SQL();
        sql.clear();
        // Columns that would share a name get an alias: NOME comes from both the taxpayer and the
        // server, and DESCRICAO from four registers. Grids and reports reading this result must
        // use the aliases. The last column carries no comma because the FROM line follows it.
        sql << QStringLiteral("SELECT ") << QStringLiteral("A.NUMERO_TALPO,") << QStringLiteral("G.NOME NOME_CONTRIBUINTE,")
            << QStringLiteral("A.SERVIDOR,") << QStringLiteral("B.NOME NOME_DO_SERVIDOR,") << QStringLiteral("G.CNPJ,")
            << QStringLiteral("G.INSCRICAO,") << QStringLiteral("C.DESCRICAO CATEGORIA_PROCESSO,")
            << QStringLiteral("D.DESCRICAO TIPO_DE_PROCESSO,") << QStringLiteral("E.DESCRICAO FORMATO_PROCESSO,")
            << QStringLiteral("A.CATEGORIA,") << QStringLiteral("F.CODIGO,") << QStringLiteral("F.DATA,")
            << QStringLiteral("F.PERIODO_INI PERIODO_FISC_INI,") << QStringLiteral("F.PERIODO_FIM PERIODO_FISC_FIM,")
            << QStringLiteral("A.TIPO,") << QStringLiteral("A.FORMATO,") << QStringLiteral("A.OS,")
            << QStringLiteral("A.CONTRIBUINTE,") << QStringLiteral("A.PARECER_DATA,") << QStringLiteral("A.PARECER_TIPO,")
            << QStringLiteral("I.DESCRICAO TIPO_PARECER,") << QStringLiteral("A.PARECER_FOLHA,")
            << QStringLiteral("A.PARECER_CODAUTORID,") << QStringLiteral("H.CARGO CARGO_AUTORID,")
            << QStringLiteral("A.PARECER_TEXTO,") << QStringLiteral("B.CADASTRO,") << QStringLiteral("B.CARGO,")
            << QStringLiteral("G.END_LOGRAD_TIPO,") << QStringLiteral("G.END_LOGRAD_NOME,")
            << QStringLiteral("G.END_NUMERO,") << QStringLiteral("G.END_BAIRRO,") << QStringLiteral("G.END_CEP,")
            << QStringLiteral("G.END_CODIGO,") << QStringLiteral("G.END_MUNICIPIO,") << QStringLiteral("G.END_UF,")
            << QStringLiteral("G.DDD,") << QStringLiteral("G.FONES,") << QStringLiteral("G.NOME_FANTASIA,")
            << QStringLiteral("G.EMAIL,") << QStringLiteral("G.ATIVIDADE_DESCR,") << QStringLiteral("A.CONTROLE,")
            << QStringLiteral("G.END_COMPLEM");
        // Outer joins keep a process in the list even when a register has no row for it; the
        // columns of that register are then NULL. The server is matched by CADASTRO and the
        // taxpayer by INSCRICAO, the other registers by CODIGO. A register holding two rows with
        // the same key would list the process twice.
        sql << QStringLiteral("FROM ") + VIST_PROC_CAD2 + QStringLiteral(" A")
            << QStringLiteral("LEFT OUTER JOIN ") + VIST_SERVIDOR + QStringLiteral(" B")
            << QStringLiteral("    ON ( B.CADASTRO = A.SERVIDOR )") << QStringLiteral("LEFT OUTER JOIN VIST_PROC_CATEG C")
            << QStringLiteral("    ON ( C.CODIGO = A.CATEGORIA )") << QStringLiteral("LEFT OUTER JOIN VIST_PROC_TIPOS D")
            << QStringLiteral("    ON ( D.CODIGO = A.TIPO )") << QStringLiteral("LEFT OUTER JOIN VIST_PROC_FORMATOS E")
            << QStringLiteral("    ON ( E.CODIGO = A.FORMATO )")
            << QStringLiteral("LEFT OUTER JOIN ") + AA101_OSAPL + QStringLiteral(" F")
            << QStringLiteral("    ON ( F.CODIGO = A.OS )")
            << QStringLiteral("LEFT OUTER JOIN ") + AA000_CADCONTRIB + QStringLiteral(" G")
            << QStringLiteral("    ON ( G.INSCRICAO = A.CONTRIBUINTE )")
            << QStringLiteral("LEFT OUTER JOIN VIST_AUTORIDADES H") << QStringLiteral("    ON ( H.CODIGO = A.PARECER_CODAUTORID )")
            << QStringLiteral("LEFT OUTER JOIN VIST_PARECER_TIPO I") << QStringLiteral("    ON ( I.CODIGO = A.PARECER_TIPO )");
        // A row whose CONTROLE is neither NULL nor 1, for instance 0, belongs to neither filter
        // and shows up only when no WHERE line is added.
        if (filtro == 0) sql << QStringLiteral("WHERE CONTROLE IS NULL");
        else if (filtro == 1) sql << QStringLiteral("WHERE CONTROLE = 1");
        // No column list is passed because the result mixes several tables, so only the form of
        // the ordering is checked. A well-formed name that does not exist fails in Open and
        // reaches the caller through the catch below.
        if (ordenacao.isEmpty()) sql << QStringLiteral("ORDER BY A.NUMERO_TALPO");
        else sql << QStringLiteral("ORDER BY ") + OrdenacaoSegura(ordenacao);
        q->Open();
        return ds;
    } catch (const std::exception& e) {
        // Closing gives the pair back to the pool before the error goes on; a query left open
        // would count as taken. The new exception keeps the original text after the method's name.
        q->Close();
        throw Rotinasgerais::Erro(QStringLiteral("ERRO TdmArqOutrosDbs::CsProcessosVistoria\n") + MensagemDe(e));
    }
}

ui::DataSource* TdmArqOutrosDbs::AbreTabela(const QString& tabela, const QString& ordenacao) {
    ui::DataSource* ds = PegaQueryLivre();
    fb::Query* q = ds->DataSet();
    // Only a table of this database, by the name the catalogue gives it.
    QString nome;
    // The requested name is only compared, and the catalogue's own spelling goes into the
    // statement: " vist_os_cad " finds VIST_OS_CAD. The loop does not stop at a match, so of two
    // names differing only in case the last one listed is used.
    for (const QString& t : fb::catalog::TableNames(db))
        if (t.compare(tabela.trimmed(), Qt::CaseInsensitive) == 0) nome = t;
    if (nome.isEmpty()) throw Rotinasgerais::Erro(QStringLiteral("Tabela não encontrada no banco de dados: ") + tabela);
    q->Close();
    QStringList& sql = q->SQL();
    sql.clear();
    // A name the catalogue keeps in other than plain capitals is quoted.
    static const QRegularExpression simples(QStringLiteral("^[A-Z][A-Z0-9_$]*$"));
    QString nomeSql = nome;
    // Firebird folds unquoted names to capitals, so a table kept as Itens would not be found
    // without quotes. A quote inside the name is doubled, as SQL requires: a"b is written "a""b".
    if (!simples.match(nome).hasMatch())
        nomeSql = QLatin1Char('"') + QString(nome).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
    sql << QStringLiteral("SELECT * FROM ") + nomeSql;
    // With a single table the columns are known, so a name that is not among them is refused
    // before the statement is sent.
    if (!ordenacao.isEmpty())
        sql << QStringLiteral("order by ") + OrdenacaoSegura(ordenacao, fb::catalog::ColumnNames(db, nome));
    // From here the pair counts as taken until its query is closed.
    q->Open();
    return ds;
}

void TdmArqOutrosDbs::LiberaGrade(ui::DBGrid* grade) {
    if (!grade || !grade->dataSource()) return;
    // The filters are removed as well as the query closed, because the pool hands the same object
    // to the next listing, which would otherwise inherit them.
    if (fb::Query* q = grade->dataSource()->DataSet()) {
        q->Close();
        q->setFiltered(false);
        q->setFilter(nullptr);
    }
    // Detached last, and even when the data source has no query, so the grid does not go on to
    // show whatever another page opens on this pair.
    grade->setDataSource(nullptr);
}

void TdmArqOutrosDbs::EnviaComando(const QString& sql) {
    if (enviaComando_) {
        enviaComando_(sql);
        return;
    }
    // Without a command function, one query is created at the first command and reused by later
    // ones.
    if (!ibsql_) ibsql_ = std::make_unique<fb::Query>(db, &tr);
    ibsql_->Close();
    ibsql_->setSql(sql);
    ibsql_->ExecSQL();
    // The transaction is shared with the tables and the pool, so this also commits any other
    // change pending on it. Retaining keeps the transaction active, and they can go on using it.
    tr.CommitRetaining();
    ibsql_->Close();
}

// ---------------------------------------------------------------- events

void TdmArqOutrosDbs::ChaveNova(fb::Table& t) {
    // A row that already has a key, such as an existing one being edited, keeps it. The test is
    // for NULL, so a CODIGO of 0 also counts as given.
    if (!t.FieldByName(QStringLiteral("CODIGO")).IsNull()) return;
    t.FieldByName(QStringLiteral("CODIGO")).setAsInteger(Rotinasfirebird::ProximoCodigo(proc, t.TableName()));
}

void TdmArqOutrosDbs::TbVistProcCadBeforePost(fb::Table& t) {
    // The key comes before the checks, so a row rejected below already has its CODIGO, and
    // ChaveNova leaves that value alone when the same row is posted again.
    ChaveNova(t);
    // Stops at the first empty column in this order: with TIPO and OS both missing, the message
    // names TIPO. Only NULL is refused; a zero passes.
    for (const char* campo : {"NUMERO_TALPO", "SERVIDOR", "CATEGORIA", "TIPO", "FORMATO", "OS", "CONTRIBUINTE"})
        if (t.FieldByName(QString::fromLatin1(campo)).IsNull())
            throw Rotinasgerais::Erro(QStringLiteral("faltou ") + QString::fromLatin1(campo));
}

// These handlers share one body but stay separate methods, since Monta binds one to each table and
// a rule for a single table can then be added without touching the others.
void TdmArqOutrosDbs::TbVistProcCategBeforePost(fb::Table& t) { ChaveNova(t); }
void TdmArqOutrosDbs::TbVistProcFormatBeforePost(fb::Table& t) { ChaveNova(t); }
void TdmArqOutrosDbs::TbVistProcTipoBeforePost(fb::Table& t) { ChaveNova(t); }
void TdmArqOutrosDbs::TbVistParecerTipoBeforePost(fb::Table& t) { ChaveNova(t); }
void TdmArqOutrosDbs::TbVistParecPadraoBeforePost(fb::Table& t) { ChaveNova(t); }
void TdmArqOutrosDbs::TbDocGrBeforePost(fb::Table& t) { ChaveNova(t); }
void TdmArqOutrosDbs::TbDocSubgrBeforePost(fb::Table& t) { ChaveNova(t); }
void TdmArqOutrosDbs::TbDocItemBeforePost(fb::Table& t) { ChaveNova(t); }
void TdmArqOutrosDbs::TbVistIntimaCadBeforePost(fb::Table& t) { ChaveNova(t); }
void TdmArqOutrosDbs::TbVistIntimaItensBeforePost(fb::Table& t) { ChaveNova(t); }
void TdmArqOutrosDbs::TbVistContribBeforePost(fb::Table& t) { ChaveNova(t); }
void TdmArqOutrosDbs::TbAutoridadesBeforePost(fb::Table& t) { ChaveNova(t); }
void TdmArqOutrosDbs::TbAnexosBeforePost(fb::Table& t) { ChaveNova(t); }
void TdmArqOutrosDbs::TbAnexosParecBeforePost(fb::Table& t) { ChaveNova(t); }

// This row links an order to a taxpayer and draws no key of its own, so ChaveNova is not called;
// without either column the link would point nowhere.
void TdmArqOutrosDbs::TbVistOsContribBeforePost(fb::Table& t) {
    if (t.FieldByName(QStringLiteral("CODIGO_OS")).IsNull())
        throw Rotinasgerais::Erro(QStringLiteral("CAMPO CODIGO_OS NÃO PODE ESTAR VAZIO"));
    if (t.FieldByName(QStringLiteral("CODIGO_CONTRIB")).IsNull())
        throw Rotinasgerais::Erro(QStringLiteral("CAMPO CODIGO_CONTRIB NÃO PODE ESTAR VAZIO"));
}

// Runs while the company's row is still current, because its CODIGO is needed to find the
// establishments.
void TdmArqOutrosDbs::TbAudEmpBeforeDelete(fb::Table& t) {
    // Not committed here: the company's deletion commits both, and a failure
    // of either rolls both back.
    fb::Query cmd(db, &t.transaction());
    // The command uses the transaction of the table being deleted from, not one of its own, and
    // takes the table name set in Monta. The key travels as a parameter.
    cmd.setSql(QStringLiteral("DELETE FROM ") + TbAudEstab.TableName() + QStringLiteral(" WHERE CODEMPRESA = :CODEMPRESA"));
    cmd.ParamByName(QStringLiteral("CODEMPRESA")).value = t.FieldByName(QStringLiteral("CODIGO")).value();
    cmd.ExecSQL();
}
