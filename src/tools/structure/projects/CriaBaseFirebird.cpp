/*
 * Creates a Firebird database file from the register and, in it, those tables of the current
 * database that the user agrees to. CriaBaseDadosFirebird walks tbtabs; as tbcpos is linked to it,
 * each step brings the fields of that table into view, and ComandosTabela turns them into
 * statements that CriaTabelaFirebird runs in one transaction. The cursor of tbtabs is thus shared
 * state: moving it changes the table the other two methods work on.
 */
#include "tools/structure/projects/CriaBaseFirebird.h"

#include "common/Rotinasfirebird.h"
#include "common/Rotinasgerais.h"
#include "common/TFrAguarde.h"
#include "fb/Database.h"
#include "tools/structure/metadata/TiposCampo.h"
#include "tools/structure/shell/IniArquivos.h"
#include "ui/Dialogs.h"

namespace pranchelo {

namespace {

QString texto(desktop::Table& t, const char* coluna) { return t.FieldByName(QLatin1String(coluna)).AsString(); }

// The column type of a field kind; the size goes in only where the type
// takes one.
QString tipoColuna(int tipo, int tamanho) {
    const QString comTamanho = TipoFirebirdDoCliente(tipo, tamanho);
    // Whether a type takes a size is read from its text: for 30, a text containing "(30" does.
    // With a size of 0 such a type would read "(0", so the text of TextoTipoInteger, which is
    // given no size, replaces it.
    if (!comTamanho.contains(QStringLiteral("(") + QString::number(tamanho))) return comTamanho;
    return tamanho > 0 ? comTamanho : TextoTipoInteger(tipo);
}

// Closes the wait window and the connection however the operation ends.
struct Encerra {
    fb::Database& db;
    ~Encerra() {
        // A destructor that throws while another exception unwinds ends the program, so a failed
        // Close is swallowed and the first error reaches the caller.
        try {
            if (db.Connected()) db.Close();
        } catch (...) {
        }
        if (::FrAguarde) ::FrAguarde->close();
    }
};

}  // namespace

QStringList CriaBaseFirebird::ComandosTabela() {
    desktop::Table& f = c_.tbcpos;
    if (f.IsEmpty()) return {};
    const QString nome = texto(c_.tbtabs, "NomeTabela");
    QStringList linhas{QStringLiteral("CREATE TABLE ") + nome + QStringLiteral("( ")};
    QStringList chave;
    bool autoinc = false;
    const int total = f.RecordCount();
    int n = 0;
    for (bool ok = f.FindFirst(); ok; ok = f.FindNext()) {
        ++n;
        const QString campo = texto(f, "NomeCampo");
        const int tipo = f.FieldByName(QStringLiteral("Tipo")).AsInteger();
        const bool requerido = f.FieldByName(QStringLiteral("Requerido")).AsBoolean();
        const bool primaria = f.FieldByName(QStringLiteral("ChavePrimaria")).AsBoolean();
        QString linha = campo + QLatin1Char(' ') + tipoColuna(tipo, f.FieldByName(QStringLiteral("Tamanho")).AsInteger());
        // Firebird accepts a primary key only on NOT NULL columns, so a key field gets this even
        // when it is not marked as required.
        if (requerido || primaria) linha += QStringLiteral(" NOT NULL");
        // With 3 fields n runs 1, 2, 3 and a comma follows the first two; total has to count the
        // same rows the loop visits.
        if (n < total) linha += QLatin1Char(',');
        linhas << linha;
        if (primaria) chave << campo;
        if (AnsiStringTipoCampo(tipo) == QStringLiteral("ftAutoInc")) autoinc = true;
    }
    linhas << QStringLiteral(");");
    // Each entry is one whole statement, run separately by the caller. The order matters: the key
    // needs the table, and the procedure needs the generator.
    QStringList comandos{linhas.join(QLatin1Char('\n'))};
    if (!chave.isEmpty())
        comandos << QStringLiteral("ALTER TABLE ") + nome + QStringLiteral("\nADD PRIMARY KEY (") + chave.join(QLatin1Char(',')) +
                        QLatin1Char(')');
    if (autoinc) {
        // One generator and one procedure for the table, however many
        // auto-increment fields it has.
        const QString gen = Rotinasfirebird::NomeGenerator(nome);
        const QString proc = Rotinasfirebird::NomeProcedure(gen);
        // A quoted name keeps its case in Firebird, so the commands that name the generator must
        // share this same quoted text.
        const QString aspas = QLatin1Char('"') + gen + QLatin1Char('"');
        comandos << QStringLiteral("CREATE GENERATOR ") + aspas;
        comandos << QStringLiteral("SET GENERATOR ") + aspas + QStringLiteral(" TO 0");
        comandos << QStringList{QStringLiteral("CREATE PROCEDURE ") + proc,
                                QStringLiteral("RETURNS ("),
                                QStringLiteral("    RT INTEGER)"),
                                QStringLiteral("AS"),
                                QStringLiteral("begin"),
                                QStringLiteral("  rt = gen_id( ") + aspas + QStringLiteral(", 1 );"),
                                QStringLiteral("  suspend;"),
                                QStringLiteral("end")}
                        .join(QLatin1Char('\n'));
    }
    return comandos;
}

void CriaBaseFirebird::CriaTabelaFirebird(fb::Database& db) {
    const QStringList comandos = ComandosTabela();
    fb::Transaction tr(db);
    tr.StartTransaction();
    try {
        for (const QString& c : comandos) db.ExecuteImmediate(c, &tr);
        tr.Commit();
    } catch (...) {
        // Undoes the statements that ran before the failure, so a table whose key is refused does
        // not stay behind without it. The error goes on to the caller, which records it.
        if (tr.InTransaction()) tr.Rollback();
        throw;
    }
}

void CriaBaseFirebird::CriaBaseDadosFirebird(fb::Database& db) {
    const QString arquivo =
        ui::dialogs().SaveFile(QString(), QString(), QString(), QStringLiteral("interbase (*.gdb);;todos os arquivos (*.*)"));
    if (arquivo.isEmpty()) return;
    // Pending edits are posted before the loop moves the cursors, the table's row ahead of its
    // fields.
    for (desktop::Table* t : {&c_.tbtabs, &c_.tbcpos})
        if (t->Editing()) t->Post();
    // Placed after the cancel test, so a cancelled dialog leaves the connection as it was.
    Encerra encerra{db};
    if (::FrAguarde) ::FrAguarde->Mostra(QStringLiteral("criando banco de dados firebird"));
    if (db.Connected()) db.Close();
    fb::ConnectParams p;
    p.databaseName = arquivo;
    p.user = QStringLiteral("SYSDBA");
    p.password = SenhaAdministrador();
    p.pageSize = 4096;
    p.dialect = 3;
    p.defaultCharset.clear();
    db.setParams(p);
    db.Create();
    if (::FrAguarde) ::FrAguarde->AcrescentaMensagem(QStringLiteral("Criando tabelas"));
    QStringList feitas, semCampos, recusadas;
    desktop::Table& t = c_.tbtabs;
    for (bool ok = t.FindFirst(); ok; ok = t.FindNext()) {
        const QString nome = texto(t, "NomeTabela");
        // A declined table enters none of the three lists, so the final message does not mention
        // it.
        if (!Rotinasgerais::Pergunta(QStringLiteral("cria tabela ") + nome)) continue;
        if (::FrAguarde) ::FrAguarde->AcrescentaMensagem(QStringLiteral("criando tabela ") + nome);
        if (c_.tbcpos.IsEmpty()) {
            semCampos << nome;
            continue;
        }
        // One refused table does not stop the others: its error text is kept and the loop goes on.
        // A failure in Create lies outside this try and ends the operation.
        try {
            CriaTabelaFirebird(db);
            feitas << nome;
        } catch (const std::exception& e) {
            recusadas << nome + QStringLiteral(": ") + QString::fromUtf8(e.what());
            if (::FrAguarde) ::FrAguarde->AcrescentaMensagem(QStringLiteral("recusada: ") + nome);
        }
    }
    QString mensagem = QString::fromUtf8("ok. operação concluida");
    if (!feitas.isEmpty()) mensagem += QStringLiteral("\ntabelas criadas: ") + feitas.join(QStringLiteral(", "));
    if (!semCampos.isEmpty())
        mensagem += QString::fromUtf8("\ntabelas sem campos, não criadas: ") + semCampos.join(QStringLiteral(", "));
    if (!recusadas.isEmpty()) mensagem += QStringLiteral("\ntabelas recusadas:\n") + recusadas.join(QLatin1Char('\n'));
    // An error in closing is raised here, before the message is shown; encerra would swallow it.
    db.Close();
    ui::ShowMessage(mensagem);
}

}  // namespace pranchelo
