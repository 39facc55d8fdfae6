/*
 * Opens the application database with a read-only transaction and serves its lists to the screens
 * through three query and data source pairs. AbreBancoDeDados connects with the parameters read
 * from Brevanton2.cfg. The companies, establishments and periods each have a pair of their own and
 * go through Lista, which builds the statement, opens it and shows any failure. AbreTabela borrows
 * the companies' pair and lets its errors reach the caller.
 */
#include "tools/danfe/app/DModDbApl.h"

#include "common/TFrMensBrevanton2.h"
#include "fb/Catalog.h"
#include "fb/Error.h"
#include "fb/ReadOnly.h"
#include "ini/IniFile.h"
#include "common/Geralbrevanton_4.h"
#include "tools/danfe/app/GeralLumarquete.h"
#include "ui/Dialogs.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <stdexcept>

namespace lumarquete {

// The destructor clears this pointer only when it refers to the object being destroyed, so another
// instance can end without disturbing it.
Tdmdbapl* dmdbapl = nullptr;

namespace {

QString mensagemDe(const std::exception& e) {
    if (auto f = dynamic_cast<const fb::Error*>(&e)) return f->message();
    return QString::fromUtf8(e.what());
}

}  // namespace

// tr is taken from db, so db has to be declared before it in the class. The three queries share
// this one transaction, which is made read-only before they are created.
Tdmdbapl::Tdmdbapl() : tr(db.DefaultTransaction()) {
    fb::SetReadOnly(tr, true);
    qr1 = std::make_unique<fb::Query>(db, &tr);
    qr2 = std::make_unique<fb::Query>(db, &tr);
    qr3 = std::make_unique<fb::Query>(db, &tr);
    ds1.setDataSet(qr1.get());
    ds2.setDataSet(qr2.get());
    ds3.setDataSet(qr3.get());
}

Tdmdbapl::~Tdmdbapl() {
    // An exception leaving a destructor would end the program, so a failing Close is swallowed.
    try {
        db.Close();
    } catch (...) {
    }
    if (dmdbapl == this) dmdbapl = nullptr;
}

QString Tdmdbapl::Senha() {
    const ini::IniFile cfg(LocalizaCaminho(DiretorioAplicacao(), QStringLiteral("Brevanton2.cfg")));
    return cfg.ReadString(QStringLiteral("PARAMETROS"), QStringLiteral("SENHA_DB"), QString());
}

fb::ConnectParams Tdmdbapl::Parametros(const QString& arquivo) {
    const ini::IniFile cfg(LocalizaCaminho(DiretorioAplicacao(), QStringLiteral("Brevanton2.cfg")));
    const QString host = cfg.ReadString(QStringLiteral("SERVIDOR"), QStringLiteral("IXHOST"), QString()).trimmed();
    const bool local = host.isEmpty() || host.compare(QLatin1String("LOCALHOST"), Qt::CaseInsensitive) == 0 ||
                       host == QLatin1String("127.0.0.1");
    fb::ConnectParams p;
    p.databaseName = local ? arquivo : host + QLatin1Char(':') + arquivo;
    p.user = QStringLiteral("SYSDBA");
    p.password = cfg.ReadString(QStringLiteral("PARAMETROS"), QStringLiteral("SENHA_DB"), QString());
    p.connectionCharset = QStringLiteral("WIN1252");
    return p;
}

// Accepts a single column name of at most 63 characters, because the text goes straight into the
// statement. "CODIGO" passes; "A.CODIGO", "CODIGO desc" and a list with commas do not. The default
// orders carry an alias and are therefore passed to Lista as padrao, which is not checked.
bool Tdmdbapl::OrdemAceita(const QString& ordem) {
    static const QRegularExpression nome(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]{0,62}$"));
    return nome.match(ordem).hasMatch();
}

// Failures are only shown, not raised or returned, so a caller learns the outcome from
// db.Connected(). A call while connected keeps the open connection.
void Tdmdbapl::AbreBancoDeDados() {
    try {
        const QString arquivo = NomeDbAplicacao();
        if (!QFileInfo(arquivo).isFile()) {
            ui::ShowMessage(QStringLiteral("banco de dados [") + arquivo +
                            QStringLiteral("] não foi encontrado. Observe se \"Lumarquete.exe\" está na mesma parta do "
                                           "programa AppBrevanton"));
            return;
        }
        if (db.Connected()) return;
        db.Close();
        db.setParams(Parametros(arquivo));
        db.Open();
    } catch (const std::exception& e) {
        ui::ShowMessage(mensagemDe(e));
    }
}

// qr and ds must be a pair joined in the constructor, since qr is filled and ds is returned. A
// null chave means a statement without a key; otherwise the last of linhas must end where the key
// value belongs. padrao is a whole "order by" clause, ordem just a column name.
ui::DataSource* Tdmdbapl::Lista(fb::Query& qr, ui::DataSource& ds, const QString& rotina, const QStringList& linhas,
                                const QString& chave, const QString& padrao, const QString& ordem) {
    try {
        // The previous result of this pair is given up here, even if the new statement then fails.
        qr.Close();
        qr.SQL().clear();
        for (const QString& l : linhas) qr.SQL().append(l);
        if (!chave.isNull()) {
            // The code of the row chosen before, written as an integer; an
            // empty one leaves the line incomplete and the engine refuses it.
            const QString c = chave.trimmed();
            bool ok = false;
            const qlonglong n = c.toLongLong(&ok);
            // toLongLong also fails on an empty text, so that case is let through explicitly. " 12
            // " is written as 12, while "12a" raises the error.
            if (!c.isEmpty() && !ok) throw std::runtime_error(("código inválido: " + chave).toStdString());
            qr.SQL().last() += c.isEmpty() ? QString() : QString::number(n);
        }
        if (ordem.isEmpty()) qr.SQL().append(padrao);
        else if (OrdemAceita(ordem)) qr.SQL().append(QStringLiteral("order by ") + ordem);
        else throw std::runtime_error(("ordem inválida: " + ordem).toStdString());
        qr.Open();
    } catch (const std::exception& e) {
        const QString texto = QStringLiteral("erro rotina Tdmdbapl.") + rotina + QLatin1Char(' ') + mensagemDe(e);
        // A second error from Close must not hide the first, which is still to be reported below
        // with the statement as far as it was built.
        try {
            qr.Close();
        } catch (...) {
        }
        TFrMensBrevanton2::Relata(texto, qr.SQL());
        ui::ShowMessage(texto);
    }
    // Returned after a failure as well, so the pointer does not tell whether the list opened.
    return &ds;
}

ui::DataSource* Tdmdbapl::AudCadEmpresas(const QString& ordem) {
    return Lista(*qr1, ds1, QStringLiteral("AudCadEmpresas"), {QStringLiteral("SELECT * FROM AUD_01_EMPRESA")}, QString(),
                 QStringLiteral("order by CODIGO"), ordem);
}

ui::DataSource* Tdmdbapl::AudCadEstab(const QString& codemp, const QString& ordem) {
    static const QStringList linhas = {
        QStringLiteral("SELECT"),
        QStringLiteral("A.CODIGO,"),
        QStringLiteral("A.CODEMPRESA,"),
        QStringLiteral("B.NOME NOME_EMPRESA,"),
        QStringLiteral("A.NOME NOME_ESTABELECIMENTO,"),
        QStringLiteral("A.INSCRICAO,"),
        QStringLiteral("A.CNPJ,"),
        QStringLiteral("A.END_LOGRAD_TIPO,"),
        QStringLiteral("A.END_LOGRAD_NOME,"),
        QStringLiteral("A.END_COMPLEM,"),
        QStringLiteral("A.END_NUMERO,"),
        QStringLiteral("A.END_BAIRRO,"),
        QStringLiteral("A.END_DISTRITO,"),
        QStringLiteral("A.END_MUNICIPIO,"),
        QStringLiteral("A.END_CEP,"),
        QStringLiteral("A.END_UF,"),
        QStringLiteral("B.FANTASIA"),
        QStringLiteral("FROM AUD_02_ESTAB A"),
        QStringLiteral("LEFT OUTER JOIN AUD_01_EMPRESA B"),
        QStringLiteral("    ON ( B.CODIGO = A.CODEMPRESA )"),
        QStringLiteral("WHERE A.CODEMPRESA = "),
    };
    // A null code is turned into a non-null empty one; otherwise Lista would take it as "no key"
    // and leave the WHERE line without going through the key step.
    return Lista(*qr2, ds2, QStringLiteral("AudCadEstab"), linhas, codemp.isNull() ? QStringLiteral("") : codemp,
                 QStringLiteral("order by A.CODIGO"), ordem);
}

// The outer joins keep a period whose establishment or company row is missing, with the names
// null. The third pair lets this list stay open beside the other two.
ui::DataSource* Tdmdbapl::AudCadExerc(const QString& codestab, const QString& ordem) {
    static const QStringList linhas = {
        QStringLiteral("SELECT"),
        QStringLiteral("A.CODIGO,"),
        QStringLiteral("A.CODESTAB,"),
        QStringLiteral("A.DESCRICAO,"),
        QStringLiteral("A.DATA_INICIO,"),
        QStringLiteral("A.DATA_FINAL,"),
        QStringLiteral("B.NOME NOME_ESTAB,"),
        QStringLiteral("C.NOME NOME_EMPRESA"),
        QStringLiteral("FROM AUD_03_PERIODO A"),
        QStringLiteral("LEFT OUTER JOIN AUD_02_ESTAB B"),
        QStringLiteral("    ON ( B.CODIGO = A.CODESTAB )"),
        QStringLiteral("LEFT OUTER JOIN AUD_01_EMPRESA C"),
        QStringLiteral("    ON ( C.CODIGO = B.CODEMPRESA )"),
        QStringLiteral("WHERE A.CODESTAB = "),
    };
    return Lista(*qr3, ds3, QStringLiteral("AudCadExerc"), linhas, codestab.isNull() ? QStringLiteral("") : codestab,
                 QStringLiteral("order by A.CODIGO"), ordem);
}

// Uses the pair of AudCadEmpresas, so opening a table replaces the company list and the other way
// round. A closed database and an unknown name raise the same error.
ui::DataSource* Tdmdbapl::AbreTabela(const QString& nome) {
    // A table name goes into the text only when the file has that table.
    if (!db.Connected() || !fb::catalog::TableExists(db, nome))
        throw fb::Error(QStringLiteral("Tabela desconhecida: ") + nome);
    qr1->Close();
    qr1->SQL().clear();
    qr1->SQL().append(QStringLiteral("SELECT * FROM ") + nome.trimmed().toUpper());
    qr1->Open();
    return &ds1;
}

void Tdmdbapl::ObtemNomesTabelas(QStringList& lista) {
    // Cleared first, so that without a connection the caller gets an empty list and not the names
    // of an earlier call.
    lista.clear();
    if (!db.Connected()) {
        ui::ShowMessage(QStringLiteral("banco de cados não conectado"));
        return;
    }
    lista = fb::catalog::TableNames(db);
}

// Takes the pointer the list methods return; a null one, or a source without a data set, is
// ignored.
void Tdmdbapl::FechaConsulta(ui::DataSource* ds) {
    if (ds && ds->DataSet()) ds->DataSet()->Close();
}

}  // namespace lumarquete
