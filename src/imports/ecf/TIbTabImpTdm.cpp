/*
 * Opens the ECF store and brings its schema up to date from the table, index and domain lists of
 * ecfschema. AbreBancoDeDados is the entry point: it connects, then either completes an existing
 * file through VerificaTabelas or, when the file is missing, has a new one built through
 * CriaTabelas. Both paths make a table in CriaTabela, which takes a position in TabEsperadas. The
 * connection db and the transaction tr must be assigned beforehand, and the work runs on them
 * except for the index check, which opens a transaction per index.
 */
#include "imports/ecf/TIbTabImpTdm.h"

#include "common/Rotinasgerais.h"
#include "db/schema/CriacaoExclusiva.h"
#include "db/schema/SchemaBuilder.h"
#include "fb/Catalog.h"
#include "fb/Error.h"
#include "fb/Query.h"
#include "imports/ecf/EcfTabelas.h"
#include "common/Geralbrevanton_4.h"
#include "common/TVarDb.h"
#include "ui/Dialogs.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

TIbTabImpTdm::TIbTabImpTdm() : TabEsperadas(ecfschema::NomesTabelas()) { pass = SenhaAdministradorDb(); }

TIbTabImpTdm::~TIbTabImpTdm() = default;

QString TIbTabImpTdm::DiretorioBancoDeDados() {
    // The default is stored in DirDb, so a folder set earlier wins and later calls keep the same
    // one. The existence check is repeated on every call.
    if (DirDb.isEmpty()) DirDb = MontaCaminho(Rotinasgerais::DiretorioAplicacao(), QStringLiteral("Dados"));
    if (!Rotinasgerais::ExisteDiretorio(DirDb)) Rotinasgerais::CriaDiretorio(DirDb);
    return DirDb;
}

QString TIbTabImpTdm::NomeArquivoBancoDeDados() {
    if (NomeTabDb.isEmpty()) NomeTabDb = QStringLiteral("DADOS_TDM.FDB");
    return NomeTabDb;
}

QString TIbTabImpTdm::NomeBancoDeDadosSemHost() {
    return LocalizaCaminho(DiretorioBancoDeDados(), NomeArquivoBancoDeDados());
}

QString TIbTabImpTdm::NomeBancoDeDados() {
    return ComHost(NomeBancoDeDadosSemHost());
}

bool TIbTabImpTdm::EhArquivoAuditoria(const QString& arquivo) {
    // Only the last path component is tested and the anchors demand the whole name:
    // "aud00000000000000_2024.gdb" matches, "AUD123_2024.GDB" has too few digits and does not.
    static const QRegularExpression nome(QStringLiteral("^AUD[0-9]{14}_[0-9]+\\.GDB$"),
                                         QRegularExpression::CaseInsensitiveOption);
    return nome.match(QFileInfo(arquivo).fileName()).hasMatch();
}

fb::ConnectParams TIbTabImpTdm::Parametros(const QString& nome) {
    fb::ConnectParams p = ParametrosDoArquivo(nome);
    p.pageSize = 4096;
    p.dialect = 3;
    p.defaultCharset = QStringLiteral("WIN1252");
    p.defaultCollation.clear();
    p.forcedWrites = -1;
    return p;
}

void TIbTabImpTdm::VerificaDomains() { TIbTabBase::VerificaDomains(ecfschema::DomainsVerifica()); }

void TIbTabImpTdm::InicializaBancoDeDados() {
    schema::SchemaBuilder(*db, *tr).CreateDomains(ecfschema::DomainsInicializa(), false);
}

void TIbTabImpTdm::CriaIndicesDe(const QString& tabela) {
    // Each index committed as the table before it was.
    for (const ecfschema::IndiceDef& i : ecfschema::Indices()) {
        if (tabela.compare(QString::fromLatin1(i.tabela), Qt::CaseInsensitive) != 0) continue;
        fb::Query cmd(*db, tr);
        cmd.ParamCheck = false;
        cmd.SQL() << ecfschema::TextoCriaIndice(i);
        cmd.ExecSQL();
        cmd.Close();
        // This commits everything pending in tr, not just the index, so a caller cannot roll back
        // past this point. tr is started again at once because the next index and the callers need
        // it running.
        tr->Commit();
        tr->StartTransaction();
    }
}

void TIbTabImpTdm::CriaTabela(int ix) {
    const auto& defs = ecfschema::Tabelas();
    // The position must fit both lists, since TabEsperadas is public and may differ in length from
    // the definitions. With 22 entries in each, 0 to 21 pass and 22 raises.
    if (ix < 0 || ix >= TabEsperadas.size() || size_t(ix) >= defs.size())
        throw fb::Error(QStringLiteral("erro rotina TIbTabImpTdm::CriaTabela: índice fora da lista: %1").arg(ix));
    const schema::TableDef& t = defs[size_t(ix)];
    schema::SchemaBuilder(*db, *tr).CreateTable(t);
    CriaIndicesDe(QString::fromLatin1(t.name));
}

void TIbTabImpTdm::CriaTabelas() {
    InicializaBancoDeDados();
    for (int k = 0; k < TabEsperadas.size(); ++k) CriaTabela(k);
}

void TIbTabImpTdm::VerificaIndices() {
    // An index is there when one of its name exists, or one on the same
    // columns in the same order under another name.
    QSet<QString> nomes;
    // Entries look like "TAB(COL1,COL2)". Column order is part of the key, so an index on
    // (COL2,COL1) does not count as the same.
    QSet<QString> colunas;
    for (const fb::IndexInfo& i : fb::catalog::Indices(*db)) {
        nomes.insert(i.name.trimmed().toUpper());
        QStringList c;
        for (const QString& f : i.fields) c << f.trimmed().toUpper();
        colunas.insert(i.table.trimmed().toUpper() + u'(' + c.join(u',') + u')');
    }
    const QStringList tabelas = fb::catalog::TableNames(*db);
    QSet<QString> existentes;
    for (const QString& t : tabelas) existentes.insert(t.trimmed().toUpper());
    for (const ecfschema::IndiceDef& i : ecfschema::Indices()) {
        const QString tabela = QString::fromLatin1(i.tabela);
        // Only the catalog side was upper-cased, so the names in ecfschema::Indices have to be
        // written in upper case to match.
        if (!existentes.contains(tabela) || nomes.contains(QString::fromLatin1(i.nome))) continue;
        QStringList c;
        for (const char* col : i.colunas) c << QString::fromLatin1(col);
        if (colunas.contains(tabela + u'(' + c.join(u',') + u')')) continue;
        // A table kept with other columns gets no index it cannot hold.
        bool temColunas = true;
        for (const QString& col : c) temColunas = temColunas && fb::catalog::ColumnExists(*db, tabela, col);
        if (!temColunas) continue;
        // A transaction per index keeps a refused one from undoing the others or disturbing tr.
        fb::Transaction t(*db);
        t.LockTimeout = SegundosEsperaIndice > 0 ? SegundosEsperaIndice : 1;
        t.StartTransaction();
        try {
            fb::Query cmd(*db, &t);
            cmd.ParamCheck = false;
            cmd.SQL() << ecfschema::TextoCriaIndice(i);
            cmd.ExecSQL();
            cmd.Close();
            t.Commit();
        } catch (const fb::Error& e) {
            // Rolled back before the error is examined, so the transaction is finished whether the
            // loop goes on or the error leaves. Indexes committed earlier stay in either case.
            if (t.InTransaction()) t.Rollback();
            // The table in use by another connection (a lock not granted
            // in time): left for a later open.
            if (e.sqlState() != QLatin1String("40001") && e.gdsCode() != fb::gds::lock_conflict &&
                e.gdsCode() != fb::gds::deadlock)
                throw;
        }
    }
}

void TIbTabImpTdm::VerificaTabelas() {
    VerificaDomains();
    // In both callbacks k is a position in TabEsperadas: the first creates the table, the second
    // looks its definition up by name.
    CriaTabelasQueFaltam(TabEsperadas, TabEncontradas, [this](int k) { CriaTabela(k); },
                         [this](int k) { return schema::FindTable({&ecfschema::Tabelas()}, TabEsperadas[k]); });
    // Runs last because it passes over tables that do not exist yet.
    VerificaIndices();
}

void TIbTabImpTdm::CriaBancoDeDados() {
    db->Close();
    db->setParams(Parametros(NomeBancoDeDados()));
    db->Create();
    if (!tr->InTransaction()) tr->StartTransaction();
}

void TIbTabImpTdm::ConstroiBancoNovo(const QString& arquivo) {
    TIbTabBase::ConstroiBancoNovo(Parametros(arquivo), [this] { CriaTabelas(); });
}

void TIbTabImpTdm::AbreBancoDeDados() {
    if (!db) throw fb::Error(QStringLiteral("Objeto db está nulo"));
    if (!tr) throw fb::Error(QStringLiteral("Objeto tr está nulo"));
    // Both queries are optional, and they are closed before the connection they may be using.
    if (ibsql) ibsql->Close();
    if (qr) qr->Close();
    db->Close();

    const QString nome = NomeBancoDeDados();
    db->setParams(Parametros(nome));
    try {
        db->Open();
    } catch (const fb::Error& e) {
        // Only a missing file is created, and never an audit database; any
        // other failure is the real error.
        if (!fb::Database::FileMissing(nome, &e) || EhArquivoAuditoria(NomeArquivoBancoDeDados())) throw;
        bool criou = true;
        // Building under a temporary name and renaming needs the file on this machine, so for a
        // server the database is created directly under its final name.
        if (!LocalHost()) {
            CriaBancoDeDados();
            CriaTabelas();
        } else {
            // Built under a temporary name and renamed when whole: another
            // program opening the same file waits and opens the finished one;
            // a build that fails leaves no file.
            criou = schema::CriaArquivoExclusivo(nome, [this](const QString& temporario) { ConstroiBancoNovo(temporario); });
            // The build worked on the temporary name, so db is pointed at the final one before
            // connecting.
            db->setParams(Parametros(nome));
            db->Open();
        }
        if (!tr->InTransaction()) tr->StartTransaction();
        // When criou is false the file was not built by this call, so control drops out of the
        // handler to VerificaTabelas, as for a file that opened at the first attempt.
        if (criou) {
            ui::ShowMessage(QStringLiteral("banco de dados ") + nome + QStringLiteral(" criado"));
            return;
        }
    }
    if (!tr->InTransaction()) tr->StartTransaction();
    VerificaTabelas();
}

TIbTabImpTdm& IbTabImpTdm() {
    // Constructed on the first call, then shared by every caller along with its location settings.
    static TIbTabImpTdm instancia;
    return instancia;
}
