/*
 * Keeps one connection to one audit database at a time and runs its lists over it inside a single
 * read-only transaction. Each listing method closes its query, rebuilds the SQL text, opens it and
 * returns the data source tied to that query in the constructor, so calling it again replaces what
 * its grid shows. Table and column names given by a caller enter the SQL only after the catalog
 * confirms them. Opening a file reports errors in a box, while the lists let them reach the
 * caller.
 */
#include "tools/danfe/app/DModDbEmp.h"

#include "fb/Catalog.h"
#include "fb/Error.h"
#include "fb/ReadOnly.h"
#include "common/Geralbrevanton_4.h"
#include "tools/danfe/app/DModDbApl.h"
#include "tools/danfe/app/GeralLumarquete.h"
#include "ui/Dialogs.h"

#include <QFileInfo>

namespace lumarquete {

Tdmdbemp* dmdbemp = nullptr;

// tr refers to the transaction inside db, so db must be built first; its place before tr in the
// class sees to that.
Tdmdbemp::Tdmdbemp() : tr(db.DefaultTransaction()) {
    fb::SetReadOnly(tr, true);
    qr5 = std::make_unique<fb::Query>(db, &tr);
    qr6 = std::make_unique<fb::Query>(db, &tr);
    fb::SetBlobsOnDemand(*qr6, true);
    qrArquivos = std::make_unique<fb::Query>(db, &tr);
    ds5.setDataSet(qr5.get());
    ds6.setDataSet(qr6.get());
    dsArquivos.setDataSet(qrArquivos.get());
}

Tdmdbemp::~Tdmdbemp() {
    // An exception leaving a destructor would end the program, so a failing Close is dropped.
    try {
        db.Close();
    } catch (...) {
    }
    if (dmdbemp == this) dmdbemp = nullptr;
}

// aberto_ keeps its last path after a close, so Connected decides whether it still counts.
QString Tdmdbemp::ArquivoAberto() const { return db.Connected() ? aberto_ : QString(); }

bool Tdmdbemp::AbreBancoDeDados(const QString& cnpj, const QString& dtaini) {
    try {
        const QString pasta = NomeDirDbEmp(cnpj);
        const QString arquivo = LocalizaCaminho(pasta, NomeArqDbEmp(cnpj, dtaini));
        // The same path returns at once and leaves open lists alone. Another year, say _2020.GDB
        // after _2019.GDB, closes the old file first, so a failure further down leaves no file
        // open.
        if (db.Connected()) {
            if (aberto_ == arquivo) return true;
            db.Close();
        }
        if (!QFileInfo(pasta).isDir()) {
            ui::ShowMessage(QStringLiteral("não existe ") + pasta);
        } else if (!QFileInfo(arquivo).isFile()) {
            ui::ShowMessage(QStringLiteral("não existe ") + arquivo);
        } else {
            db.setParams(Tdmdbapl::Parametros(arquivo));
            db.Open();
            // Set only once Open has returned; an exception skips it.
            aberto_ = arquivo;
        }
    } catch (const fb::Error& e) {
        ui::ShowMessage(e.message());
    } catch (const std::exception& e) {
        ui::ShowMessage(QString::fromUtf8(e.what()));
    }
    return db.Connected();
}

namespace {

// "order by <column>" when ordem names a column of the table, else nothing.
QString linhaOrdem(fb::Database& db, const QString& tabela, const QString& ordem) {
    // A column name cannot be a bound parameter, so it is checked for form and then against the
    // table before it joins the text.
    if (ordem.isEmpty() || !Tdmdbapl::OrdemAceita(ordem)) return QString();
    if (!fb::catalog::ColumnExists(db, tabela, ordem)) return QString();
    return QStringLiteral("order by ") + ordem.toUpper();
}

}  // namespace

ui::DataSource* Tdmdbemp::AudTabTextosXmls(const QString& ordem) {
    AbreBancoDeDados(TInfServico::cnpj, TInfServico::dataini);
    const QString tabela = QStringLiteral("X000_ARQXML_2");
    // Built before the query is touched: a file that is not open leaves the
    // grid on what it showed.
    const QString ultima = db.Connected() ? linhaOrdem(db, tabela, ordem) : QString();
    qr6->Close();
    qr6->SQL().clear();
    for (const char* l : {"SELECT", "CODIGONFE,", "INFNFE_ID,", "TEXTO_XML,", "NFE_XMLNS,", "INFNFE_VERSAO,", "CODIGOIMP,",
                          "CONTROLE"})
        qr6->SQL().append(QString::fromLatin1(l));
    qr6->SQL().append(QStringLiteral("FROM ") + tabela);
    // An empty or unknown ordem falls back to CODIGONFE.
    qr6->SQL().append(ultima.isEmpty() ? QStringLiteral("order by CODIGONFE") : ultima);
    qr6->Open();
    return &ds6;
}

ui::DataSource* Tdmdbemp::AbreTabela(const QString& nome, const QString& ordem) {
    // A table name goes into the text only when the file has that table.
    const QString tabela = nome.trimmed().toUpper();
    // These checks come before qr5 is closed, so a refused name leaves the current list open.
    if (!db.Connected()) throw fb::Error(QStringLiteral("banco de cados não conectado"));
    if (!fb::catalog::TableExists(db, tabela)) throw fb::Error(QStringLiteral("Tabela desconhecida: ") + nome);
    const QString ultima = linhaOrdem(db, tabela, ordem);
    qr5->Close();
    qr5->SQL().clear();
    qr5->SQL().append(QStringLiteral("SELECT * FROM ") + tabela);
    if (!ultima.isEmpty()) qr5->SQL().append(ultima);
    qr5->Open();
    return &ds5;
}

ui::DataSource* Tdmdbemp::AudTabArquivosXmls() {
    if (!db.Connected()) throw fb::Error(QStringLiteral("banco de cados não conectado"));
    qrArquivos->Close();
    qrArquivos->SQL().clear();
    qrArquivos->SQL().append(QStringLiteral("SELECT * FROM X000_ARQXML"));
    qrArquivos->Open();
    return &dsArquivos;
}

void Tdmdbemp::ObtemNomesTabelas(QStringList& lista) {
    // Emptied first, so a caller never keeps the names of an earlier file.
    lista.clear();
    if (!db.Connected()) {
        ui::ShowMessage(QStringLiteral("banco de cados não conectado"));
        return;
    }
    lista = fb::catalog::TableNames(db);
}

void Tdmdbemp::FechaTabela(ui::DataSource* ds) {
    // The source stays tied to its query, ready for the next list.
    if (ds && ds->DataSet()) ds->DataSet()->Close();
}

void Tdmdbemp::FechaConsulta(ui::DataSource* ds) { FechaTabela(ds); }

QByteArray Tdmdbemp::TextoXmlAtual() const {
    if (!qr6->Active() || qr6->IsEmpty()) return QByteArray();
    return fb::StoredBlob(*qr6, QStringLiteral("TEXTO_XML"));
}

bool Tdmdbemp::CancelamentoGravado(const QString& chave) {
    // A key longer than the column matches no stored event.
    if (!db.Connected() || chave.isEmpty() || chave.size() > 44) return false;
    // Asked first because a SELECT on a missing table would fail.
    if (!fb::catalog::TableNames(db).contains(QStringLiteral("X380_EVENTOS"), Qt::CaseInsensitive)) return false;
    fb::Query q(db, &tr);
    q.setSql(QStringLiteral("SELECT COUNT(*) FROM X380_EVENTOS WHERE CHAVENFE = :CHAVE AND TPEVENTO = '110111'"
                            " AND CSTAT IN ( '101', '135', '136', '151', '155' )"));
    q.ParamByName(QStringLiteral("CHAVE")).setAsString(chave);
    q.Open();
    // COUNT(*) gives one row even when nothing matches, so no test for an empty result is needed.
    const bool achou = q.Fields(0).AsInteger() > 0;
    q.Close();
    return achou;
}

}  // namespace lumarquete
