/*
 * Creates throwaway Firebird files for the store tests and reads them back as plain text. Each
 * helper that takes a path opens a connection of its own, commits and closes it before returning,
 * so what it wrote is visible to the next connection. Armazem joins a temporary file, the global
 * VarDbImpXML2 and a Tdmxmlfb2 module that takes its settings from that global. As the global is
 * shared, two Armazem alive at once would overwrite each other's settings.
 */
#include <QDir>
#include <QFileInfo>
#include "XmlStoreFixture.h"

#include "ui/DBGrid.h"

#include "fb/Database.h"
#include <QFileInfo>
#include "fb/Query.h"
#include "fb/Script.h"
#include "imports/nfe/TIbTabDllXmlNfe2.h"
#include "db/xmlstore/VarDbImpXML2.h"

std::ostream& operator<<(std::ostream& os, const QString& s) { return os << s.toStdString(); }
std::ostream& operator<<(std::ostream& os, const QStringList& l) {
    return os << "[" << l.join(QStringLiteral(" | ")).toStdString() << "]";
}
void PrintTo(const QString& s, std::ostream* os) { *os << s.toStdString(); }
void PrintTo(const QStringList& l, std::ostream* os) { *os << "[" << l.join(QStringLiteral(" | ")).toStdString() << "]"; }

namespace xmlteste {

namespace {

fb::ConnectParams Parametros(const QString& caminho) {
    fb::ConnectParams p;
    p.databaseName = caminho;
    p.password = QStringLiteral("masterkey");
    return p;
}

}  // namespace

void CriaArquivo(const QString& caminho, bool comParametros) {
    QDir().mkpath(QFileInfo(caminho).path());
    fb::Database db(Parametros(caminho));
    db.Create();
    if (comParametros) {
        db.ExecuteImmediate(QStringLiteral(
            "CREATE TABLE PARAMETROS (GRUPO INTEGER NOT NULL, NOME VARCHAR(1000) NOT NULL, VALOR VARCHAR(1000) NOT NULL)"));
        // Firebird shows a new table to other connections only once its transaction is committed.
        db.DefaultTransaction().Commit();
    }
    db.Close();
}

void ConstroiTabelas(const QString& caminho) {
    fb::Database db;
    TIbTabDllXmlNfe2 b;
    b.AtribuiDb(&db);
    // The builder is lent the database and its transaction by plain pointer; folder, file name and
    // password are handed over separately, and AbreOuCriaBanco does the opening.
    b.AtribuiTr(&db.DefaultTransaction());
    b.AtribuiUsuarioSenha(QStringLiteral("masterkey"));
    b.AtribuiDirBancoDeDados(QFileInfo(caminho).absolutePath());
    b.AtribuiNomeBancoDeDados(QFileInfo(caminho).fileName());
    b.AbreOuCriaBanco();
    db.DefaultTransaction().Commit();
    b.AtribuiDb(nullptr);
    b.AtribuiTr(nullptr);
    db.Close();
}

void ExecutaScript(const QString& caminho, const QString& script) {
    fb::Database db(Parametros(caminho));
    db.Open();
    fb::Script::Execute(db, script);
    // A script may end with no transaction running, so the commit depends on one being active.
    if (db.DefaultTransaction().InTransaction()) db.DefaultTransaction().Commit();
    db.Close();
}

QStringList Linhas(const QString& caminho, const QString& sql) { return Linhas(Parametros(caminho), sql); }

QStringList Linhas(const fb::ConnectParams& parametros, const QString& sql) {
    fb::Database db(parametros);
    db.Open();
    QStringList linhas;
    {
        // The inner block destroys the query before the commit and the close below, so no cursor
        // outlives its transaction.
        fb::Query q(db);
        q.setSql(sql);
        q.Open();
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList c;
            for (int i = 0; i < q.FieldCount(); ++i) c << q.Fields(i).AsString();
            linhas << c.join(QLatin1Char('|'));
        }
        q.Close();
    }
    db.DefaultTransaction().Commit();
    db.Close();
    return linhas;
}

QStringList LinhasDaGrade(ui::DBGrid* grade, std::initializer_list<const char*> campos) {
    QStringList r;
    if (!grade->dataSource() || !grade->DataSet() || !grade->DataSet()->Active()) return r;
    fb::Query* q = grade->DataSet();
    const int marca = q->RecNo();
    for (q->First(); !q->Eof(); q->Next()) {
        QStringList c;
        for (const char* n : campos) c << q->FieldByName(QLatin1String(n)).AsString();
        r << c.join(QLatin1Char('|'));
    }
    if (marca > 0) q->setRecNo(marca);
    return r;
}

Armazem::Armazem(const QString& arquivo, bool comParametros) {
    escopo = std::make_unique<ui::DialogsScope>(dialogos);
    // The file has to exist before the module opens it, because the store reports a missing file
    // instead of creating it.
    CriaArquivo(pasta.file(arquivo), comParametros);
    Localiza(arquivo);
    xml = std::make_unique<Tdmxmlfb2>();
    xml->ExibeErroLista = [this](const QString& m, const QStringList& l) { erros.append({m, l}); };
}

Armazem::~Armazem() {
    // The module goes first: its error handler captures this and appends to erros, which is
    // declared after xml and would otherwise be destroyed before it.
    xml.reset();
    VarDbImpXML2.Limpa();
}

void Armazem::Localiza(const QString& arquivo) {
    caminho_ = pasta.file(arquivo);
    // Cleared first, so that a field not assigned below, such as Servidor, keeps nothing from an
    // earlier use.
    VarDbImpXML2.Limpa();
    VarDbImpXML2.Diretorio = pasta.path();
    VarDbImpXML2.NomeArquivo = arquivo;
    VarDbImpXML2.Usuario = QStringLiteral("SYSDBA");
    VarDbImpXML2.Senha = QStringLiteral("masterkey");
}

QStringList Armazem::Mensagens() const {
    QStringList l;
    for (const auto& s : dialogos.shown()) l << s.text;
    return l;
}

}  // namespace xmlteste
