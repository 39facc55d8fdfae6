/*
 * Runs the SQL of the application database and turns its rows into records, flags, texts or open
 * data sources. Listing methods hand back a pooled query that is still open, which whoever asked
 * for it gives back with FechaQueryGenerico; single lookups go through Leitura, whose first lambda
 * builds the statement and whose second copies what is needed out of the row. Single writes meet
 * in ExecutaComando, which chooses between the unit of work in progress, the attached database
 * module and the class's own command query. A connection has to be attached before any of this,
 * and lista1 and the query from ibsql() are shared between calls. Larger records are built by
 * lookups that call other lookups from inside the reading lambda.
 */
#include "db/query/Tdmarquivosapl.h"

#include "common/EsperaGravacao.h"

#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"
#include "common/TFrMensBrevanton2.h"
#include "db/application/Tdmdbapl.h"
#include "common/RotinasConsulta.h"
#include "db/query/TdmarquivosaplFormas.h"
#include "common/UnidadeTrabalho.h"
#include "fb/Catalog.h"
#include "fb/Error.h"
#include "ini/IniFile.h"
#include "records/TInfServico.h"
#include "records/TListaParamBrevanton.h"
#include "text/TextoNaJanela.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QImage>
#include <QPixmap>
#include <QRegularExpression>

#include <utility>

using consulta::ErroConsulta;
using consulta::InteiroSql;
using consulta::Selecao;
using consulta::TextoDoErro;
using Rotinasgerais::TrataNumeroFirebird;
using Rotinasgerais::TrataStringFirebird;
using namespace Geralbrevanton;
using namespace aplformas;

// Starts out null, so the object has to be created and stored here before anything reaches the
// queries through this pointer.
Tdmarquivosapl* dmarquivosapl = nullptr;

namespace {

// One name for the table that the parameter listings, the single lookup and both branches of
// GravaParametros use, so reads and writes cannot drift to different tables.
const QString kParametros = QStringLiteral("PARAMETROS");

}  // namespace

// Only names the module for the base class. The connection comes later, through AtribuiModuloApl
// or AtribuiDb.
Tdmarquivosapl::Tdmarquivosapl()
    : ModuloConsulta(QStringLiteral("Tdmarquivosapl"), QStringLiteral("da aplicação")) {}
Tdmarquivosapl::~Tdmarquivosapl() = default;

// modulo_ is set before AtribuiDb runs, because AtribuiDb compares the database it gets with the
// one of modulo_ and forgets the module when they differ. In this order the two match and the
// module stays attached. A null module clears the module and the connection together.
void Tdmarquivosapl::AtribuiModuloApl(Tdmdbapl* modulo) {
    modulo_ = modulo;
    if (modulo)
        AtribuiDb(&modulo->db, &modulo->tr);
    else
        AtribuiDb(nullptr, nullptr);
}

// Attaching a database other than the module's drops the module. Otherwise reads would go to the
// new database while ExecutaComando went on sending its writes through the old module. Only the
// database is compared, so a different transaction on the same database keeps the module.
void Tdmarquivosapl::AtribuiDb(fb::Database* db, fb::Transaction* tr) {
    if (modulo_ && db != &modulo_->db) modulo_ = nullptr;
    LigaConexao(db, tr);
}

// ============================================================ pool and commands

ui::DataSource* Tdmarquivosapl::AbreTabela(const QString& tabela, const QString& ordem) {
    // The data source is returned open. With an empty ordem no ORDER BY is written, and the rows
    // come in whatever order Firebird delivers them.
    ui::DataSource* ds = pool_.PegaQueryLivre();
    consulta::TabelaDoBanco(*db_, tabela);
    fb::Query* q = ds->DataSet();
    // A pooled query can still carry the statement of its last use. The text is built by
    // appending, so without the clear the new SELECT would be added after the old one.
    q->Close();
    q->SQL().clear();
    q->SQL() << QStringLiteral("SELECT * FROM ") + tabela;
    // The order is a column list like every other order text.
    if (!ordem.isEmpty()) q->SQL() << QStringLiteral("order by ") + consulta::ListaOrdem(ordem, {});
    q->Open();
    return ds;
}

// The order of the three routes matters. The unit of work is asked first because the other two
// commit at once, which would make one command permanent while the rest of its unit could still
// fail.
void Tdmarquivosapl::ExecutaComando(const QString& texto) {
    // Inside a unit of work the command waits for the unit's commit.
    if (consulta::UnidadeEmCurso(*this)) {
        ComandoNaUnidade(QStringList{texto});
        return;
    }
    // With a module attached the command goes through it, and the commit is of the retaining kind:
    // the work becomes permanent but the transaction context lives on, so data sources open in
    // that transaction stay usable.
    if (modulo_) {
        modulo_->EnviaComando(texto);
        modulo_->CommitRetaining();
        return;
    }
    // Without a module the shared command query is used. It is closed first because its statement
    // is about to be replaced.
    fb::Query& c = ibsql();
    c.Close();
    c.setSql(texto);
    try {
        c.ExecSQL();
        if (tr_->InTransaction()) tr_->CommitRetaining();
        c.Close();
    } catch (...) {
        // The query is closed on failure too, so that the next user of ibsql() does not inherit a
        // half-used statement; the exception then goes on unchanged to the caller, which words the
        // message.
        c.Close();
        throw;
    }
    if (tr_->InTransaction()) tr_->CommitRetaining();
}

// Any failure is shown to the user first and then raised again as ErroConsulta with the same text,
// so a caller that catches it need not open a second message for it.
void Tdmarquivosapl::EnviaComandoDb(const QString& sql) {
    try {
        ExecutaComando(sql);
    } catch (const std::exception& e) {
        const QString texto =
            QStringLiteral("ERRO ROTINA Tdmarquivosapl::EnviaComandoDb( const AnsiString& : \n") + TextoDoErro(e);
        // The statement quoted by its start and length: one built from a
        // value of megabytes is never shown whole.
        TFrMensBrevanton2::RelataDetalhe(texto, text::CitaComando(sql));
        throw ErroConsulta(texto);
    }
}

// The list is the lines of one statement, not a list of statements: the entries "DELETE FROM T"
// and "WHERE A = 1" are joined by a line break and run as a single command. Separate statements
// belong in EnviaComandosDbUnidade.
void Tdmarquivosapl::EnviaComandoDb(const QStringList& lista) {
    try {
        ExecutaComando(lista.join(QLatin1Char('\n')));
    } catch (const EsperaInterrompida&) {
        throw;  // a stopped wait is the unit's to refuse, naming the holder
    } catch (const std::exception& e) {
        Falha(QStringLiteral("ERRO ROTINA Tdmarquivosapl::EnviaComandoDb( TStringList* ): \n") + TextoDoErro(e),
              Trata::S, lista);
    }
}

// Runs each entry of comandos as a statement of its own inside one unit of work. origens runs
// parallel to comandos and gives the text put before the error message of the command at the same
// position; it may be shorter, or hold empty entries, and then nothing is put in front.
void Tdmarquivosapl::EnviaComandosDbUnidade(const QStringList& comandos, const QStringList& origens) {
    // An empty list is no error, even without a connection, because this return comes before the
    // connection test.
    if (comandos.isEmpty()) return;
    if (!db_ || !tr_) throw ErroConsulta(QStringLiteral("módulo de consultas da aplicação sem conexão"));
    // The index lives outside the try so that the handler can tell which command failed. If the
    // second of three raises, i is still 1, and both origens.at(1) and comandos.at(1) go into the
    // report.
    qsizetype i = 0;
    try {
        // Beside another program's open write the commands wait within a
        // bound, under the waiting window.
        UnidadeComEspera(QStringLiteral("ERRO ROTINA Tdmarquivosapl::EnviaComandosDbUnidade"), [&] {
            for (; i < comandos.size(); ++i) ComandoNaUnidade(QStringList{comandos.at(i)});
        });
    } catch (const GravacaoRecusada& e) {
        // Stopped by the user while it waited: nothing to report but that.
        throw ErroConsulta(e.message());
    } catch (const std::exception& e) {
        // When all three of three commands ran and the failure came afterwards, i is 3, past the
        // end of the list. The bounds tests here and in the report below then leave out the origin
        // and the statement, since no single command is to blame.
        const QString origem = i < origens.size() && !origens.at(i).isEmpty() ? origens.at(i) + QStringLiteral(": ") : QString();
        const QString texto = origem + QStringLiteral("ERRO ROTINA Tdmarquivosapl::EnviaComandoDb( const AnsiString& : \n") +
                              TextoDoErro(e);
        TFrMensBrevanton2::RelataDetalhe(texto, i < comandos.size() ? text::CitaComando(comandos.at(i)) : QString());
        throw ErroConsulta(texto);
    }
}

// Needs ini_ to be set beforehand; without it the call is refused with ErroConsulta instead of
// going through a null pointer.
void Tdmarquivosapl::GravaIni(const QString& secao, const QString& chave, const QString& valor) {
    if (!ini_) throw ErroConsulta(QStringLiteral("objeto INI não inicializado"));
    ini_->WriteString(secao, chave, valor);
}

// padrao is only handed on to ReadString. It does not stand in for a missing INI object, which
// raises here.
QString Tdmarquivosapl::LeIni(const QString& secao, const QString& chave, const QString& padrao) {
    if (!ini_) throw ErroConsulta(QStringLiteral("objeto INI não inicializado"));
    return ini_->ReadString(secao, chave, padrao);
}

// Without a connection the name is the empty text, and the methods below that work without a
// module take their server, file and folder from it.
QString Tdmarquivosapl::NomeBancoApl() const { return db_ ? db_->params().databaseName : QString(); }

// An attached module answers for itself. Otherwise the server is cut out of the database name, and
// a name that is not remote gives the empty text.
QString Tdmarquivosapl::ServidorBancoApl() const {
    if (modulo_) return modulo_->Servidor();
    const QString nome = NomeBancoApl();
    if (!fb::Database::IsRemoteName(nome)) return QString();
    // What is left after taking off the file part and the one separator before it. For
    // "srv:/d/a.fdb", 12 characters with a file part of 8, the first 12 - 8 - 1 = 3 characters
    // remain: "srv".
    return nome.left(nome.size() - fb::Database::FilePart(nome).size() - 1);
}

QString Tdmarquivosapl::NomeArquivoBancoApl() const {
    if (modulo_) return modulo_->NomeArquivoBancoDeDados();
    QString caminho = fb::Database::FilePart(NomeBancoApl());
    // Qt takes the backslash as a separator only on Windows, while the path may describe a server
    // of another system. After the replacement "C:\dados\apl.fdb" gives "apl.fdb" everywhere.
    caminho.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QFileInfo(caminho).fileName();
}

QString Tdmarquivosapl::PastaDadosApl() const {
    if (modulo_) return modulo_->PastaBancoDeDados();
    // A relative path is resolved against the current directory of this process, and the result
    // uses the separators of the system the program runs on.
    return QDir::toNativeSeparators(QFileInfo(fb::Database::FilePart(NomeBancoApl())).absolutePath());
}

// ================================================================ parameters

ui::DataSource* Tdmarquivosapl::CsParametrosApl(const QString& ordem) {
    // Two order texts are passed: the one the caller asked for and this method's own, by group and
    // name. The choice between them is made in Listagem, as for the other listings that take
    // ordem.
    return Listagem(QStringLiteral("ERRO ROTINA Tdmarquivosapl::CsParametrosApl\n"), Trata::R, [&](QStringList& l) {
        l << QStringLiteral("SELECT * FROM ") + kParametros;
    }, ordem, QStringLiteral("ORDER BY GRUPO, NOME"));
}

ui::DataSource* Tdmarquivosapl::CsParametrosEmp() {
    // Restricted to the rows of group 2 and passed without any order text, so callers should not
    // count on a sequence of names.
    return Listagem(QStringLiteral("ERRO ROTINA Tdmarquivosapl::CsParametrosEmp\n"), Trata::R, [&](QStringList& l) {
        l << QStringLiteral("SELECT * FROM ") + kParametros;
        l << QStringLiteral("WHERE GRUPO = 2");
    });
}

// Gives the empty text both when the row is missing and when its VALOR is empty, so the result
// alone cannot show whether a parameter exists. GravaParametros makes a second read for that very
// reason.
QString Tdmarquivosapl::ValorDetermParamApl(int grupo, const QString& nome) {
    QString valor;
    Leitura(
        QStringLiteral("erro rotina dmarquivosapl::ValorDetermParamApl:"), Trata::S,
        [&](QStringList& l) {
            l << QStringLiteral("SELECT VALOR FROM ") + kParametros;
            l << QStringLiteral("WHERE GRUPO = ") + QString::number(grupo) + QStringLiteral(" AND NOME = ") +
                     TrataStringFirebird(nome);
        },
        [&](fb::Query& q) {
            // Only the first row is looked at; with no row the result keeps its initial empty
            // text.
            if (!q.Eof()) valor = q.FieldByName(QStringLiteral("VALOR")).AsString();
        });
    return valor;
}

// Updates the row of this group and name, or inserts it when there is none. A blank value can be
// put between apostrophes by hand because it is nothing but white space and has no apostrophe to
// escape; any other value goes through TrataStringFirebird.
void Tdmarquivosapl::GravaParametros(int grupo, const QString& nome, const QString& valor) {
    try {
        const QString atual = ValorDetermParamApl(grupo, nome);
        // A row whose value is the empty text is updated too, so that a name
        // never gets a second row in its group.
        bool existe = !atual.isEmpty();
        // A value that came back with text proves the row is there and saves the second read. For
        // a stored empty VALOR, atual is empty, the count gives 1, and the UPDATE branch is taken
        // instead of a second INSERT.
        if (!existe)
            Leitura(
                QStringLiteral("erro rotina dmarquivosapl::ValorDetermParamApl:"), Trata::S,
                [&](QStringList& l) {
                    l << QStringLiteral("SELECT COUNT(*) FROM ") + kParametros;
                    l << QStringLiteral("WHERE GRUPO = ") + QString::number(grupo) + QStringLiteral(" AND NOME = ") +
                             TrataStringFirebird(nome);
                },
                [&](fb::Query& q) { existe = q.Fields(0).AsInteger() > 0; });
        // An empty or blank value is stored as it is (VALOR takes no NULL),
        // as the parameter lists of the database modules store it.
        const QString literalValor =
            valor.trimmed().isEmpty() ? QLatin1Char('\'') + valor + QLatin1Char('\'') : TrataStringFirebird(valor);
        // lista1 is a member that outlives the call, so lines left from earlier use must go before
        // this statement is built.
        lista1.clear();
        if (!existe) {
            lista1 << QStringLiteral("INSERT INTO ") + kParametros + QStringLiteral(" ( GRUPO, NOME, VALOR )");
            lista1 << QStringLiteral("VALUES (");
            lista1 << TrataNumeroFirebird(QString::number(grupo)) + QStringLiteral(",");
            lista1 << TrataStringFirebird(nome) + QStringLiteral(",");
            lista1 << literalValor;
            lista1 << QStringLiteral(")");
        } else {
            lista1 << QStringLiteral("UPDATE ") + kParametros + QStringLiteral(" SET VALOR = ") + literalValor;
            lista1 << QStringLiteral("WHERE GRUPO = ") + QString::number(grupo) + QStringLiteral(" AND NOME = ") +
                          TrataStringFirebird(nome);
        }
        // Joined into one text, the statement takes the single-command overload: it is committed
        // at once, or waits for the commit when a unit of work is in progress. A failure there has
        // already been reported when it arrives below, where only this routine's name is put in
        // front.
        EnviaComandoDb(lista1.join(QLatin1Char('\n')));
    } catch (const std::exception& e) {
        throw ErroConsulta(QStringLiteral("ERRO ROTINA Tdmarquivosapl::GravaParametros\n") + TextoDoErro(e));
    }
}

// The service parameters are written first in each case. The application parameters then go out by
// exactly one route: the callback if one was set, else the attached module, else straight from
// ParametrosApl into the table. A callback therefore replaces the module's own saving rather than
// adding to it.
void Tdmarquivosapl::SalvaParametrosApl() {
    try {
        servico.GravaParametrosApl(ibsql());
        if (gravaParametrosApl_)
            gravaParametrosApl_();
        else if (modulo_)
            modulo_->GravaParametros();
        else
            ParametrosApl.GravaNaTabela(ibsql());
    } catch (const std::exception& e) {
        throw ErroConsulta(QStringLiteral("ERRO ROTINA Tdmarquivosapl::SalvaParametrosApl\n") + TextoDoErro(e));
    }
}

void Tdmarquivosapl::SalvaParametrosEmp() {
    try {
        // Only the service record holds parameters of this kind, so there is no choice of route as
        // in SalvaParametrosApl.
        servico.GravaParametrosEmp(ibsql());
    } catch (const std::exception& e) {
        throw ErroConsulta(QStringLiteral("ERRO ROTINA Tdmarquivosapl::SalvaParametrosEmp\n") + TextoDoErro(e));
    }
}

// ============================================ users, signatures and registers

ui::DataSource* Tdmarquivosapl::AaCadUsuarios(const QString& ordem) {
    return Listagem(FormaA("AaCadUsuarios"), Trata::R, [&](QStringList& l) {
        l << QStringLiteral("SELECT * FROM ") + AA002_CADUSUARIOS;
    }, ordem, QStringLiteral("ORDER BY NOME"));
}

// When no user has this code the record comes back as it was constructed, without an error, so
// callers have to examine the record. InteiroSql puts the code into the statement as a number,
// which is why it has no quotation marks.
TInfUsuario Tdmarquivosapl::AaObtemDadosCadUsuario(const QString& codUsuario) {
    TInfUsuario r;
    Leitura(
        FormaC("AaObtemDadosCadUsuario"), Trata::S,
        [&](QStringList& l) {
            l << QStringLiteral("SELECT * FROM ") + AA002_CADUSUARIOS;
            l << QStringLiteral("WHERE CODIGO = ") + InteiroSql(codUsuario);
        },
        [&](fb::Query& q) {
            if (!q.Eof()) r.CarregaDados(q);
        });
    return r;
}

bool Tdmarquivosapl::AaUsuarioCadastrado(const QString& codUsuario) {
    bool achou = false;
    Leitura(
        FormaCLf("AaUsuarioCadastrado"), Trata::S,
        [&](QStringList& l) {
            l << QStringLiteral("SELECT * FROM ") + AA002_CADUSUARIOS;
            l << QStringLiteral("WHERE CODIGO = ") + InteiroSql(codUsuario);
        },
        [&](fb::Query& q) { achou = !q.Eof(); });
    return achou;
}

// A signature row belongs to a user and a report together, and both codes must match. A pair
// without a row gives an unloaded record.
TInfUsuarioAssinatura Tdmarquivosapl::AaObtemDadosCadUsuarioAssina(const QString& codUsuario,
                                                                   const QString& codRelatorio) {
    TInfUsuarioAssinatura r;
    Leitura(
        FormaC("AaObtemDadosCadUsuarioAssina"), Trata::S,
        [&](QStringList& l) {
            l << QStringLiteral("SELECT * FROM ") + AA003_01USUARIOS_ASS;
            l << QStringLiteral("WHERE CODUSUARIO = ") + InteiroSql(codUsuario) +
                     QStringLiteral(" AND CODRELATORIO = ") + InteiroSql(codRelatorio);
        },
        [&](fb::Query& q) {
            if (!q.Eof()) r.CarregaDados(q);
        });
    return r;
}

namespace {
// Shared by the lookup and the existence test below, so that both always mean the same row. The
// user code is compared as a number, the report number as text against PREFIXO.
void SqlAssinaPadrao(QStringList& l, const QString& codUsuario, const QString& numRelatorio) {
    l << QStringLiteral("SELECT * FROM ") + AA004_01USUAR_ASSPAD;
    l << QStringLiteral("WHERE CODUSUARIO = ") + InteiroSql(codUsuario);
    l << QStringLiteral("AND PREFIXO = ") + TrataStringFirebird(numRelatorio);
}
}  // namespace

TInfAssinaPadrao Tdmarquivosapl::ObtemAssinaPadraoRelat(const QString& codUsuario, const QString& numRelatorio) {
    TInfAssinaPadrao r;
    Leitura(
        FormaC("ObtemAssinaPadraoRelat"), Trata::S,
        [&](QStringList& l) { SqlAssinaPadrao(l, codUsuario, numRelatorio); },
        [&](fb::Query& q) {
            if (!q.Eof()) r.CarregaDados(q);
        });
    return r;
}

// True exactly when ObtemAssinaPadraoRelat would find a row to load, since both use the same
// statement.
bool Tdmarquivosapl::ExisteRelotPreviPrefixo(const QString& codUsuario, const QString& numRelatorio) {
    bool achou = false;
    Leitura(
        FormaC("ExisteRelotPreviPrefixo"), Trata::S,
        [&](QStringList& l) { SqlAssinaPadrao(l, codUsuario, numRelatorio); },
        [&](fb::Query& q) { achou = !q.Eof(); });
    return achou;
}

ui::DataSource* Tdmarquivosapl::AssPadraoUsuarioRels(const QString& codUsuario, const QString& ordem) {
    return Listagem(FormaC("AssPadraoUsuarioRels"), Trata::S, [&](QStringList& l) {
        l << QStringLiteral("SELECT * FROM ") + AA004_01USUAR_ASSPAD;
        l << QStringLiteral("WHERE CODUSUARIO = ") + InteiroSql(codUsuario);
    }, ordem, QStringLiteral("ORDER BY N_ORDEM"));
}

ui::DataSource* Tdmarquivosapl::AssAdicionaisUsuario(const QString& codUsuario, const QString& ordem) {
    return Listagem(FormaC("AssAdicionaisUsuario"), Trata::S, [&](QStringList& l) {
        l << QStringLiteral("SELECT * FROM ") + AA003_01USUAR_ASSCAB;
        l << QStringLiteral("WHERE CODUSUARIO = ") + InteiroSql(codUsuario);
    }, ordem, QStringLiteral("ORDER BY CODIGO"));
}

ui::DataSource* Tdmarquivosapl::AssAdicionaisUsuarioRelats(const QString& codCabecalho, const QString& ordem) {
    // Selects by the code of the heading row and not by user, so the caller needs that code before
    // the detail rows can be listed.
    return Listagem(FormaC("AssAdicionaisUsuarioRelats"), Trata::S, [&](QStringList& l) {
        l << QStringLiteral("SELECT * FROM ") + AA003_02USUAR_ASSDET;
        l << QStringLiteral("WHERE COD_ASS_CAB = ") + InteiroSql(codCabecalho);
    }, ordem, QStringLiteral("ORDER BY N_ORDEM"));
}

// An agency counts as registered only if one single row agrees in all six columns; a difference in
// any of them gives false.
bool Tdmarquivosapl::AaOrgaoCadastrado(TInfOrgao orgao) {
    bool achou = false;
    Leitura(
        FormaCLf("AaOrgaoCadastrado"), Trata::S,
        [&](QStringList& l) {
            l << QStringLiteral("SELECT * FROM ") + AA001_CADORGAOS;
            // The conditions come from this table, so another column to compare needs only another
            // pair. The pointers refer to the parameter orgao, which lives until the method
            // returns and so outlasts the lambda.
            const std::pair<const char*, const QString*> campos[] = {
                {"QUZ", &orgao.QUZ},           {"QUZ_ABREV", &orgao.QUZ_ABREV}, {"MURZA", &orgao.MURZA},
                {"MURZA_ABREV", &orgao.MURZA_ABREV}, {"RESUMIDO", &orgao.RESUMIDO},
                {"REPART_INTIMA", &orgao.REPART_INTIMA}};
            bool primeiro = true;
            for (const auto& [coluna, valor] : campos) {
                // Both sides are trimmed and put in capitals, so " Centro " and "CENTRO" count as
                // equal. The first pair opens with WHERE and the rest with AND, and a NULL column
                // matches nothing because SQL equality with NULL is never true.
                l << (primeiro ? QStringLiteral("WHERE ") : QStringLiteral("AND ")) + QStringLiteral("TRIM(UPPER(") +
                         QLatin1String(coluna) + QStringLiteral(")) = ") +
                         TrataStringFirebird(valor->trimmed().toUpper());
                primeiro = false;
            }
        },
        [&](fb::Query& q) { achou = !q.Eof(); });
    return achou;
}

// The CNPJ is compared as a number, not as quoted text. Without a match the record stays unloaded,
// which ContribDaAcao detects with Pronto() before it tries the other kind of number.
TInfCadContrib Tdmarquivosapl::ObtemDadosNovoCadContrib(const QString& cnpj) {
    TInfCadContrib r;
    Leitura(
        FormaC("ObtemDadosNovoCadContrib"), Trata::S,
        [&](QStringList& l) {
            l << QStringLiteral("SELECT * FROM ") + AA000_CADCONTRIB;
            l << QStringLiteral("WHERE CNPJ = ") + InteiroSql(cnpj);
        },
        [&](fb::Query& q) {
            if (!q.Eof()) r.CarregaDados(q);
        });
    return r;
}

ui::DataSource* Tdmarquivosapl::AaContribSemNumeroInscricao(const QString& /*ordem*/) {
    return Listagem(FormaA("AaContribSemNumeroInscricao"), Trata::R, [&](QStringList& l) {
        l << QStringLiteral("SELECT * FROM ") + AA000_CADCONTRIB;
        // Both tests are needed: a missing registration may be stored as 0 or as NULL, and "= 0"
        // alone would leave out the NULL rows.
        l << QStringLiteral("WHERE INSCRICAO = 0 OR INSCRICAO IS NULL");
    });
}

namespace {
// coluna enters the statement as it stands, so it must be a fixed column name from the code; only
// valor passes through InteiroSql.
void SqlAcaoFiscal(QStringList& l, const QString& coluna, const QString& valor) {
    l << QStringLiteral("SELECT * FROM ") + AA0360_ACOESFISCAIS;
    l << QStringLiteral("WHERE ") + coluna + QStringLiteral(" = ") + InteiroSql(valor);
}

// The taxpayer an action names: CODCONTRIB holds a CNPJ or a state
// registration, so the taxpayer with that CNPJ, else the one with that
// registration.
TInfCadContrib ContribDaAcao(Tdmarquivosapl& m, const QString& codContrib) {
    // The second search runs only if the first gave no ready record. If both fail, the record of
    // the second is returned, so callers still have to test whether it is ready.
    TInfCadContrib c = m.ObtemDadosNovoCadContrib(codContrib);
    if (!c.Pronto()) c = m.AaPegaDadosContrib(codContrib, 1);
    return c;
}
}  // namespace

TInfCadAcoesFiscais Tdmarquivosapl::ObtemDadosAcaoFiscal(const QString& codAcao) {
    TInfCadAcoesFiscais r;
    Leitura(
        FormaC("ObtemDadosAcaoFiscal"), Trata::S,
        [&](QStringList& l) { SqlAcaoFiscal(l, QStringLiteral("CODIGO"), codAcao); },
        [&](fb::Query& q) {
            // With no action found the lambda ends here, and no taxpayer is searched for with an
            // empty code.
            if (q.Eof()) return;
            r.CarregaDados(q);
            // Has to follow CarregaDados, which fills the CODCONTRIB used as the key. This runs
            // further queries while q is still in use by Leitura, so those must work on a query
            // other than q.
            r.Contrib = ContribDaAcao(*this, r.CODCONTRIB);
        });
    return r;
}

// Returns the action itself, not a yes or no. CODCONTRIB is compared with the number given and
// nothing else, so an action stored under the taxpayer's state registration is not found by its
// CNPJ. With several actions the first row delivered is taken, and no order is requested.
TInfCadAcoesFiscais Tdmarquivosapl::ContribTemAcaoFiscal(const QString& cnpj) {
    TInfCadAcoesFiscais r;
    Leitura(
        FormaC("ContribTemAcaoFiscal"), Trata::S,
        [&](QStringList& l) { SqlAcaoFiscal(l, QStringLiteral("CODCONTRIB"), cnpj); },
        [&](fb::Query& q) {
            if (q.Eof()) return;
            r.CarregaDados(q);
            r.Contrib = ContribDaAcao(*this, r.CODCONTRIB);
        });
    return r;
}

TInfCadAiNfTe Tdmarquivosapl::ObtemDadosAiNfTe(const QString& codAiNf) {
    // Loads a chain of records: the row with this code, then its fiscal action, and through that
    // the taxpayer. One call can therefore make four lookups, the last being the second attempt in
    // ContribDaAcao.
    TInfCadAiNfTe r;
    Leitura(
        FormaC("ObtemDadosAiNfTe"), Trata::S,
        [&](QStringList& l) {
            l << QStringLiteral("SELECT * FROM ") + AA0364_ACOESFIS_AI_NF;
            l << QStringLiteral("WHERE CODIGO = ") + InteiroSql(codAiNf);
        },
        [&](fb::Query& q) {
            if (!q.Eof()) r.CarregaDados(q);
            r.AcaoFiscal = ObtemDadosAcaoFiscal(QString::number(r.COD_ACAOFISCAL));
        });
    return r;
}

namespace {
// The acting user's default signature for the report and the path of its
// picture in the Imagens folder; raises when the row or the file is missing.
TInfAssinaPadrao AssinaturaPadraoPronta(Tdmarquivosapl& m, const QString& numRelatorio, QString& caminho) {
    // The signature is that of the user in the global UsuarioAtual, so the same report number
    // gives another picture after a change of user.
    const TInfAssinaPadrao ass = m.ObtemAssinaPadraoRelat(UsuarioAtual.CODIGO, numRelatorio);
    if (!ass.Ok()) throw ErroConsulta(QStringLiteral("OBJETO DE ASSINATURA TInfAssinaPadrao NÃO PRONTO"));
    // Only the file name counts: signature pictures live in the Imagens folder.
    QString arquivo = ass.PATH_ASSINA;
    // Cuts after the last separator of either kind. In "C:\ass\a1.bmp" the last backslash is at 6
    // and there is no slash (-1), so mid(7) gives "a1.bmp". With neither present the maximum is -1
    // and mid(0) keeps the whole name.
    arquivo = arquivo.mid(std::max(arquivo.lastIndexOf(QLatin1Char('\\')), arquivo.lastIndexOf(QLatin1Char('/'))) + 1);
    caminho = QDir::toNativeSeparators(QDir(PastaImagens()).filePath(arquivo));
    // The empty name is tested by itself because the path would then be that of the Imagens
    // folder, not of a picture. caminho is already filled at this point, so the message can show
    // where the file was looked for.
    if (arquivo.isEmpty() || !Rotinasgerais::ExisteArquivo(caminho))
        throw ErroConsulta(QStringLiteral("ARQUIVO DE ASSINATURA (") + caminho + QStringLiteral(") NÃO ENCONTRADO"));
    return ass;
}
}  // namespace

void Tdmarquivosapl::ObtemAssinaturaPadrao(const QString& numRelatorio, QLabel* imagem) {
    // The signature row and the file are checked before the label is, so a null label still raises
    // when either is missing and otherwise just draws nothing. The check covers only that the file
    // exists: one that Qt cannot decode gives an empty pixmap without an exception.
    QString caminho;
    const TInfAssinaPadrao ass = AssinaturaPadraoPronta(*this, numRelatorio, caminho);
    if (!imagem) return;
    // leitura: the signature picture, an image file
    // leitura [QImage]: the signature picture shown, read whole by its path
    imagem->setPixmap(QPixmap(caminho));
    imagem->setScaledContents(ass.STRETCH_ASSINA != 0);
    // Each of these calls changes one measure and reads the other back from the label. At the end
    // the label is LARGURA_ASSINA by ALTURA_ASSINA, with its corner at POS_ESQ_ASSINA,
    // POS_TOPO_ASSINA.
    imagem->resize(ass.LARGURA_ASSINA, imagem->height());
    imagem->resize(imagem->width(), ass.ALTURA_ASSINA);
    imagem->move(imagem->x(), ass.POS_TOPO_ASSINA);
    imagem->move(ass.POS_ESQ_ASSINA, imagem->y());
}

void Tdmarquivosapl::ObtemAssinaturaPadrao(const QString& numRelatorio, report::Element& imagem) {
    // The same checks as for the label, but for a report element: size, position and stretching go
    // to PlaceImage in one call.
    QString caminho;
    const TInfAssinaPadrao ass = AssinaturaPadraoPronta(*this, numRelatorio, caminho);
    // leitura: the signature picture, an image file
    report::PlaceImage(imagem, QImage(caminho), ass.POS_ESQ_ASSINA, ass.POS_TOPO_ASSINA, ass.LARGURA_ASSINA,
                       ass.ALTURA_ASSINA, ass.STRETCH_ASSINA != 0);
}

int Tdmarquivosapl::MotivoNaoExcluirGenerico(const QString& /*codigo*/) { return 0; }

// ================================= companies, establishments and exercises

ui::DataSource* Tdmarquivosapl::CsExercicioTodos(const QString& ordem) {
    // Starts from the periods, and the left joins keep a period whose establishment or company is
    // missing, with NULL in those columns. All three tables have a CODIGO, so the plain name is
    // left to the period and the others get aliases.
    return Listagem(FormaC("CsExercicioTodos"), Trata::S, [&](QStringList& l) {
        Selecao(l, QStringList{QStringLiteral("C.CODIGO COD_EM_EMP"), QStringLiteral("C.NOME"),
                               QStringLiteral("C.FANTASIA"), QStringLiteral("A.DATA_INICIO"),
                               QStringLiteral("A.DATA_FINAL"), QStringLiteral("A.DESCRICAO"),
                               QStringLiteral("A.CODIGO"), QStringLiteral("A.CODESTAB"),
                               QStringLiteral("B.CODIGO COD_EM_ESTAB"), QStringLiteral("B.CODEMPRESA"),
                               QStringLiteral("B.NOME NOME_ESTAB"), QStringLiteral("B.INSCRICAO"),
                               QStringLiteral("B.CNPJ")} +
                       Endereco(QStringLiteral("B")));
        l << QStringLiteral("FROM ") + AUD_03_PERIODO + QStringLiteral(" A");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_02_ESTAB + QStringLiteral(" B");
        l << QStringLiteral("ON B.CODIGO = A.CODESTAB");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_01_EMPRESA + QStringLiteral(" C");
        l << QStringLiteral("ON C.CODIGO = B.CODEMPRESA");
    }, ordem, QStringLiteral("ORDER BY B.CODEMPRESA, A.DATA_INICIO"));
}

ui::DataSource* Tdmarquivosapl::CsEmpresaEstab(const QString& ordem) {
    // NOME here is the company's name and NOME_ESTAB the establishment's; in CsAuditEstabEmpresa,
    // NOME is the establishment's. The columns of C1 and C2 come from the two service order
    // tables, joined through the link row B1.
    return Listagem(FormaC("CsEmpresaEstab"), Trata::S, [&](QStringList& l) {
        Selecao(l, QStringList{QStringLiteral("A.CODIGO"), QStringLiteral("B.NOME"),
                               QStringLiteral("A.NOME NOME_ESTAB"), QStringLiteral("A.CNPJ"), QStringLiteral("B1.OS"),
                               QStringLiteral("C1.NUMERO OS_NUMERO"), QStringLiteral("C1.DATA OS_EMISSAO"),
                               QStringLiteral("C2.DATA OS_VIGENCIA"), QStringLiteral("C1.PERIODO_INI OS_INICIO"),
                               QStringLiteral("C1.PERIODO_FIM OS_TERMINO"), QStringLiteral("A.INSCRICAO")} +
                       Endereco(QStringLiteral("A")) +
                       QStringList{QStringLiteral("B.CODIGO COD_EM_EMPRESA"), QStringLiteral("B.FANTASIA"),
                                   QStringLiteral("B.INSCRICAO INSCRICAO_EM_EMPRESA"), QStringLiteral("A.CODEMPRESA")});
        l << QStringLiteral("FROM ") + AUD_02_ESTAB + QStringLiteral(" A");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_01_EMPRESA + QStringLiteral(" B");
        l << QStringLiteral("ON B.CODIGO = A.CODEMPRESA");
        l << QStringLiteral("LEFT OUTER JOIN ") + OS_CONTRIB_OS + QStringLiteral(" B1");
        // An establishment comes once for each link its registration has: with two linked orders
        // it fills two rows, and with none it still appears once with NULL order columns. Code
        // that counts establishments cannot simply count rows.
        l << QStringLiteral("ON B1.INSCRICAO = A.INSCRICAO");
        l << QStringLiteral("LEFT OUTER JOIN ") + OS_ORDEM_DE_SERVICO_1 + QStringLiteral(" C1");
        // The number is matched together with the import batch. By number alone, an order brought
        // in by two batches would double every link to it.
        l << QStringLiteral("ON C1.NUMERO = B1.OS AND C1.CODIGOIMP = B1.CODIGOIMP");
        l << QStringLiteral("LEFT OUTER JOIN ") + OS_ORDEM_DE_SERVICO_2 + QStringLiteral(" C2");
        l << QStringLiteral("ON C2.NUMERO = B1.OS AND C2.CODIGOIMP = B1.CODIGOIMP");
    }, ordem, QStringLiteral("ORDER BY B.NOME"));
}

ui::DataSource* Tdmarquivosapl::CadNovaTabContrib(const QString& ordem) {
    return Listagem(FormaC("CadNovaTabContrib"), Trata::S, [&](QStringList& l) {
        l << QStringLiteral("SELECT * FROM ") + AA000_CADCONTRIB;
    }, ordem, QStringLiteral("ORDER BY NOME"));
}

ui::DataSource* Tdmarquivosapl::CsEmpresaEstabSemNovoCad(const QString& ordem) {
    return Listagem(FormaC("CsEmpresaEstabSemNovoCad"), Trata::S, [&](QStringList& l) {
        Selecao(l, QStringList{QStringLiteral("A.CODIGO"), QStringLiteral("B.NOME"),
                               QStringLiteral("A.NOME NOME_ESTAB"), QStringLiteral("A.CNPJ"),
                               QStringLiteral("A.INSCRICAO")} +
                       Endereco(QStringLiteral("A")) +
                       QStringList{QStringLiteral("B.CODIGO COD_EM_EMPRESA"), QStringLiteral("B.FANTASIA"),
                                   QStringLiteral("B.INSCRICAO INSCRICAO_EM_EMPRESA"),
                                   QStringLiteral("C.CNPJ CNPJ_EM_NOVOCAD"), QStringLiteral("A.CODEMPRESA")});
        l << QStringLiteral("FROM ") + AUD_02_ESTAB + QStringLiteral(" A");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_01_EMPRESA + QStringLiteral(" B");
        l << QStringLiteral("ON B.CODIGO = A.CODEMPRESA");
        l << QStringLiteral("LEFT OUTER JOIN ") + AA000_CADCONTRIB + QStringLiteral(" C");
        l << QStringLiteral("ON C.CNPJ = A.CNPJ");
        // Leaves just the establishments for which the join above found no taxpayer, so
        // CNPJ_EM_NOVOCAD is NULL in every row returned. An establishment whose own CNPJ is NULL
        // matches nobody and is listed as well. With an inner join the result would be empty.
        l << QStringLiteral("WHERE C.CNPJ IS NULL");
    }, ordem, QStringLiteral("ORDER BY B.NOME"));
}

ui::DataSource* Tdmarquivosapl::AudCsPeriodosEstab(const QString& codEstab) {
    return Listagem(FormaC("AudCsPeriodosEstab"), Trata::S, [&](QStringList& l) {
        l << QStringLiteral("SELECT * FROM ") + AUD_03_PERIODO;
        l << QStringLiteral("WHERE CODESTAB = ") + InteiroSql(codEstab);
    });
}

ui::DataSource* Tdmarquivosapl::AudCsPeriodosAnos() {
    return Listagem(FormaC("AudCsPeriodosAnos"), Trata::S, [&](QStringList& l) {
        l << QStringLiteral("SELECT EXTRACT( YEAR FROM DATA_INICIO ) ANO");
        l << QStringLiteral("FROM ") + AUD_03_PERIODO;
        // Grouping gives one row per year: two periods that begin in 2019 and one in 2020 give two
        // rows. No order is requested, so callers that need the years in sequence have to sort
        // them.
        l << QStringLiteral("GROUP BY EXTRACT( YEAR FROM DATA_INICIO )");
    });
}

ui::DataSource* Tdmarquivosapl::CsExerciciosEstab(const QString& codEstab, const QString& ordem) {
    // Limited to one establishment, so B.NOME is the same in all its rows. The default order by
    // that name says nothing about the sequence of the periods.
    return Consulta(consulta::OperacaoModulo(QStringLiteral("erro modulo Tdmarquivosapl::CsExerciciosEstab\n")), [&](QStringList& l) {
        Selecao(l, QStringList{QStringLiteral("B.NOME NOME_ESTAB"), QStringLiteral("A.DESCRICAO"),
                               QStringLiteral("A.DATA_INICIO"), QStringLiteral("A.DATA_FINAL"),
                               QStringLiteral("A.CODIGO"), QStringLiteral("B.CNPJ"), QStringLiteral("B.INSCRICAO"),
                               QStringLiteral("A.CODESTAB")});
        l << QStringLiteral("FROM ") + AUD_03_PERIODO + QStringLiteral(" A");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_02_ESTAB + QStringLiteral(" B");
        l << QStringLiteral("ON B.CODIGO = A.CODESTAB");
        l << QStringLiteral("WHERE A.CODESTAB = ") + InteiroSql(codEstab);
    }, ordem, QStringLiteral("ORDER BY B.NOME"));
}

ui::DataSource* Tdmarquivosapl::CsAuditEstabEmpresa(const QString& codEmpresa, const QString& ordem) {
    return Consulta(consulta::OperacaoModulo(QStringLiteral("erro modulo Tdmarquivosapl::CsAuditEstabEmpresa\n")), [&](QStringList& l) {
        Selecao(l, QStringList{QStringLiteral("A.CODIGO"), QStringLiteral("B.NOME NOME_EMPRESA"),
                               QStringLiteral("A.NOME"), QStringLiteral("A.INSCRICAO"), QStringLiteral("A.CNPJ")} +
                       Endereco(QStringLiteral("A")) +
                       QStringList{QStringLiteral("B.FANTASIA"), QStringLiteral("B.INSCRICAO INSC_EMPRESA"),
                                   QStringLiteral("A.CODEMPRESA"), QStringLiteral("B.CODIGO CODIGO_EM_EMPRESA")});
        l << QStringLiteral("FROM ") + AUD_02_ESTAB + QStringLiteral(" A");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_01_EMPRESA + QStringLiteral(" B");
        l << QStringLiteral("ON B.CODIGO = A.CODEMPRESA");
        // An empty company code drops the filter and lists the establishments of all companies;
        // any other text must be a number that InteiroSql accepts.
        if (!codEmpresa.isEmpty()) l << QStringLiteral("WHERE A.CODEMPRESA = ") + InteiroSql(codEmpresa);
    }, ordem, QStringLiteral("ORDER BY NOME"));
}

ui::DataSource* Tdmarquivosapl::CsAuditEmpresas(const QString& ordem) {
    return Listagem(QStringLiteral("erro modulo Tdmarquivosapl::CsAuditEmpresas: "), Trata::S, [&](QStringList& l) {
        // Data from the two service order tables stand side by side under the prefixes OS1_ and
        // OS2_. A link whose order exists in only one of them leaves the other group NULL.
        Selecao(l, QStringList{QStringLiteral("A.CODIGO"), QStringLiteral("A.NOME"), QStringLiteral("A.FANTASIA"),
                               QStringLiteral("A.INSCRICAO"), QStringLiteral("F.NUMERO OS1_NUMERO"),
                               QStringLiteral("F.DATA OS1_DATA"), QStringLiteral("F.PERIODO_INI OS1_INI"),
                               QStringLiteral("F.PERIODO_FIM OS1_FIM"), QStringLiteral("F.CODIGOIMP OS1_CODIGOIMP"),
                               QStringLiteral("G.NUMERO OS2_NUMERO"), QStringLiteral("G.DATA OS2_DATA"),
                               QStringLiteral("G.PERIODO_INI OS2_INI"), QStringLiteral("G.PERIODO_FIM OS2_FIM"),
                               QStringLiteral("G.CODIGOIMP OS2_CODIGOIMP")});
        l << QStringLiteral("FROM ") + AUD_01_EMPRESA + QStringLiteral(" A");
        l << QStringLiteral("LEFT OUTER JOIN ") + OS_CONTRIB_OS + QStringLiteral(" E");
        l << QStringLiteral("ON E.INSCRICAO = A.INSCRICAO");
        l << QStringLiteral("LEFT OUTER JOIN ") + OS_ORDEM_DE_SERVICO_1 + QStringLiteral(" F");
        // Each order is matched within the import batch of its link, so a
        // company comes once per link, however many batches brought its order.
        l << QStringLiteral("ON F.NUMERO = E.OS AND F.CODIGOIMP = E.CODIGOIMP");
        l << QStringLiteral("LEFT OUTER JOIN ") + OS_ORDEM_DE_SERVICO_2 + QStringLiteral(" G");
        l << QStringLiteral("ON G.NUMERO = E.OS AND G.CODIGOIMP = E.CODIGOIMP");
    }, ordem, QStringLiteral("ORDER BY NOME"));
}

// Appends the years without clearing lista and returns how many were added, not the size of the
// list: a list of 2 that receives 3 years has 5 entries and the result is 3. Years added before a
// failure stay in the list.
int Tdmarquivosapl::AudPreenchePeriodosAnos(QStringList& lista) {
    const QString prefixo = FormaC("AudPreenchePeriodosAnos");
    ui::DataSource* ds = nullptr;
    int n = 0;
    try {
        ds = AudCsPeriodosAnos();
        fb::Query& q = *ds->DataSet();
        // Opened buffered by the pooled query routine; a few fiscal years.
        for (q.First(); !q.Eof(); q.Next()) {
            lista << q.FieldByName(QStringLiteral("ANO")).AsString();
            ++n;
        }
        // Gives the query back to the pool. The years have been copied as text by then, so nothing
        // refers to it any more.
        FechaQueryGenerico(ds);
    } catch (const std::exception& e) {
        QStringList linhas;
        // ds is null when opening the query was what failed, and then there is nothing to close or
        // quote. Otherwise the statement is copied before the query is given back, after which its
        // text can no longer be relied on.
        if (ds) {
            linhas = std::as_const(*ds->DataSet()).SQL();
            FechaQueryGenerico(ds);
        }
        Falha(prefixo + TextoDoErro(e), Trata::S, linhas);
    }
    return n;
}

// Writes one year per row, in row order and without removing repeats: periods beginning in 2019,
// 2019 and 2020 give "2019, 2019, 2020". No rows give the empty text. The query is moved to its
// end and left open for the caller to close.
QString Tdmarquivosapl::TextoAnos(fb::Query& q) {
    QString texto;
    // The caller's pooled query over one establishment's fiscal years.
    for (q.First(); !q.Eof(); q.Next()) {
        if (!texto.isEmpty()) texto += QStringLiteral(", ");
        texto += QString::number(consulta::AnoDaDataAvisa(q.FieldByName(QStringLiteral("DATA_INICIO")).AsString()));
    }
    return texto;
}

QString Tdmarquivosapl::StringPeriodoAnos(const QString& codEstab) {
    ui::DataSource* ds = nullptr;
    try {
        ds = AudCsPeriodosEstab(codEstab);
        const QString texto = TextoAnos(*ds->DataSet());
        FechaQueryGenerico(ds);
        return texto;
    } catch (const std::exception& e) {
        QStringList linhas;
        if (ds) {
            linhas = std::as_const(*ds->DataSet()).SQL();
            FechaQueryGenerico(ds);
        }
        const QString msg = TextoDoErro(e);
        // The report shown and the exception raised begin with different texts, which is why this
        // does not go through Falha as the similar method below does. The statement lines appear
        // only in the report.
        TFrMensBrevanton2::Relata(FormaB("StringPeriodoAnos") + msg, linhas);
        throw ErroConsulta(QStringLiteral("erro rotina Tdmarquivosapl::StringPeriodoAnos:") + msg);
    }
}

QString Tdmarquivosapl::StringExercFiscalizar(const QString& codEstab) {
    ui::DataSource* ds = nullptr;
    try {
        // Same result format as StringPeriodoAnos, but the rows come from CsExerciciosEstab, with
        // no order of the caller's own.
        ds = CsExerciciosEstab(codEstab, QString());
        const QString texto = TextoAnos(*ds->DataSet());
        FechaQueryGenerico(ds);
        return texto;
    } catch (const std::exception& e) {
        QStringList linhas;
        if (ds) {
            linhas = std::as_const(*ds->DataSet()).SQL();
            FechaQueryGenerico(ds);
        }
        // No return follows, so this method depends on Falha raising on every call.
        Falha(FormaB("StringExercFiscalizar") + TextoDoErro(e), Trata::S, linhas);
    }
}

// Finds the establishment by CNPJ, whereas the company and period lookups that follow go by
// CODIGO. Only the establishment's own row is loaded; EstabCompleto also fetches what belongs to
// it.
TInfEstab Tdmarquivosapl::ObtemDadosEmpEstab(const QString& cnpj) {
    TInfEstab r;
    Leitura(
        FormaB("ObtemDadosEmpEstab"), Trata::S,
        [&](QStringList& l) {
            l << QStringLiteral("SELECT * FROM ") + AUD_02_ESTAB;
            l << QStringLiteral("WHERE CNPJ = ") + InteiroSql(cnpj);
        },
        [&](fb::Query& q) {
            if (!q.Eof()) r.CarregaDados(q);
        });
    return r;
}

TInfEmpresa Tdmarquivosapl::ObtemDadosEmp(const QString& codEmpresa) {
    TInfEmpresa r;
    Leitura(
        FormaB("ObtemDadosEmp"), Trata::S,
        [&](QStringList& l) {
            l << QStringLiteral("SELECT * FROM ") + AUD_01_EMPRESA;
            l << QStringLiteral("WHERE CODIGO = ") + InteiroSql(codEmpresa);
        },
        [&](fb::Query& q) {
            if (!q.Eof()) r.CarregaDados(q);
        });
    return r;
}

TInfExerc Tdmarquivosapl::ObtemDadosExercicio(const QString& codExercicio) {
    TInfExerc r;
    Leitura(
        FormaB("ObtemDadosExercicio"), Trata::S,
        [&](QStringList& l) {
            l << QStringLiteral("SELECT * FROM ") + AUD_03_PERIODO;
            l << QStringLiteral("WHERE CODIGO = ") + InteiroSql(codExercicio);
        },
        [&](fb::Query& q) {
            if (!q.Eof()) r.CarregaDados(q);
        });
    return r;
}

// Replaces the contents of lista and returns its new size. The clear comes before the read, so
// after a failure the earlier contents are gone.
int Tdmarquivosapl::ObtemListaExercicios(const QString& codEstab, QList<TInfExerc>& lista) {
    lista.clear();
    Leitura(
        FormaB("ObtemListaExercicios"), Trata::S,
        [&](QStringList& l) {
            l << QStringLiteral("SELECT * FROM ") + AUD_03_PERIODO;
            l << QStringLiteral("WHERE CODESTAB = ") + InteiroSql(codEstab);
        },
        [&](fb::Query& q) {
            // Only CODIGO is taken from this query; each period is then read again by its code, so
            // 4 periods cost 5 queries. The walk can start without First because Leitura has only
            // just opened the query.
            for (; !q.Eof(); q.Next())
                lista.append(ObtemDadosExercicio(q.FieldByName(QStringLiteral("CODIGO")).AsString()));
        });
    return int(lista.size());
}

TInfEstab_2 Tdmarquivosapl::EstabCompleto(const QString& condicao) {
    // condicao: "CODIGO = n" or "CNPJ = n", built from a checked number.
    TInfEstab_2 r;
    // The public method that called is recognised by how the condition begins, so that errors
    // carry its name. Changing the wording of the condition in the callers would also change that
    // name.
    const bool porCnpj = condicao.startsWith(QLatin1String("CNPJ"));
    Leitura(
        FormaB(porCnpj ? "ObtemEmpEstab_2_ViaCnpj" : "ObtemDadosEmpEstab_2"), Trata::S,
        [&](QStringList& l) {
            l << QStringLiteral("SELECT * FROM ") + AUD_02_ESTAB;
            l << QStringLiteral("WHERE ") + condicao;
        },
        [&](fb::Query& q) {
            // With no establishment the record goes back unloaded, and none of the dependent
            // lookups below is made.
            if (q.Eof()) return;
            r.CarregaDados(q);
            // An establishment without a numeric state registration has no
            // service order to look for.
            if (Geralbrevanton::InscricaoNumerica(r.INSCRICAOESTADUAL)) {
                // These lookups use fields that CarregaDados has just filled, so they must come
                // after it. ObtemOrdemServico passes the registration to InteiroSql, which is why
                // text that is no number must not get this far.
                r.OrdServ1 = ObtemOrdemServico(r.INSCRICAOESTADUAL);
                r.OrdServ2 = ObtemOrdemServico_2(r.INSCRICAOESTADUAL);
            }
            // The company and the periods are fetched whether or not the registration is numeric,
            // since they depend on CODEMPRESA and CODIGO alone.
            r.Empresa = ObtemDadosEmp(r.CODEMPRESA);
            ObtemListaExercicios(r.CODIGO, r.Exercicios);
        });
    return r;
}

TInfEstab_2 Tdmarquivosapl::ObtemDadosEmpEstab_2(const QString& codEstab) {
    QString condicao;
    try {
        // The code is checked here, before EstabCompleto and outside any Leitura, so a bad number
        // needs its own handler to be reported like the other errors. Falha has to raise there:
        // returning would pass an empty condition on and leave the WHERE without content.
        condicao = QStringLiteral("CODIGO = ") + InteiroSql(codEstab);
    } catch (const std::exception& e) {
        Falha(FormaB("ObtemDadosEmpEstab_2") + TextoDoErro(e), Trata::S, {});
    }
    return EstabCompleto(condicao);
}

TInfEstab_2 Tdmarquivosapl::ObtemEmpEstab_2_ViaCnpj(const QString& cnpj) {
    QString condicao;
    try {
        // The condition must begin with "CNPJ", because EstabCompleto reads that start to choose
        // the routine name for its errors.
        condicao = QStringLiteral("CNPJ = ") + InteiroSql(cnpj);
    } catch (const std::exception& e) {
        Falha(FormaB("ObtemEmpEstab_2_ViaCnpj") + TextoDoErro(e), Trata::S, {});
    }
    return EstabCompleto(condicao);
}

TInfOrdServ1 Tdmarquivosapl::ObtemOrdemServico(const QString& inscricao) {
    TInfOrdServ1 r;
    Leitura(
        QStringLiteral("erro rotina dmarquivos2::ObtemOrdemServico_1: "), Trata::S,
        [&](QStringList& l) {
            // The commas are part of the column pieces, so the last one, B.CODIGOIMP, must stay
            // without; a column added after it needs a comma put there first.
            l << QStringLiteral("SELECT ") << QStringLiteral("A.NUMERO,") << QStringLiteral("A.DATA,")
              << QStringLiteral("A.PERIODO_INI,") << QStringLiteral("A.PERIODO_FIM,") << QStringLiteral("A.CAMPO1,")
              << QStringLiteral("A.CAMPO2,") << QStringLiteral("A.CODIGOIMP,") << QStringLiteral("B.OS,")
              << QStringLiteral("B.INSCRICAO,") << QStringLiteral("B.CAMPO1,") << QStringLiteral("B.CAMPO2,")
              << QStringLiteral("B.CAMPO3,") << QStringLiteral("B.CODIGOIMP")
              << QStringLiteral("FROM ") + OS_ORDEM_DE_SERVICO_1 + QStringLiteral(" A")
              << QStringLiteral("LEFT OUTER JOIN ") + OS_CONTRIB_OS + QStringLiteral(" B")
              << QStringLiteral("    ON ( B.OS = A.NUMERO") << QStringLiteral("    AND B.CODIGOIMP = A.CODIGOIMP )")
              << QStringLiteral("WHERE ( ")
              << QStringLiteral("    ( B.INSCRICAO = ") + InteiroSql(inscricao) + QStringLiteral(" )")
              << QStringLiteral(" ) ");
        },
        [&](fb::Query& q) {
            // Takes the first order found for the registration; no order is requested, so with
            // several it is up to the database which one comes. The test on B.INSCRICAO also drops
            // orders without a link, where that column is NULL, so the left join acts here as an
            // inner one.
            if (!q.Eof()) r.CarregaDados(q);
        });
    return r;
}

TInfOrdServ2 Tdmarquivosapl::ObtemOrdemServico_2(const QString& inscricao) {
    TInfOrdServ2 r;
    Leitura(
        QStringLiteral("erro rotina dmarquivos2::ObtemOrdemServico_2: "), Trata::S,
        [&](QStringList& l) {
            // The same search on the second order table, but the column list is not the same:
            // CAMPO1 comes second instead of fifth and there is no A.CAMPO2. The two lists cannot
            // be swapped for a reader that goes by position.
            l << QStringLiteral("SELECT ") << QStringLiteral("A.NUMERO,") << QStringLiteral("A.CAMPO1,")
              << QStringLiteral("A.DATA,") << QStringLiteral("A.PERIODO_INI,") << QStringLiteral("A.PERIODO_FIM,")
              << QStringLiteral("A.CODIGOIMP,") << QStringLiteral("B.OS,") << QStringLiteral("B.INSCRICAO,")
              << QStringLiteral("B.CAMPO1,") << QStringLiteral("B.CAMPO2,") << QStringLiteral("B.CAMPO3,")
              << QStringLiteral("B.CODIGOIMP")
              << QStringLiteral("FROM ") + OS_ORDEM_DE_SERVICO_2 + QStringLiteral(" A")
              << QStringLiteral("LEFT OUTER JOIN ") + OS_CONTRIB_OS + QStringLiteral(" B")
              << QStringLiteral("    ON ( B.OS = A.NUMERO") << QStringLiteral("    AND B.CODIGOIMP = A.CODIGOIMP )")
              << QStringLiteral("WHERE ( ")
              << QStringLiteral("    ( B.INSCRICAO = ") + InteiroSql(inscricao) + QStringLiteral(" )")
              << QStringLiteral(" ) ");
        },
        [&](fb::Query& q) {
            // A registration with no order in this table gives an unloaded record and no error, so
            // EstabCompleto can return an establishment that has only one of the two orders.
            if (!q.Eof()) r.CarregaDados(q);
        });
    return r;
}
