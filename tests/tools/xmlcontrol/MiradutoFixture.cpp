/*
 * Builds the running program that the tests drive and reads back what it left on disk and in the
 * database. Programa creates the settings file, the windows and the connection module in order,
 * publishes them through the miraduto globals, and takes them down again. The database helpers
 * work on a path and open a connection of their own, so they see committed data and not the
 * program's pending work. AbreControle goes on from a built Programa to an opened control database
 * with an establishment selected.
 */
#include "MiradutoFixture.h"

#include "tools/xmlcontrol/Classe_tinfservico.h"

#include "fb/Database.h"
#include "fb/Query.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>

namespace miradutoteste {

QStringList Mensagens(const ui::ScriptedDialogs& d, const QString& titulo) {
    QStringList r;
    // Questions are left out even when their title matches; the order shown is kept.
    for (const ui::ScriptedDialogs::Shown& s : d.shown())
        if (s.kind == ui::ScriptedDialogs::Kind::Message && s.title == titulo) r << s.text;
    return r;
}

QStringList Erros(const ui::ScriptedDialogs& d) { return Mensagens(d, QStringLiteral("Erro")); }

testsupport::CabecalhoBanco CabecalhoDe(const QString& banco) {
    fb::ConnectParams p;
    p.databaseName = banco;
    fb::Database db(p);
    db.Open();
    return testsupport::Cabecalho(db);
}

QStringList Linhas(const QString& banco, const QString& sql) {
    fb::ConnectParams p;
    p.databaseName = banco;
    fb::Database db(p);
    db.Open();
    QStringList r;
    {
        // The inner block ends the query's life before the connection it reads from is closed.
        fb::Query q(db);
        q.setSql(sql);
        q.Open();
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList l;
            // Values are trimmed because CHAR columns come padded with blanks; a row holding 'A '
            // and 5 becomes "A | 5".
            for (int i = 0; i < q.FieldCount(); ++i) l << q.Fields(i).AsString().trimmed();
            r << l.join(QStringLiteral(" | "));
        }
        q.Close();
    }
    db.Close();
    return r;
}

void Executa(const QString& banco, const QStringList& comandos) {
    fb::ConnectParams p;
    p.databaseName = banco;
    fb::Database db(p);
    db.Open();
    for (const QString& c : comandos) {
        db.ExecuteImmediate(c);
        // Committing after each command lets a later one use a table or row made by an earlier
        // one.
        db.DefaultTransaction().Commit();
    }
    db.Close();
}

// The parts are joined into one flat list in a fixed order, so two calls can be compared with a
// plain equality.
QStringList Layout(const QString& banco) {
    // The record version of a catalogue row is the transaction that wrote
    // it last: a view or procedure made again with the same text shows there.
    return Linhas(banco, QStringLiteral("SELECT RDB$RELATION_NAME, RDB$FORMAT, RDB$RECORD_VERSION FROM RDB$RELATIONS "
                                        "WHERE RDB$SYSTEM_FLAG = 0 ORDER BY 1")) +
           Linhas(banco, QStringLiteral("SELECT RDB$INDEX_NAME FROM RDB$INDICES WHERE RDB$SYSTEM_FLAG = 0 ORDER BY 1")) +
           Linhas(banco, QStringLiteral("SELECT RDB$GENERATOR_NAME FROM RDB$GENERATORS WHERE RDB$SYSTEM_FLAG = 0 "
                                        "ORDER BY 1")) +
           Linhas(banco, QStringLiteral("SELECT RDB$PROCEDURE_NAME, RDB$RECORD_VERSION FROM RDB$PROCEDURES ORDER BY 1")) +
           Linhas(banco, QStringLiteral("SELECT RDB$FIELD_NAME FROM RDB$FIELDS WHERE RDB$SYSTEM_FLAG = 0 "
                                        "AND RDB$FIELD_NAME NOT STARTING WITH 'RDB$' ORDER BY 1")) +
           // A view made again gets new domains for its computed columns.
           Linhas(banco, QStringLiteral("SELECT RDB$RELATION_NAME, RDB$FIELD_NAME, RDB$FIELD_SOURCE FROM "
                                        "RDB$RELATION_FIELDS WHERE RDB$SYSTEM_FLAG = 0 ORDER BY 1, 2"));
}

QByteArray Le(const QString& caminho) {
    QFile f(caminho);
    // A file that can't be opened reads the same as an empty one; check existence separately where
    // that matters.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

void Grava(const QString& caminho, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    QFile f(caminho);
    // A failed open is silent here, and an existing file is replaced whole.
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(bytes);
}

Programa::Programa(const QByteArray& cfg) {
    // The program folder and the dialog scope are members declared earlier, so both are already in
    // place when this body writes the file and makes the window.
    if (!cfg.isEmpty()) Grava(Cfg(), cfg);
    ibTab = std::make_unique<miraduto::TIbTabMiraduto>();
    miraduto::IbTabMiraduto = ibTab.get();
    w = std::make_unique<miraduto::TFrInicialMiraduto>();
    miraduto::FrInicialMiraduto = w.get();
    db = std::make_unique<miraduto::Tdmdb>();
    miraduto::dmdb = db.get();
    // The tool's message window, as the program puts it in place: what it
    // would show is kept.
    relatorAnterior_ = TFrMensBrevanton2::DefineRelator(
        [this](const QString& mensagem, const QStringList& linhas, const QString&) { janelaMensagens << QStringList{mensagem} + linhas; });
}

QString Programa::UltimaJanelaMensagens() const {
    return janelaMensagens.isEmpty() ? QString() : janelaMensagens.last().join(QLatin1Char('\n'));
}

Programa::~Programa() {
    // The relator set in the constructor captures this, so the former one goes back before
    // anything is destroyed.
    TFrMensBrevanton2::DefineRelator(relatorAnterior_);
    // The window closes while the connection module and its global still exist; each global is
    // cleared right after its object goes, so none is left dangling.
    if (w) w->FormClose();
    w.reset();
    miraduto::FrInicialMiraduto = nullptr;
    db.reset();
    miraduto::dmdb = nullptr;
    ibTab.reset();
    miraduto::IbTabMiraduto = nullptr;
}

QString Programa::Banco() const {
    return QDir::toNativeSeparators(programa.file(QStringLiteral("DADOS_MIRADUTO/MIRADUTO.FDB")));
}

QString Programa::Cfg() const { return programa.file(QStringLiteral("Miraduto.cfg")); }

// The module is built on p.db, so arquivos must be destroyed before p; the dmarquivos global is
// left for the caller to clear.
void AbreControle(Programa& p, std::unique_ptr<miraduto::Tdmarquivos>& arquivos, const QString& cnpj) {
    p.db->AbreBancoDeDados();
    arquivos = std::make_unique<miraduto::Tdmarquivos>(*p.db);
    miraduto::dmarquivos = arquivos.get();
    miraduto::ServicoAtual.Limpa();
    miraduto::ServicoAtual.Estab.CNPJ = cnpj;
    miraduto::ServicoAtual.Exerc.DATAINICIO = QStringLiteral("01/01/2019");
}

}  // namespace miradutoteste
