/*
 * Moves Paradox and dBase tables into a Firebird database: creates or opens the database, creates
 * each table with its indexes, generator and triggers, and can copy the records. Two entry points
 * choose the database, look for a migration that stopped halfway, and hand the file list to
 * CriaTabelasInterbase, which runs MigracaoInterbase on a worker thread behind a waiting window. A
 * table's definitions are committed in one transaction and its records in a second one, so a
 * stopped run leaves a table absent, empty or whole. LeMigracaoIncompleta relies on exactly that
 * to tell an unfinished migration from another database. Each table's outcome is kept in a summary
 * that is shown at the end.
 */
#include "tools/structure/pdxdbase/MigracaoInterbase.h"

#include "common/EsperaTrabalho.h"
#include "common/Rotinasgerais.h"
#include "common/RotinasgeraisArquivos.h"
#include "common/TFrAguarde.h"
#include "common/TFrMensBrevanton2.h"
#include "desktop/Table.h"
#include "fb/BoundCommand.h"
#include "fb/Database.h"
#include "fb/Error.h"
#include "tools/structure/pdxdbase/TextosInterbase.h"
#include "ui/Dialogs.h"
#include "ui/FileDialog.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <QVBoxLayout>

#include <map>
#include <memory>

namespace pranchelo {

namespace {

// The built-in Firebird administrator; Parametros puts this user in the connections made here, so
// the password passed around is that account's.
const QString kSysdba = QStringLiteral("SYSDBA");

// Pending work in the default transaction is committed, not dropped, before the connection closes.
// On a database that is not connected this does nothing, so callers may use it without a test.
void Desconecta(fb::Database& db) {
    if (!db.Connected()) return;
    if (db.DefaultTransaction().InTransaction()) db.DefaultTransaction().Commit();
    db.Close();
}

// Starts from the parameters db already has, so settings not named here are kept. The page size
// counts only when a file is created. Dialect 3 is required by the SQL below: in dialect 1 a name
// in double quotes is read as a string, not as an identifier.
void Parametros(fb::Database& db, const QString& arquivo, const QString& senha) {
    fb::ConnectParams p = db.params();
    p.databaseName = arquivo;
    p.user = kSysdba;
    p.password = senha;
    p.pageSize = 4096;
    p.dialect = 3;
    db.setParams(p);
}

// The two library error types are asked first for their own QString message; any other exception
// falls back to what(), read as UTF-8.
QString Mensagem(const std::exception& e) {
    if (const auto* f = dynamic_cast<const fb::Error*>(&e)) return f->message();
    if (const auto* d = dynamic_cast<const desktop::Erro*>(&e)) return d->message();
    return QString::fromStdString(e.what());
}

// Tail shared by two questions. It begins with the parenthesis that closes the one each caller
// opens before Descricao().
const QString kCompletaMigracao = QStringLiteral("). Completa a migração, passando os registros");

}  // namespace

// Leaves db disconnected, with its parameters already pointing at the new file. Callers that go on
// to use it must call ConectaBancoInterbase next.
void CriaBancoInterbase(fb::Database& db, const QString& arquivo, const QString& senha) {
    Desconecta(db);
    Parametros(db, arquivo, senha);
    db.Create();
    db.Close();
}

void ConectaBancoInterbase(fb::Database& db, const QString& arquivo, const QString& senha) {
    Desconecta(db);
    Parametros(db, arquivo, senha);
    db.Open();
    // The default transaction is left running, which CriaTabelaInterbase needs for its statement
    // and its CommitRetaining. Desconecta later commits whatever it holds.
    db.DefaultTransaction().EnsureStarted();
}

// Returns the statements in the order they must run: the table, its secondary indexes and, only
// when it has an auto-increment field, the generator, the procedure and the triggers. Each later
// statement may refer to what an earlier one made, so the list must not be reordered.
QStringList ComandosMigracaoTabela(desktop::Table& tabela) {
    QStringList comandos, linhas;
    TextoCriaTabela(tabela, linhas);
    comandos << linhas.join(QLatin1Char('\n'));
    const QString t = NomeTabelaArquivo(tabela.TableName());
    const QString T = t.toUpper();
    // Index names are unique across a whole Firebird database, so the table name goes in front:
    // index Nome of table cli becomes CLI_NOME. The index without a name, the primary one, gets no
    // CREATE INDEX here.
    for (const desktop::DefIndice& d : tabela.IndexDefinitions())
        if (!d.Name.isEmpty())
            comandos << QStringLiteral("CREATE INDEX ") + Aspas(T + QLatin1Char('_') + d.Name.toUpper()) +
                            QStringLiteral(" ON ") + Aspas(T) + QStringLiteral(" ( ") + CamposIndiceSql(d.Fields) +
                            QStringLiteral(" );");
    bool autoInc = false;
    for (const desktop::DefCampo& c : tabela.FieldDefinitions()) autoInc = autoInc || c.DataType == desktop::kAutoInc;
    if (!autoInc) return comandos;
    comandos << TextoCriaGenerator(t);
    TextoProcedureNovoSeq(t, linhas);
    comandos << linhas.join(QLatin1Char('\n'));
    // One statement per trigger: the engine runs one statement at a time.
    linhas.clear();
    TextoTriggersAutoInc(tabela, linhas);
    QStringList gatilho;
    // An empty line ends a trigger and sends the collected lines off as one statement. The last
    // trigger needs that empty line too, because nothing is added after the loop; two empty lines
    // in a row add nothing.
    for (const QString& l : linhas) {
        if (l.isEmpty()) {
            if (!gatilho.isEmpty()) comandos << gatilho.join(QLatin1Char('\n'));
            gatilho.clear();
            continue;
        }
        gatilho << l;
    }
    return comandos;
}

// A table that was left as it stood (JaExistia) counts as not complete, as do refused and
// cancelled ones. With an empty list and no cancellation the result is true.
bool ResumoMigracao::Completa() const {
    if (cancelada) return false;
    for (const TabelaMigrada& t : tabelas)
        if (t.situacao != TabelaMigrada::Situacao::Criada && t.situacao != TabelaMigrada::Situacao::Completada &&
            t.situacao != TabelaMigrada::Situacao::Inteira)
            return false;
    return true;
}

QStringList ResumoMigracao::Linhas() const {
    QStringList out;
    for (const TabelaMigrada& t : tabelas) {
        // Falls back to the source path when there is no table name, so the line still says which
        // file it is about.
        const QString nome = t.tabela.isEmpty() ? t.arquivo : t.tabela;
        const QString nota = t.notaIndices.isEmpty() ? QString() : QStringLiteral("; ") + t.notaIndices;
        switch (t.situacao) {
            case TabelaMigrada::Situacao::Criada:
                out << nome + QStringLiteral(": criada, ") + QString::number(t.registros) + QStringLiteral(" registro(s)") +
                           nota;
                break;
            case TabelaMigrada::Situacao::JaExistia:
                out << nome + QStringLiteral(": já existe no banco de dados; deixada como está");
                break;
            case TabelaMigrada::Situacao::Completada:
                out << nome + QStringLiteral(": já existe no banco de dados; ") + t.completada;
                break;
            case TabelaMigrada::Situacao::Inteira:
                out << nome + QStringLiteral(": já existe no banco de dados; completa, ") + QString::number(t.registros) +
                           QStringLiteral(" registro(s)");
                break;
            case TabelaMigrada::Situacao::Recusada:
                out << nome + QStringLiteral(": não criada: ") + t.mensagem;
                break;
            case TabelaMigrada::Situacao::RegistrosRecusados:
                out << nome + QStringLiteral(": criada, registros não passados: ") + t.mensagem + nota;
                break;
            case TabelaMigrada::Situacao::Cancelada:
                out << nome + QStringLiteral(": registros não passados: migração cancelada");
                break;
        }
    }
    if (cancelada) out << QStringLiteral("migração cancelada");
    return out;
}

bool MigracaoIncompleta::Incompleta() const {
    // A run killed before its first table was committed leaves a database of
    // no table at all: every listed table is still to be made.
    return !alheia && (!semRegistros.isEmpty() || !naoCriadas.isEmpty());
}

// Gives, for example, "sem os registros: A, B; não criadas: C", leaving out a part whose list is
// empty. The text goes between the parentheses of the question to the user.
QString MigracaoIncompleta::Descricao() const {
    QStringList partes;
    const QString virgula = QStringLiteral(", ");
    if (!semRegistros.isEmpty()) partes << QStringLiteral("sem os registros: ") + semRegistros.join(virgula);
    if (!naoCriadas.isEmpty()) partes << QStringLiteral("não criadas: ") + naoCriadas.join(virgula);
    return partes.join(QStringLiteral("; "));
}

// Decides by elimination. The map starts with every relation that is not a system one, each listed
// table is taken out of it, and anything left over marks the database as foreign (alheia). A
// failure to read a source whose table exists, or to query the catalogue, goes to the caller as an
// exception, not as a result.
MigracaoIncompleta LeMigracaoIncompleta(fb::Database& db, const QStringList& arquivos) {
    MigracaoIncompleta m;
    fb::Transaction tr(db);
    tr.StartTransaction();
    try {
        // Every table and view of the database's own, with its columns.
        std::map<QString, QSet<QString>> tabelas;
        fb::BoundCommand relacoes(db, tr,
                                  QStringLiteral("select trim(r.rdb$relation_name), trim(f.rdb$field_name) from "
                                                 "rdb$relations r left join rdb$relation_fields f on "
                                                 "f.rdb$relation_name = r.rdb$relation_name where "
                                                 "coalesce(r.rdb$system_flag, 0) = 0"));
        relacoes.EachRow({}, [&](const std::vector<fb::Value>& linha) {
            QSet<QString>& colunas = tabelas[linha[0].toString()];
            // The left join also returns a relation without columns, as one row with a null field
            // name; it still gets its entry in the map, with an empty set.
            if (!linha[1].isNull()) colunas.insert(linha[1].toString());
        });
        QSet<QString> vistas;
        for (const QString& arquivo : arquivos) {
            const QString nome = NomeTabelaFirebird(arquivo);
            // Two files may lead to the same table name. The first one takes the table out of the
            // map, so without this test the second would be listed as not created.
            if (nome.size() > 31 || vistas.contains(nome)) continue;
            vistas.insert(nome);
            const auto t = tabelas.find(nome);
            desktop::Table origem;
            origem.setTableName(arquivo);
            if (t == tabelas.end()) {
                try {
                    origem.Open();
                } catch (const std::exception&) {
                    continue;  // refused by every run: nothing left to do
                }
                m.naoCriadas << nome;
                continue;
            }
            // A table of the run's: the source's columns, and its records
            // all there or none.
            origem.Open();
            QSet<QString> colunas;
            for (const desktop::DefCampo& c : origem.FieldDefinitions()) colunas.insert(c.Name.toUpper());
            // Compared as sets of upper-case names, so column order does not matter, but one
            // column more or less on either side makes the table foreign. The comparison must come
            // before the erase, which ends the life of t.
            const bool mesmasColunas = colunas == t->second;
            tabelas.erase(t);
            if (!mesmasColunas) {
                m.alheia = true;
                break;
            }
            fb::BoundCommand conta(db, tr, QStringLiteral("select count(*) from ") + Aspas(nome));
            const auto linha = conta.FirstRow({});
            const int64_t registros = linha.empty() ? 0 : linha.front().toInt64();
            // With 120 source records, 120 in the table means whole, 0 means the records are still
            // to be passed, and 37 means the table was not left by a run, since a run commits all
            // records or none. The equality test comes first so that an empty source with an empty
            // table counts as whole.
            if (registros == origem.RecordCount()) {
                m.inteiras << nome;
            } else if (registros == 0) {
                m.semRegistros << nome;
            } else {
                m.alheia = true;
                break;
            }
        }
        // A table the list does not make is the database's own.
        if (!tabelas.empty()) m.alheia = true;
    } catch (...) {
        // The transaction is closed before the exception goes on, because the caller may go on
        // using the same connection.
        if (tr.InTransaction()) tr.Rollback();
        throw;
    }
    tr.Commit();
    return m;
}

namespace {

// Engine codes of a file that is no database it can read.
constexpr long kBancoCorrompido = 335544335;  // "database file appears corrupt"
constexpr long kConsistencia = 335544333;     // "internal Firebird consistency check"

// Why the engine's refusal to attach an existing file says it is no
// database (empty, cut short, inconsistent, of another kind); empty for a
// refusal of another cause (the server, the password, a lock), which says
// nothing of the file.
QString MotivoNaoBanco(const QString& arquivo, const fb::Error& e) {
    // The size is looked at before the engine's code, so an empty file gets the same plain reason
    // whatever error the engine raised for it.
    if (QFileInfo(arquivo).size() == 0) return QStringLiteral("arquivo vazio, de 0 bytes");
    switch (e.gdsCode()) {
        case fb::gds::bad_db_format: return QStringLiteral("o arquivo não é um banco de dados do Firebird");
        case fb::gds::io_error:
            // io_error covers several operations on the file. Only a failed read shows that the
            // file ends too soon; a failed open, for instance, may be a matter of permissions and
            // gives no reason.
            if (e.message().contains(QLatin1String("\"read\" operation"), Qt::CaseInsensitive))
                return QStringLiteral("o arquivo é menor que um banco de dados: foi cortado ou é de outro tipo");
            return {};
        case kBancoCorrompido:
        case kConsistencia: return QStringLiteral("o Firebird considera o arquivo inconsistente");
        default: return {};
    }
}

// What an existing file is, read on a copy of it: attaching writes to a
// database file (its header counts attachments and transactions), and a
// file that is refused stays as it was. A file that cannot be copied, or
// whose refusal says nothing of the file, is no such migration and not
// offered for anything.
struct ArquivoExistente {
    MigracaoIncompleta migracao;
    QString naoBanco;         // why it is no database (empty when it is one)
    bool semTabelas = false;  // a database of no table of its own
};

ArquivoExistente LeArquivoExistenteNaCopia(const QString& arquivo, const QString& senha, const QStringList& arquivos) {
    ArquivoExistente r;
    // Begins as foreign and is replaced only when LeMigracaoIncompleta has finished, so each early
    // return and each exception on the way gives a result that is not offered for completion.
    r.migracao.alheia = true;
    // Declared before the connection below, so it is destroyed after it: the folder is removed
    // once the copy is no longer held open.
    QTemporaryDir pasta;
    const QString copia = pasta.filePath(QStringLiteral("copia.fdb"));
    // leitura: the database file copied byte for byte
    // escrita [QFile::copy]: the database file copied whole to a temporary folder, never over another
    if (!pasta.isValid() || !QFile::copy(arquivo, copia)) return r;
    // A read-only file gives a read-only copy, which the engine would not attach.
    QFile::setPermissions(copia, QFile::ReadOwner | QFile::WriteOwner);
    fb::Database leitura;
    try {
        Parametros(leitura, copia, senha);
        // A try of its own, because only a refusal to attach says what kind of file this is.
        // Errors after that point reach the outer catch and leave naoBanco empty.
        try {
            leitura.Open();
        } catch (const fb::Error& e) {
            r.naoBanco = MotivoNaoBanco(copia, e);
            return r;
        }
        {
            fb::Transaction tr(leitura);
            tr.StartTransaction();
            fb::BoundCommand conta(leitura, tr,
                                   QStringLiteral("select count(*) from rdb$relations where coalesce(rdb$system_flag, 0) = 0"));
            const auto linha = conta.FirstRow({});
            tr.Commit();
            // Stands on its own beside migracao: with no tables at all and at least one listed
            // source that opens, the file is an unfinished migration; with no such source it can
            // only be offered for replacement.
            r.semTabelas = !linha.empty() && linha.front().toInt64() == 0;
        }
        r.migracao = LeMigracaoIncompleta(leitura, arquivos);
        leitura.Close();
    } catch (const std::exception&) {
        try {
            if (leitura.Connected()) leitura.Close();
        } catch (const std::exception&) {
        }
    }
    return r;
}

// The question over a file that is no database or a database of no table;
// empty for any other file, which is never offered for replacement.
QString PerguntaSubstitui(const ArquivoExistente& a) {
    // The reason for not being a database is tested first; a file that could not be attached was
    // not searched for tables either, so semTabelas says nothing about it.
    const QString fim = QStringLiteral(". Substitui o arquivo por um Banco de Dados novo (o arquivo vai para a lixeira)");
    if (!a.naoBanco.isEmpty()) return QStringLiteral("O arquivo já existe e não é um Banco de Dados (") + a.naoBanco + QStringLiteral(")") + fim;
    if (a.semTabelas) return QStringLiteral("O arquivo já existe e é um Banco de Dados sem nenhuma tabela") + fim;
    return {};
}

// The file sent to the desktop trash (the user may take it back: it may
// hold what no copy holds), and a new database created in its place and
// connected; false, with the failure said, when either cannot be done.
bool SubstituiPorBancoNovo(fb::Database& db, const QString& arquivo, const QString& senha) {
    // Closes db first, in case it is connected to the very file about to be moved. From here on db
    // stays disconnected on failure, whichever step failed.
    Desconecta(db);
    QString motivo;
    if (!Rotinasgerais::ParaLixeira(arquivo, &motivo)) {
        ui::ShowMessage(QStringLiteral("O arquivo não pode ser levado para a lixeira: ") + arquivo + QStringLiteral(" (") +
                        motivo + QStringLiteral("); ficou como estava"));
        return false;
    }
    // By now the old file is in the trash. If creating or connecting fails, the error is shown and
    // the old file is not brought back from here.
    try {
        CriaBancoInterbase(db, arquivo, senha);
        ConectaBancoInterbase(db, arquivo, senha);
    } catch (const std::exception& e) {
        TFrMensBrevanton2::Relata(Mensagem(e), {});
        return false;
    }
    return true;
}

}  // namespace

MigracaoInterbase::MigracaoInterbase(fb::Database& db, QStringList arquivos, bool comRegistros)
    : db_(db), arquivos_(std::move(arquivos)), comRegistros_(comRegistros) {}

// Cancellation is looked at before each table, so tables already finished stay in the database. A
// request that arrives after the last table is done changes nothing, and the run is not marked as
// cancelled.
void MigracaoInterbase::Executa() {
    for (const QString& arquivo : arquivos_) {
        if (cancela_) {
            resumo_.cancelada = true;
            relata(QStringLiteral("migração cancelada"));
            return;
        }
        MigraTabela(arquivo);
    }
}

// Looks the name up exactly as given, so it must be in the spelling of the catalogue. Views are in
// rdb$relations too, so a view with this name also counts as existing. The query has a short
// transaction of its own, over before the table's statements begin.
bool MigracaoInterbase::Existe(const QString& tabela) {
    // The catalogue keeps 31 characters: a longer name is not there.
    if (tabela.size() > 31) return false;
    fb::Transaction tr(db_);
    tr.StartTransaction();
    fb::BoundCommand consulta(db_, tr,
                              QStringLiteral("select count(*) from rdb$relations where rdb$relation_name = ?"));
    const auto linha = consulta.FirstRow({fb::Value(tabela)});
    tr.Commit();
    return !linha.empty() && linha.front().toInt64() > 0;
}

// Takes one source file to its end and adds one entry to the summary on each path. An exception
// while opening, completing or creating becomes a Recusada entry, so the run goes on with the next
// file. Nothing here sets Criada: a new TabelaMigrada must start with it, and the tests below
// depend on that.
void MigracaoInterbase::MigraTabela(const QString& arquivo) {
    TabelaMigrada r;
    r.arquivo = arquivo;
    r.tabela = NomeTabelaFirebird(arquivo);
    relata(QStringLiteral("Criando ") + arquivo);
    desktop::Table origem;
    try {
        origem.setTableName(arquivo);
        origem.Open();
        if (Existe(r.tabela)) {
            if (CompletaExistente(origem, r)) {
                // Still Criada after a true result means that something was added, so it becomes
                // Completada. Inteira is reported as whole. Any other value was set by
                // CopiaRegistros, which has already reported it.
                if (r.situacao == TabelaMigrada::Situacao::Criada) {
                    r.situacao = TabelaMigrada::Situacao::Completada;
                    relata(r.tabela + QStringLiteral(": já existe no banco de dados; ") + r.completada);
                } else if (r.situacao == TabelaMigrada::Situacao::Inteira) {
                    relata(r.tabela + QStringLiteral(": já existe no banco de dados; completa, ") +
                           QString::number(r.registros) + QStringLiteral(" registro(s)"));
                }
            } else {
                r.situacao = TabelaMigrada::Situacao::JaExistia;
                relata(r.tabela + QStringLiteral(": já existe no banco de dados; deixada como está"));
            }
            resumo_.tabelas.push_back(r);
            return;
        }
        const QStringList comandos = ComandosMigracaoTabela(origem);
        r.notaIndices = origem.IndexNote();
        // All statements share one transaction, so a failing index or trigger takes the table with
        // it and the next run finds nothing half made. The commit must come before the records:
        // Firebird does not let a transaction insert into a table whose creation is not yet
        // committed.
        fb::Transaction tr(db_);
        tr.StartTransaction();
        try {
            for (const QString& c : comandos) db_.ExecuteImmediate(c, &tr);
            tr.Commit();
        } catch (...) {
            // Tested first because the failure may have come when no transaction was open any
            // more; the exception then goes on to the outer catch, which records the message.
            if (tr.InTransaction()) tr.Rollback();
            throw;
        }
    } catch (const std::exception& e) {
        r.situacao = TabelaMigrada::Situacao::Recusada;
        r.mensagem = Mensagem(e);
        relata(r.tabela + QStringLiteral(": não criada: ") + r.mensagem);
        resumo_.tabelas.push_back(r);
        return;
    }
    if (comRegistros_) CopiaRegistros(origem, r);
    if (r.situacao == TabelaMigrada::Situacao::Criada)
        relata(r.tabela + QStringLiteral(": criada, ") + QString::number(r.registros) + QStringLiteral(" registro(s)"));
    resumo_.tabelas.push_back(r);
}

// Copies the open source into an existing, empty table in a single transaction. It ends with r
// still Criada and the number of records set, or with Cancelada or RegistrosRecusados and no
// record kept. Failures derived from std::exception do not leave this method, so callers look at
// r.situacao.
void MigracaoInterbase::CopiaRegistros(desktop::Table& origem, TabelaMigrada& r) {
    const auto& campos = origem.FieldDefinitions();
    QStringList colunas, marcas;
    int autoInc = -1;
    for (size_t i = 0; i < campos.size(); ++i) {
        colunas << Aspas(campos[i].Name.toUpper());
        marcas << QStringLiteral("?");
        // Keeps the position of the first auto-increment field only; -1 means there is none, and
        // then the generator is not touched.
        if (autoInc < 0 && campos[i].DataType == desktop::kAutoInc) autoInc = int(i);
    }
    const QString insercao = QStringLiteral("INSERT INTO ") + Aspas(r.tabela) + QStringLiteral(" (") +
                             colunas.join(QLatin1Char(',')) + QStringLiteral(") VALUES (") + marcas.join(QLatin1Char(',')) +
                             QLatin1Char(')');
    int64_t maiorChave = 0;
    int n = 0;
    fb::Transaction tr(db_);
    try {
        tr.StartTransaction();
        fb::BoundCommand comando(db_, tr, insercao);
        std::vector<int> colunasOrigem;
        // Field numbers are looked up once, before the loop, and follow the order of campos, the
        // same order as the columns and marks in the INSERT. The three must stay in step, or
        // values would land in the wrong columns.
        for (const desktop::DefCampo& c : campos) colunasOrigem.push_back(origem.FieldNo(c.Name));
        std::vector<fb::Value> valores(campos.size());
        for (origem.First(); !origem.Eof(); origem.Next()) {
            // Looked at for each record, so a large table stops quickly. The rollback drops the
            // records of this table already inserted: cancelled at record 500, it is left empty
            // and a later run can fill it.
            if (cancela_) {
                tr.Rollback();
                r.situacao = TabelaMigrada::Situacao::Cancelada;
                resumo_.cancelada = true;
                relata(r.tabela + QStringLiteral(": registros não passados: migração cancelada"));
                return;
            }
            // Counted before the values are read, so an error message names the record that
            // failed: a bad third record gives "registro 3". "registro 0" means the failure came
            // before the first record.
            ++n;
            for (size_t i = 0; i < campos.size(); ++i)
                valores[i] = ValorColunaFirebird(campos[i], desktop::Field(&origem, colunasOrigem[i]).value());
            // Null keys are passed over, and the highest key starts at 0, so a table with only
            // null, zero or negative keys leaves the generator as it was created.
            if (autoInc >= 0 && !valores[size_t(autoInc)].isNull())
                maiorChave = std::max(maiorChave, valores[size_t(autoInc)].toInt64());
            comando.Execute(valores);
        }
        // New rows take keys after the copied ones: the generator is raised
        // before the records are committed, so that no kill leaves copied
        // keys ahead of it (a kill before the commit leaves it ahead of an
        // empty table, which costs only unused keys).
        if (maiorChave > 0)
            db_.ExecuteImmediate(QStringLiteral("SET GENERATOR ") + Aspas(NomeGeneratorTabela(NomeTabelaArquivo(r.arquivo))) +
                                     QStringLiteral(" TO ") + QString::number(maiorChave),
                                 &tr);
        tr.Commit();
        // Set only after the commit, so the summary does not report records that were not kept.
        r.registros = n;
    } catch (const std::exception& e) {
        if (tr.InTransaction()) tr.Rollback();
        r.situacao = TabelaMigrada::Situacao::RegistrosRecusados;
        r.mensagem = QStringLiteral("registro ") + QString::number(n) + QStringLiteral(": ") + Mensagem(e);
        relata(r.tabela + QStringLiteral(": criada, registros não passados: ") + r.mensagem);
    }
}

// Brings a table that is already there up to date: passes the records if it is empty, then raises
// a generator that lags behind. False means the table is to be left as it is; true means
// r.situacao tells the outcome, which may also be a cancelled or refused copy.
bool MigracaoInterbase::CompletaExistente(desktop::Table& origem, TabelaMigrada& r) {
    const auto& campos = origem.FieldDefinitions();
    fb::Transaction tr(db_);
    tr.StartTransaction();
    // Runs a query that returns one number; no row and a null both read as 0. The command lives
    // only during the call, so none is still open when the transaction is committed.
    const auto valor = [&](const QString& sql, const std::vector<fb::Value>& parametros = {}) {
        fb::BoundCommand consulta(db_, tr, sql);
        const auto linha = consulta.FirstRow(parametros);
        return linha.empty() || linha.front().isNull() ? int64_t(0) : linha.front().toInt64();
    };
    // Only a table in the source's columns is the source's table.
    for (const desktop::DefCampo& c : campos)
        if (valor(QStringLiteral("select count(*) from rdb$relation_fields where rdb$relation_name = ? and "
                                 "rdb$field_name = ?"),
                  {fb::Value(r.tabela), fb::Value(c.Name.toUpper())}) == 0) {
            tr.Commit();
            // One source column missing from the table is enough to leave it alone. Additional
            // columns in the table do not matter here, unlike in LeMigracaoIncompleta, which asks
            // for the same set.
            return false;
        }
    // Counted before any copy. The old value is not used after a copy, because feito then has an
    // entry and the comparison at the end is skipped.
    const int64_t registros = valor(QStringLiteral("select count(*) from ") + Aspas(r.tabela));
    const bool vazia = registros == 0;
    tr.Commit();

    QStringList feito;
    // Only an empty table is filled: adding 120 source records to a table that holds 37 could
    // repeat rows.
    if (comRegistros_ && vazia && origem.RecordCount() > 0) {
        CopiaRegistros(origem, r);
        // True, not false, so that MigraTabela keeps the Cancelada or RegistrosRecusados set by
        // the copy and does not overwrite it with JaExistia.
        if (r.situacao != TabelaMigrada::Situacao::Criada) return true;
        feito << QStringLiteral("registros passados: ") + QString::number(r.registros);
    }
    // A generator behind the table's highest auto-increment key.
    for (const desktop::DefCampo& c : campos) {
        if (c.DataType != desktop::kAutoInc) continue;
        const QString gen = NomeGeneratorTabela(NomeTabelaArquivo(r.arquivo));
        fb::Transaction t(db_);
        t.StartTransaction();
        fb::BoundCommand existe(db_, t, QStringLiteral("select count(*) from rdb$generators where rdb$generator_name = ?"));
        const auto e = existe.FirstRow({fb::Value(gen)});
        // A table without its generator is not given one here; there is nothing to raise, and the
        // records just passed still count as work done.
        if (e.empty() || e.front().toInt64() == 0) {
            t.Commit();
            break;
        }
        fb::BoundCommand maior(db_, t, QStringLiteral("select max(") + Aspas(c.Name.toUpper()) + QStringLiteral(") from ") +
                                           Aspas(r.tabela));
        const auto m = maior.FirstRow({});
        const int64_t chave = m.empty() || m.front().isNull() ? 0 : m.front().toInt64();
        // An increment of 0 reads the generator without using up a number.
        fb::BoundCommand atual(db_, t, QStringLiteral("select gen_id(") + Aspas(gen) + QStringLiteral(", 0) from rdb$database"));
        const int64_t antes = atual.FirstRow({}).front().toInt64();
        // Raised but not lowered: at 40 with a highest key of 57 it is set to 57, while at 60 it
        // stays, since lower numbers may have been given out already. After a copy the two are
        // normally equal, as CopiaRegistros has raised it.
        if (antes < chave) {
            db_.ExecuteImmediate(QStringLiteral("SET GENERATOR ") + Aspas(gen) + QStringLiteral(" TO ") + QString::number(chave),
                                 &t);
            feito << QStringLiteral("generator %1 levado de %2 a %3, a maior chave").arg(gen).arg(antes).arg(chave);
        }
        t.Commit();
        // Only the first auto-increment field is handled, the same one CopiaRegistros takes its
        // highest key from.
        break;
    }
    if (feito.isEmpty()) {
        // Nothing to do: whole when it holds as many records as its source.
        if (registros != origem.RecordCount()) return false;
        r.situacao = TabelaMigrada::Situacao::Inteira;
        r.registros = int(registros);
        return true;
    }
    r.completada = feito.join(QStringLiteral("; "));
    return true;
}

// Runs the migration on a second thread while the waiting window shows its lines, then shows the
// summary under a title chosen from the result. The worker uses db, so nothing else may use that
// connection until this returns. The comparisons with banco only choose the title; what is done
// depends on the files, the database and comRegistros.
ResumoMigracao CriaTabelasInterbase(fb::Database& db, const QStringList& arquivos, bool comRegistros, QWidget* pai,
                                    BancoDaMigracao banco) {
    TFrAguarde aguarde(pai);
    auto* cancela = new QPushButton(QStringLiteral("Cancela"), &aguarde);
    cancela->setObjectName(QStringLiteral("BtCancelaMigracao"));
    if (auto* lay = qobject_cast<QVBoxLayout*>(aguarde.layout())) lay->addWidget(cancela);
    aguarde.Mostra(QStringLiteral("Criando tabelas Interbase"));

    MigracaoInterbase migracao(db, arquivos, comRegistros);
    // Called on the worker thread, where widgets must not be touched, so the line is copied into a
    // queued call that runs on the window's own thread.
    migracao.Relata = [&aguarde](const QString& linha) {
        QMetaObject::invokeMethod(&aguarde, [&aguarde, linha] { aguarde.AcrescentaMensagem(linha); }, Qt::QueuedConnection);
    };
    QObject::connect(cancela, &QPushButton::clicked, &aguarde, [&migracao, cancela] {
        // Only asks for the stop. The worker sees it before the next record or table, so the
        // window stays up until the rollback is done; the button is disabled to show that the
        // request was taken.
        migracao.Cancela();
        cancela->setEnabled(false);
    });
    std::unique_ptr<QThread> fio(QThread::create([&migracao] { migracao.Executa(); }));
    // The thread is created but not started here, so starting it is left to this call. It must not
    // return before the work ends, because the lambdas refer to migracao and aguarde on this stack
    // and the summary is read right after.
    EsperaTrabalho(*fio, [&migracao] { migracao.Cancela(); });
    // Delivers the lines still queued for the window, so the last messages are shown before it is
    // hidden.
    QCoreApplication::sendPostedEvents(&aguarde);
    aguarde.hide();

    const ResumoMigracao& resumo = migracao.Resumo();
    // Cancellation is tested first because it outweighs the rest. An unfinished migration being
    // completed has its own pair of titles; the others differ by whether the database was created
    // in this run. A single table left as it was is enough to get the title about tables that did
    // not pass.
    QString titulo;
    if (resumo.cancelada)
        titulo = QStringLiteral("Migração cancelada: as tabelas abaixo foram passadas");
    else if (banco == BancoDaMigracao::Incompleto)
        titulo = resumo.Completa()
                     ? QStringLiteral("Ok. Migração completada no Banco de Dados")
                     : QStringLiteral("Migração não completada; tabelas que não passaram estão indicadas abaixo");
    else if (resumo.Completa())
        titulo = banco == BancoDaMigracao::Criado ? QStringLiteral("Ok. Banco de Dados criado juntamente com tabelas")
                                                  : QStringLiteral("Ok. Tabelas criadas no Banco de Dados");
    else
        titulo = banco == BancoDaMigracao::Criado
                     ? QStringLiteral("Banco de Dados criado; tabelas que não passaram estão indicadas abaixo")
                     : QStringLiteral("Tabelas que não passaram estão indicadas abaixo");
    TFrMensBrevanton2::Relata(titulo, resumo.Linhas());
    return resumo;
}

// Creates just the table that is open on the data page, with the CREATE TABLE text alone: the
// indexes, generator and triggers of ComandosMigracaoTabela are not made, and no records are
// passed.
void CriaTabelaInterbase(fb::Database& db, desktop::Table& tabela, ui::FileDialog& abrir, const QString& senha) {
    if (!tabela.Active()) {
        ui::ShowMessage(QStringLiteral("nenhuma tabela selecionada"));
        return;
    }
    if (!abrir.Execute()) return;
    // Declared outside the try so that the error report can show the SQL that failed; it is empty
    // when the connection itself was refused.
    QStringList linhas;
    try {
        ConectaBancoInterbase(db, abrir.FileName, senha);
        TextoCriaTabela(tabela, linhas);
        const QString texto = linhas.join(QLatin1Char('\n'));
        // The user sees the full statement before it runs. On "no" the database stays connected
        // and nothing has been changed in it.
        if (!Rotinasgerais::Pergunta(texto)) return;
        db.ExecuteImmediate(texto);
        // Commits the new table but keeps the default transaction open, as ConectaBancoInterbase
        // left it.
        db.DefaultTransaction().CommitRetaining();
    } catch (const std::exception& e) {
        if (db.Connected() && db.DefaultTransaction().InTransaction()) db.DefaultTransaction().RollbackRetaining();
        TFrMensBrevanton2::Relata(Mensagem(e), linhas);
        return;
    }
    ui::ShowMessage(QStringLiteral("Ok. Tabela criada"));
}

// Creates a database file and fills it with the listed tables. If the file exists there are three
// ways on: complete an unfinished migration, replace a file that is no database or has no tables,
// or stop with a message. Nothing is done to an existing file until the user has agreed.
void CriaBancoDadosInterbase(fb::Database& db, const QStringList& arquivos, const QString& pasta, const QString& senha,
                             QWidget* pai) {
    const bool registros = Rotinasgerais::Pergunta(QStringLiteral("Passa também os registros"));
    const QString arquivo = ui::dialogs().SaveFile(QStringLiteral("Salvar Banco de Dados Interbase"), pasta, QString(),
                                                   QStringLiteral("Bancos de Dados Interbase (*.gdb *.fdb);;"
                                                                  "Todos os Arquivos (*.*)"));
    if (arquivo.isEmpty()) return;
    if (Rotinasgerais::ExisteArquivo(arquivo)) {
        // Judged on a temporary copy, with a connection of its own, so db keeps its present
        // connection while the user is being asked.
        const ArquivoExistente existente = LeArquivoExistenteNaCopia(arquivo, senha, arquivos);
        const MigracaoIncompleta& m = existente.migracao;
        if (!m.Incompleta()) {
            // A run killed as it created the file leaves one of 0 bytes, or
            // cut short: offered to be replaced, as a database of no table.
            const QString pergunta = PerguntaSubstitui(existente);
            // An empty question means that the file holds something else, or that its state could
            // not be found out; it goes straight to the message without offering a replacement.
            if (pergunta.isEmpty() || !Rotinasgerais::Pergunta(pergunta)) {
                ui::ShowMessage(QStringLiteral("Arquivo já existe. não pode ser criado"));
                return;
            }
            if (SubstituiPorBancoNovo(db, arquivo, senha)) CriaTabelasInterbase(db, arquivos, registros, pai);
            return;
        }
        if (!Rotinasgerais::Pergunta(QStringLiteral("O arquivo já existe e é uma migração incompleta destas tabelas (") +
                                     m.Descricao() + kCompletaMigracao)) {
            ui::ShowMessage(QStringLiteral("Arquivo já existe. não pode ser criado"));
            return;
        }
        try {
            ConectaBancoInterbase(db, arquivo, senha);
        } catch (const std::exception& e) {
            TFrMensBrevanton2::Relata(Mensagem(e), {});
            return;
        }
        // Records are passed whatever the first answer was, because the question just accepted
        // says that completing the migration passes them.
        CriaTabelasInterbase(db, arquivos, true, pai, BancoDaMigracao::Incompleto);
        return;
    }
    try {
        CriaBancoInterbase(db, arquivo, senha);
        ConectaBancoInterbase(db, arquivo, senha);
    } catch (const std::exception& e) {
        TFrMensBrevanton2::Relata(Mensagem(e), {});
        return;
    }
    CriaTabelasInterbase(db, arquivos, registros, pai);
}

// Opens or creates the chosen database and puts the listed tables in it. Records are passed only
// when an unfinished migration is completed; the ordinary run creates the tables alone. criado
// remembers whether this run made the database, which decides both the search for an unfinished
// migration and the title at the end.
void MigraDadosInterbase(fb::Database& db, const QStringList& arquivos, ui::FileDialog& salvar, const QString& senha,
                         QWidget* pai) {
    if (!salvar.Execute()) return;
    const QString arquivo = salvar.FileName;
    bool criado = false;
    try {
        if (fb::Database::IsRemoteName(arquivo)) {
            // Only the server knows whether its file is there.
            try {
                ConectaBancoInterbase(db, arquivo, senha);
            } catch (const fb::Error& e) {
                // Only a missing file leads to creation. A wrong password or an unreachable server
                // is thrown on to the outer catch and shown, so a new database is not tried in its
                // place.
                if (!fb::Database::FileMissing(arquivo, &e)) throw;
                CriaBancoInterbase(db, arquivo, senha);
                criado = true;
                ConectaBancoInterbase(db, arquivo, senha);
            }
        } else if (!Rotinasgerais::ExisteArquivo(arquivo)) {
            CriaBancoInterbase(db, arquivo, senha);
            criado = true;
            ConectaBancoInterbase(db, arquivo, senha);
        } else {
            try {
                // Here the file itself is attached, not a copy, since the tables are to go into it
                // anyway. Only when that fails is its kind looked into.
                ConectaBancoInterbase(db, arquivo, senha);
            } catch (const fb::Error& e) {
                // A file the engine reads as no database (a run killed as it
                // created it) is offered to be replaced; any other refusal
                // is said as it is.
                ArquivoExistente existente;
                // semTabelas stays false, so the question can only be the one for a file that is
                // no database. A database without tables connects normally and does not reach this
                // point.
                existente.naoBanco = MotivoNaoBanco(arquivo, e);
                const QString pergunta = PerguntaSubstitui(existente);
                if (pergunta.isEmpty()) throw;
                // Declining ends the operation without a message, and the file stays where it is.
                if (!Rotinasgerais::Pergunta(pergunta)) return;
                if (!SubstituiPorBancoNovo(db, arquivo, senha)) return;
                criado = true;
            }
        }
    } catch (const std::exception& e) {
        TFrMensBrevanton2::Relata(Mensagem(e), {});
        return;
    }
    // A database made in this run has no tables yet, so there is nothing unfinished to look for.
    if (!criado) {
        MigracaoIncompleta m;
        try {
            m = LeMigracaoIncompleta(db, arquivos);
        } catch (const std::exception&) {
            m.alheia = true;  // what cannot be read is not offered
        }
        // A "no" here does not end the operation: it falls through to the ordinary run below,
        // which creates the tables that are missing and passes no records.
        if (m.Incompleta() &&
            Rotinasgerais::Pergunta(QStringLiteral("O Banco de Dados é uma migração incompleta destas tabelas (") +
                                    m.Descricao() + kCompletaMigracao)) {
            CriaTabelasInterbase(db, arquivos, true, pai, BancoDaMigracao::Incompleto);
            return;
        }
    }
    CriaTabelasInterbase(db, arquivos, false, pai, criado ? BancoDaMigracao::Criado : BancoDaMigracao::Existente);
}

}  // namespace pranchelo
